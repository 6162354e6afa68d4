#include "migrate/migration.h"

#include <span>
#include <string_view>

#include <xercesc/util/TransService.hpp>

#include "migrate/stylesheets.h"
#include "migrate/transformer.h"
#include "xml/sources/input_source.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

// A step applies to its own version and to all older ones.
struct Step {
  uint32_t version;
  std::string_view stylesheet;
};

// From version 9 on, the format only gained optional elements.
constexpr Step kUpSteps[] = {{7, kUpFrom7Stylesheet}, {8, kUpFrom8Stylesheet}};
constexpr Step kDownSteps[] = {
    {10, kDownTo10Stylesheet}, {9, kDownTo9Stylesheet}, {8, kDownTo8Stylesheet}, {7, kDownTo7Stylesheet}};

// Empty when no step applies.
std::u16string RunSteps(std::span<const Step> steps, uint32_t version, const xercesc::InputSource& source) {
  std::u16string text;
  for (const Step& step : steps) {
    if (version > step.version) continue;
    text = text.empty() ? Transform(step.stylesheet, source) : Transform(step.stylesheet, *MakeMemorySource(text));
  }
  return text;
}

}  // namespace

std::string UpgradeDocument(uint32_t documentVersion, const xercesc::InputSource& source) {
  std::u16string text = RunSteps(kUpSteps, documentVersion, source);
  if (text.empty()) text = Transform(kIdentityStylesheet, source);

  // Not the process's code set, which may lack characters of objects that the caller does not want.
  const xercesc::TranscodeToStr utf8(text.data(), text.size(), "UTF-8");
  return {reinterpret_cast<const char*>(utf8.str()), utf8.length()};
}

void DowngradeDocument(uint32_t targetVersion, ZQGNString& document) {
  if (targetVersion > kDownSteps[0].version) return;

  const std::string_view current = document.GetString();
  const std::u16string input = ToUtf16(current);
  const std::string element = ToLocal(RunSteps(kDownSteps, targetVersion, *MakeMemorySource(input)));

  std::string older(current.substr(0, current.find('<')));
  older.append(element).append(current.substr(current.rfind('>') + 1));
  document.Assign(older);
}

}  // namespace zqxml
