// The first step of writing an amount: a value as a short decimal digit string.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "conversion/extended.h"

namespace conversion {

struct DecimalDigits {
  static constexpr int kMaxDigits = 18;

  // An unnormal, which the x87 refuses as an operand, reads as a NaN.
  enum class Kind : std::uint8_t { kFinite, kInfinity, kNaN };
  Kind kind = Kind::kFinite;
  // For a finite value: the magnitude is 0.<digits> × 10^exponent ("1", 1 stands for 1).
  std::int16_t exponent = 0;
  // True for a negative infinity and for a negative value with digits; false otherwise.
  bool negative = false;
  // '0'..'9'; the first `length` are the significant digits, the last of them never '0';
  // length 0 for zero and for a value that rounds to zero.
  std::array<char, kMaxDigits> digits{};
  std::uint8_t length = 0;

  std::string_view Digits() const { return {digits.data(), length}; }
};

// Two-stage rounding: the value is scaled to an 18-digit integer in extended arithmetic
// (rounded to nearest), and that digit string is then rounded half away from zero at
// `decimals` places, keeping at most `precision` digits (a negative precision keeps
// none). Example: the extended value nearest 2.675 lies below 2.675 but reads
// 267500000000000000 at 18 digits, so with decimals 2 it becomes digits "268", exponent 1.
// The steps are in decimal_digits_steps.h.
DecimalDigits ToDecimalDigits(Extended value, int decimals, int precision);

}  // namespace conversion
