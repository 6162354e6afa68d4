/*
 * Checks that integer parsing gives 0 or the nearest limit where a text has no fitting value, that
 * real numbers survive being formatted and parsed, and that a locale with a decimal comma leaves
 * the output alone.
 */
#include "util/numbers.h"

#include <cfloat>
#include <clocale>
#include <cmath>

#include <gtest/gtest.h>

#include "support/surroundings.h"

namespace zqxml::test {
namespace {

TEST(Numbers, IntegersKeepTheirBitsOrSaturate) {
  // 4294967295 still fits 32 bits, so the signed result takes the same bits, -1. One more fits
  // neither type, and each result stops at its own maximum.
  const struct {
    const char* text;
    int32_t asSigned;
    uint32_t asUnsigned;
  } cases[] = {
      {"", 0, 0},
      {"x1", 0, 0},
      {"+-1", 0, 0},
      {" \n+12ab", 12, 12},
      {"-1", -1, UINT32_MAX},
      {"4294967295", -1, UINT32_MAX},
      {"-2147483648", INT32_MIN, 0x80000000},
      {"4294967296", INT32_MAX, UINT32_MAX},
      {"-2147483649", INT32_MIN, 0},
      {"99999999999999999999999", INT32_MAX, UINT32_MAX},
      {"-99999999999999999999999", INT32_MIN, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseSigned(c.text), c.asSigned) << c.text;
    EXPECT_EQ(ParseUnsigned(c.text), c.asUnsigned) << c.text;
  }
}

TEST(Numbers, RealsTakeMoreDigitsOnlyWhenTheyNeedThem) {
  EXPECT_EQ(FormatFixedReal(1.5), "1.500000");
  EXPECT_EQ(FormatFixedReal(1e-7), "0.0000001");
  EXPECT_EQ(FormatGeneralReal(1e20), "1e+20");
  EXPECT_EQ(FormatGeneralReal(1234567.5), "1234567.5");
  EXPECT_EQ(FormatGeneralReal(1e9, 10), "1000000000");
  EXPECT_EQ(FormatRoundedReal(2.504, 2), "2.50");
  // Infinity and the smallest subnormal number must come back unchanged too.
  for (const double value : {0.1 + 0.2, -DBL_MAX, DBL_MIN, -DBL_TRUE_MIN, HUGE_VAL}) {
    EXPECT_EQ(ParseReal(FormatFixedReal(value)), value);
    EXPECT_EQ(ParseReal(FormatGeneralReal(value)), value);
  }
}

TEST(Numbers, RealsIgnoreTheLocaleThatInitialisationSelects) {
  if (!InChildProcess({kLatin1Locale})) return;
  // Without the comma locale in force, the next two checks would prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(FormatFixedReal(1.5), "1.500000");
  EXPECT_EQ(ParseReal("1.5"), 1.5);
  // A comma also counts as the decimal point, and parsing stops at the x: 1.5e1 is 15.
  EXPECT_EQ(ParseReal(" 1,5e1x"), 15);
}

}  // namespace
}  // namespace zqxml::test
