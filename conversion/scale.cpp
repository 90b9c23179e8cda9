/*
 * Scales by a power of ten by splitting the magnitude of n into three table indices.
 */
#include "conversion/scale.h"

#include "conversion/invariant.h"
#include "conversion/powers_of_ten.h"

namespace conversion {

Extended ScaleByPowerOfTen(Extended x, int n, Flags& flags) {
  CONVERSION_INVARIANT(n > -kPowerOfTenLimit && n < kPowerOfTenLimit);
  if (n == 0) return x;
  const bool divide = n < 0;
  const int magnitude = divide ? -n : n;
  const auto apply = [&](Extended factor) {
    x = divide ? Divide(x, factor, flags) : Multiply(x, factor, flags);
  };
  apply(kPowersOfTen[magnitude % 32]);
  // Entry 0 of these two tables is unused, so a zero step is skipped. −600 divides by 10^24, 10^64
  // and 10^512.
  if (const int step = (magnitude / 32) % 16; step != 0) apply(kPowersOfTenBy32[step]);
  if (const int step = magnitude / 512; step != 0) apply(kPowersOfTenBy512[step]);
  return x;
}

}  // namespace conversion
