// The actions that only active links have.
#pragma once

#include <cstdint>
#include <string>

#include "reader/list_handler.h"
#include "reader/workflow/shared_actions.h"
#include "zqxml/active_links.h"

namespace zqxml {

// Gathers parameters until their list takes them; the other elements go directly into the
// structure.
class ZQXMLActionMacroHandler final : public Handler<ZQMacroStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  // Fails if parameters remain that no list has taken.
  void EndOwnElement() override { Require(parameters_.IsEmpty()); }

 private:
  Role OpenParameter();

  // Parameters that have ended, but whose list has not.
  PendingItems<ZQMacroParm> parameters_;
  // Texts of the open parameter, which become an item when it ends.
  std::string parameterName_;
  std::string parameterValue_;
};

// Also reads the message inside an open window action.
class ZQXMLActionActLinkMsgHandler final : public Handler<ZQMessageStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

class ZQXMLActionChangeFieldHandler final : public Handler<ZQChangeFieldStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

class ZQXMLActionOpenWindowHandler final : public Handler<ZQOpenWindowStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

// The result is the form name itself, in an array of ZQ_NAME_SIZE characters.
class ZQXMLActionCommitChangesHandler final : public Handler<char[ZQ_NAME_SIZE]> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

// The two actions hold the same one flag.
using ZQXMLActionCloseWindowHandler = ZQXMLActionExitGuideHandler;

// The result is the button label itself, held by pointer and not in an array of fixed size.
class ZQXMLActionWaitHandler final : public Handler<char*> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
