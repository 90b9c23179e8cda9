// The x87 80-bit extended floating-point format in portable integer arithmetic.
//
// Every arithmetic operation computes its exact result (a 64-bit significand plus the
// bits below it, the lowest of them sticky) and leaves through one round-and-pack step:
// 64-bit significand, round to nearest with ties to even, results below the normal
// range denormalised and then rounded (the x87 with underflow masked), results
// beyond the largest finite value becoming infinity with the overflow flag set.
// Rounding to an integer uses the same tie rule.
// Nothing here reads or changes the processor's floating-point state.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace conversion {

// Conditions an operation met. Operations only ever set flags, so one value can
// collect the conditions of a whole computation.
struct Flags {
  bool overflow = false;  // a finite result was beyond the largest finite value
  bool invalid = false;   // 0 × inf, inf − inf, 0/0, inf/inf, a signalling NaN operand, ...
  bool divide_by_zero = false;  // finite nonzero ÷ zero

  bool Any() const { return overflow || invalid || divide_by_zero; }
};

class Extended {
 public:
  static constexpr int kExponentBias = 16383;
  static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF;  // infinities and NaNs
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr Extended() = default;  // +0
  constexpr Extended(bool negative, std::uint16_t biased_exponent, std::uint64_t significand)
      : significand_(significand),
        sign_exponent_(
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biased_exponent & 0x7FFF))) {}

  // The memory image, least significant byte first: significand, then sign and exponent.
  static constexpr Extended FromBytes(const std::array<std::uint8_t, 10>& bytes) {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) significand = (significand << 8) | bytes[i];
    Extended value;
    value.significand_ = significand;
    value.sign_exponent_ = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    return value;
  }

  // Exact for every unsigned 64-bit integer.
  static constexpr Extended FromUInt64(std::uint64_t value) {
    if (value == 0) return Extended();
    const int shift = std::countl_zero(value);
    return Extended(false, static_cast<std::uint16_t>(kExponentBias + 63 - shift), value << shift);
  }

  constexpr bool negative() const { return (sign_exponent_ & 0x8000) != 0; }
  constexpr std::uint16_t biased_exponent() const { return sign_exponent_ & 0x7FFF; }
  constexpr std::uint64_t significand() const { return significand_; }

  constexpr bool IsInfinity() const {
    return biased_exponent() == kMaxBiasedExponent && significand_ == kIntegerBit;
  }
  constexpr bool IsZero() const { return significand_ == 0 && biased_exponent() == 0; }

  // Flips the sign bit only, as the x87 does: exact, even for zeros and NaNs.
  constexpr Extended operator-() const {
    Extended result = *this;
    result.sign_exponent_ ^= 0x8000;
    return result;
  }
  constexpr Extended Abs() const { return negative() ? -*this : *this; }

 private:
  // Bit 63 is the explicit integer bit: set for normal values, infinities and NaNs,
  // clear for zeros and subnormals (biased exponent 0). Results always keep this rule.
  // Operands may break it: with exponent 0 the bit is read as weighing exponent 1, as
  // the x87 does; with any other exponent the x87 refuses the operand, and so do we.
  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;  // bit 15 the sign, bits 0..14 the exponent biased by 16383
};

// Rounded operations. Each adds the conditions it meets to `flags`. Example: 1 + 2^-64
// lies half-way between 1 and 1 + 2^-63 and gives 1, the even one; (1 + 2^-63) + 2^-64
// gives 1 + 2^-62. A NaN operand comes back quiet; of two NaNs the quiet one wins, then
// the larger significand, then the positive sign, as on the x87. A signalling NaN, or an
// encoding the x87 refuses, also sets `invalid`.
Extended Add(Extended a, Extended b, Flags& flags);
Extended Multiply(Extended a, Extended b, Flags& flags);
Extended Divide(Extended a, Extended b, Flags& flags);

// The nearest integer, ties to even (0.5 → 0, 1.5 → 2, −2.5 → −2), as an extended value.
Extended RoundToInteger(Extended a, Flags& flags);

}  // namespace conversion
