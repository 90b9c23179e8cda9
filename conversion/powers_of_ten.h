// The extended values nearest to powers of ten, in three tables whose products
// reach every power up to 10^5119. 10^0 .. 10^27 are exact; 5^28 needs 66 bits.
#pragma once

#include <array>

#include "conversion/extended.h"

namespace conversion {

extern const std::array<Extended, 32> kPowersOfTen;       // [k] = 10^k
extern const std::array<Extended, 16> kPowersOfTenBy32;   // [k] = 10^(32k), k = 1..15; [0] unused
extern const std::array<Extended, 10> kPowersOfTenBy512;  // [k] = 10^(512k), k = 1..9; [0] unused

}  // namespace conversion
