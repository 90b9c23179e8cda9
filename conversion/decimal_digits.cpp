/*
 * Turns a binary extended value into rounded decimal digits by integer arithmetic, with one local
 * exponent that the scaling correction and the final rounding may each raise.
 */
#include "conversion/decimal_digits.h"

#include <limits>

#include "conversion/decimal_digits_steps.h"
#include "conversion/invariant.h"

namespace conversion {

DecimalDigits ToDecimalDigits(Extended value, int decimals, int precision) {
  using namespace decimal_digits_steps;
  DecimalDigits result;
  switch (Classify(value)) {
    case Class::kZero:
      return result;
    case Class::kInfinity:
      result.kind = DecimalDigits::Kind::kInfinity;
      result.negative = value.negative();
      return result;
    case Class::kNaN:
      result.kind = DecimalDigits::Kind::kNaN;
      return result;
    case Class::kNormal:
      break;
  }

  int exponent = EstimateDecimalExponent(value.biased_exponent());
  // The scaling uses the estimate before the correction changes it: 10 is estimated at 1, scales
  // to 10^18, and becomes 10^17 with exponent 2, which the cut needs.
  const std::uint64_t integer = CorrectToWidth(ScaleToWidth(value, exponent), exponent);
  const int cut = CutIndex(exponent, decimals, precision);
  if (cut < 0) return result;
  WriteDigits(integer, cut, result.digits);
  const int length = RoundAtCut(result.digits, cut, exponent);

  // Normal values lie between about 10^-4932 and 10^4933.
  CONVERSION_INVARIANT(exponent > std::numeric_limits<std::int16_t>::min() &&
                       exponent < std::numeric_limits<std::int16_t>::max());
  // Stored only after rounding, as a carry counts: 9.999 at two decimals becomes "1", exponent 2.
  result.exponent = static_cast<std::int16_t>(exponent);
  result.negative = value.negative() && length > 0;
  result.length = static_cast<std::uint8_t>(length);
  return result;
}

}  // namespace conversion
