/*
 * Builds the frame of a call document, the call's element with its request and reply parts, and
 * writes the server's status list into a reply.
 */
#include "entry/call_writer.h"

#include <span>

#include "xml/document_text.h"

namespace zqxml {

// The three elements are created from tree_, which is therefore declared before them. The parts
// join the root only through Append, request first; for kMergeEntry both have one name, so only
// their order tells them apart.
CallWriter::CallWriter(const EntryCall& call, std::string_view formName)
    : root_(tree_, call.element), request_(tree_, call.request), reply_(tree_, call.reply) {
  root_.SetAttribute(Token::form, formName);
  root_.SetAttribute(Token::zqDocVersion, "6.0");
  root_.SetAttribute(Token::xmlns, kDocumentNamespace);
  root_.SetAttribute(Token::xmlnsXsi, kSchemaInstanceNamespace);
  root_.AppendText("\n");
  root_.Append(request_);
  root_.Append(reply_);
  if (call.endsWithEmptyLine) root_.AppendText("\n");
}

void WriteStatusList(Element reply, const ZQStatusList* replyStatus) {
  if (IsSuccess(replyStatus)) return;
  const Element statusList = reply.Add("statusList");
  for (const ZQStatusEntry& entry : std::span(replyStatus->entries, replyStatus->count)) {
    const Element status = statusList.Add("status");
    status.SetAttribute("type", FormatSigned(entry.messageType));
    status.SetAttribute("number", FormatSigned(entry.messageNum));
    status.AddText("msgText", entry.messageText);
    status.AddText("msgAppendText", entry.appendedText);
  }
}

}  // namespace zqxml
