#include "objects.h"

#include <new>

#include "structs/items.h"
#include "support/checked_calls.h"

namespace zqxml::bench {
namespace {

constexpr std::nullptr_t kSkip = nullptr;

template <class List>
void RepeatItems(List& list, uint32_t count) {
  for (uint32_t original = 0; list.count > 0 && list.count < count; ++original) {
    ItemOf<List>& copy = AppendItem(list);
    if (CopyInto(copy, list.items[original]) != 0) throw std::bad_alloc();
  }
}

}  // namespace

Object::Object(const ZQXMLParsedStream& stream, const ZQStructItem& item) : type_(item.objectType) {
  test::Check([&](ZQStatusList* status) {
    if (type_ == ZQ_OBJECT_FORM) {
      return GetSchemaFromXML(&stream, item.name, kSkip, &*compoundForm_, &*permissions_, kSkip, kSkip, kSkip,
                              &*resultList_, &*sortList_, &*indexes_, kSkip, kSkip, kSkip, kSkip, kSkip, kSkip, kSkip,
                              &*fields_, &*views_, owner_, lastModifiedBy_, &modifiedDate_, &*helpText_,
                              &*changeHistory_, kSkip, &docVersion_, status);
    }
    if (type_ == ZQ_OBJECT_FILTER) {
      return GetFilterFromXML(&stream, item.name, kSkip, &executionOrder_, &*forms_, kSkip, &executeOn_, &enabled_,
                              &*runIf_, &*filterActions_, kSkip, owner_, lastModifiedBy_, &modifiedDate_, &*helpText_,
                              &*changeHistory_, kSkip, kSkip, kSkip, &docVersion_, status);
    }
    return GetActiveLinkFromXML(&stream, item.name, kSkip, &executionOrder_, &*forms_, kSkip, &*groups_, kSkip,
                                &executeOn_, kSkip, kSkip, &enabled_, &*runIf_, &*linkActions_, kSkip, kSkip, owner_,
                                lastModifiedBy_, &modifiedDate_, &*helpText_, &*changeHistory_, kSkip, kSkip, kSkip,
                                &docVersion_, status);
  });
}

void Object::GrowTo(uint32_t count) {
  RepeatItems(*fields_, count);
  for (uint32_t i = 0; i < fields_->count; ++i) fields_->items[i].modifiedDate -= i * 1000003;  // Over two years.
  RepeatItems(*filterActions_, count);
  RepeatItems(*linkActions_, count);
}

HeapPtr<char> Object::Write(const char* name) const {
  return test::Delivered([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
    if (type_ == ZQ_OBJECT_FORM) {
      return SetSchemaToXML(out, 0, name, &*compoundForm_, &*permissions_, kSkip, kSkip, kSkip, &*resultList_,
                            &*sortList_, &*indexes_, kSkip, kSkip, kSkip, kSkip, kSkip, kSkip, kSkip, &*fields_,
                            &*views_, owner_, lastModifiedBy_, &modifiedDate_, *helpText_, *changeHistory_, kSkip,
                            &docVersion_, status);
    }
    if (type_ == ZQ_OBJECT_FILTER) {
      return SetFilterToXML(out, 0, name, &executionOrder_, &*forms_, kSkip, &executeOn_, &enabled_, &*runIf_,
                            &*filterActions_, kSkip, owner_, lastModifiedBy_, &modifiedDate_, *helpText_,
                            *changeHistory_, kSkip, kSkip, kSkip, &docVersion_, status);
    }
    return SetActiveLinkToXML(out, 0, name, &executionOrder_, &*forms_, kSkip, &*groups_, kSkip, &executeOn_, kSkip,
                              kSkip, &enabled_, &*runIf_, &*linkActions_, kSkip, kSkip, owner_, lastModifiedBy_,
                              &modifiedDate_, *helpText_, *changeHistory_, kSkip, kSkip, kSkip, &docVersion_, status);
  });
}

}  // namespace zqxml::bench
