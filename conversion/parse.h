// Reading amount texts.
#pragma once

#include <string_view>

#include "conversion/extended.h"

namespace conversion {

// Reads [spaces] [+|-] digits [separator digits] [(E|e) [+|-] digits] [spaces], with at
// least one digit or the separator before the exponent, and the separator current at
// the call. The value is accumulated digit by digit (× 10, then + digit, each rounded),
// then scaled by 10^(exponent − fraction digits), then negated for '-'. Overflow
// anywhere in that rejects the text, even if scaling would bring it back in range.
// Example: with ',' "1," and thirty zeros accumulates 10^30, not exact in 64 bits,
// so dividing by the table's 10^30 gives 1 − 2^-64, not 1.
// Throws EConvertError("'<text>' is not a valid floating point value") on rejection.
Extended ParseAmount(std::string_view text);

}  // namespace conversion
