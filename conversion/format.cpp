#include "conversion/format.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "conversion/powers_of_ten.h"
#include "conversion/scale.h"
#include "conversion/separator.h"

namespace conversion {
namespace {

// Writes value (below 10^9) as exactly nine digits with leading zeros.
void WriteNineDigits(std::uint32_t value, char* out) {
  for (int i = 8; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
}

}  // namespace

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
  const auto integer = static_cast<std::uint64_t>(RoundToInt64(scaled, ignored));  // below 10^18
  std::array<char, kWidth> digits;
  WriteNineDigits(static_cast<std::uint32_t>(integer / 1'000'000'000 % 1'000'000'000), digits.data());
  WriteNineDigits(static_cast<std::uint32_t>(integer % 1'000'000'000), digits.data() + 9);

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
  char text[24];  // at most 22 characters: "-1,18973149535723E4932"
  char* out = text;
  if (decimal.negative) *out++ = '-';

  if (decimal.exponent > 15) {  // 1,5E15
    out = std::copy_n(digits.begin(), std::min<std::size_t>(digits.size(), 1), out);
    if (digits.size() > 1) {
      *out++ = separator;
      out = std::copy(digits.begin() + 1, digits.end(), out);
    }
    *out++ = 'E';
    out = std::to_chars(out, std::end(text), decimal.exponent - 1).ptr;
    return std::string(text, out);
  }

  std::size_t next = 0;  // the first digit not yet written
  const auto next_digit = [&] { return next < digits.size() ? digits[next++] : '0'; };
  if (decimal.exponent <= 0) *out++ = '0';
  for (int i = 0; i < decimal.exponent; ++i) *out++ = next_digit();
  *out++ = separator;
  const int leading_zeros = std::clamp(-decimal.exponent, 0, 2);
  for (int place = 0; place < 2; ++place) *out++ = place < leading_zeros ? '0' : next_digit();
  return std::string(text, out);
}

}  // namespace conversion
