/*
 * Maps the names of character sets to code set numbers and back through one fixed table. The
 * environment's locale is read on first use, and its number is kept for the rest of the process.
 * Names are compared by letters and digits alone, so the spellings of locales, servers and XML
 * documents lead to the same row.
 */
#include "zqutl/code_set.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>

namespace zqxml {
namespace {

// One row per code set. The first two names are searched, while the XML name is only given out.
struct CodeSet {
  uint32_t number;
  std::string_view localeName;  // as the C library reports it
  std::string_view charsetName;
  std::string_view xmlEncodingName;
};

// Apart from UTF-8, a code set goes by the number of its Windows code page.
constexpr CodeSet kCodeSets[] = {
    {kUtf8CodeSet, "UTF-8", "UTF-8", "UTF-8"},         {1250, "CP1250", "windows-1250", "windows-1250"},
    {1251, "CP1251", "windows-1251", "windows-1251"},  {1252, "CP1252", "windows-1252", "windows-1252"},
    {1253, "CP1253", "windows-1253", "windows-1253"},  {1254, "CP1254", "windows-1254", "windows-1254"},
    {1257, "CP1257", "windows-1257", "windows-1257"},  {20866, "KOI8-R", "koi8-r", "KOI8-R"},
    {28591, "ISO-8859-1", "iso-8859-1", "ISO-8859-1"}, {28592, "ISO-8859-2", "iso-8859-2", "ISO-8859-2"},
    {28593, "ISO-8859-3", "iso-8859-3", "ISO-8859-3"}, {28594, "ISO-8859-4", "iso-8859-4", "ISO-8859-4"},
    {28595, "ISO-8859-5", "iso-8859-5", "ISO-8859-5"}, {28596, "ISO-8859-6", "iso-8859-6", "ISO-8859-6"},
    {28597, "ISO-8859-7", "iso-8859-7", "ISO-8859-7"}, {28598, "ISO-8859-8", "iso-8859-8", "ISO-8859-8"},
    {28599, "ISO-8859-9", "iso-8859-9", "ISO-8859-9"}, {28605, "ISO-8859-15", "iso-8859-15", "ISO-8859-15"},
};

// Takes the next letter (in lower case) or digit off the name; NUL at its end.
char TakeSignificant(std::string_view& name) {
  // Bytes other than ASCII letters and digits are skipped, so "ISO_8859-1" yields the same
  // sequence as "iso88591".
  while (!name.empty()) {
    const char c = name.front();
    name.remove_prefix(1);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c;
  }
  return '\0';
}

bool IsSameName(std::string_view a, std::string_view b) {
  while (const char c = TakeSignificant(a)) {
    if (c != TakeSignificant(b)) return false;
  }
  // Without this, a name that is merely the beginning of another would match, as "CP125" would
  // match "CP1250".
  return TakeSignificant(b) == '\0';
}

const CodeSet* FindByName(std::string_view name) {
  const auto* found = std::ranges::find_if(kCodeSets, [&](const CodeSet& codeSet) {
    return IsSameName(name, codeSet.localeName) || IsSameName(name, codeSet.charsetName);
  });
  return found == std::end(kCodeSets) ? nullptr : found;
}

// Uses a locale object of its own, because the process's LC_CTYPE belongs to the host.
uint32_t ReadEnvironmentCodeSet() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr);
  // The environment may name a locale that is not installed; newlocale then returns null.
  if (locale == nullptr) return kUtf8CodeSet;
  // The name is looked up before freelocale, because the string may belong to the locale object.
  const uint32_t codeSet = GetCodeSetOfName(nl_langinfo_l(CODESET, locale));
  freelocale(locale);
  return codeSet == kUnknownCodeSet ? kUtf8CodeSet : codeSet;
}

}  // namespace

uint32_t GetProcessCodeSet() {
  // Initialised once, even with several threads, so a later change of the environment has no
  // effect.
  static const uint32_t codeSet = ReadEnvironmentCodeSet();
  return codeSet;
}

uint32_t GetCodeSetOfName(std::string_view encodingName) {
  const CodeSet* codeSet = FindByName(encodingName);
  return codeSet != nullptr ? codeSet->number : kUnknownCodeSet;
}

std::string_view GetCharsetName(uint32_t codeSet) {
  const auto* found = std::ranges::find(kCodeSets, codeSet, &CodeSet::number);
  // No row has the number kUnknownCodeSet, so that value also gives the empty name.
  return found == std::end(kCodeSets) ? std::string_view() : found->charsetName;
}

std::string_view MakeXmlEncodingName(std::string_view charsetName) {
  const CodeSet* codeSet = FindByName(charsetName);
  return codeSet != nullptr ? codeSet->xmlEncodingName : std::string_view();
}

}  // namespace zqxml
