/*
 * Writes an active link: the head, the forms, the access lists, the conditions for running, the
 * rule with its actions, the support files and the error handler. The order of the calls is the
 * order of the elements. The actions themselves are written by WriteActiveLinkActionList, which is
 * passed to AddRule as a callback.
 */
#include "writer/workflow/active_link.h"

#include "util/base64.h"
#include "writer/common/lists.h"
#include "writer/common/masks.h"
#include "writer/workflow/link_action_list.h"

namespace zqxml {
namespace {

// Unlike a filter's, this list is never empty.
void WriteActiveLinkExecuteOn(Element parent, const uint32_t& mask) {
  const std::string words = FormatMask(EnumCategory::ActiveLinkExecuteOn, mask);
  // A mask that yields no words is written as the word for none. Both branches are turned into
  // Text because a token and a string have no common type.
  parent.AppendText(words.empty() ? Text(Token::none) : Text(words));
}

// Peers read a file's time but never write it.
void WriteSupportFile(Element parent, const ZQSupportFileStruct& file) {
  parent.AddKeyword(Token::fileType, EnumCategory::SupportFileType, file.fileType);
  parent.AddSigned(Token::fileID, file.fileId);
  // The file's bytes become Base64 text, as raw binary data can't stand in XML.
  parent.AddText(Token::content, Base64EncodeLines(Items(file)));
}

void WriteSupportFileList(Element parent, const ZQSupportFileList& files) {
  for (const ZQSupportFileStruct& file : Items(files)) WriteSupportFile(parent.Add(Token::supportFile), file);
}

}  // namespace

void WriteActiveLinkObject(Element object, const ObjectHead& head, const ActiveLinkParts& link) {
  WriteObjectHead(object, Token::activeLinkName, head);
  AddSignedIfGiven(object, Token::executionOrder, link.executionOrder);
  AddForms(object, link.forms);
  AddIfHasItems(object, Token::accessList, link.accessList, WriteGroupList);
  AddIfHasItems(object, Token::addAccessList, link.addAccessList, WriteGroupList);
  AddIfGiven(object, Token::executeOn, link.executeOn, WriteActiveLinkExecuteOn);
  AddSignedIfGiven(object, Token::controlFieldID, link.controlFieldId);
  AddSignedIfGiven(object, Token::focusFieldID, link.focusFieldId);
  AddRule(object, link.rule, WriteActiveLinkActionList);
  AddIfHasItems(object, Token::supportFileList, link.supportFiles, WriteSupportFileList);
  AddErrorHandler(object, link.errorHandler);
}

}  // namespace zqxml
