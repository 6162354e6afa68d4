#include "zqxml/library.h"

#include "api/catch_ladder.h"
#include "crypt/openssl_setup.h"
#include "migrate/transformer.h"
#include "xml/runtime.h"

uint32_t InitXMLParser(ZQStatusList* status) {
  return zqxml::Guarded(status, [] {
    zqxml::InitialiseXmlLibraries();
    zqxml::PrepareTransformers();
    zqxml::PrepareCrypto();
  });
}
