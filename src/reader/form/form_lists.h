/*
 * Each handler reads an item's elements into a draft, which joins the list when that item's
 * element ends.
 */
#pragma once

#include "reader/list_handler.h"
#include "zqxml/forms.h"

namespace zqxml {

// The columns in which clients list a form's entries.
class ZQXMLResultListFieldsHandler final : public DraftListHandler<ZQEntryListFieldList> {
 public:
  using DraftListHandler::DraftListHandler;
  Role StartElement(Token token) override;
};

class ZQXMLIndexListHandler final : public DraftListHandler<ZQIndexList> {
 public:
  using DraftListHandler::DraftListHandler;
  Role StartElement(Token token) override;

 private:
  Role AsIndexField();
  // Runs before the draft is appended, so it is the last chance to fill it.
  void CompleteDraft() override;

  Token unique_ = Token::Nothing;
};

}  // namespace zqxml
