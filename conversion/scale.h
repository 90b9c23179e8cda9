// x × 10^n through the power-of-ten tables.
#pragma once

#include "conversion/extended.h"

namespace conversion {

// Multiplies (n > 0) or divides (n < 0) by the entries for |n| mod 32, then
// (|n| div 32) mod 16, then |n| div 512, rounding after each step, smallest first.
// For n ≠ 0 the units entry is always applied, even 10^0. |n| must be below
// kPowerOfTenLimit (powers_of_ten.h), the tables' reach. Example: 1 × 10^-30 is
// 1 ÷ 10^30, and 10^30 is not exact, so the result is the quotient of 1 by the extended
// value nearest 10^30.
Extended ScaleByPowerOfTen(Extended x, int n, Flags& flags);

}  // namespace conversion
