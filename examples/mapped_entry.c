/* Maps a web-service request to an entry's values, and renders those values as a reply of the same shape. */
#include <stdio.h>
#include <stdlib.h>

#include <zqxml/zqxml.h>

/* Serves both directions: the request's summary element becomes field 8, and field 8 becomes the
   summary element of the reply. */
static const char kMapping[] =
    "<zqDocMapping><formMapping>"
    "  <form formName='Tickets' primaryKeyId='1' foreignKeyId=''/>"
    "  <element name='ticket' complexType='Ticket'>"
    "    <element name='summary' dataType='string'><fieldMapping zqFieldId='8'/></element>"
    "  </element>"
    "</formMapping></zqDocMapping>";

int main(void) {
  ZQStatusList status = {0};
  /* Both results start out empty because the cleanup at the end runs whichever step fails. */
  ComplexEntryCreateRecordList created = {0};
  char* reply = NULL;

  uint32_t result = InitXMLParser(&status);
  if (result == ZQ_STATUS_OK) {
    const char* request = "<ticket><summary>Printer on fire</summary></ticket>";
    result = GetComplexEntryCreateFromXML(kMapping, request, NULL, &created, &status);
  }
  if (result == ZQ_STATUS_OK) {
    const ComplexEntryCreateRecord* ticket = &created.records[0];
    printf("%s: %s\n", ticket->formName, ticket->values.items[0].value.characterValue);

    /* The copied structure points to the same items as the created record, so only the created
       list is freed, and not before the reply is rendered. */
    ComplexEntryGetRecord record = {.values = ticket->values}; /* Only borrowed. */
    const ComplexEntryGetRecordList records = {1, &record};
    result = GetComplexEntryGetToXML(kMapping, &records, NULL, 0, &reply, &status);
  }
  /* Without a reply the pointer is still NULL, which free accepts but fputs does not. */
  if (reply != NULL) fputs(reply, stdout);

  for (uint32_t i = 0; i < status.count; ++i) fprintf(stderr, "Message %u\n", status.entries[i].messageNum);
  free(reply);
  FreeComplexEntryCreateRecordList(&created, 0);
  FreeZQStatusList(&status, 0);
  return (int)result;
}
