#include "mapped/output_walk.h"

#include <algorithm>
#include <span>
#include <string>

#include "crypt/key_settings.h"
#include "mapped/output_names.h"
#include "mapped/value_to_text.h"
#include "structs/items.h"
#include "util/numbers.h"
#include "xml/fragment.h"

namespace zqxml {
namespace {

using Declarations = std::span<const Declaration>;
using Namespace = std::u16string_view;

// The record being rendered. Outside every formMapping it has no values.
struct RecordCursor {
  std::span<const ZQFieldValue> values;
  const ComplexEntryGetRecordList* nextChildList;

  const ComplexEntryGetRecordList* TakeChildList() { return nextChildList != nullptr ? nextChildList++ : nullptr; }
};

// What a declaration's children give it.
struct LeafValue {
  std::optional<std::string> text;
  bool isNull = false;  // Its field is there, with a null value.
  bool hasFieldMapping = false;
};

// The first textValue, or fieldMapping whose field the record has, decides.
LeafValue FindLeafValue(const Declaration& declaration, const RecordCursor& record, std::u16string_view xsdTypeName) {
  LeafValue leaf;
  for (const Declaration& child : declaration.children) {
    if (child.kind == Token::textValue) {
      leaf.text = JoinedText(*child.source);
      break;
    }
    if (child.kind != Token::fieldMapping) continue;
    leaf.hasFieldMapping = true;
    if (!child.fieldId) child.RequireAttribute(u"zqFieldId");
    const FieldBinding binding = child.ReadFieldMapping(xsdTypeName);
    const auto field = std::ranges::find(record.values, binding.fieldId, &ZQFieldValue::fieldId);
    if (field == record.values.end()) continue;
    leaf.isNull = field->value.dataType == ZQ_DATA_TYPE_NULL;
    if (!leaf.isNull) leaf.text = EntryValueToText(field->value, binding);
    break;
  }
  return leaf;
}

// "ROOT" marks the document element; it is no type.
bool HasXsdType(const Declaration& declaration) {
  return !declaration.dataType.empty() && declaration.dataType != u"ROOT";
}

std::string EncryptConnectionPassword(std::string_view password) {
  return EncryptUnlessEncrypted(password, GetKeySettings().keyBlocks.connectionPassword);
}

class OutputWalk {
 public:
  OutputWalk(Connection connection, Dialect dialect, Passwords passwords, Tree& tree)
      : connection_(connection),
        isService_(dialect == Dialect::Service),
        masksPasswords_(passwords == Passwords::Masked),
        names_(dialect),
        stub_(tree, "stub") {}

  std::optional<Element> RenderDocument(const Declaration& mappingRoot, const ComplexEntryGetRecordList* topLists) {
    generateXsiType_ = mappingRoot.GetElementAttribute(u"generateXsiType") == u"true";
    RecordCursor top = {{}, topLists};
    RenderChildren(mappingRoot.children, top, {}, stub_);
    if (documentElement_) names_.DeclareNamespaces(*documentElement_);
    return documentElement_;
  }

 private:
  // A targetNamespace, also that of an attribute, holds on for the later siblings.
  void RenderChildren(Declarations declarations, RecordCursor& record, Namespace current, Element parent) {
    for (const Declaration& declaration : declarations) {
      switch (declaration.kind) {
        case Token::element:
          RenderElement(declaration, record, current, parent);
          break;
        case Token::attribute:
          RenderAttribute(declaration, record, current, parent);
          break;
        case Token::choice:
          RenderChoice(declaration, record, current, parent);
          break;
        case Token::formMapping:
          RenderFormMapping(declaration, record.TakeChildList(), current, parent);
          break;
        default:
          break;
      }
    }
  }

  void RenderElement(const Declaration& declaration, RecordCursor& record, Namespace& current, Element parent) {
    const Element element(parent.OwnerTree(), NameFor(declaration, current));
    const LeafValue leaf = FindLeaf(declaration, record, declaration.dataType);
    if (leaf.isNull && declaration.nillable == u"true") {
      element.SetAttribute(Token::xsiNil, Token::true_);
      Place(element, parent);
    } else if (!IsLeftOut(declaration, leaf)) {
      if (generateXsiType_ && HasXsdType(declaration)) {
        element.SetAttribute(Token::xsiType, "xsd:" + ToLocal(declaration.dataType));
      }
      AppendContent(declaration, leaf, element);
      Place(element, parent);
    }
    if (declaration.isPassword) connection_.SetPasswordType(declaration.GetElementAttribute(u"Type"));
    // Also into an element that is left out: the formMappings in it must use up their lists.
    RenderChildren(declaration.children, record, current, element);
  }

  bool IsLeftOut(const Declaration& declaration, const LeafValue& leaf) const {
    if (!declaration.isOptional) return false;
    if (leaf.isNull) return true;
    return !isService_ && !leaf.hasFieldMapping && declaration.defaultText.empty() && HasXsdType(declaration);
  }

  void Place(Element element, Element parent) {
    parent.Append(element);
    if (!documentElement_ && &parent.AsNode() == &stub_.AsNode()) documentElement_ = element;
  }

  void AppendContent(const Declaration& declaration, const LeafValue& leaf, Element element) const {
    const std::optional<std::string> text = Masked(declaration, ElementText(declaration, leaf));
    if (!text) return;
    if (!(leaf.text && declaration.isXmlFragment && ImportXmlFragment(*text, element))) element.AppendText(*text);
  }

  std::optional<std::string> ElementText(const Declaration& declaration, const LeafValue& leaf) const {
    if (isService_) return leaf.text;
    if (leaf.text) return declaration.isPassword ? EncryptConnectionPassword(*leaf.text) : *leaf.text;
    if (!declaration.defaultText.empty()) return RestoreControlChars(declaration.defaultText);

    std::optional<std::string> text = declaration.isUserName ? connection_.UserNames() : std::nullopt;
    const ZQValueStruct* item = declaration.isPassword ? connection_.First(ZQ_CONNECTION_PASSWORD) : nullptr;
    const std::optional<std::string_view> password = item != nullptr ? HeldText(*item) : std::nullopt;
    if (password) text = text.value_or("") + EncryptConnectionPassword(*password);
    return text;
  }

  // An attribute without a value is written empty.
  void RenderAttribute(const Declaration& declaration, const RecordCursor& record, Namespace& current, Element parent) {
    const std::string name = NameFor(declaration, current);
    std::optional<std::string> text = FindLeaf(declaration, record, declaration.dataType).text;
    if (!text && HasDefault(declaration)) text = RestoreControlChars(declaration.defaultText);
    parent.SetAttribute(name, Masked(declaration, std::move(text)).value_or(""));
  }

  // Each record repeats all that follows "form".
  void RenderFormMapping(const Declaration& formMapping, const ComplexEntryGetRecordList* list, Namespace current,
                         Element parent) {
    ExpectElement(formMapping.Child(0), Token::form);
    std::span<const ComplexEntryGetRecord> records;
    if (list != nullptr) records = Items(*list);
    if (const Declaration* repeated = formMapping.Child(1); repeated != nullptr && repeated->kind == Token::element) {
      records = records.first(CountToRender(*repeated, records.size()));
    }
    if (list != nullptr) firstFormMappingPending_ = false;

    for (const ComplexEntryGetRecord& record : records) {
      RecordCursor cursor = {Items(record.values), record.childLists};
      RenderChildren(formMapping.children, cursor, current, parent);
    }
  }

  // The first list is the result of a query, which maxOccurs may cut. To cut a later one would falsify its entry.
  size_t CountToRender(const Declaration& repeated, size_t count) const {
    const std::string minOccurs = ToLocalLossy(repeated.GetElementAttribute(u"minOccurs"));
    const std::string maxOccurs = ToLocalLossy(repeated.GetElementAttribute(u"maxOccurs"));
    if (count < (minOccurs.empty() ? 1 : ParseUnsigned(minOccurs))) {
      throw AboutName(Message::TooFewRecords, repeated.name);
    }

    const bool isBounded = !maxOccurs.empty() && maxOccurs[0] >= '0' && maxOccurs[0] <= '9';
    const size_t limit = isBounded ? ParseUnsigned(maxOccurs) : count;
    if (count > limit && !firstFormMappingPending_) throw AboutName(Message::TooManyRecords, repeated.name);
    return std::min(count, limit);
  }

  // Renders the alternative that a field, or else the default, names; none when there is no such alternative.
  void RenderChoice(const Declaration& choice, RecordCursor& record, Namespace current, Element parent) {
    if (!HasDefault(choice)) ExpectElement(choice.Child(0), Token::fieldMapping);
    const LeafValue leaf = FindLeaf(choice, record, u"date");
    const bool takesDefault = !leaf.text && !leaf.isNull && HasDefault(choice);
    const std::u16string selector = takesDefault ? std::u16string(choice.defaultText) : ToUtf16(leaf.text.value_or(""));

    const bool hasSelectorField = choice.Child(0) != nullptr && choice.Child(0)->kind == Token::fieldMapping;
    ExpectElement(choice.Child(hasSelectorField ? 1 : 0), Token::element);
    for (const Declaration& alternative : choice.children) {
      if (alternative.kind == Token::element && alternative.name == selector) {
        return RenderElement(alternative, record, current, parent);
      }
    }
  }

  std::string NameFor(const Declaration& declaration, Namespace& current) {
    if (declaration.name.empty()) declaration.RequireAttribute(u"name");
    if (!declaration.targetNamespace.empty()) current = declaration.targetNamespace;
    const bool isUnqualified = !isService_ && declaration.form == u"unqualified";
    return names_.QualifiedName(isUnqualified ? Namespace() : current, declaration.name);
  }

  // In the service dialect a connection value stands in when no child decides.
  LeafValue FindLeaf(const Declaration& declaration, const RecordCursor& record, std::u16string_view xsdType) const {
    LeafValue leaf = FindLeafValue(declaration, record, xsdType);
    if (!isService_ || leaf.text || leaf.isNull) return leaf;

    const ZQValueStruct* item = declaration.isUserName ? connection_.First(ZQ_CONNECTION_USER_NAME) : nullptr;
    if (item == nullptr && declaration.isPassword) item = connection_.First(ZQ_CONNECTION_PASSWORD);
    if (item != nullptr) leaf.text = HeldText(*item).value_or("");
    return leaf;
  }

  bool HasDefault(const Declaration& declaration) const { return !isService_ && !declaration.defaultText.empty(); }

  std::optional<std::string> Masked(const Declaration& declaration, std::optional<std::string> text) const {
    if (text && masksPasswords_ && declaration.holdsPassword) text = kPasswordMask;
    return text;
  }

  Connection connection_;
  bool isService_;
  bool masksPasswords_;
  bool generateXsiType_ = false;
  bool firstFormMappingPending_ = true;
  OutputNames names_;
  Element stub_;  // The parent of the top-level elements, of which only the first is output.
  std::optional<Element> documentElement_;
};

}  // namespace

std::optional<Element> WalkOutput(const Declaration& mappingRoot, const ComplexEntryGetRecordList* topLists,
                                  Connection connection, Dialect dialect, Passwords passwords, Tree& tree) {
  return OutputWalk(connection, dialect, passwords, tree).RenderDocument(mappingRoot, topLists);
}

}  // namespace zqxml
