/*
 * Lays out an amount as text. The value is first reduced to a sign, a digit string and a decimal
 * exponent, and the characters are then written to a stack buffer in exponent form or in fixed
 * point. Infinity and NaN leave before that, without a sign.
 */
#include "conversion/format.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "conversion/decimal_digits.h"
#include "conversion/invariant.h"
#include "conversion/separator.h"

namespace conversion {
namespace {

constexpr int kDecimals = 2;
constexpr int kPrecision = 15;

}  // namespace

std::string FormatAmount(Extended value) {
  const DecimalDigits decimal = ToDecimalDigits(value, kDecimals, kPrecision);
  if (decimal.kind == DecimalDigits::Kind::kInfinity) return "INF";
  if (decimal.kind == DecimalDigits::Kind::kNaN) return "NAN";

  const char separator = DecimalSeparator();
  const std::string_view digits = decimal.Digits();
  // At most 22 characters: "-1,18973149535723E4932", 15 digits and a four-digit exponent.
  CONVERSION_INVARIANT(digits.size() <= std::size_t{kPrecision} && decimal.exponent <= 10'000);
  char text[24];
  char* out = text;
  if (decimal.negative) *out++ = '-';

  // The digits stand for 0.ddd × 10^exponent, so 1.5 × 10^15 arrives as "15" with exponent 16 and
  // prints 16 − 1.
  if (decimal.exponent > kPrecision) {  // 1,5E15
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
  // Places beyond the last digit become zeros: "5" with exponent 3 gives 500,00.
  const auto next_digit = [&] { return next < digits.size() ? digits[next++] : '0'; };
  if (decimal.exponent <= 0) *out++ = '0';
  for (int i = 0; i < decimal.exponent; ++i) *out++ = next_digit();
  *out++ = separator;
  // 0.05 is "5" with exponent −1, so one zero precedes the digit.
  const int leading_zeros = std::clamp(-decimal.exponent, 0, kDecimals);
  for (int place = 0; place < kDecimals; ++place)
    *out++ = place < leading_zeros ? '0' : next_digit();
  return std::string(text, out);
}

}  // namespace conversion
