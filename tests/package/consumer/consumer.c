/* A caller of the installed library: prints an empty document, then the catalog's text for a failure. */
#include <stdio.h>

#include <zqxml/zqxml.h>

/* Returns 2 without a path, and 1 at the first call that does not end as expected. */
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  ZQStatusList status = {0};
  ZQXMLOutputDoc memory = {.docType = ZQ_DOC_MEMORY};
  ZQXMLOutputDoc file = {.docType = ZQ_DOC_FILE, .fileName = argv[1]};
  ZQXMLOutputDoc standardOutput = {.docType = ZQ_DOC_DESCRIPTOR, .descriptor = 1};
  ZQXMLOutputDoc* const outputs[] = {&memory, &file, &standardOutput};

  if (InitXMLParser(&status) != ZQ_STATUS_OK) return 1;
  for (int i = 0; i < 3; ++i) {
    if (SetDocHeaderToXML(outputs[i], 1, &status) != ZQ_STATUS_OK) return 1;
    /* The structure is used again for the footer, so what the header call left in it is released
       first. */
    FreeZQXMLOutputDocInternal(outputs[i], 0);
    if (SetDocFooterToXML(outputs[i], 1, &status) != ZQ_STATUS_OK) return 1;
    FreeZQXMLOutputDocInternal(outputs[i], 0);
  }

  ZQXMLOutputDoc url = {.docType = ZQ_DOC_URL};
  /* A URL cannot be written to. The failure expected here supplies the message that is printed. */
  if (SetDocHeaderToXML(&url, 1, &status) != ZQ_STATUS_ERROR) return 1;
  puts(status.entries[0].messageText);
  FreeZQStatusList(&status, 0);
  return 0;
}
