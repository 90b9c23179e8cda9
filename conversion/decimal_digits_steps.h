// The steps of ToDecimalDigits, each checkable on its own: classify the value, estimate its
// decimal exponent, scale it to an integer of 18 digits, correct a 19th, cut where the
// rounding falls, write the digits up to the cut, and round there.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "conversion/decimal_digits.h"
#include "conversion/extended.h"
#include "conversion/invariant.h"
#include "conversion/powers_of_ten.h"
#include "conversion/scale.h"

namespace conversion::decimal_digits_steps {

inline constexpr int kWidth = DecimalDigits::kMaxDigits;  // 18 intermediate digits
inline constexpr std::uint64_t kTenToTheWidth = 1'000'000'000'000'000'000;

// Zeros and subnormals are written as zero; an unnormal (integer bit clear) as a NaN.
enum class Class { kZero, kNormal, kInfinity, kNaN };

inline Class Classify(Extended value) {
  const int biased_exponent = value.biased_exponent();
  if (biased_exponent == 0) return Class::kZero;
  if (biased_exponent != Extended::kMaxBiasedExponent &&
      (value.significand() & Extended::kIntegerBit))
    return Class::kNormal;
  return value.IsInfinity() ? Class::kInfinity : Class::kNaN;
}

// For a normal value with binary exponent E: floor(E × 19728 / 65536) + 1, where
// 19728 / 65536 ≈ log10 2 and the shift rounds towards minus infinity. That exceeds
// E log10 2 − 0.076, since 19728 / 65536 falls short of log10 2 by less than 4.61e-6 and
// |E| ≤ 16383, which is what ScaleToWidth relies on.
inline int EstimateDecimalExponent(int biased_exponent) {
  return (((biased_exponent - Extended::kExponentBias) * 19728) >> 16) + 1;
}

// |value| × 10^(18 − exponent), rounded to an integer in extended arithmetic. With the
// estimated exponent and |value| below 2^(E+1), that is below 10^(18.076 + log10 2) <
// 2.4e18: under 2^64, and at most one division by ten away from 18 digits. Rounding
// errors of a few units in the last place cannot bridge that margin.
inline Extended ScaleToWidth(Extended value, int exponent) {
  Flags ignored;  // a finite value neither overflows nor meets an invalid operation here
  return RoundToInteger(ScaleByPowerOfTen(value.Abs(), kWidth - exponent, ignored), ignored);
}

// The value of an integer-valued extended below 2^64.
inline std::uint64_t IntegerValue(Extended integer) {
  if (integer.IsZero()) return 0;
  // From 1 to below 2^64, so that the shift is 0 to 63.
  CONVERSION_INVARIANT(integer.biased_exponent() >= Extended::kExponentBias &&
                       integer.biased_exponent() <= Extended::kExponentBias + 63);
  return integer.significand() >> (Extended::kExponentBias + 63 - integer.biased_exponent());
}

// The scaled integer with at most 18 digits: a 19th is divided off as an extended value,
// rounded to 64 bits and only then to an integer, and `exponent` goes up by one.
inline std::uint64_t CorrectToWidth(Extended scaled, int& exponent) {
  std::uint64_t integer = IntegerValue(scaled);
  if (integer >= kTenToTheWidth) {
    Flags ignored;  // dividing a finite value by ten meets no condition
    integer = IntegerValue(RoundToInteger(Divide(scaled, kPowersOfTen[1], ignored), ignored));
    ++exponent;
  }
  CONVERSION_INVARIANT(integer < kTenToTheWidth);
  return integer;
}

// The index of the first digit dropped: `decimals` places after the point, after
// `precision` digits (none for a negative precision) or after all 18, whichever comes
// first. −1 when the place lies before the first digit: nothing is kept, not even a carry.
inline int CutIndex(int exponent, int decimals, int precision) {
  const std::int64_t index_to_drop = std::int64_t{exponent} + decimals;  // no overflow
  if (index_to_drop < 0) return -1;
  return static_cast<int>(std::min<std::int64_t>({index_to_drop, std::max(precision, 0), kWidth}));
}

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline void WriteTwoDigits(std::uint32_t value, char* out) {
  std::memcpy(out, &kDigitPairs[2 * value], 2);
}

// Writes value (below 10^4) as exactly four digits with leading zeros.
inline void WriteFourDigits(std::uint32_t value, char* out) {
  WriteTwoDigits(value / 100, out);
  WriteTwoDigits(value % 100, out + 2);
}

// Writes the 18 digits of `integer`, leading zeros included, as far as rounding at `cut`
// reads them: digits [0, cut] (all 18 for a cut of 18). A block of four that lies wholly
// beyond is not written.
inline void WriteDigits(std::uint64_t integer, int cut, std::array<char, kWidth>& digits) {
  CONVERSION_INVARIANT(integer < kTenToTheWidth && cut >= 0 && cut <= kWidth);
  constexpr std::uint64_t kTenToTheEighth = 100'000'000;
  // The 18 as the first two, the middle eight and the last eight.
  const auto middle = static_cast<std::uint32_t>(integer / kTenToTheEighth % kTenToTheEighth);
  const auto last = static_cast<std::uint32_t>(integer % kTenToTheEighth);
  WriteTwoDigits(static_cast<std::uint32_t>(integer / (kTenToTheEighth * kTenToTheEighth)),
                 digits.data());
  if (cut >= 2) WriteFourDigits(middle / 10'000, digits.data() + 2);
  if (cut >= 6) WriteFourDigits(middle % 10'000, digits.data() + 6);
  if (cut >= 10) WriteFourDigits(last / 10'000, digits.data() + 10);
  if (cut >= 14) WriteFourDigits(last % 10'000, digits.data() + 14);
}

// Keeps the digits before `cut`, rounded half away from zero by the digit at `cut` (none
// at 18), without trailing zeros, and returns how many are kept. A carry out of the first
// digit leaves "1" and raises `exponent` by one.
inline int RoundAtCut(std::array<char, kWidth>& digits, int cut, int& exponent) {
  CONVERSION_INVARIANT(cut >= 0 && cut <= kWidth);
  int length = cut;
  if (cut < kWidth && digits[cut] >= '5') {
    while (length > 0 && digits[length - 1] == '9') --length;
    if (length > 0) {
      ++digits[length - 1];
    } else {
      digits[0] = '1';
      length = 1;
      ++exponent;
    }
  } else {
    while (length > 0 && digits[length - 1] == '0') --length;
  }
  return length;
}

}  // namespace conversion::decimal_digits_steps
