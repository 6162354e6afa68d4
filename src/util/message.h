#pragma once

#include <cstdint>

#include "zqxml/messages.h"

namespace zqxml {

// The public message numbers as a type of their own. Their texts are in zqutl/zqsystem.msg.
enum class Message : uint32_t {
  BadDataType = ZQ_MSG_BAD_DATA_TYPE,
  BadMenuItemType = ZQ_MSG_BAD_MENU_ITEM_TYPE,
  BadFilterAction = ZQ_MSG_BAD_FILTER_ACTION,
  NoMemoryForDecoding = ZQ_MSG_NO_MEMORY_FOR_DECODING,
  NoListForDecoding = ZQ_MSG_NO_LIST_FOR_DECODING,
  AttachmentSizeMismatch = ZQ_MSG_ATTACHMENT_SIZE_MISMATCH,
  BadActiveLinkAction = ZQ_MSG_BAD_ACTIVE_LINK_ACTION,
  BadMenuType = ZQ_MSG_BAD_MENU_TYPE,
  CannotOpenInput = ZQ_MSG_CANNOT_OPEN_INPUT,
  NoMemory = ZQ_MSG_NO_MEMORY,
  WriteFailed = ZQ_MSG_WRITE_FAILED,
  BadDiary = ZQ_MSG_BAD_DIARY,
  BadStatusHistory = ZQ_MSG_BAD_STATUS_HISTORY,
  BadEscalationAction = ZQ_MSG_BAD_ESCALATION_ACTION,
  BadContainerType = ZQ_MSG_BAD_CONTAINER_TYPE,
  LockBlockNotFound = ZQ_MSG_LOCK_BLOCK_NOT_FOUND,
  CannotPackAttachment = ZQ_MSG_CANNOT_PACK_ATTACHMENT,
  NotInitialised = ZQ_MSG_NOT_INITIALISED,
  XmlFailure = ZQ_MSG_XML_FAILURE,
  ElementNotAllowed = ZQ_MSG_ELEMENT_NOT_ALLOWED,
  AttributeNotAllowed = ZQ_MSG_ATTRIBUTE_NOT_ALLOWED,
  BadKeyword = ZQ_MSG_BAD_KEYWORD,
  TextNotAllowed = ZQ_MSG_TEXT_NOT_ALLOWED,
  ObjectNotFound = ZQ_MSG_OBJECT_NOT_FOUND,
  BadDocumentKind = ZQ_MSG_BAD_DOCUMENT_KIND,
  CannotOpenOutput = ZQ_MSG_CANNOT_OPEN_OUTPUT,
  MalformedDate = ZQ_MSG_MALFORMED_DATE,
  InvalidDate = ZQ_MSG_INVALID_DATE,
  UnsupportedType = ZQ_MSG_UNSUPPORTED_TYPE,
  RequiredElementMissing = ZQ_MSG_REQUIRED_ELEMENT_MISSING,
  UndeclaredElement = ZQ_MSG_UNDECLARED_ELEMENT,
  TooManyRecords = ZQ_MSG_TOO_MANY_RECORDS,
  TooFewRecords = ZQ_MSG_TOO_FEW_RECORDS,
  UnexpectedMappingElement = ZQ_MSG_UNEXPECTED_MAPPING_ELEMENT,
  MappingAttributeMissing = ZQ_MSG_MAPPING_ATTRIBUTE_MISSING,
  RequiredAttributeMissing = ZQ_MSG_REQUIRED_ATTRIBUTE_MISSING,
  DecryptionFailed = ZQ_MSG_DECRYPTION_FAILED,
  EncryptionFailed = ZQ_MSG_ENCRYPTION_FAILED,
  CryptBadAlgorithm = ZQ_MSG_CRYPT_BAD_ALGORITHM,
  CryptBadLength = ZQ_MSG_CRYPT_BAD_LENGTH,
  CryptMissingInput = ZQ_MSG_CRYPT_MISSING_INPUT,
  FixedValueMismatch = ZQ_MSG_FIXED_VALUE_MISMATCH,
};

}  // namespace zqxml
