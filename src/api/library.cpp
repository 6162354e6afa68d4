#include "zqxml/library.h"

#include "api/catch_ladder.h"
#include "crypt/openssl_setup.h"
#include "xml/runtime.h"

uint32_t InitXMLParser(ZQStatusList* status) {
  return zqxml::Guarded(status, [] {
    zqxml::InitialiseXmlLibraries();
    zqxml::PrepareCrypto();
  });
}
