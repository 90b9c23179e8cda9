// Reading amount texts.
#pragma once

#include <string_view>

#include "conversion/extended.h"

namespace conversion {

// Reads [spaces] [+|-] mantissa [(E|e) [+|-] [digits]] [spaces], where spaces are ' ' and
// the mantissa is digits, digits separator [digits], or separator [digits], with the
// separator current at the call (a NUL one matches nothing). So "5,", ",5" and "," (zero)
// are read, and so is an exponent without digits ("1E", "1e+" read as 1). The exponent's
// digits are read only while its magnitude is below 500, so it reaches at most 4999 and a
// longer one ("1E5000") leaves a digit unread, which rejects the text.
// The value is accumulated digit by digit (× 10, then + digit, each rounded), then scaled
// by 10^(exponent − fraction digits), then negated for '-'. Overflow anywhere in that
// rejects the text, even if scaling would bring it back in range. Example: with ','
// "1," and thirty zeros accumulates 10^30, not exact in 64 bits, so dividing by the
// table's 10^30 gives 1 − 2^-64, not 1.
// Throws EConvertError("'<text>' is not a valid floating point value") on rejection.
Extended ParseAmount(std::string_view text);

}  // namespace conversion
