#include "driver.h"

#include <cstring>

#include "support/documents.h"
#include "zqxml/library.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  setenv("ZQCRYPTOKEYS", zqxml::test::DataPath("crypt/keys.txt").c_str(), 1);
  zqxml::test::Check(InitXMLParser);
  return 0;
}

// Documents in memory end at the first NUL.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  zqxml::fuzz::MayFail([&] { zqxml::fuzz::Exercise({data, strnlen(data, size)}); });
  return 0;
}
