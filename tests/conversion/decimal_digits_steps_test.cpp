// The steps of ToDecimalDigits on their own: what each promises the next.
#include "conversion/decimal_digits_steps.h"

#include <climits>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "conversion_testing.h"

namespace conversion::decimal_digits_steps {
namespace {

// Zero, infinity and NaN are settled by class alone. Subnormals and pseudo-denormals count as
// zero, and encodings that lack the integer bit at a non-zero exponent count as NaN, so the
// scaling steps may rely on a set integer bit.
TEST(DecimalDigitsSteps, ClassifyLeavesDigitsToNormalValuesOnly) {
  constexpr std::uint64_t kTop = Extended::kIntegerBit;
  const struct {
    const char* what;
    Extended value;
    Class expected;
  } cases[] = {
      {"+0", Extended(), Class::kZero},
      {"-0", -Extended(), Class::kZero},
      {"subnormal", Extended(false, 0, 1), Class::kZero},
      {"pseudo-denormal", Extended(true, 0, kTop | 1), Class::kZero},
      {"smallest normal", Extended(false, 1, kTop), Class::kNormal},
      {"largest finite", Extended(true, 0x7FFE, ~std::uint64_t{0}), Class::kNormal},
      {"+inf", Extended(false, 0x7FFF, kTop), Class::kInfinity},
      {"-inf", Extended(true, 0x7FFF, kTop), Class::kInfinity},
      {"quiet NaN", Extended(true, 0x7FFF, kTop | kTop >> 1), Class::kNaN},
      {"signalling NaN", Extended(false, 0x7FFF, kTop | 1), Class::kNaN},
      {"pseudo-infinity", Extended(false, 0x7FFF, 0), Class::kNaN},
      {"unnormal", Extended(false, 0x3FFF, kTop >> 1), Class::kNaN},
  };
  for (const auto& c : cases) EXPECT_EQ(Classify(c.value), c.expected) << c.what;
}

// The estimate and one division by ten bring every normal magnitude to 18 digits, or to 17
// below 1, where the estimate may be one too high: the smallest and the largest
// significand of each binary exponent.
TEST(DecimalDigitsSteps, EveryBinaryExponentScalesToEighteenDigitsOrSeventeenBelowOne) {
  // Exponent 0 and the largest exponent are left out because Classify gives no normal value there.
  for (int biased_exponent = 1; biased_exponent < Extended::kMaxBiasedExponent; ++biased_exponent) {
    for (const std::uint64_t significand : {Extended::kIntegerBit, ~std::uint64_t{0}}) {
      const Extended value(false, static_cast<std::uint16_t>(biased_exponent), significand);
      // The estimate sees only the binary exponent, so one guess has to serve both ends of a range
      // in which the value nearly doubles.
      int exponent = EstimateDecimalExponent(biased_exponent);
      const Extended scaled = ScaleToWidth(value, exponent);
      // An exponent of bias + 63 means a value below 2^64, the most that a 64-bit integer can
      // take.
      ASSERT_LE(scaled.biased_exponent(), Extended::kExponentBias + 63) << Hex(value);
      const std::uint64_t integer = CorrectToWidth(scaled, exponent);
      ASSERT_LT(integer, kTenToTheWidth) << Hex(value);
      const bool below_one = biased_exponent < Extended::kExponentBias;
      // The lower bound is 10^17 for 18 digits, and 10^16 for the 17 digits allowed below 1.
      ASSERT_GE(integer, kTenToTheWidth / (below_one ? 100 : 10)) << Hex(value);
    }
  }
}

TEST(DecimalDigitsSteps, CorrectToWidthDividesANineteenthDigitOffTiesToEven) {
  const struct {
    std::uint64_t scaled;
    std::uint64_t integer;
    int exponent_step;
  } cases[] = {
      {999'999'999'999'999'999, 999'999'999'999'999'999, 0},
      {0, 0, 0},
      {1'000'000'000'000'000'000, 100'000'000'000'000'000, 1},
      {1'234'567'890'123'456'785, 123'456'789'012'345'678, 1},  // a tie, to the even one
      {1'234'567'890'123'456'795, 123'456'789'012'345'680, 1},
      {1'234'567'890'123'456'786, 123'456'789'012'345'679, 1},
  };
  for (const auto& c : cases) {
    int exponent = 7;
    EXPECT_EQ(CorrectToWidth(Extended::FromUInt64(c.scaled), exponent), c.integer) << c.scaled;
    EXPECT_EQ(exponent, 7 + c.exponent_step) << c.scaled;
  }
}

// The cut is the smallest of exponent + decimals, precision and 18: exponent 1 with 2 decimals
// gives 3. A negative precision counts as 0, and a negative sum becomes -1. Cut 0 keeps no digit
// but may still round up to one; at -1 the first digit lies beyond the place that decides. The
// INT_MAX and INT_MIN rows hold sums that would overflow an int.
TEST(DecimalDigitsSteps, CutIndexTakesTheFirstOfDecimalsPrecisionAndWidth) {
  const struct {
    int exponent, decimals, precision, cut;
  } cases[] = {
      {1, 2, 15, 3},           {16, 2, 15, 15},
      {30, 2, 100, 18},        {-2, 2, 15, 0},
      {-3, 2, 15, -1},         {5, 2, -7, 0},
      {5, 2, INT_MIN, 0},      {1, INT_MAX, 18, 18},
      {4933, INT_MAX, 18, 18}, {-4950, INT_MIN, 15, -1},
      {4933, INT_MIN, 15, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutIndex(c.exponent, c.decimals, c.precision), c.cut)
        << c.exponent << " " << c.decimals << " " << c.precision;
  }
}

// Each digit that rounding at the cut reads is written, whatever the cut.
TEST(DecimalDigitsSteps, WriteDigitsWritesEveryDigitUpToTheCut) {
  // The second integer is short on purpose: 42 must come out with sixteen leading zeros, as
  // positions count from the full width.
  for (const std::uint64_t integer : {std::uint64_t{123'456'789'012'345'678}, std::uint64_t{42}}) {
    std::string all = std::to_string(integer);
    all.insert(0, kWidth - all.size(), '0');
    for (int cut = 0; cut <= kWidth; ++cut) {
      std::array<char, kWidth> digits;
      // The filler is no digit, so a position left unwritten shows up in the comparison.
      digits.fill('#');
      WriteDigits(integer, cut, digits);
      // Rounding looks at the digit at index cut, one past those kept; at cut 18 there is no such
      // digit. Positions after it are not checked, so WriteDigits is free to leave them alone.
      const std::size_t read = std::min(cut + 1, kWidth);
      EXPECT_EQ(std::string(digits.data(), read), all.substr(0, read)) << integer << " " << cut;
    }
  }
}

// The returned length excludes trailing zeros, and the exponent moves only when a carry leaves the
// first digit: 995 cut at 2 keeps 99, the dropped 5 makes it 100, and the result is "1" with the
// exponent one higher. A length of 0 means that nothing is left.
TEST(DecimalDigitsSteps, RoundAtCutRoundsHalfAwayFromZeroByTheFirstDroppedDigit) {
  const struct {
    const char* digits;  // all 18
    int cut;
    const char* kept;
    int exponent_step;
  } cases[] = {
      {"125000000000000000", 2, "13", 0},
      {"124999999999999999", 2, "12", 0},  // only the first dropped digit counts
      {"195000000000000000", 2, "2", 0},   // the carry crosses a 9, and trailing zeros go
      {"995000000000000000", 2, "1", 1},   // and out of the first digit
      {"999999999999999999", 0, "1", 1},   // a cut before every digit keeps a carry
      {"499999999999999999", 0, "", 0},
      {"120000000000000000", 5, "12", 0},
      {"100000000000000001", 18, "100000000000000001", 0},  // nothing dropped
      {"100000000000000000", 18, "1", 0},
  };
  for (const auto& c : cases) {
    std::array<char, kWidth> digits;
    // Copies exactly the 18 digits, without the terminator, for which the array has no room.
    std::copy_n(c.digits, kWidth, digits.begin());
    int exponent = 3;
    const int length = RoundAtCut(digits, c.cut, exponent);
    EXPECT_EQ(std::string(digits.data(), length), c.kept) << c.digits << " at " << c.cut;
    EXPECT_EQ(exponent, 3 + c.exponent_step) << c.digits << " at " << c.cut;
  }
}

}  // namespace
}  // namespace conversion::decimal_digits_steps
