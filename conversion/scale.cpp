#include "conversion/scale.h"

#include "conversion/powers_of_ten.h"

namespace conversion {

Extended ScaleByPowerOfTen(Extended x, int n, Flags& flags) {
  constexpr int kLimit = 512 * static_cast<int>(kPowersOfTenBy512.size());  // 5120
  if (n == 0) return x;
  if (n >= kLimit) return Extended(false, Extended::kMaxBiasedExponent, Extended::kIntegerBit);
  if (n <= -kLimit) return Extended();
  const bool divide = n < 0;
  const int magnitude = divide ? -n : n;
  const auto apply = [&](Extended factor) {
    x = divide ? Divide(x, factor, flags) : Multiply(x, factor, flags);
  };
  apply(kPowersOfTen[magnitude % 32]);
  if (const int step = (magnitude / 32) % 16; step != 0) apply(kPowersOfTenBy32[step]);
  if (const int step = magnitude / 512; step != 0) apply(kPowersOfTenBy512[step]);
  return x;
}

}  // namespace conversion
