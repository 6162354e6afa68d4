#pragma once

namespace zqxml {

struct NumericLocaleRecord {
  char name[256];
  char decimalPoint[3];
  char thousandsSeparator[3];
};

struct NumericLocales {
  NumericLocaleRecord c;
  NumericLocaleRecord active;
};

// Makes the named locale ("" for the user's) the LC_NUMERIC of the process, as the server's programs expect of
// InitXMLParser, and records its conventions beside those of "C". Documents never follow it.
NumericLocales CaptureNumericLocale(const char* locale);

}  // namespace zqxml
