// The rate conversions and the whole chain as the window runs it.
#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

#include "conversion_testing.h"

namespace conversion {
namespace {

std::string Convert(const std::string& text, bool to_markka) {
  const Extended amount = ParseAmount(StripSpaces(text));
  return FormatAmount(to_markka ? EuroToMarkka(amount) : MarkkaToEuro(amount));
}

// The extended value nearest to numerator / denominator (a quotient of at least 1), by
// exact long division: the integer part, then one binary digit at a time up to 64
// significant bits, rounded to nearest, ties to even, on what remains.
Extended NearestExtended(std::uint64_t numerator, std::uint64_t denominator) {
  std::uint64_t significand = numerator / denominator;
  std::uint64_t remainder = numerator % denominator;
  const int integer_bits = std::bit_width(significand);
  for (int bit = integer_bits; bit < 64; ++bit) {
    remainder *= 2;
    const bool digit = remainder >= denominator;
    significand = significand * 2 + digit;
    if (digit) remainder -= denominator;
  }
  int exponent = integer_bits - 1;  // of the leading bit
  if (2 * remainder > denominator || (2 * remainder == denominator && (significand & 1))) {
    if (++significand == 0) {  // rounded up to the next power of two
      significand = Extended::kIntegerBit;
      ++exponent;
    }
  }
  return Extended(false, static_cast<std::uint16_t>(Extended::kExponentBias + exponent),
                  significand);
}

TEST(Rate, IsTheExtendedValueNearest5_94573) {
  EXPECT_PRED2(Identical, MarkkaRate, NearestExtended(594573, 100000));
}

// The rate's text that the information message, the manual and the descriptions show, as
// the build sets it, is the rate the arithmetic uses.
TEST(Rate, TextShownIsTheRateUsed) {
  SeparatorScope separator('.');
  EXPECT_PRED2(Identical, MarkkaRate, ParseAmount(VAIHTOVAKKA_RATE_TEXT));
}

TEST(Rate, EverydayChain) {
  SeparatorScope separator(',');
  const struct {
    const char* text;
    bool to_markka;
    const char* expected;
  } cases[] = {
      {"5", true, "29,73"},          {"100", false, "16,82"},
      {"1 234,56", true, "7340,36"}, {"1 234 567,89", false, "207639,41"},
      {"-1", true, "-5,95"},         {"0,001", true, "0,01"},
  };
  for (const auto& c : cases) EXPECT_EQ(Convert(c.text, c.to_markka), c.expected) << c.text;
}

TEST(Rate, EuroToMarkkaOverflowsFromAbout2_0009847325e4931) {
  const Extended below(false, 0x7FFC, 0xAC23C22116CBF8A4);  // nearest 2e4931
  const Extended above(false, 0x7FFC, 0xAC39CACD64C299EB);  // nearest 2.001e4931
  EXPECT_FALSE(EuroToMarkka(below).IsInfinity());
  EXPECT_FALSE(EuroToMarkka(-below).IsInfinity());
  EXPECT_THROW(EuroToMarkka(above), EOverflow);
  EXPECT_THROW(EuroToMarkka(-above), EOverflow);
  try {
    EuroToMarkka(above);
  } catch (const Exception& error) {  // the tree the handlers catch
    EXPECT_NE(dynamic_cast<const EMathError*>(&error), nullptr);
    EXPECT_NE(dynamic_cast<const EExternal*>(&error), nullptr);
  }
}

// The product overflows exactly when it reaches (2^64 − 1/2) × 2^16320, the half-way
// point above the largest finite value. Worked out with exact rationals: the euro amount
// below gives (2^64 − 0.318…) × 2^16320, which rounds up and overflows; the one a unit in
// the last place lower gives (2^64 − 1.80…) × 2^16320, which rounds to (2^64 − 2) × 2^16320.
TEST(Rate, EuroToMarkkaOverflowBoundaryIsExact) {
  const Extended first_overflowing(false, 0x7FFC, 0xAC3974AEEFDD5E7E);
  const Extended last_finite(false, 0x7FFC, 0xAC3974AEEFDD5E7D);
  for (const bool negative : {false, true}) {
    const Extended product(negative, 0x7FFE, 0xFFFFFFFFFFFFFFFE);
    EXPECT_PRED2(Identical, EuroToMarkka(negative ? -last_finite : last_finite), product);
    EXPECT_THROW(EuroToMarkka(negative ? -first_overflowing : first_overflowing), EOverflow);
  }
}

TEST(Rate, NextConversionAfterAnOverflowIsUnaffected) {
  SeparatorScope separator(',');
  const Extended before = EuroToMarkka(FromDouble(5));
  EXPECT_THROW(Convert("2,001E4931", true), EOverflow);
  EXPECT_PRED2(Identical, EuroToMarkka(FromDouble(5)), before);
  EXPECT_EQ(Convert("5", true), "29,73");
  EXPECT_EQ(Convert("100", false), "16,82");
}

TEST(Rate, MarkkaToEuroNeverOverflows) {
  const Extended largest(false, 0x7FFE, ~std::uint64_t{0});
  EXPECT_FALSE(MarkkaToEuro(largest).IsInfinity());
  EXPECT_FALSE(MarkkaToEuro(-largest).IsInfinity());
  const Extended smallest(false, 0, 1);
  EXPECT_PRED2(Identical, MarkkaToEuro(smallest), Extended());  // underflows silently
}

TEST(Rate, NegativeZeroStaysNegative) {
  EXPECT_PRED2(Identical, EuroToMarkka(-Extended()), -Extended());
  EXPECT_PRED2(Identical, MarkkaToEuro(-Extended()), -Extended());
}

TEST(Rate, SignallingNaNIsAnInvalidOperation) {
  EXPECT_THROW(EuroToMarkka(Extended(false, 0x7FFF, Extended::kIntegerBit | 1)), EInvalidOp);
}

}  // namespace
}  // namespace conversion
