#include "zqutl/code_set.h"

#include <gtest/gtest.h>

namespace zqxml {
namespace {

TEST(CodeSet, NamesMatchWhateverTheirCaseAndPunctuation) {
  EXPECT_EQ(GetCodeSetOfName("utf8"), kUtf8CodeSet);
  EXPECT_EQ(MakeXmlEncodingName(GetCharsetName(GetCodeSetOfName("cp1252"))), "windows-1252");
  EXPECT_NE(GetCodeSetOfName("ISO-8859-1"), GetCodeSetOfName("ISO-8859-15"));
  EXPECT_EQ(GetCodeSetOfName("UTF-88"), kUnknownCodeSet);
  EXPECT_EQ(GetCodeSetOfName(""), kUnknownCodeSet);
}

}  // namespace
}  // namespace zqxml
