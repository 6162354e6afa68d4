/* Writes a create call as a document, prints it, and reads it back. */
#include <stdio.h>

#include <zqxml/zqxml.h>

int main(void) {
  /* The text, the field and the list stay on the stack, so nothing here frees them. */
  char summary[] = "Printer on fire";
  ZQFieldValue field = {8, {.dataType = ZQ_DATA_TYPE_CHARACTER, .characterValue = summary}};
  const ZQFieldValueList fields = {1, &field};

  ZQStatusList status = {0};
  ZQXMLOutputDoc out = {.docType = ZQ_DOC_MEMORY};
  uint32_t result = InitXMLParser(&status);
  /* When the parser fails to start, its result is kept and the steps below are skipped. */
  if (result == ZQ_STATUS_OK)
    result = PushCreateEntryToXML(&out, 1, "Tickets", &fields, "000000000000123", NULL, NULL, &status);

  if (result == ZQ_STATUS_OK) {
    fputs(out.text, stdout);
    FreeZQStatusList(&status, 0); /* Pull would overwrite any warnings. */

    const ZQXMLInputDoc in = {.docType = ZQ_DOC_MEMORY, .text = out.text};
    char form[ZQ_NAME_SIZE];
    char entryId[ZQ_ENTRY_ID_SIZE];
    ZQFieldValueList pulled;
    result = PullCreateEntryFromXML(&in, form, &pulled, entryId, NULL, &status);
    /* One field was written, so the first item is the summary. */
    if (result == ZQ_STATUS_OK) printf("%s %s: %s\n", form, entryId, pulled.items[0].value.characterValue);
    FreeZQFieldValueList(&pulled, 0);
  }

  for (uint32_t i = 0; i < status.count; ++i) fprintf(stderr, "Message %u\n", status.entries[i].messageNum);
  FreeZQStatusList(&status, 0);
  /* The input document borrows this text, so it is released only after the pull. */
  FreeZQXMLOutputDocInternal(&out, 0);
  return (int)result;
}
