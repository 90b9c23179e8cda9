// Reading amount texts: what is accepted, the value it reads as, and what is rejected.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion_testing.h"
#include "support/x87.h"

namespace conversion {
namespace {

// Only kValue compares bits with the case's value. kAccepted asks for a number that is neither
// infinite nor NaN, and kSubnormal for a zero biased exponent with a non-zero significand.
enum class Expect { kValue, kRejected, kAccepted, kSubnormal };

struct ParseCase {
  std::string text;  // written with ',' standing for the current separator and '.' for the other
  Expect expect;
  Extended value{};
};

ParseCase Reads(std::string text, Extended value) {
  return {std::move(text), Expect::kValue, value};
}
ParseCase Rejects(std::string text) { return {std::move(text), Expect::kRejected}; }

std::string Zeros(std::size_t count) { return std::string(count, '0'); }

std::vector<ParseCase> EdgeCases() {
  // Each constant stands for significand / 2^63 × 2^(biased exponent − 16383). In the first,
  // 0x3FFB is 16379, so the power is −4, and the significand gives about 1.6: 1.6 / 16 = 0.1.
  const Extended nearest_0_1(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD);
  const Extended nearest_1e500(false, 0x467B, 0xF9B2FF649B8695D7);
  const Extended nearest_1e4932(false, 0x7FFE, 0xD72CB2A95C7EF6CD);
  const Extended zero, negative_zero = -Extended();
  // Digits after \xA0 stand in a literal of their own because the hex escape would swallow them,
  // and the text ending in NUL passes its length because a plain literal would stop there. In the
  // −5120 case the 121 fraction digits are taken off the exponent −4999.
  return {
      Reads("12,5", FromDouble(12.5)),
      Rejects("12.5"),
      Reads("+3", FromDouble(3)),
      Reads("-0", negative_zero),
      Reads("1e3", FromDouble(1000)),
      Reads("1E3", FromDouble(1000)),
      Reads("1E+3", FromDouble(1000)),
      Reads("  7", FromDouble(7)),
      Reads("7 ", FromDouble(7)),
      Reads("  -7,5  ", FromDouble(-7.5)),
      Rejects("- 7"),
      Reads("1E", FromDouble(1)),
      Reads("1e+", FromDouble(1)),
      Reads("1E-", FromDouble(1)),
      Rejects("E5"),
      Reads(",", zero),
      Reads("-,", negative_zero),
      Reads(",5", FromDouble(0.5)),
      Reads("5,", FromDouble(5)),
      Reads(",E5", zero),
      Rejects("+"),
      Rejects("-"),
      Rejects(""),
      Rejects(" "),
      Rejects("+-1"),
      Rejects("--1"),
      Rejects("1-"),
      Rejects("1,2,3"),
      Rejects("1 2"),
      Rejects("1E5 5"),
      Reads("1E500", nearest_1e500),
      Reads("1E0500", nearest_1e500),
      Rejects("1E5000"),  // the exponent stops at 500 and leaves a digit unread
      Rejects("1E12345"),
      Rejects("1E-5000"),  // even where the unread digit would have given zero
      Rejects("0E5000"),
      Rejects("1E4999"),  // overflow
      Reads("0E4999", zero),
      Reads("-0E4999", negative_zero),
      Reads("1E-4999", zero),
      Reads("-1E-4999", negative_zero),
      {"1E-4940", Expect::kSubnormal},
      Reads("1" + Zeros(4932), nearest_1e4932),
      Rejects("1" + Zeros(4933)),
      {"1,18E4932", Expect::kAccepted},
      Rejects("1,19E4932"),
      Reads("0," + Zeros(120) + "1E-4999", zero),  // total exponent −5120
      Reads("1," + Zeros(27), FromDouble(1)),
      Reads("1," + Zeros(30), Extended(false, 0x3FFE, 0xFFFFFFFFFFFFFFFF)),  // 1 − 2^-64
      Reads("0,1", nearest_0_1),
      Reads("-0,1", -nearest_0_1),
      Reads("18446744073709551615",
            Extended(false, 0x403E, 0xFFFFFFFFFFFFFFFF)),  // 2^64 − 1, still exact
      Reads("18446744073709551617",
            Extended(false, 0x403F, 0x8000000000000000)),  // 2^64 + 1 ties to 2^64
      // The accumulator overflows long before the exponent would bring it back to zero.
      Rejects("0," + std::string(5200, '9')),
      Rejects("1\t"),
      Rejects("\t1"),
      Rejects("1\xA0"
              "000"),
      Rejects("\xA0"
              "1"),
      Rejects(std::string("1\0", 2)),
  };
}

// The text comes apart from the case because the full stop run passes a translated copy. Only
// EConvertError counts as a rejection; another exception leaves this function and fails the test.
void CheckParse(const ParseCase& c, const std::string& text) {
  std::optional<Extended> value;
  try {
    value = ParseAmount(text);
  } catch (const EConvertError&) {
  }
  const std::string shown =
      text.size() > 40 ? text.substr(0, 40) + "... (" + std::to_string(text.size()) + ")" : text;
  switch (c.expect) {
    case Expect::kRejected:
      // The message is built only when the check fails, which is just when value holds something
      // to dereference.
      EXPECT_FALSE(value.has_value()) << "'" << shown << "' read as " << Hex(*value);
      break;
    case Expect::kAccepted:
      // A failed ASSERT leaves this function before the dereference below, while the caller's loop
      // goes on to the next case.
      ASSERT_TRUE(value.has_value()) << "'" << shown << "'";
      EXPECT_FALSE(value->IsInfinity() || IsNaN(*value)) << shown;
      break;
    case Expect::kSubnormal:
      ASSERT_TRUE(value.has_value()) << "'" << shown << "'";
      // A zero biased exponent alone would also fit zero, so the significand tells a subnormal
      // from an underflow to zero.
      EXPECT_TRUE(value->biased_exponent() == 0 && value->significand() != 0) << Hex(*value);
      break;
    case Expect::kValue:
      ASSERT_TRUE(value.has_value()) << "'" << shown << "'";
      EXPECT_PRED2(Identical, *value, c.value) << "'" << shown << "'";
      break;
  }
}

TEST(ParseAmount, EdgeCasesWithCommaSeparator) {
  SeparatorScope separator(',');
  for (const ParseCase& c : EdgeCases()) CheckParse(c, c.text);
}

TEST(ParseAmount, EdgeCasesWithFullStopSeparator) {
  SeparatorScope separator('.');
  for (const ParseCase& c : EdgeCases()) {
    std::string text = c.text;
    // Both characters are swapped in one pass, as two replacements in a row would merge them.
    // "12,5" becomes "12.5" and must still be read; "12.5" becomes "12,5" and must still be
    // rejected.
    for (char& ch : text) ch = ch == ',' ? '.' : ch == '.' ? ',' : ch;
    CheckParse(c, text);
  }
}

TEST(ParseAmount, ExactForUpTo27FractionZeros) {
  SeparatorScope separator(',');
  // 10^27 = 5^27 × 2^27 is the largest power of ten that a 64-bit significand holds exactly, since
  // 5^28 exceeds 2^64. With 30 zeros EdgeCases expects 1 − 2^-64 instead of 1.
  for (std::size_t zeros = 0; zeros <= 27; ++zeros) {
    EXPECT_PRED2(Identical, ParseAmount("1," + Zeros(zeros)), FromDouble(1)) << zeros;
  }
}

// Up to 19 significant digits and a total exponent within ±27 read as the nearest
// extended value, which glibc's strtold gives on x86.
TEST(ParseAmount, ShortTextsReadAsTheNearestValue) {
#ifdef HARDWARE_HAS_X87
  SeparatorScope separator(',');
  // The fixed seed, with plain remainders instead of library distributions, gives the same texts
  // on every run, so a failure can be repeated.
  std::mt19937_64 random(1);
  for (int i = 0; i < 100'000; ++i) {
    const int digit_count = 1 + static_cast<int>(random() % 19);
    std::string digits;
    for (int d = 0; d < digit_count; ++d) digits += static_cast<char>('0' + random() % 10);
    const int fraction_digits = static_cast<int>(random() % (digit_count + 1));
    const int total_exponent = static_cast<int>(random() % 55) - 27;
    // The fraction digits are added back so that the digits as a whole are scaled by
    // total_exponent: 12345 with two fraction digits and a total of −3 is written "123,45E-1",
    // which is 12345 × 10^-3.
    const int exponent = total_exponent + fraction_digits;
    const std::string sign = random() % 2 ? "-" : "";
    const std::string integer_part = digits.substr(0, digit_count - fraction_digits);
    const std::string fraction_part = digits.substr(digit_count - fraction_digits);
    const std::string ours =
        sign + integer_part + "," + fraction_part + "E" + std::to_string(exponent);
    // strtold does not follow the separator set above, so its text has a full stop. The extra 0
    // leaves the value alone and puts a digit after the point when fraction_part is empty.
    const std::string theirs =
        sign + integer_part + "." + fraction_part + "0E" + std::to_string(exponent);

    const long double expected = std::strtold(theirs.c_str(), nullptr);
    ASSERT_EQ(Bytes(ParseAmount(ours)), Bytes(FromHardware(expected))) << ours;
  }
#else
  GTEST_SKIP() << "long double is not the x87 extended format here";
#endif
}

TEST(ParseAmount, RejectionNamesTheText) {
  SeparatorScope separator(',');
  for (const std::string text : {"abc", "1E4999", ""}) {
    try {
      ParseAmount(text);
      // Without this, a text that is accepted would pass the test, since the message is checked
      // only in the handler.
      ADD_FAILURE() << text << " was accepted";
    } catch (const EConvertError& error) {
      EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid floating point value");
    }
  }
}

TEST(ParseAmount, ReadsTheSeparatorCurrentAtEachCall) {
  SeparatorScope separator(',');
  EXPECT_PRED2(Identical, ParseAmount("2,5"), FromDouble(2.5));
  SetDecimalSeparator('.');
  EXPECT_PRED2(Identical, ParseAmount("2.5"), FromDouble(2.5));
  EXPECT_THROW(ParseAmount("2,5"), EConvertError);
}

TEST(ParseAmount, NulSeparatorAcceptsNoFraction) {
  SeparatorScope separator('\0');
  EXPECT_PRED2(Identical, ParseAmount("15"), FromDouble(15));
  EXPECT_PRED2(Identical, ParseAmount("15E1"), FromDouble(150));
  // A NUL inside the text must not pass as the separator. The lengths are given because a plain
  // literal would end at the first NUL, and "5" stands apart because \05 would be a single octal
  // escape.
  for (const std::string& text :
       {std::string("1\0"
                    "5",
                    3),
        std::string("1\0", 2), std::string("\0", 1), std::string("1,5"), std::string("1.5")}) {
    EXPECT_THROW(ParseAmount(text), EConvertError) << text.size();
  }
}

TEST(StripSpaces, RemovesOnlyCode32) {
  const struct {
    std::string text, expected;
  } cases[] = {
      {"1 000", "1000"},
      {" 1 234 567,89 ", "1234567,89"},
      {"   ", ""},
      {"", ""},
      {"12,5", "12,5"},
      {"- 7", "-7"},
      {"1\t000", "1\t000"},
      {"1\xA0"
       "000 ",
       "1\xA0"
       "000"},
      {std::string(" \0 ", 3), std::string("\0", 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(StripSpaces(c.text), c.expected) << "'" << c.text << "'";
}

// Stripping widens what is accepted: ParseAmount alone rejects "- 7", but reads it as −7 once the
// space is gone. A text of spaces only becomes empty and is still rejected.
TEST(StripSpaces, ThenParseAmount) {
  SeparatorScope separator(',');
  EXPECT_PRED2(Identical, ParseAmount(StripSpaces("1 000")), FromDouble(1000));
  EXPECT_PRED2(Identical, ParseAmount(StripSpaces("- 7")), FromDouble(-7));
  // The expected value is parsed too, because 1234567.89 has no exact double and FromDouble would
  // bring in the double's rounding.
  EXPECT_PRED2(Identical, ParseAmount(StripSpaces("1 234 567,89")), ParseAmount("1234567,89"));
  for (const std::string text : {"   ", "1\t000",
                                 "1\xA0"
                                 "000"}) {
    EXPECT_THROW(ParseAmount(StripSpaces(text)), EConvertError) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace conversion
