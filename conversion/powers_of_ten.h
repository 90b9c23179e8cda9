// The extended values nearest to powers of ten, in three tables whose products reach
// every power below 10^kPowerOfTenLimit. 10^0 .. 10^27 are exact; 5^28 needs 66 bits.
#pragma once

#include <array>

#include "conversion/extended.h"

namespace conversion {

// 10^n for 0 ≤ n < kPowerOfTenLimit is 10^(n mod 32) × 10^(32 × ((n div 32) mod 16)) ×
// 10^(512 × (n div 512)). tools/generate_powers_of_ten.py reads the limit from here.
inline constexpr int kPowerOfTenLimit = 5120;

extern const std::array<Extended, 32> kPowersOfTen;      // [k] = 10^k
extern const std::array<Extended, 16> kPowersOfTenBy32;  // [k] = 10^(32k), k = 1..15; [0] unused
// [k] = 10^(512k), k = 1..9; [0] unused
extern const std::array<Extended, kPowerOfTenLimit / 512> kPowersOfTenBy512;

}  // namespace conversion
