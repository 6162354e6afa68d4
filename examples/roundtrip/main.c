/* Parses a definition document and writes its objects to standard output, in the current version or an older one. */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "copy_object.h"
#include <zqxml/zqxml.h>

/* Both lists are read with the same index, so applications must hold a name for each item. A
   warning lets the loop go on to the next object, while an error ends it and is returned without a
   footer. */
static uint32_t WriteObjects(const ZQXMLParsedStream* stream, const ZQStructItemList* items,
                             const ZQNameList* applications, uint32_t version, ZQStatusList* status) {
  ZQXMLOutputDoc out = {.docType = ZQ_DOC_DESCRIPTOR, .descriptor = STDOUT_FILENO};
  uint32_t result = SetDocHeaderToXML(&out, 1, status);
  for (uint32_t i = 0; i < items->count && result < ZQ_STATUS_ERROR; ++i) {
    const ZQStructItem* item = &items->items[i];
    result = CopyObject(stream, item, applications->names[i], version, &out, status);
    if (result == ZQ_STATUS_WARNING)
      fprintf(stderr, "Skipped \"%s\": objects of its kind are only read.\n", item->name);
  }
  /* The footer's status replaces a warning left by the last object, so skipped objects alone do
     not make the run fail. */
  return result < ZQ_STATUS_ERROR ? SetDocFooterToXML(&out, 1, status) : result;
}

/* Each step needs ZQ_STATUS_OK from the one before, so even a warning from parsing keeps anything
   from being written. */
static uint32_t RoundTrip(const char* fileName, uint32_t version, ZQStatusList* status) {
  const ZQXMLInputDoc in = {.docType = ZQ_DOC_FILE, .fileName = fileName};
  /* Zeroed here because the calls at the end free all four, even when an early step failed and the
     later ones never filled theirs. */
  ZQXMLParserHandle parser = {0};
  ZQXMLParsedStream stream = {0};
  ZQStructItemList items = {0};
  ZQNameList applications = {0};

  uint32_t result = InitXMLParser(status);
  if (result == ZQ_STATUS_OK) result = CreateXMLParserHandle(&parser, status);
  if (result == ZQ_STATUS_OK) result = ParseXMLDocument(&parser, &in, NULL, &stream, &items, &applications, status);
  if (result == ZQ_STATUS_OK) result = WriteObjects(&stream, &items, &applications, version, status);

  /* The 0 keeps the structures themselves, which are locals and not heap blocks. */
  FreeZQFlatList(&applications, 0);
  FreeZQStructItemList(&items, 0);
  FreeZQXMLParsedStreamInternal(&stream, 0);
  FreeZQXMLParserHandleInternal(&parser, 0);
  return result;
}

static void PrintStatus(const ZQStatusList* status) {
  for (uint32_t i = 0; i < status->count; ++i) {
    const ZQStatusEntry* entry = &status->entries[i];
    /* Passing NULL for %s is undefined, hence the empty text instead. */
    fprintf(stderr, "%u: %s", entry->messageNum, entry->messageText != NULL ? entry->messageText : "");
    if (entry->appendedText != NULL) fprintf(stderr, " (%s)", entry->appendedText);
    fputc('\n', stderr);
  }
}

static int ParseVersion(const char* text, uint32_t* version) {
  char* end;
  const unsigned long long number = strtoull(text, &end, 10);
  *version = (uint32_t)number;
  /* Rejects "" (end stays at text), "12x" (end stops at the x) and "4294967296" (one above
     UINT32_MAX). By then version has been overwritten, so a caller must not use it after a 0. */
  return end != text && *end == '\0' && number <= UINT32_MAX;
}

int main(int argc, char** argv) {
  uint32_t version = ZQ_CURRENT_DOC_VERSION;
  /* ParseVersion is reached only with a third argument; otherwise the current version stands. */
  if (argc < 2 || argc > 3 || (argc == 3 && !ParseVersion(argv[2], &version))) {
    fprintf(stderr, "Usage: %s FILE [VERSION]\n", argv[0]);
    return EXIT_FAILURE;
  }

  ZQStatusList status = {0};
  const uint32_t result = RoundTrip(argv[1], version, &status);
  PrintStatus(&status);
  FreeZQStatusList(&status, 0);
  return result == ZQ_STATUS_OK ? EXIT_SUCCESS : EXIT_FAILURE;
}
