// Pulls a document as every call that it names and pushes the result. What was pushed must be well formed.
#include "driver.h"
#include "support/documents.h"
#include "support/entry_calls.h"
#include "xml/parsers.h"
#include "xml/sources/input_source.h"

void zqxml::fuzz::Exercise(const std::string& input) {
  for (const test::CallUnderTest* call : test::AllEntryCalls()) {
    if (input.find(call->element) == std::string::npos) continue;
    test::MemoryOutput out;
    test::Status status;
    if (test::RoundTrip(*call, input.c_str(), out, status) != ZQ_STATUS_OK) continue;
    ParseDom(*MakeMemorySource(out.Text()), Namespaces::Off);  // Its exception ends the fuzzer.
  }
}
