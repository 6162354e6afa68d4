#include "zqxml/library.h"

#include "api/catch_ladder.h"
#include "crypt/openssl_setup.h"
#include "migrate/transformer.h"
#include "xml/encoding_names.h"
#include "xml/runtime.h"

uint32_t InitXMLParser(ZQStatusList* status) {
  return zqxml::Guarded(status, [] {
    zqxml::InitialiseXmlLibraries();
    zqxml::PrepareEncodingNames();
    zqxml::PrepareTransformers();
    zqxml::PrepareCrypto();
  });
}
