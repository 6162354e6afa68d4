/*
 * Reads the support files of an active link. Each supportFile element appends an item to the list,
 * and a handler of its own fills that item.
 */
#include "reader/workflow/support_files.h"

namespace zqxml {
namespace {

class ZQXMLSupportFileHandler final : public Handler<ZQSupportFileStruct> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::fileType: return AsKeyword(result_.fileType, EnumCategory::SupportFileType);
      case Token::fileID: return AsNumber(result_.fileId);
      case Token::modifiedDate: return AsTimestamp(result_.modifiedDate);
      // Size and bytes both come from this one element; no other gives the size.
      case Token::content: return AsBytes(result_.contentSize, result_.content);
      default: return Role::Refused();
    }
  }
};

}  // namespace

Role ZQXMLSupportFileListHandler::StartElement(Token token) {
  return token == Token::supportFile ? Child<ZQXMLSupportFileHandler>(AppendItem(result_)) : Role::Refused();
}

}  // namespace zqxml
