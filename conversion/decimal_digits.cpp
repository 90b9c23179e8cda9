#include "conversion/decimal_digits.h"

#include <algorithm>
#include <cstring>

#include "conversion/invariant.h"
#include "conversion/powers_of_ten.h"
#include "conversion/scale.h"

namespace conversion {
namespace {

constexpr char kDigitPairs[] =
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

// The value of an integer-valued extended below 2^64 (a scaled magnitude below 10^19).
std::uint64_t IntegerValue(Extended integer) {
  if (integer.IsZero()) return 0;
  // From 1 to below 2^64, so that the shift is 0 to 63.
  CONVERSION_INVARIANT(integer.biased_exponent() >= Extended::kExponentBias &&
                       integer.biased_exponent() <= Extended::kExponentBias + 63);
  return integer.significand() >> (Extended::kExponentBias + 63 - integer.biased_exponent());
}

}  // namespace

DecimalDigits ToDecimalDigits(Extended value, int decimals, int precision) {
  constexpr int kWidth = DecimalDigits::kMaxDigits;  // 18 intermediate digits
  constexpr std::uint64_t kTenToTheWidth = 1'000'000'000'000'000'000;
  DecimalDigits result;
  const int biased_exponent = value.biased_exponent();
  if (biased_exponent == 0) return result;  // zero or subnormal
  // Infinities and NaNs; an unnormal (integer bit clear), which the x87 refuses as an
  // operand, reads as a NaN too.
  if (biased_exponent == Extended::kMaxBiasedExponent ||
      !(value.significand() & Extended::kIntegerBit)) {
    if (value.IsInfinity()) {
      result.exponent = DecimalDigits::kInfinity;
      result.negative = value.negative();
    } else {
      result.exponent = DecimalDigits::kNaN;
    }
    return result;
  }

  // 19728 / 65536 ≈ log10 2; the shift rounds towards minus infinity.
  int exponent = (((biased_exponent - Extended::kExponentBias) * 19728) >> 16) + 1;
  Flags ignored;  // a finite value neither overflows nor meets an invalid operation here
  const Extended scaled =
      RoundToInteger(ScaleByPowerOfTen(value.Abs(), kWidth - exponent, ignored), ignored);
  // One division by ten always suffices. With E the binary exponent the value is below
  // 2^(E+1), and `exponent` = floor(E × 19728 / 65536) + 1 > E log10 2 − 0.076, since
  // 19728 / 65536 falls short of log10 2 by less than 4.61e-6 and |E| ≤ 16383. So the
  // scaled value, below 2^(E+1) × 10^(18 − exponent), is below 10^(18.076 + log10 2) <
  // 2.4e18: under 2^64 for IntegerValue, and under 10^18 once divided. Rounding errors
  // of a few units in the last place cannot bridge that margin.
  std::uint64_t integer = IntegerValue(scaled);
  if (integer >= kTenToTheWidth) {
    // Divided as an extended value, rounded to 64 bits, and only then to an integer.
    integer = IntegerValue(RoundToInteger(Divide(scaled, kPowersOfTen[1], ignored), ignored));
    ++exponent;
  }
  CONVERSION_INVARIANT(integer < kTenToTheWidth);
  const std::int64_t index_to_drop = std::int64_t{exponent} + decimals;  // no overflow for any int
  if (index_to_drop < 0) return result;
  const int first_dropped =
      static_cast<int>(std::min<std::int64_t>({index_to_drop, std::max(precision, 0), kWidth}));

  // Of the 18 digits only those up to the first dropped one are read below, so a block of
  // four that lies wholly beyond it is not written. `length` then keeps some.
  std::array<char, kWidth>& digits = result.digits;
  constexpr std::uint64_t kTenToTheEighth = 100'000'000;
  // The 18 as the first two, the middle eight and the last eight.
  const auto middle = static_cast<std::uint32_t>(integer / kTenToTheEighth % kTenToTheEighth);
  const auto last = static_cast<std::uint32_t>(integer % kTenToTheEighth);
  WriteTwoDigits(static_cast<std::uint32_t>(integer / (kTenToTheEighth * kTenToTheEighth)),
                 digits.data());
  if (first_dropped >= 2) WriteFourDigits(middle / 10'000, digits.data() + 2);
  if (first_dropped >= 6) WriteFourDigits(middle % 10'000, digits.data() + 6);
  if (first_dropped >= 10) WriteFourDigits(last / 10'000, digits.data() + 10);
  if (first_dropped >= 14) WriteFourDigits(last % 10'000, digits.data() + 14);

  int length = first_dropped;
  if (first_dropped < kWidth && digits[first_dropped] >= '5') {  // half away from zero
    while (length > 0 && digits[length - 1] == '9') --length;
    if (length == 0) {
      digits[0] = '1';
      length = 1;
      ++exponent;
    } else {
      ++digits[length - 1];
    }
  } else {
    while (length > 0 && digits[length - 1] == '0') --length;
  }

  result.exponent = static_cast<std::int16_t>(exponent);
  result.negative = value.negative() && length > 0;
  result.length = static_cast<std::uint8_t>(length);
  return result;
}

}  // namespace conversion
