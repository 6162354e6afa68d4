/* Loads the library named on the command line, uses it and unloads it, twice. */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <zqxml/zqxml.h>

/* Unlike assert, this also works when NDEBUG is defined. The condition's own text becomes the
   message. */
#define CHECK(condition) ((condition) ? (void)0 : Fail(#condition))
/* Takes the function's type from the header, so the compiler checks the arguments although the
   address comes from dlsym. A variable named library must be in scope. */
#define IMPORTED(function) (__extension__(__typeof__(function)*) dlsym(library, #function))

static void Fail(const char* condition) {
  fprintf(stderr, "not true: %s\n", condition);
  exit(1);
}

/* An old version brings Xalan into play on the way out and on the way in. */
static void Use(void* library) {
  ZQStatusList status = {0};
  CHECK(IMPORTED(InitXMLParser)(&status) == ZQ_STATUS_OK);

  const uint32_t version = 7;
  ZQXMLOutputDoc out = {.docType = ZQ_DOC_MEMORY};
  CHECK(IMPORTED(SetVUIToXML)(&out, 1, "Tickets", NULL, NULL, NULL, &version, &status) == ZQ_STATUS_OK);

  /* The input borrows the output's text, so out is released only at the end. */
  const ZQXMLInputDoc in = {.docType = ZQ_DOC_MEMORY, .text = out.text};
  ZQXMLParserHandle parser;
  ZQStructItemList items;
  CHECK(IMPORTED(CreateXMLParserHandle)(&parser, &status) == ZQ_STATUS_OK);
  CHECK(IMPORTED(ParseXMLDocument)(&parser, &in, NULL, NULL, &items, NULL, &status) == ZQ_STATUS_OK);
  CHECK(items.count == 1 && strcmp(items.items[0].name, "Tickets") == 0);

  IMPORTED(FreeZQStructItemList)(&items, 0);
  IMPORTED(FreeZQXMLParserHandleInternal)(&parser, 0);
  IMPORTED(FreeZQXMLOutputDocInternal)(&out, 0);
}

/* A digest opens the trace file and reads the keys. */
static void HashAPassword(void* library) {
  const char* const mapping =
      "<zqDocMapping><formMapping><form formName='F' primaryKeyId='' foreignKeyId=''/>"
      "<element name='p' dataType='string'><fieldMapping zqFieldId='102'/></element></formMapping></zqDocMapping>";
  ZQStatusList status;
  ComplexEntrySetRecordList records;
  CHECK(IMPORTED(GetComplexEntrySetFromXML)(mapping, "<p>secret</p>", "XMLSE", &records, &status) == ZQ_STATUS_OK);
  IMPORTED(FreeComplexEntrySetRecordList)(&records, 0);
}

static int LowestFreeDescriptor(void) {
  /* The system gives dup the lowest free number, and closing it makes the number free again. */
  const int descriptor = dup(STDERR_FILENO);
  close(descriptor);
  return descriptor;
}

int main(int argc, char** argv) {
  CHECK(argc == 2);
  const int firstFree = LowestFreeDescriptor();
  /* The second round shows that the library can start again after it was unloaded. */
  for (int round = 0; round < 2; ++round) {
    void* const library = dlopen(argv[1], RTLD_NOW);
    CHECK(library != NULL);
    Use(library);
    HashAPassword(library);
    CHECK(dlclose(library) == 0);
    /* With RTLD_NOLOAD a handle comes back only if the library is still in memory, which the
       result of dlclose does not tell. */
    CHECK(dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD) == NULL);
    /* A file that the library left open would take this number and raise the result. */
    CHECK(LowestFreeDescriptor() == firstFree);
  }
  return 0;
}
