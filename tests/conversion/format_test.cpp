// Writing amounts: the two-stage rounding and the fixed and exponent forms.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion/powers_of_ten.h"
#include "conversion_testing.h"
#include "support/x87.h"

namespace conversion {
namespace {

// Checks how an extended value becomes decimal digits and then the text of an amount.
// ToDecimalDigits first scales the value to a rounded 18-digit integer, then rounds that to the
// decimals and precision asked for; FormatAmount gives the finished text. One table serves both:
// its intermediate column is held against the first stage and its text column against the final
// output. Where the x87 is present, random values are also compared with the same calculation done
// in hardware. The decimal separator is shared state, so tests of the text set it before
// formatting.
struct FormatCase {
  const char* what;
  Extended value;
  const char* intermediate;  // the 18-digit integer the value scales to ("" for zero)
  // The point stands before the first digit, so the value is 0.ddd x 10^exponent: 1 has exponent
  // 1, 0.125 has 0 and 0.005 has -2.
  int exponent;              // with the decimal exponent that goes with it
  const char* text;          // with a comma separator
};

std::vector<FormatCase> Table() {
  const Extended one = FromDouble(1), hundred = FromDouble(100);
  return {
      {"0", Extended(), "", 0, "0,00"},
      {"-0", -Extended(), "", 0, "0,00"},
      {"1", one, "100000000000000000", 1, "1,00"},
      {"~0.005", Extended(false, 0x3FF7, 0xA3D70A3D70A3D70A), "500000000000000000", -2, "0,01"},
      {"~0.015", Extended(false, 0x3FF8, 0xF5C28F5C28F5C28F), "150000000000000000", -1, "0,02"},
      {"0.125", FromDouble(0.125), "125000000000000000", 0, "0,13"},
      {"~2.675", Extended(false, 0x4000, 0xAB33333333333333), "267500000000000000", 1, "2,68"},
      {"1 / rate", MarkkaToEuro(one), "168187926461511034", 0, "0,17"},
      {"100 / rate", MarkkaToEuro(hundred), "168187926461511034", 2, "16,82"},
      {"1 x rate", EuroToMarkka(one), "594573000000000000", 1, "5,95"},
      {"100 x rate", EuroToMarkka(hundred), "594573000000000000", 3, "594,57"},
      {"1000000 x rate", EuroToMarkka(FromDouble(1e6)), "594573000000000000", 7, "5945730,00"},
      {"~0.995", Extended(false, 0x3FFE, 0xFEB851EB851EB852), "995000000000000000", 0, "1,00"},
      {"~9.995", Extended(false, 0x4002, 0x9FEB851EB851EB85), "999500000000000000", 1, "10,00"},
      {"~99.995", Extended(false, 0x4005, 0xC7FD70A3D70A3D71), "999950000000000000", 2, "100,00"},
      {"~1.0049999999999999999", Extended(false, 0x3FFF, 0x80A3D70A3D70A3D6), "100500000000000000",
       1, "1,01"},
      {"~12345678901234.56", Extended(false, 0x402A, 0xB3A73CE2FF28F5C3), "123456789012345600", 14,
       "12345678901234,60"},
      {"~123456789012345.67", Extended(false, 0x402D, 0xE0910C1BBEF3570A), "123456789012345670", 15,
       "123456789012346,00"},
      {"~999999999999999.49", Extended(false, 0x4030, 0xE35FA9319FFFDF5C), "999999999999999490", 15,
       "999999999999999,00"},
      {"999999999999999.5", FromDouble(999999999999999.5), "999999999999999500", 15, "1E15"},
      {"1e15", FromDouble(1e15), "100000000000000000", 16, "1E15"},
      {"1.5e15", FromDouble(1.5e15), "150000000000000000", 16, "1,5E15"},
      {"1e20", FromDouble(1e20), "100000000000000000", 21, "1E20"},
      {"-123456789012345678", -Extended::FromUInt64(123456789012345678), "123456789012345678", 18,
       "-1,23456789012346E17"},
      {"-largest", Extended(true, 0x7FFE, ~std::uint64_t{0}), "118973149535723176", 4933,
       "-1,18973149535723E4932"},
      {"~-0.004", Extended(true, 0x3FF7, 0x83126E978D4FDF3B), "400000000000000000", -2, "0,00"},
      {"~-0.005", Extended(true, 0x3FF7, 0xA3D70A3D70A3D70A), "500000000000000000", -2, "-0,01"},
      {"-1.5", FromDouble(-1.5), "150000000000000000", 1, "-1,50"},
      {"~1e-20", Extended(false, 0x3FBC, 0xBCE5086492111AEB), "100000000000000000", -19, "0,00"},
      {"~-0.0049", Extended(true, 0x3FF7, 0xA0902DE00D1B7176), "490000000000000000", -2, "0,00"},
      {"smallest normal", Extended(false, 1, Extended::kIntegerBit), "336210314311209351", -4931,
       "0,00"},
  };
}

// Replacing every comma is enough because the texts have no thousands separators.
std::string WithFullStop(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

TEST(FormatAmount, TableWithBothSeparators) {
  for (const char separator : {',', '.'}) {
    SeparatorScope scope(separator);
    for (const FormatCase& c : Table()) {
      const std::string expected = separator == ',' ? c.text : WithFullStop(c.text);
      EXPECT_EQ(FormatAmount(c.value), expected) << c.what;
    }
  }
}

// With every digit kept, the record shows the 18-digit intermediate of the first stage.
TEST(ToDecimalDigits, FirstStageScalesToEighteenDigits) {
  for (const FormatCase& c : Table()) {
    std::string digits = c.intermediate;
    // The record keeps no trailing zeros, so 267500000000000000 is compared as 2675. For an empty
    // text the search returns npos, and adding 1 wraps to 0, which erases nothing.
    digits.erase(digits.find_last_not_of('0') + 1);
    // With 10000 decimals and 18 digits the second stage has nothing to cut: even the smallest
    // normal, with exponent -4931, ends at decimal 4949.
    const DecimalDigits decimal = ToDecimalDigits(c.value, 10000, 18);
    EXPECT_EQ(decimal.Digits(), digits) << c.what;
    if (!digits.empty()) {
      EXPECT_EQ(decimal.exponent, c.exponent) << c.what;
    }
  }
}

#ifdef HARDWARE_HAS_X87
// The first stage written out with the x87 itself: estimate the exponent, scale through
// the three tables, round, divide by ten if there are 19 digits, round again.
std::uint64_t HardwareFirstStage(Extended value, int& exponent) {
  // 19728 / 65536 is close to log10(2), so this estimates the decimal exponent from the binary
  // one, rounding down for negative values too. It can be one too low: 10 gives 1 instead of 2,
  // which the check for 19 digits below corrects.
  exponent = (((value.biased_exponent() - Extended::kExponentBias) * 19728) >> 16) + 1;
  // Being volatile, x is stored and reloaded at each step, so the compiler cannot merge or
  // precompute the roundings under test.
  volatile long double x = std::fabs(ToHardware(value));
  const int n = DecimalDigits::kMaxDigits - exponent, magnitude = std::abs(n);
  const auto apply = [&](Extended factor) {
    x = n < 0 ? x / ToHardware(factor) : x * ToHardware(factor);
  };
  // The power is split as 1000 = 8 + 15 x 32 + 1 x 512. A single factor would not always fit: the
  // smallest normal needs 10^4949, beyond the largest extended value. Each step rounds, so the
  // order of the factors is part of the result.
  apply(kPowersOfTen[magnitude % 32]);
  if ((magnitude / 32) % 16 != 0) apply(kPowersOfTenBy32[(magnitude / 32) % 16]);
  if (magnitude / 512 != 0) apply(kPowersOfTenBy512[magnitude / 512]);
  x = std::nearbyint(x);
  // The test comes after rounding, because rounding itself can lift a value just below 10^18 up to
  // it. Dividing by ten can leave a fraction, hence the second rounding in the return.
  if (x >= 1e18L) {
    x = x / 10;
    ++exponent;
  }
  return static_cast<std::uint64_t>(std::nearbyint(x));
}
#endif

using ToDecimalDigitsX87 = RealX87Test;

TEST_F(ToDecimalDigitsX87, FirstStageMatchesTheX87OverTheWholeRange) {
#ifdef HARDWARE_HAS_X87
  std::mt19937_64 random(3);
  for (int i = 0; i < 200'000; ++i) {
    // Exponents run from 1 to 0x7FFE, which leaves out zeros, subnormals, infinities and NaNs; the
    // integer bit set below makes each value a proper normal one.
    const auto biased_exponent = static_cast<std::uint16_t>(1 + random() % 0x7FFE);
    const Extended value(random() % 2, biased_exponent, random() | Extended::kIntegerBit);
    int exponent = 0;
    std::string expected = std::to_string(HardwareFirstStage(value, exponent));
    // A shorter integer gets leading zeros to keep its digits in their places among the 18. The
    // cap on the size stops the unsigned subtraction from wrapping.
    expected = std::string(18 - std::min<std::size_t>(expected.size(), 18), '0') + expected;
    expected.erase(expected.find_last_not_of('0') + 1);
    const DecimalDigits decimal = ToDecimalDigits(value, 10000, 18);
    // Stops at the first mismatch, which could otherwise be reported up to 200,000 times.
    ASSERT_EQ(decimal.Digits(), expected) << Hex(value);
    if (!expected.empty()) {
      ASSERT_EQ(decimal.exponent, exponent) << Hex(value);
    }
  }
#else
  GTEST_SKIP() << "long double is not the x87 extended format here";
#endif
}

TEST(ToDecimalDigits, SecondStageRoundsHalfAwayFromZero) {
  // The carry in 9.999 leaves the single digit 1 and raises the exponent to 2, meaning 10. When no
  // digit is left the sign is cleared, but the exponent depends on the distance: 0.004 has its
  // first digit right after the last decimal kept and retains -2, while 0.0001 lies further down
  // and gets 0.
  const struct {
    double value;
    const char* digits;
    int exponent;
    bool negative;
  } cases[] = {
      {-2.5, "25", 1, true},   {0.125, "13", 0, false}, {9.999, "1", 2, false},
      {-0.004, "", -2, false}, {0.0001, "", 0, false},  {123.0, "123", 3, false},
  };
  for (const auto& c : cases) {
    const DecimalDigits decimal = ToDecimalDigits(FromDouble(c.value), 2, 15);
    EXPECT_EQ(decimal.Digits(), c.digits) << c.value;
    EXPECT_EQ(decimal.exponent, c.exponent) << c.value;
    EXPECT_EQ(decimal.negative, c.negative) << c.value;
  }
}

TEST(ToDecimalDigits, PrecisionZeroOrBelowKeepsOnlyACarry) {
  // With no digit kept, the first one still decides the rounding: 7 carries to 1 with exponent 2,
  // that is 10, and 3 vanishes. Negative precisions must behave just like 0.
  for (const int precision : {0, -1, -100}) {
    EXPECT_EQ(ToDecimalDigits(FromDouble(7), 2, precision).Digits(), "1") << precision;
    EXPECT_EQ(ToDecimalDigits(FromDouble(7), 2, precision).exponent, 2) << precision;
    EXPECT_EQ(ToDecimalDigits(FromDouble(3), 2, precision).Digits(), "") << precision;
  }
}

TEST(FormatAmount, SubnormalsInfinitiesAndNaNs) {
  SeparatorScope scope(',');
  for (const std::uint64_t significand : {std::uint64_t{1}, std::uint64_t{0x7FFFFFFFFFFFFFFF}}) {
    EXPECT_EQ(FormatAmount(Extended(true, 0, significand)), "0,00");
  }
  const Extended infinity(false, 0x7FFF, Extended::kIntegerBit);
  const Extended nan(true, 0x7FFF, 0xC000000000000000);
  for (const char separator : {',', '.'}) {
    SetDecimalSeparator(separator);
    EXPECT_EQ(FormatAmount(infinity), "INF");
    EXPECT_EQ(FormatAmount(-infinity), "INF");
    EXPECT_EQ(FormatAmount(nan), "NAN");
  }
  // The text INF shows no sign, but the record still carries it.
  EXPECT_EQ(ToDecimalDigits(-infinity, 2, 15).kind, DecimalDigits::Kind::kInfinity);
  EXPECT_TRUE(ToDecimalDigits(-infinity, 2, 15).negative);
  EXPECT_EQ(ToDecimalDigits(nan, 2, 15).kind, DecimalDigits::Kind::kNaN);
}

}  // namespace
}  // namespace conversion
