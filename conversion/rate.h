// The fixed markka–euro rate and the two conversions.
#pragma once

#include "conversion/extended.h"

namespace conversion {

// The extended value nearest to 5.94573 (about 9.76e-20 below it).
inline constexpr Extended MarkkaRate =
    Extended::FromBytes({0x5D, 0x16, 0x13, 0x9B, 0x8F, 0x6B, 0x43, 0xBE, 0x01, 0x40});

// euro × MarkkaRate, rounded once to nearest: 1 gives MarkkaRate itself, which the
// formatter writes as 5,95. Throws EOverflow when the product rounds beyond the largest
// finite value (euro from about 2.0009847325e4931), EInvalidOp for a signalling NaN.
Extended EuroToMarkka(Extended euro);

// markka ÷ MarkkaRate, rounded once to nearest: 100 gives 16.8187926461511034…, which
// the formatter writes as 16,82. The rate exceeds 1, so no number overflows; only a
// signalling NaN fails (EInvalidOp), and no amount text reads as one.
Extended MarkkaToEuro(Extended markka);

}  // namespace conversion
