#pragma once

#include "reader/list_handler.h"
#include "zqxml/lists.h"

namespace zqxml {

// A value that stands outside any property goes to the next one; such a tag does not.
class ZQXMLPropListHandler final : public DraftListHandler<ZQPropList> {
 public:
  using DraftListHandler::DraftListHandler;
  Role StartElement(Token token) override;
};

// The rights of groups on a field, or on a form or container. Each kind of list accepts the items of the other.
class ZQXMLPermListHandler final : public DraftListHandler<ZQPermissionList> {
 public:
  using DraftListHandler::DraftListHandler;
  Role StartElement(Token token) override;

 private:
  void CompleteDraft() override;

  Token rights_ = Token::Nothing;
};

// Group ids or field ids.
class ZQXMLInternalIDListHandler final : public ListHandler<ZQInternalIDList> {
 public:
  using ListHandler::ListHandler;
  Role StartElement(Token token) override;
};

// A sort order, most significant key first.
class ZQXMLSortListHandler final : public DraftListHandler<ZQSortList> {
 public:
  using DraftListHandler::DraftListHandler;
  Role StartElement(Token token) override;

 private:
  void CompleteDraft() override;

  Token sortOrder_ = Token::Nothing;
};

}  // namespace zqxml
