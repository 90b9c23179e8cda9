#include "conversion/format.h"

#include <algorithm>

#include "conversion/powers_of_ten.h"
#include "conversion/scale.h"
#include "conversion/separator.h"

namespace conversion {

DecimalDigits ToDecimalDigits(Extended value, int decimals, int precision) {
  constexpr int kWidth = DecimalDigits::kMaxDigits;  // 18 intermediate digits
  DecimalDigits result;
  const int biased_exponent = value.biased_exponent();
  if (biased_exponent == 0) return result;  // zero or subnormal
  if (biased_exponent == Extended::kMaxBiasedExponent) {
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
  Extended scaled = RoundToInteger(ScaleByPowerOfTen(value.Abs(), kWidth - exponent), ignored);
  if (scaled >= kPowersOfTen[kWidth]) {
    scaled = Divide(scaled, kPowersOfTen[1], ignored);  // rounded to 64 bits, not to an integer
    ++exponent;
  }
  auto integer = static_cast<std::uint64_t>(RoundToInt64(scaled, ignored));
  std::array<char, kWidth> digits;
  for (int i = kWidth - 1; i >= 0; --i, integer /= 10) digits[i] = static_cast<char>('0' + integer % 10);

  int first_dropped = exponent + decimals;
  if (first_dropped < 0) return result;
  first_dropped = std::min({first_dropped, precision, kWidth});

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
  std::copy_n(digits.begin(), length, result.digits.begin());
  result.length = static_cast<std::uint8_t>(length);
  return result;
}

std::string FormatAmount(Extended value) {
  const DecimalDigits decimal = ToDecimalDigits(value, 2, 15);
  if (decimal.exponent == DecimalDigits::kInfinity) return "INF";
  if (decimal.exponent == DecimalDigits::kNaN) return "NAN";

  const char separator = DecimalSeparator();
  const std::string_view digits = decimal.Digits();
  std::string text;
  if (decimal.negative) text += '-';

  if (decimal.exponent > 15) {  // 1,5E15
    text += digits.substr(0, 1);
    if (digits.size() > 1) {
      text += separator;
      text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(decimal.exponent - 1);
    return text;
  }

  std::size_t next = 0;  // the first digit not yet written
  const auto next_digit = [&] { return next < digits.size() ? digits[next++] : '0'; };
  if (decimal.exponent <= 0) text += '0';
  for (int i = 0; i < decimal.exponent; ++i) text += next_digit();
  text += separator;
  const int leading_zeros = std::clamp(-decimal.exponent, 0, 2);
  for (int place = 0; place < 2; ++place) text += place < leading_zeros ? '0' : next_digit();
  return text;
}

}  // namespace conversion
