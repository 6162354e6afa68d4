// Takes a mapping followed by a request. Maps the request in every way, and renders its records as both replies, which
// must be well formed.
#include "driver.h"
#include "support/mapped_calls.h"
#include "xml/parsers.h"
#include "xml/sources/input_source.h"
#include "zqxml/mapped_entries.h"

void zqxml::fuzz::Exercise(const std::string& input) {
  constexpr std::string_view kEndOfMapping = "</zqDocMapping>";
  const size_t end = input.find(kEndOfMapping);
  if (end == std::string::npos) {
    ComplexEntryOptions options;
    return test::Check([&](ZQStatusList* status) { return GetOptionsDocFromXML(input.c_str(), &options, status); });
  }
  const std::string mapping = input.substr(0, end + kEndOfMapping.size());
  const std::string request = input.substr(std::min(input.find('<', mapping.size()), input.size()));

  MayFail([&] { test::ReadOutline(mapping); });
  MayFail([&] { test::MapForCreate(mapping, request); });
  MayFail([&] { test::MapForService(mapping, request); });
  const test::ReplyRecords records(mapping, request);
  for (const auto render : {test::RenderForGet, test::RenderForService}) {
    MayFail([&] {
      const std::string reply = render(mapping, records);
      if (!reply.empty()) ParseDom(*MakeMemorySource(reply), Namespaces::Off);  // Its exception ends the fuzzer.
    });
  }
}
