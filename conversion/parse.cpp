#include "conversion/parse.h"

#include <cstdint>
#include <string>

#include "conversion/exceptions.h"
#include "conversion/powers_of_ten.h"
#include "conversion/scale.h"
#include "conversion/separator.h"

namespace conversion {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digit-by-digit value: for each digit, value × 10 then + digit, each rounded.
// While the value is an integer below 2^64 both steps are exact in 64 significand bits,
// so a plain integer gives the same results faster; beyond that, extended operations.
class DigitAccumulator {
 public:
  // Takes the run of digits that starts at `at` and returns where it ends.
  const char* Read(const char* at, const char* end) {
    if (exact_) {
      std::uint64_t integer = integer_;  // a local stays in a register
      for (; at != end && IsDigit(*at) && integer <= kExactLimit; ++at)
        integer = integer * 10 + static_cast<std::uint64_t>(*at - '0');
      integer_ = integer;
      if (at == end || !IsDigit(*at)) return at;
      exact_ = false;
      value_ = Extended::FromUInt64(integer_);
    }
    for (; at != end && IsDigit(*at); ++at) {
      if (flags_.overflow) continue;  // infinity stays infinity, and the text is rejected anyway
      value_ = Add(Multiply(value_, kTen, flags_),
                   Extended::FromUInt64(static_cast<std::uint64_t>(*at - '0')), flags_);
    }
    return at;
  }

  Extended value() const { return exact_ ? Extended::FromUInt64(integer_) : value_; }
  const Flags& flags() const { return flags_; }

 private:
  static constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;  // × 10 + 9 still fits
  static constexpr Extended kTen = Extended(false, Extended::kExponentBias + 3, 0xA000000000000000);
  bool exact_ = true;  // the value is integer_; otherwise value_
  std::uint64_t integer_ = 0;
  Extended value_;
  Flags flags_;  // conditions met so far
};

[[noreturn]] void Reject(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace

Extended ParseAmount(std::string_view text) {
  const char separator = DecimalSeparator();
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  const auto next_is = [&](char c) { return at != end && *at == c; };
  const auto next_is_digit = [&] { return at != end && IsDigit(*at); };

  while (next_is(' ')) ++at;
  const bool negative = next_is('-');
  if (negative || next_is('+')) ++at;

  DigitAccumulator accumulator;
  const char* const integer_digits = at;
  at = accumulator.Read(at, end);
  bool mantissa_read = at != integer_digits;  // a digit or the separator
  std::ptrdiff_t fraction_digits = 0;
  if (separator != '\0' && next_is(separator)) {  // a NUL separator never matches
    ++at;
    mantissa_read = true;
    const char* const fraction = at;
    at = accumulator.Read(at, end);
    fraction_digits = at - fraction;
  }
  if (!mantissa_read) Reject(text);

  int exponent = 0;
  if (next_is('E') || next_is('e')) {
    ++at;
    const bool exponent_negative = next_is('-');
    if (exponent_negative || next_is('+')) ++at;
    // Reading stops once the magnitude reaches 500, so it never exceeds 4999.
    while (exponent < 500 && next_is_digit()) exponent = exponent * 10 + (*at++ - '0');
    if (exponent_negative) exponent = -exponent;
  }
  while (next_is(' ')) ++at;
  if (at != end) Reject(text);

  // The exponent is below 5000, so only fraction digits take the total beyond the tables'
  // reach, downwards, where the amount is taken as +0.
  const std::int64_t total_exponent = exponent - fraction_digits;
  Flags flags = accumulator.flags();
  Extended value;
  if (total_exponent > -kPowerOfTenLimit)
    value = ScaleByPowerOfTen(accumulator.value(), static_cast<int>(total_exponent), flags);
  if (flags.overflow || flags.invalid) Reject(text);
  return negative ? -value : value;
}

}  // namespace conversion
