/* Entry data in documents whose shape the server does not own, such as the requests and replies of a web service. A
 * mapping document ("zqDocMapping") declares the shape and binds its elements and attributes to forms and fields.
 *
 * Documents are NUL-terminated texts in memory, which stay the caller's. Every function needs InitXMLParser and may
 * run on several threads at once. It returns ZQ_STATUS_OK, or the type of the one entry that its failure adds to the
 * status list, or ZQ_STATUS_NO_LIST without a list. A null output gives ZQ_MSG_BAD_DOCUMENT_KIND.
 *
 * Passwords (field 102, on output also field 123 and elements marked zqPassword) need the key file that the
 * environment variable ZQCRYPTOKEYS names; without the key they give ZQ_MSG_CRYPT_MISSING_INPUT.
 */
#pragma once

#include "zqxml/entries.h"
#include "zqxml/lists.h"
#include "zqxml/status.h"

ZQXML_BEGIN_DECLS

/* ---- From a request to records ---- */

enum { ZQ_RECORD_FORM_NAME_SIZE = 320 };

typedef struct ComplexEntryCreateRecord ComplexEntryCreateRecord;

typedef struct ComplexEntryCreateRecordList {
  uint32_t count;
  ComplexEntryCreateRecord* records;
} ComplexEntryCreateRecordList;

/* One entry to create. A key value is a copy of the last value of that field, but stays null for the key id 1: the
 * server has yet to assign that field. */
struct ComplexEntryCreateRecord {
  char formName[ZQ_RECORD_FORM_NAME_SIZE];
  uint32_t foreignKeyId;
  ComplexEntryCreateRecord* parent; /* Not owned; null at the top. */
  ComplexEntryCreateRecordList children;
  ZQFieldValueList values;
  uint32_t primaryKeyId;
  ZQValueStruct primaryKeyValue;
  uint32_t distinguishingKeyId;
  ZQValueStruct distinguishingKeyValue;
  uint8_t reserved[16];
};

typedef struct ComplexEntrySetRecord ComplexEntrySetRecord;

typedef struct ComplexEntrySetRecordList {
  uint32_t count;
  ComplexEntrySetRecord* records;
} ComplexEntrySetRecordList;

/* One entry of a set or service call. A key value is a copy of the last value of that field. */
struct ComplexEntrySetRecord {
  char formName[ZQ_RECORD_FORM_NAME_SIZE];
  uint32_t primaryKeyId;
  ZQValueStruct primaryKeyValue;
  uint32_t distinguishingKeyId;
  ZQValueStruct distinguishingKeyValue;
  uint32_t foreignKeyId;
  ComplexEntrySetRecord* parent; /* Not owned; null at the top. */
  ComplexEntrySetRecordList children;
  ZQFieldValueList values;
};

/* These three give one record for each form instance of the input, nested as the mapping's formMappings are. The mode
 * may be null; "XMLCE" and "XMLSE" replace a password that does not arrive encrypted by its salted digest.
 *
 * The status list and the record list are emptied first, without being freed. Release the records with the list's
 * free function below, also after a failure: lack of memory can leave some behind.
 *
 * A null or empty document gives ZQ_MSG_TEXT_NOT_ALLOWED, an ill-formed one ZQ_MSG_XML_FAILURE, and one nested deeper
 * than 256 elements ZQ_MSG_ELEMENT_NOT_ALLOWED. Create and set leave input unread that the mapping does not declare;
 * the service function refuses it with ZQ_MSG_UNDECLARED_ELEMENT. */
ZQXML_API uint32_t GetComplexEntryCreateFromXML(const char* mappingText, const char* inputText, const char* mode,
                                                ComplexEntryCreateRecordList* out, ZQStatusList* status);
ZQXML_API uint32_t GetComplexEntrySetFromXML(const char* mappingText, const char* inputText, const char* mode,
                                             ComplexEntrySetRecordList* out, ZQStatusList* status);
ZQXML_API uint32_t GetComplexEntryServiceFromXML(const char* mappingText, const char* inputText, const char* mode,
                                                 ComplexEntrySetRecordList* out, ZQStatusList* status);

/* Release the records with their values, key values and children, by the rules in structures.h. */
ZQXML_API void FreeComplexEntryCreateRecordList(ComplexEntryCreateRecordList* list, uint8_t freeItself);
ZQXML_API void FreeComplexEntrySetRecordList(ComplexEntrySetRecordList* list, uint8_t freeItself);

/* ---- From records to a reply ---- */

typedef struct ComplexEntryGetRecord ComplexEntryGetRecord;

/* The entries of one formMapping. The caller builds and owns these lists; the library only reads them. */
typedef struct ComplexEntryGetRecordList {
  uint32_t count;
  ComplexEntryGetRecord* records;
} ComplexEntryGetRecordList;

struct ComplexEntryGetRecord {
  uint8_t reserved[16];
  ZQFieldValueList values;
  uint32_t childListCount; /* Not read: the mapping decides how many lists there must be. */
  /* Null, or one list for each formMapping directly inside this record's, in the order of the mapping. Those in the
   * alternatives that a choice does not take have none. */
  ComplexEntryGetRecordList* childLists;
};

/* The tags of the connection parameters. */
enum {
  ZQ_CONNECTION_USER_NAME = 1,
  ZQ_CONNECTION_PASSWORD = 2,
  ZQ_CONNECTION_PASSWORD_TYPE = 3,
};

/* These two render the records. topLists is null, or holds one list for each outermost formMapping, as childLists
 * does; the connection parameters may be null. *outText receives the document in the process's code set, to be
 * released with free, or null after a failure and when the mapping renders no element.
 *
 * The get function empties the status list first, without freeing it. It encrypts the connection password, and stores
 * the "Type" of a zqPassword element in the first ZQ_CONNECTION_PASSWORD_TYPE item, as a new text that the caller
 * releases. That item's old value is overwritten, not released. */
ZQXML_API uint32_t GetComplexEntryGetToXML(const char* mappingText, const ComplexEntryGetRecordList* topLists,
                                           ZQPropList* connectionParameters, uint8_t withXmlDeclaration, char** outText,
                                           ZQStatusList* status);

/* The service function adds to the status list, which must be initialised. It writes the connection password in the
 * clear, for its peer to log in with. */
ZQXML_API uint32_t GetComplexEntryServiceToXML(const char* mappingText, const ComplexEntryGetRecordList* topLists,
                                               const ZQPropList* connectionParameters, uint8_t withXmlDeclaration,
                                               char** outText, ZQStatusList* status);

/* ---- Before a call ---- */

typedef struct FormMappingRecord FormMappingRecord;

typedef struct FormMappingRecordList {
  uint32_t count;
  FormMappingRecord* records;
} FormMappingRecordList;

/* The outline of a mapping. What the mapping does not give is zero. */
struct FormMappingRecord {
  uint8_t reserved[24];
  char name[ZQ_NAME_SIZE];
  char portName[ZQ_NAME_SIZE];
  char operation[ZQ_NAME_SIZE];
  char inputMapping[ZQ_NAME_SIZE];
  char outputMapping[ZQ_NAME_SIZE];
  char formName[ZQ_NAME_SIZE];
  uint32_t mapType; /* ZQ_FORM_MAPPING_... */
  uint32_t primaryKeyId;
  uint32_t distinguishingKeyId;
  uint32_t foreignKeyId;
  ZQInternalIDList fieldIds;      /* One for each fieldMapping, so an id may repeat. */
  FormMappingRecordList children; /* One for each nested formMapping. */
};

/* Tells which forms and fields a get reply will draw on. All outermost formMappings merge into *out, and names with a
 * prefix are not recognised. getListValues may be null; it receives the minOccurs of an element declaration of that
 * name, and is left alone without one.
 *
 * The status list and *out are emptied first, without being freed. Release *out with FreeFormMappingRecord, also after
 * a failure. */
ZQXML_API uint32_t GetComplexEntryGetFromXML(const char* mappingText, FormMappingRecord* out, uint32_t* getListValues,
                                             ZQStatusList* status);

/* Releases the field ids and the children, by the rules in structures.h. */
ZQXML_API void FreeFormMappingRecord(FormMappingRecord* record, uint8_t freeItself);

enum {
  ZQ_SET_TYPE_ALL = 1,
  ZQ_SET_TYPE_FIRST = 2,
};

enum {
  ZQ_SET_DOCUMENT_FULL = 1,
  ZQ_SET_DOCUMENT_PARTIAL = 2,
};

/* Owns nothing. An option that is not given, or given as an unknown word, is zero. */
typedef struct ComplexEntryOptions {
  int32_t maxReturnEntries;
  int32_t startAtEntry;
  uint32_t setType;      /* ZQ_SET_TYPE_... */
  uint32_t documentType; /* ZQ_SET_DOCUMENT_... */
  uint8_t reserved[24];
} ComplexEntryOptions;

/* Reads an options document ("zqOptions"). The status list and *out are emptied first. An element that does not belong
 * gives ZQ_MSG_ELEMENT_NOT_ALLOWED; *out keeps what was read before it. */
ZQXML_API uint32_t GetOptionsDocFromXML(const char* optionsText, ComplexEntryOptions* out, ZQStatusList* status);

ZQXML_END_DECLS
