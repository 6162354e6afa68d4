/*
 * States what field values own, from byte lists and attachments to currencies, so that the
 * releaser and the duplicator can both run over it. ZQValueStruct dispatches on dataType, and the
 * members reached from there have overloads of their own. The selector has to stay valid until the
 * last block below it is gone.
 */
#include "zqxml/values.h"

#include "structs/exports.h"

namespace zqxml {

// With a count of 0 the pointer is dropped and never freed. The attachment buffer below differs:
// its data is freed even when its size is 0.
void VisitOwned(OwnershipVisitor& visitor, ZQByteList& list) { visitor.OwnsFlatArray(list.numItems, list.bytes); }

void VisitOwned(OwnershipVisitor& visitor, ZQAttachBuffer& buffer) { visitor.OwnsArray(buffer.size, buffer.data); }

void VisitOwned(OwnershipVisitor& visitor, ZQAttachLocation& location) {
  if (location.locType == ZQ_LOCATION_FILE) {
    visitor.Owns(location.fileName);
    // Owns has already replaced the pointer, so its value tells the cases apart: non-null after a
    // successful copy, null after freeing or a failed copy. A null one falls through and clears
    // locType too.
    if (location.fileName) return;
  } else if (location.locType == ZQ_LOCATION_BUFFER) {
    visitor.Owns(location.buffer);
    if (location.buffer.data) return;
  }
  // Freed, or the copy of a location that holds nothing.
  SetToZero(location);
}

void VisitOwned(OwnershipVisitor& visitor, ZQAttachment& attachment) {
  visitor.Owns(attachment.name, attachment.location);
  visitor.ZeroWhenFreed(attachment);
}

void VisitOwned(OwnershipVisitor& visitor, ZQFuncCurrency& currency) { visitor.Owns(currency.value); }

void VisitOwned(OwnershipVisitor& visitor, ZQCurrencyStruct& currency) {
  visitor.Owns(currency.value, currency.functionalCurrencies);
}

void VisitOwned(OwnershipVisitor& visitor, ZQValueStruct& value) {
  switch (value.dataType) {
    case ZQ_DATA_TYPE_CHARACTER:
      visitor.Owns(value.characterValue);
      break;
    case ZQ_DATA_TYPE_DIARY:
      visitor.Owns(value.diaryValue);
      break;
    case ZQ_DATA_TYPE_BYTES:
      visitor.Owns(value.byteList);
      break;
    case ZQ_DATA_TYPE_DECIMAL:
      visitor.Owns(value.decimalValue);
      break;
    case ZQ_DATA_TYPE_ATTACHMENT:
      visitor.Owns(value.attachmentValue);
      break;
    case ZQ_DATA_TYPE_CURRENCY:
      visitor.Owns(value.currency);
      break;
    case ZQ_DATA_TYPE_COORDINATES:
      visitor.Owns(value.coordinateList);
      break;
    case ZQ_DATA_TYPE_VIEW:
      visitor.Owns(value.viewValue);
      break;
    case ZQ_DATA_TYPE_DISPLAY:
      visitor.Owns(value.displayValue);
      break;
    // Other types count as owning nothing and are not refused, so a copy keeps their bits as they
    // are. A new type that holds a pointer needs a case, or both structures would share its block.
    default:
      break;
  }
  visitor.ZeroWhenFreed(value);
}

}  // namespace zqxml

ZQXML_DEFINE_FREE(ZQByteList)
ZQXML_DEFINE_FREE(ZQAttachBuffer)
ZQXML_DEFINE_FREE(ZQAttachLocation)
ZQXML_DEFINE_FREE(ZQAttachment)
ZQXML_DEFINE_FREE(ZQFuncCurrency)
ZQXML_DEFINE_FREE(ZQFuncCurrencyList)
ZQXML_DEFINE_FREE(ZQCurrencyStruct)
ZQXML_DEFINE_FREE(ZQValueStruct)
ZQXML_DEFINE_FREE(ZQValueList)

ZQXML_DEFINE_COPY(ZQValueList)
ZQXML_DEFINE_COPY(ZQFuncCurrency)
ZQXML_DEFINE_COPY(ZQCurrencyStruct)

int32_t CopyZQValueStruct(ZQValueStruct* destination, const ZQValueStruct* source) {
  const int32_t failure = zqxml::CopyStructure(destination, source);
  // Only the selector is taken from the source after a failure, never a pointer.
  if (failure != 0) destination->dataType = source->dataType;
  return failure;
}
