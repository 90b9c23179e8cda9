// Writing amounts: fixed point with two decimals, exponent form from 10^15.
#pragma once

#include <string>

#include "conversion/extended.h"

namespace conversion {

// The amount with exactly two decimals and the current separator ("16,82", "-0,01",
// "0,00" for anything that rounds to zero), "1,5E15" from a rounded 10^15, "INF", "NAN".
// The digits come from ToDecimalDigits with decimals 2 and precision 15.
std::string FormatAmount(Extended value);

}  // namespace conversion
