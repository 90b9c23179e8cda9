#include "conversion/rate.h"

#include "conversion/exceptions.h"

namespace conversion {
namespace {

// The arithmetic environment raises overflow, invalid operation and division by zero.
[[noreturn]] void Raise(const Flags& flags) {
  if (flags.invalid) throw EInvalidOp("Invalid floating point operation");
  if (flags.divide_by_zero) throw EZeroDivide("Floating point division by zero");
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
