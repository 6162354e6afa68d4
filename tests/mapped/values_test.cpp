/*
 * Sends single values through a mapping of one element, in both directions. Read maps an XML text
 * to a field and gives the description of the stored value; Write renders a field value and gives
 * the text inside the element. Both cut their result out with Between, which passes a failure on
 * as it is, so a case expects either a value or an error number with its text. Tests that depend
 * on the environment or the locale go on only where InChildProcess returns true.
 */
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "crypt/key_settings.h"
#include "crypt/unscramble.h"
#include "crypt/zqencrypt.h"
#include "mapped/calls.h"
#include "support/documents.h"
#include "support/surroundings.h"

namespace zqxml::test {
namespace {

using testing::MatchesRegex;

// The element is named v, which the inputs built by Read and by PartsGatherInOneValue rely on.
std::string FieldElement(const std::string& type, uint32_t fieldId, const std::string& part = "") {
  return "<element name='v' dataType='" + type + "'><fieldMapping zqFieldId='" + std::to_string(fieldId) +
         "' zqFieldPart='" + part + "'/></element>";
}

// What stands between the two marks, or all of a failure's text.
std::string Between(const std::string& text, char opening, char closing) {
  // A failure starts with its number, which no tag and no described value does.
  if (std::isdigit(text[0]) != 0) return text;
  // From the first opening mark to the last closing one, so the value itself may contain either:
  // "<v>2</v>" between '>' and '<' gives "2".
  const size_t start = text.find(opening) + 1;
  return text.substr(start, text.rfind(closing) - start);
}

// The text goes into the document unescaped, so callers write references themselves. The field id
// matters: 15 is treated as a status history, and 102 as a password.
std::string Read(const std::string& type, const std::string& text, uint32_t fieldId = 5, const char* mode = nullptr) {
  const std::string mapping = InMapping(InForm("F", FieldElement(type, fieldId)));
  return Between(MapInput(Call::Set, mapping, "<v>" + text + "</v>", mode), '=', ')');
}

// Field, record and list point at each other and at this function's locals, which live until
// Render has returned.
std::string Write(ZQValueStruct value, const std::string& type = "", uint32_t id = 5, const std::string& part = "") {
  ZQFieldValue field = {id, value};
  ComplexEntryGetRecord record = {.values = {1, &field}};
  const ComplexEntryGetRecordList list = {1, &record};
  return Between(Render(Call::Get, InMapping(InForm("F", FieldElement(type, id, part))), &list), '>', '<');
}

// Apart from string, the types ignore white space around the text, and int stops at the first
// character that is no digit. 2147483648 is one more than a signed 32-bit integer holds, so
// unsignedInt fails with 8944. Times count seconds from 1970: 4294967294 is one below the largest
// unsigned 32-bit number, and the second before 1970 is refused.
TEST(MappedValues, TheDeclaredTypeChoosesTheConversion) {
  // A zone does not move a date: 2000-01-01+02:00 is day 2451545, just as 2000Z is. It does move a
  // time of day: 23:30 at -01:00 is 00:30 in UTC, or 1800 seconds, and the change of day is
  // dropped. Missing parts become the first month or day: "--02" lies 28 days before "--02-29" and
  // 30 days after "---02". The year that is filled in has a 29 February.
  const std::string kCases[][3] = {
      {"string", " a ", "' a '"},
      {"integer", "12", "'12'"},
      {"boolean", "\n true ", "int 1"},
      {"boolean", "false", "int 0"},
      {"int", "-2147483648 apples", "int -2147483648"},
      {"unsignedInt", "2147483648", "8944 2147483648"},
      {"long", " 9000000000 ", "decimal '9000000000'"},
      {"double", "1e-7", "real 1e-07"},
      {"float", "-INF", "real -inf"},
      {"dateTime", " 2106-02-07T06:28:14Z ", "time 4294967294"},
      {"dateTime", "1969-12-31T23:59:59Z", "8957 1969-12-31T23:59:59Z"},
      {"dateTime", "2014-02-31T00:00:00Z", "8958"},
      {"dateTime", "today", "8957 today"},
      {"date", " 2000-01-01+02:00 ", "day 2451545"},
      {"date", "9999-12-31", "8958"},
      {"date", "12345-01-01", "8957 12345-01-01"},
      {"gYear", "2000Z", "day 2451545"},
      {"gYearMonth", "2000-01-05:00", "day 2451545"},
      {"gMonthDay", "--02-29", "day 2086367"},
      {"gMonth", "--02", "day 2086339"},
      {"gDay", "---02", "day 2086309"},
      {"time", "23:30:00-01:00", "second 1800"},
      {"Name", "x", "8959 <Name>"},
      {"", "x", "8959 <>"},
  };
  for (const auto& [type, text, expected] : kCases) EXPECT_EQ(Read(type, text), expected) << type << " " << text;
  // These types answer malformed text with 8940 and a detail. The type dateTime is not among them,
  // as it answers 8957.
  for (const char* type : {"date", "gYear", "gYearMonth", "gMonthDay", "gMonth", "gDay", "time"}) {
    for (const char* text : {" ", "-", "25:00:00"}) EXPECT_THAT(Read(type, text), MatchesRegex("8940 .+")) << type;
  }
}

TEST(MappedValues, PartsGatherInOneValue) {
  // Each pair becomes one declaration for field 5 and one input element in the same order, so the
  // parts meet in a single value.
  const auto read = [](Call call, std::initializer_list<std::pair<std::string, std::string>> parts) {
    std::string declarations;
    std::string input;
    for (const auto& [part, text] : parts) {
      declarations += FieldElement("string", 5, part);
      input += "<v>" + text + "</v>";
    }
    const std::string mapping = InMapping(InForm("F", "<element name='r'>" + declarations + "</element>"));
    return Between(MapInput(call, mapping, "<r>" + input + "</r>"), '=', ')');
  };
  const std::string mismatch = "160 Original size element does not match the decoded attachment data";
  // The code loses its leading space and is cut to three characters. Of two values the later one
  // stays.
  EXPECT_EQ(read(Call::Set, {{"currencyCode", " EURO"},
                             {"currencyValue", "1"},
                             {"currencyValue", " 2 "},
                             {"currencyConversionDate", "1970-01-01T00:01:00Z"}}),
            "money '2' 'EUR' 60");
  // A second data part replaces the first; they are not joined.
  EXPECT_EQ(read(Call::Set, {{"attachmentData", "YWJj"}, {"attachmentData", "eHl6"}}), "file '' 3 'xyz'");
  EXPECT_EQ(read(Call::Set, {{"attachmentData", "YWJj"}, {"attachmentName", "n"}}), "file 'n' 3 'abc'");
  // Without data the size is -1.
  EXPECT_EQ(read(Call::Set, {{"attachmentName", "n"}}), "file 'n' -1");
  // Size and data are compared once both are known, so their order does not matter: 4 is not the 3
  // bytes decoded.
  EXPECT_EQ(read(Call::Set, {{"attachmentData", "YWJj"}, {"attachmentOrigSize", "4"}}), mismatch);
  EXPECT_EQ(read(Call::Set, {{"attachmentOrigSize", "4"}, {"attachmentData", "YWJj"}}), mismatch);
  // A size of 0 alone leaves the field null for Set, while Service makes an attachment without a
  // name.
  EXPECT_EQ(read(Call::Set, {{"attachmentOrigSize", "0"}}), "null");
  EXPECT_EQ(read(Call::Service, {{"attachmentOrigSize", "0"}}), "file - 0");
  // One value cannot be text and currency, nor currency and attachment.
  EXPECT_EQ(read(Call::Set, {{"", "text"}, {"currencyValue", "1"}}), "8959");
  EXPECT_EQ(read(Call::Set, {{"currencyValue", "1"}, {"attachmentName", "n"}}), "8959");
}

TEST(MappedValues, AStatusHistoryCarriesItsTimesAsDates) {
  // In the field, \4 parts time from user and \3 ends an entry. In XML, U+F8E3 and U+F8E2 take
  // these places. The second entry is empty and is written with time 0.
  EXPECT_EQ(Write(Characters("60\4ann\3\3"), "string", 15),
            "1970-01-01T00:01:00Z&#xF8E3;ann&#xF8E2;1970-01-01T00:00:00Z&#xF8E3;&#xF8E2;");
  // What Write gives can be read back, but the empty entry returns as "0\4". The text behind the
  // last end mark is dropped. "\0030" is the character \003 followed by the digit 0, as an octal
  // escape has at most three digits.
  EXPECT_EQ(Read("string", Write(Characters("60\4ann\3\3"), "string", 15) + "tail", 15), "'60\4ann\0030\4\3'");
  // An entry without its end mark is left out in reading but is a failure in writing, as the last
  // line shows.
  EXPECT_EQ(Read("string", "1970-01-01T00:01:00Z&#xF8E3;ann", 15), "''");
  // The leading end mark closes an entry without a time, which is no date.
  EXPECT_THAT(Read("string", "&#xF8E2;1970-01-01T00:01:00Z&#xF8E3;ann&#xF8E2;", 15), testing::StartsWith("8957"));
  EXPECT_EQ(Write(Characters("60\4ann"), "string", 15), "340");
}

TEST(MappedValues, TheLengthOfAPasswordTellsItsForm) {
  const KeySettings& keys = GetKeySettings();
  const std::string encrypted = Write(Characters("secret"), "string", 102);
  const std::string thirty = Repeat("s", 30);
  // In field 102, 120 characters are decrypted even in a digest mode.
  EXPECT_EQ(Read("string", encrypted, 102, "XMLCE"), "'secret'");
  EXPECT_EQ(Read("string", "secret", 102, "other"), "'secret'");
  // Thirty characters without a mode are unscrambled, while six stay as they are.
  EXPECT_EQ(Read("string", thirty, 102),
            "'" + std::string(AsText(UnscrambleFieldValue(*keys.unscrambler, thirty))) + "'");
  // The two digest modes turn other lengths into 28 characters of Base64 and padding, even 121,
  // which is too long without a mode.
  EXPECT_THAT(Read("string", thirty, 102, "XMLCE"), MatchesRegex("'[A-Za-z0-9+/]{28}'"));
  EXPECT_THAT(Read("string", Repeat("s", 121), 102, "XMLSE"), MatchesRegex("'[A-Za-z0-9+/]{28}'"));
  EXPECT_EQ(Read("string", Repeat("s", 120), 102), "9004");
  EXPECT_EQ(Read("string", Repeat("s", 121), 102), "9014");
  // Reading field 123 leaves the text encrypted.
  EXPECT_EQ(Read("string", encrypted, 123), "'" + encrypted + "'");

  EXPECT_EQ(AsText(DecryptPasswordEx(keys.keyBlocks.secondPassword, Write(Characters("secret"), "", 123))), "secret");
  // An encrypted text is not encrypted again in field 123, but field 102 refuses it as too long.
  EXPECT_EQ(Write(Characters(encrypted.c_str()), "", 123), encrypted);
  EXPECT_EQ(Write(Characters(encrypted.c_str()), "", 102), "9014");
  // Forty characters of three UTF-8 bytes have the length of an encrypted text without being one.
  EXPECT_EQ(Write(Characters(Repeat("€", 40).c_str()), "", 123), "9014");
}

TEST(MappedValues, OnlyPasswordsNeedKeys) {
  if (!InChildProcess({"ZQCRYPTOKEYS=/no/such/file"})) return;
  // A short password is stored as it is, so the missing key file goes unnoticed. Digest,
  // unscrambling, decryption and encryption report 9015.
  EXPECT_EQ(Read("string", "secret", 102), "'secret'");
  EXPECT_EQ(Read("string", "secret", 102, "XMLCE"), "9015");
  EXPECT_EQ(Read("string", Repeat("s", 30), 102), "9015");
  EXPECT_EQ(Read("string", Repeat("s", 120), 102), "9015");
  EXPECT_EQ(Write(Characters("secret"), "", 102), "9015");
}

TEST(MappedValues, EachDataTypeHasItsText) {
  const auto real = [](double number) { return ZQValueStruct{.dataType = ZQ_DATA_TYPE_REAL, .realValue = number}; };
  const ZQValueStruct date = {.dataType = ZQ_DATA_TYPE_DATE, .dateValue = 2451545};
  EXPECT_EQ(Write({.dataType = ZQ_DATA_TYPE_ENUM, .enumValue = 2}), "2");
  // Four texts in a row: a small number is written without an exponent, and the special values
  // have their XML Schema names.
  EXPECT_EQ(Write(real(1e-7)) + Write(real(NAN)) + Write(real(INFINITY)) + Write(real(-INFINITY)),
            "0.0000001NaNINF-INF");
  // The declared type picks the parts of the date that are written, and a type that is no date is
  // refused.
  EXPECT_EQ(Write(date, "gYearMonth"), "2000-01");
  EXPECT_EQ(Write(date, "string"), "8959 <string>");
  EXPECT_EQ(Write({.dataType = ZQ_DATA_TYPE_TIME_OF_DAY, .timeOfDayValue = 61}), "00:01:01Z");
  EXPECT_EQ(Write({.dataType = ZQ_DATA_TYPE_BYTES}), "8959 <>");
  EXPECT_THAT(Write(Characters("\xFF")), testing::StartsWith("8940"));

  uint8_t garbage[] = {1, 2, 3};
  ZQAttachment damaged = {.location = {.locType = ZQ_LOCATION_BUFFER, .buffer = {3, garbage}}};
  EXPECT_EQ(Write({.dataType = ZQ_DATA_TYPE_ATTACHMENT, .attachmentValue = &damaged}, "", 5, "attachmentData"), "160");
}

TEST(MappedValues, NullPointersHaveNoText) {
  // The currency has a code but no value, and the buffer below claims 3 bytes at a null pointer.
  ZQCurrencyStruct currency = {.currencyCode = "EUR"};
  ZQAttachment attachment = {.location = {.locType = ZQ_LOCATION_BUFFER, .buffer = {3, nullptr}}};
  const ZQValueStruct kValues[] = {Characters(nullptr),
                                   {.dataType = ZQ_DATA_TYPE_DIARY},
                                   {.dataType = ZQ_DATA_TYPE_DECIMAL},
                                   {.dataType = ZQ_DATA_TYPE_CURRENCY},
                                   {.dataType = ZQ_DATA_TYPE_CURRENCY, .currency = &currency},
                                   {.dataType = ZQ_DATA_TYPE_ATTACHMENT},
                                   {.dataType = ZQ_DATA_TYPE_ATTACHMENT, .attachmentValue = &attachment}};
  for (const ZQValueStruct& value : kValues) {
    for (const char* part : {"", "currencyValue", "attachmentName", "attachmentData"}) {
      // Field 102 would encrypt a text, but a null one stays empty there too.
      EXPECT_EQ(Write(value, "", 102, part), "") << value.dataType << " " << part;
    }
  }
}

TEST(MappedValues, TextsAreInTheCodeSetOfTheProcess) {
  if (!InChildProcess({kLatin1Locale})) return;
  // The two UTF-8 bytes of é become one byte in the process's code set, which has no place for €.
  EXPECT_EQ(Read("string", "é"), "'\xE9'");
  EXPECT_THAT(Read("string", "€"), testing::StartsWith("8940"));
  EXPECT_EQ(Read("double", "1.5"), "real 1.5");
  EXPECT_THAT(Render(Call::Get, InMapping("<element name='é'/>"), nullptr, nullptr, true),
              testing::StartsWith(R"(<?xml version="1.0" encoding="windows-1252"?>)" + Repeat(" ", 29) + "\n<\xE9 "));
}

}  // namespace
}  // namespace zqxml::test
