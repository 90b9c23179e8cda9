#include "conversion/rate.h"

#include "conversion/exceptions.h"
#include "conversion/invariant.h"

namespace conversion {
namespace {

// The arithmetic environment raises overflow and invalid operation. Division by zero,
// which it would raise as EZeroDivide, cannot occur: the rate is finite and not zero.
[[noreturn]] void Raise(const Flags& flags) {
  CONVERSION_INVARIANT(!flags.divide_by_zero);
  if (flags.invalid) throw EInvalidOp("Invalid floating point operation");
  throw EOverflow("Floating point overflow");
}

// The test inline, the throwing out of line.
inline void ThrowIfRaised(const Flags& flags) {
  if (flags.Any()) Raise(flags);
}

}  // namespace

Extended EuroToMarkka(Extended euro) {
  Flags flags;
  const Extended markka = Multiply(euro, MarkkaRate, flags);
  ThrowIfRaised(flags);
  return markka;
}

Extended MarkkaToEuro(Extended markka) {
  Flags flags;
  const Extended euro = Divide(markka, MarkkaRate, flags);
  ThrowIfRaised(flags);
  return euro;
}

}  // namespace conversion
