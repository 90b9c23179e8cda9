// Amount conversion between markka and euro: reading amount texts, the rate arithmetic
// in x87 extended precision, and writing amounts with two decimals. No user interface.
#pragma once

#include "conversion/decimal_digits.h"
#include "conversion/exceptions.h"
#include "conversion/extended.h"
#include "conversion/format.h"
#include "conversion/parse.h"
#include "conversion/rate.h"
#include "conversion/scale.h"
#include "conversion/separator.h"
#include "conversion/strip_spaces.h"
