// Documents that stored files and hand edits lay out in more than one way, and values that fit no structure: each
// with what reading must make of it.
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "reader/show.h"

namespace zqxml::test {
namespace {

// Every reader below turns a failure into text of this shape, so one string comparison in the
// table covers the number, the element named and the position, as in "fails 8941
// dataQualification, line: 1, column 60".
std::string Failure(const Parsed& parsed) {
  return "fails " + Show(parsed.status.Number(), parsed.status.AppendedText());
}

// The getter runs only after a good parse, because Field() itself expects success. The number
// before the colon is the type that the limits carry, which for a table is 33 even when the
// document gives its limits no columns.
std::string Limits(Parsed& parsed, const std::string& document) {
  if (parsed.Parse(document) != 0) return Failure(parsed);
  const Owned<ZQFieldStruct> field = parsed.Field();
  return Show(field->limits.dataType) + ": " + ShowLimits(field->limits);
}

// The parse and the list must agree.
std::string ContainerType(Parsed& parsed, const std::string& document) {
  // The parse's result becomes text before List runs, because both calls report through the same
  // status and the second would overwrite the first's failure.
  const std::string parsedType =
      parsed.Parse(document) != 0 ? Failure(parsed) : Show(parsed.Container()->containerType);
  // Showing each entry also proves how many there are: "[0]" is one listed container without a
  // type, where "[]" would be none.
  std::string listedType = parsed.List(document) != 0
                               ? Failure(parsed)
                               : ShowEach(*parsed.listed, [](const auto& entry) { return Show(entry.subType); });
  return "parsed " + parsedType + ", listed " + listedType;
}

// For rows where the failure alone matters. It calls no getter, so it suits forms, views and
// support files alike, and a date wrongly accepted shows up as "read".
std::string Outcome(Parsed& parsed, const std::string& document) {
  return parsed.Parse(document) != 0 ? Failure(parsed) : "read";
}

std::string FieldDate(Parsed& parsed, const std::string& document) {
  return parsed.Parse(document) != 0 ? Failure(parsed) : Show(parsed.Field()->modifiedDate);
}

// One row of the table. The reader is a plain function pointer, so each row picks which part of
// the outcome it compares.
struct Layout {
  std::string document;
  std::string (*read)(Parsed&, const std::string&);
  std::string expected;
};

TEST(Layouts, ReadAsTheFormatsAllowOrFailWithTheReason) {
  // The expected columns count the characters of exactly these strings. For a character field, the
  // tags field (7), definition (33) and dataQualification (19) make 59, so the refusal right
  // behind them is at column 60.
  const auto field = [](const std::string& type, const std::string& definition) {
    return Nest("field/definition xsi:type='" + type + "'", definition);
  };
  const std::string table = "<limits><numberOfColumns>2</numberOfColumns><formName>F</formName></limits>";
  const auto qualification = [](const std::string& fieldId) { return Nest("dataQualification/not/fieldID", fieldId); };
  const auto currencies = [](const std::string& allowable, const std::string& functional) {
    return "<limits><allowableCurrencies>" + allowable + "</allowableCurrencies><functionalCurrencies>" + functional +
           "</functionalCurrencies></limits>";
  };
  const auto container = [](const std::string& content) { return Nest("root/container", content); };
  const auto dated = [](const std::string& path, const std::string& date) {
    return Nest(path + "/modifiedDate", date);
  };
  const std::string tooEarly = "1960-01-01T00:00:00Z";
  const std::string tooLate = "2200-01-01T00:00:00Z";
  const std::string yearOne = "0001-01-01T00:00:00Z";

  // Columns tell when a check happens. A table's qualification without limits fails at 120, just
  // behind the definition's end tag, since limits might still have followed it. Bad currency lists
  // fail behind the end tag of limits. When a table has a qualification in both places, the one
  // beside the limits wins: not(field2), not field 1.
  const Layout cases[] = {
      // A table's qualification inside its limits, or beside them in the definition.
      {field("table", table + qualification("2")), Limits, "33: 2 not(field2) 0 F   "},
      {field("table", qualification("2") + table), Limits, "33: 2 not(field2) 0 F   "},
      {field("table", "<limits>" + qualification("1") + "</limits>" + qualification("2")), Limits,
       "33: 0 not(field2) 0    "},
      {field("table", qualification("2")), Limits, "fails 8941 dataQualification, line: 1, column 120"},
      {field("character", qualification("2")), Limits, "fails 8941 dataQualification, line: 1, column 60"},
      {Nest("field", qualification("2") + "<definition xsi:type='table'/>"), Limits,
       "fails 8941 dataQualification, line: 1, column 27"},

      // Currency lists laid out over lines, or empty but for blanks.
      {field("currency", currencies("\n\t\tEUR:2\n\t\tJPY:0\n\t", "  USD:3  ")), Limits,
       "12:   0 [EUR 2, JPY 0] [USD 3]"},
      {field("currency", currencies(" \n ", "")), Limits, "12:   0 [] []"},
      {field("currency", currencies("EUR:2,JPY:0", "")), Limits, "fails 8943 line: 1, column 156"},
      {field("currency", currencies("EUR :2", "")), Limits, "fails 8943 line: 1, column 151"},

      // A container's type, also when it has none.
      {container("<label>l</label>"), ContainerType, "parsed 0, listed [0]"},
      {container("<containerType>application</containerType>"), ContainerType, "parsed 2, listed [2]"},
      {container("<containerType/>"), ContainerType,
       "parsed fails 8943 line: 1, column 34, listed fails 8943 line: 1, column 34"},

      // Instants before 1970 or after 2106 have no time stamp, wherever a time stamp is read.
      {dated("form", tooEarly), Outcome, "fails 8957 " + tooEarly},
      {dated("field", tooLate), Outcome, "fails 8957 " + tooLate},
      {dated("container", yearOne), Outcome, "fails 8957 " + yearOne},
      {dated("form/views/view", tooLate), Outcome, "fails 8957 " + tooLate},
      {dated("vui", tooEarly), Outcome, "fails 8957 " + tooEarly},
      {dated("activeLink/supportFileList/supportFile", yearOne), Outcome, "fails 8957 " + yearOne},
      {Nest("filter/changeHistory/changeEntry modifiedDate='" + tooLate + "'"), Outcome, "fails 8957 " + tooLate},
      {dated("field", "2106-02-07T06:28:14Z"), FieldDate, "4294967294"},
      {dated("field", "1970-01-01T00:00:00Z"), FieldDate, "0"},
  };
  // One handle serves all rows, so the good documents that follow refused ones also show that a
  // failure leaves nothing behind to disturb the next parse.
  Parsed parsed;
  for (const auto& [document, read, expected] : cases) EXPECT_EQ(read(parsed, document), expected) << document;
}

}  // namespace
}  // namespace zqxml::test
