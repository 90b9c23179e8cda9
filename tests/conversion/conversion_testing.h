// Helpers shared by the conversion tests.
#ifndef TESTS_CONVERSION_CONVERSION_TESTING_H
#define TESTS_CONVERSION_CONVERSION_TESTING_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "conversion/conversion.h"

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
inline bool Identical(Extended a, Extended b) { return a.Bytes() == b.Bytes(); }

// The exact extended value of a finite double (every double is one).
inline Extended FromDouble(double value) {
  if (value == 0) return Extended(std::signbit(value), 0, 0);
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  return Extended(value < 0, static_cast<std::uint16_t>(Extended::kExponentBias + exponent - 1),
                  significand);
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

#endif  // TESTS_CONVERSION_CONVERSION_TESTING_H
