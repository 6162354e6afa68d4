/* Loads the library named on the command line, uses it and unloads it, twice. */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <zqxml/zqxml.h>

#define CHECK(condition) ((condition) ? (void)0 : Fail(#condition))
#define IMPORTED(function) (__extension__(__typeof__(function)*) dlsym(library, #function))

static void Fail(const char* condition) {
  fprintf(stderr, "not true: %s\n", condition);
  exit(1);
}

static void Use(void* library) {
  ZQStatusList status = {0};
  CHECK(IMPORTED(InitXMLParser)(&status) == ZQ_STATUS_OK);
}

int main(int argc, char** argv) {
  CHECK(argc == 2);
  for (int round = 0; round < 2; ++round) {
    void* const library = dlopen(argv[1], RTLD_NOW);
    CHECK(library != NULL);
    Use(library);
    CHECK(dlclose(library) == 0);
    CHECK(dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD) == NULL);
  }
  return 0;
}
