// The mappers between documents and entry records. Each serves one call, and reports failure by throwing.
#pragma once

#include <string_view>

#include "mapped/connection.h"
#include "mapped/items.h"
#include "mapped/mapping.h"
#include "mapped/text_to_value.h"
#include "zqxml/mapped_entries.h"

namespace zqxml {

// The two drivers that the mappers share.
class ZQXMLComplexEntry {
 protected:
  // The names are borrowed and not freed; the derived classes pass literals.
  struct DebugFileNames {
    const char* mapping;
    const char* input;
  };

  ZQXMLComplexEntry(Dialect dialect, std::string_view modeString) : dialect_(dialect), modeString_(modeString) {}

  ZQXMLComplexItemList ParseAndWalk(std::string_view mappingText, std::string_view inputText,
                                    DebugFileNames debugFiles) const;

  // A text from the C heap, or null when the mapping renders no element.
  [[nodiscard]] char* Render(std::string_view mappingText, const ComplexEntryGetRecordList* topLists,
                             Connection connection, bool withXmlDeclaration) const;

 private:
  Dialect dialect_;
  // Not copied: the caller's characters must outlive the mapper. ParseAndWalk reads it, Render
  // does not.
  std::string_view modeString_;
};

// Inherits privately, so callers can neither reach the drivers nor use the mapper as its base. The
// mode decides for both methods whether passwords are hashed.
class ZQXMLComplexEntryCreateSet : ZQXMLComplexEntry {
 public:
  explicit ZQXMLComplexEntryCreateSet(std::string_view modeString) : ZQXMLComplexEntry(Dialect::Entry, modeString) {}

  void CreateFromXML(std::string_view mappingText, std::string_view inputText, ComplexEntryCreateRecordList& out) const;
  void SetFromXML(std::string_view mappingText, std::string_view inputText, ComplexEntrySetRecordList& out) const;
};

// Needs no mode, since Render does not read it.
class ZQXMLComplexEntryGet : ZQXMLComplexEntry {
 public:
  ZQXMLComplexEntryGet() : ZQXMLComplexEntry(Dialect::Entry, {}) {}

  // The caller frees the result, which is null when nothing is rendered. The parameter list is not
  // const because its password type may be replaced.
  [[nodiscard]] char* GetToXML(std::string_view mappingText, const ComplexEntryGetRecordList* topLists,
                               ZQPropList* connectionParameters, bool withXmlDeclaration) const;
};

// Serves both directions in the service dialect. The mode affects ServiceFromXML alone, and the
// empty default keeps passwords as they are.
class ZQXMLComplexEntryService : ZQXMLComplexEntry {
 public:
  explicit ZQXMLComplexEntryService(std::string_view modeString = {})
      : ZQXMLComplexEntry(Dialect::Service, modeString) {}

  void ServiceFromXML(std::string_view mappingText, std::string_view inputText, ComplexEntrySetRecordList& out) const;
  // Takes a const list, so unlike GetToXML it leaves the password type there untouched.
  [[nodiscard]] char* ServiceToXML(std::string_view mappingText, const ComplexEntryGetRecordList* topLists,
                                   const ZQPropList* connectionParameters, bool withXmlDeclaration) const;
};

}  // namespace zqxml
