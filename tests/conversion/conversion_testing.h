// Helpers shared by the conversion tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "conversion/conversion.h"
#include "support/x87.h"

namespace conversion {

// Shows a value as sign, biased exponent and significand in hexadecimal.
inline std::string Hex(Extended x) {
  char text[40];
  std::snprintf(text, sizeof text, "%c%04X:%016llX", x.negative() ? '-' : '+', x.biased_exponent(),
                static_cast<unsigned long long>(x.significand()));
  return text;
}

inline void PrintTo(const Extended& x, std::ostream* out) { *out << Hex(x); }

// Bitwise identity, unlike ==, which says −0 == +0.
inline bool Identical(Extended a, Extended b) { return Bytes(a) == Bytes(b); }

// A quiet or signalling NaN: the largest exponent with any fraction bit set.
inline bool IsNaN(Extended x) {
  return x.biased_exponent() == Extended::kMaxBiasedExponent && (x.significand() << 1) != 0;
}

// The exact extended value of a finite double (every double is one).
inline Extended FromDouble(double value) {
  if (value == 0) return Extended(std::signbit(value), 0, 0);
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  return Extended(value < 0, static_cast<std::uint16_t>(Extended::kExponentBias + exponent - 1),
                  significand);
}

// Numeric order, as the x87 compares: −0 equals +0, and a NaN, or an encoding the x87
// refuses (an unnormal, a pseudo-infinity, a pseudo-NaN), is unordered with everything.
// The program never compares values; the tests order the results they check.
inline std::partial_ordering operator<=>(const Extended& a, const Extended& b) {
  const auto unordered = [](const Extended& x) {
    return IsNaN(x) || (x.biased_exponent() != 0 && !(x.significand() & Extended::kIntegerBit));
  };
  if (unordered(a) || unordered(b)) return std::partial_ordering::unordered;
  // A value with exponent 0 weighs as exponent 1 (subnormals, pseudo-denormals and zero).
  const auto magnitude = [](const Extended& x) {
    return std::pair{std::max<int>(x.biased_exponent(), 1), x.significand()};
  };
  const bool a_negative = a.negative() && !a.IsZero(), b_negative = b.negative() && !b.IsZero();
  if (a_negative != b_negative) {
    return a_negative ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  const std::strong_ordering order = magnitude(a) <=> magnitude(b);
  return a_negative ? 0 <=> order : order;
}

inline bool operator==(const Extended& a, const Extended& b) { return (a <=> b) == 0; }

// The nearest 64-bit integer, ties to even, as the x87 stores it: a NaN, an infinity or a
// value outside the int64 range sets `invalid` and gives INT64_MIN, the integer indefinite.
inline std::int64_t RoundToInt64(Extended a, Flags& flags) {
  const Extended rounded = RoundToInteger(a, flags);
  if (rounded.IsZero()) return 0;
  if (!IsNaN(rounded) && !rounded.IsInfinity()) {  // an integer, so a normal value
    const int power = rounded.biased_exponent() - Extended::kExponentBias;  // of the leading bit
    if (power < 63) {
      const auto magnitude = static_cast<std::int64_t>(rounded.significand() >> (63 - power));
      return rounded.negative() ? -magnitude : magnitude;
    }
    if (rounded.negative() && power == 63 && rounded.significand() == Extended::kIntegerBit) {
      return INT64_MIN;
    }
  }
  flags.invalid = true;
  return INT64_MIN;
}

// Restores the process-wide separator when a test ends.
class SeparatorScope {
 public:
  explicit SeparatorScope(char separator) : saved_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorScope() { SetDecimalSeparator(saved_); }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;

 private:
  char saved_;
};

// For the comparisons with the x87 unit, which need the real one: under an emulator, which
// the cross-architecture check names in VAIHTOVAKKA_EMULATOR, the x87 is software of its own.
class RealX87Test : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* emulator = std::getenv("VAIHTOVAKKA_EMULATOR")) {
      GTEST_SKIP()
          << "running under " << emulator
          << ": qemu's x87 emulation is not the reference; this comparison needs real x86 hardware";
    }
  }
};

}  // namespace conversion
