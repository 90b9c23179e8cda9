// Differential test: every Extended operation against the x87 unit, bit for bit.
// The process runs under Linux's default control word 0x037F: the same precision and
// rounding as the program's environment, every condition masked, so the unit delivers
// the masked results (infinity on overflow) and reports conditions as flags only.
#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "conversion_testing.h"
#include "support/x87.h"

namespace conversion {
namespace {

#ifdef HARDWARE_HAS_X87

constexpr int kOperationsPerTest = 1'000'000;

// Random operands: every class of valid encoding, with the exponents of a pair often
// related so that results land on the overflow and subnormal boundaries, cancel, or tie.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Coin() { return (random_() & 1) != 0; }

  // A significand with bit 63 set: fully random; with only its top bits random, so that
  // results are exact or fall exactly half-way; sparse, so that a result lies just off
  // half-way with its only other bit far below; or an extreme pattern.
  std::uint64_t Significand() {
    switch (Between(0, 7)) {
      case 0:
        return Extended::kIntegerBit;
      case 1:
        return ~std::uint64_t{0};
      case 2:
      case 3: {
        const int kept = Between(1, 64);
        return (Bits() | Extended::kIntegerBit) & (~std::uint64_t{0} << (64 - kept));
      }
      case 4:
      case 5:
        return Extended::kIntegerBit | std::uint64_t{1} << SparseBit() |
               std::uint64_t{Coin()} << SparseBit();
      default:
        return Bits() | Extended::kIntegerBit;
    }
  }

  // A bit position, often at either end of the significand.
  int SparseBit() {
    if (Coin()) return Between(0, 62);
    return Coin() ? Between(0, 3) : Between(59, 62);
  }

  // A finite value of the given biased exponent; at or below 0 a subnormal (or zero)
  // of that weight.
  Extended Finite(int exponent) {
    const bool negative = Coin();
    exponent = std::min(exponent, 0x7FFE);
    if (exponent >= 1)
      return Extended(negative, static_cast<std::uint16_t>(exponent), Significand());
    const int shift = 1 - exponent;
    return Extended(negative, 0, shift >= 64 ? Bits() >> Between(1, 63) : Significand() >> shift);
  }

  // A quiet or signalling NaN of either sign. Payloads are often one of two small ones,
  // so that two NaNs often have the same significand and the x87's rule for a tie shows.
  Extended NaN() {
    const std::uint64_t quiet = Coin() ? std::uint64_t{1} << 62 : 0;
    const std::uint64_t payload =
        Coin() ? Bits() >> 2 | 1 : static_cast<std::uint64_t>(Between(1, 2));
    return Extended(Coin(), 0x7FFF, Extended::kIntegerBit | quiet | payload);
  }

  // Any encoding, weighted towards finite values over the whole range; now and then one
  // that breaks the integer-bit rule (pseudo-denormal, unnormal, pseudo-infinity or -NaN).
  Extended Any() {
    switch (Between(0, 99)) {
      case 0:
        return Extended(Coin(), 0, Bits() | Extended::kIntegerBit);
      case 1:
        return Extended(Coin(), static_cast<std::uint16_t>(Between(1, 0x7FFF)), Bits() >> 1);
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
        return Extended(Coin(), 0, 0);
      case 7:
      case 8:
      case 9:
      case 10:
      case 11:
        return Extended(Coin(), 0x7FFF, Extended::kIntegerBit);
      case 12:
      case 13:
      case 14:
      case 15:
      case 16:
        return NaN();
      default:
        if (Between(0, 16) < 2) return Finite(Between(-70, 0));
        if (Between(0, 16) < 4) return Finite(Extended::kExponentBias + Between(-70, 70));
        return Finite(Between(1, 0x7FFE));
    }
  }

 private:
  std::mt19937_64 random_;
};

std::string Describe(const char* operation, Extended a, Extended b, Extended ours,
                     Extended theirs) {
  std::ostringstream out;
  out << operation << "(" << Hex(a) << ", " << Hex(b) << ") gave " << Hex(ours) << ", x87 "
      << Hex(theirs);
  return out.str();
}

// Runs `count` operations through both sides and reports the first few differences.
class Comparison {
 public:
  template <typename Describe>
  void Check(bool same, const Describe& describe) {
    if (same) return;
    if (++mismatches_ <= 5) ADD_FAILURE() << describe();
  }
  ~Comparison() { EXPECT_EQ(mismatches_, 0); }

 private:
  int mismatches_ = 0;
};

struct HardwareFlags {
  bool overflow, invalid, divide_by_zero;
};

HardwareFlags RaisedFlags() {
  const int raised = std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
  return {(raised & FE_OVERFLOW) != 0, (raised & FE_INVALID) != 0, (raised & FE_DIVBYZERO) != 0};
}

bool SameResult(Extended ours, const Flags& our_flags, Extended theirs,
                const HardwareFlags& their_flags) {
  return Identical(ours, theirs) && our_flags.overflow == their_flags.overflow &&
         our_flags.invalid == their_flags.invalid &&
         our_flags.divide_by_zero == their_flags.divide_by_zero;
}

// One binary operation against its x87 counterpart. The operands pass through volatile
// objects so that the compiler cannot fold or move the hardware operation.
template <typename Pick>
void CompareBinary(const char* name, Extended (*ours)(Extended, Extended, Flags&),
                   long double (*theirs)(long double, long double), const Pick& pick) {
  Operands operands(0x5EED0000 + static_cast<std::uint64_t>(std::strlen(name)));
  Comparison comparison;
  int overflows = 0, subnormals = 0;  // results on the two boundaries
  for (int i = 0; i < kOperationsPerTest; ++i) {
    const auto [first, second] = pick(operands);
    const Extended a = first, b = second;  // lambdas below cannot capture bindings in C++20
    Flags flags;
    const Extended result = ours(a, b, flags);

    volatile long double x = ToHardware(a), y = ToHardware(b);
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double z = theirs(x, y);
    const HardwareFlags hardware_flags = RaisedFlags();
    const Extended expected = FromHardware(z);

    comparison.Check(SameResult(result, flags, expected, hardware_flags), [&, a = a, b = b] {
      return Describe(name, a, b, result, expected) + (flags.overflow ? " [our overflow]" : "") +
             (hardware_flags.overflow ? " [x87 overflow]" : "");
    });
    overflows += hardware_flags.overflow;
    subnormals += expected.biased_exponent() == 0 && expected.significand() != 0;
  }
  // The operands must keep reaching both boundaries, or the comparison proves little there.
  EXPECT_GT(overflows, kOperationsPerTest / 1000) << name;
  EXPECT_GT(subnormals, kOperationsPerTest / 100) << name;
}

using ExtendedHardware = RealX87Test;

long double HardwareAdd(long double a, long double b) { return a + b; }
long double HardwareMultiply(long double a, long double b) { return a * b; }
long double HardwareDivide(long double a, long double b) { return a / b; }

// Any two encodings; in one pair of four a NaN meets another NaN or any operand, in
// either order.
std::pair<Extended, Extended> AnyPair(Operands& operands) {
  if (operands.Between(0, 3) != 0) return {operands.Any(), operands.Any()};
  const Extended nan = operands.NaN(), other = operands.Coin() ? operands.NaN() : operands.Any();
  return operands.Coin() ? std::pair{nan, other} : std::pair{other, nan};
}

// Exponents ranked so that the result's exponent is near `target`: the overflow edge,
// the subnormal range or around 1.
int ResultTarget(Operands& operands) {
  switch (operands.Between(0, 2)) {
    case 0:
      return 0x7FFE + operands.Between(-3, 3);
    case 1:
      return operands.Between(-70, 3);
    default:
      return Extended::kExponentBias + operands.Between(-10, 10);
  }
}

TEST_F(ExtendedHardware, AddMatchesX87) {
  CompareBinary("Add", Add, HardwareAdd, [](Operands& operands) {
    switch (operands.Between(0, 7)) {
      case 0:
      case 1:
        return AnyPair(operands);
      case 2: {  // alike signs at the top of the range: sums that carry past the largest value
        const Extended a = operands.Finite(0x7FFE - operands.Between(0, 1));
        const Extended b = operands.Finite(0x7FFE - operands.Between(0, 66));
        return std::pair{a, a.negative() == b.negative() ? b : -b};
      }
      default:
        break;
    }
    // Near exponents: cancellation, carries, ties and the boundaries of the alignment shift.
    const Extended a =
        operands.Coin() ? operands.Any() : operands.Finite(operands.Between(-2, 0x7FFE));
    return std::pair{a, operands.Finite(a.biased_exponent() + operands.Between(-70, 70))};
  });
}

TEST_F(ExtendedHardware, MultiplyMatchesX87) {
  // About 2.0009847325e4931, well inside its binade: the smallest euro amount whose
  // markka value overflows lies within a few units in the last place of it.
  const Extended boundary = FromHardware(LDBL_MAX / ToHardware(MarkkaRate));
  CompareBinary("Multiply", Multiply, HardwareMultiply, [boundary](Operands& operands) {
    switch (operands.Between(0, 3)) {
      case 0:
        return AnyPair(operands);
      case 1: {  // euro amounts a few hundred units in the last place around the overflow boundary
        const std::uint64_t offset = static_cast<std::uint64_t>(operands.Between(-300, 300));
        const Extended euro(operands.Coin(), boundary.biased_exponent(),
                            boundary.significand() + offset);
        return std::pair{euro, MarkkaRate};
      }
      default: {
        const int a_exponent = operands.Between(-63, 0x7FFE);
        const int b_exponent = ResultTarget(operands) - a_exponent + Extended::kExponentBias;
        return std::pair{operands.Finite(a_exponent), operands.Finite(b_exponent)};
      }
    }
  });
}

TEST_F(ExtendedHardware, DivideMatchesX87) {
  CompareBinary("Divide", Divide, HardwareDivide, [](Operands& operands) {
    if (operands.Between(0, 2) == 0) return AnyPair(operands);
    const int a_exponent = operands.Between(-63, 0x7FFE);
    const int b_exponent = a_exponent - ResultTarget(operands) + Extended::kExponentBias;
    return std::pair{operands.Finite(a_exponent), operands.Finite(b_exponent)};
  });
}

long double HardwareRoundToInteger(long double x) {
  long double result;
  __asm__("frndint" : "=t"(result) : "0"(x));
  return result;
}

std::int64_t HardwareRoundToInt64(long double x) {
  std::int64_t result;
  __asm__("fistpll %0" : "=m"(result) : "t"(x) : "st");
  return result;
}

// Values around the integers and the halves in between, and over the whole range.
Extended RoundingOperand(Operands& operands) {
  if (operands.Coin()) return operands.Any();
  return operands.Finite(Extended::kExponentBias + operands.Between(-3, 66));
}

TEST_F(ExtendedHardware, RoundToIntegerMatchesX87) {
  Operands operands(7);
  Comparison comparison;
  for (int i = 0; i < kOperationsPerTest; ++i) {
    const Extended a = RoundingOperand(operands);
    Flags flags;
    const Extended result = RoundToInteger(a, flags);

    volatile long double x = ToHardware(a);
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double z = HardwareRoundToInteger(x);
    const HardwareFlags hardware_flags = RaisedFlags();
    const Extended expected = FromHardware(z);
    comparison.Check(SameResult(result, flags, expected, hardware_flags),
                     [&] { return Describe("RoundToInteger", a, a, result, expected); });
  }
}

TEST_F(ExtendedHardware, RoundToInt64MatchesX87) {
  Operands operands(8);
  Comparison comparison;
  for (int i = 0; i < kOperationsPerTest; ++i) {
    const Extended a = RoundingOperand(operands);
    Flags flags;
    const std::int64_t result = RoundToInt64(a, flags);

    volatile long double x = ToHardware(a);
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile std::int64_t expected = HardwareRoundToInt64(x);
    const bool hardware_invalid = std::fetestexcept(FE_INVALID) != 0;
    comparison.Check(result == expected && flags.invalid == hardware_invalid, [&] {
      return "RoundToInt64(" + Hex(a) + ") gave " + std::to_string(result) + ", x87 " +
             std::to_string(expected);
    });
  }
}

TEST_F(ExtendedHardware, IntegerConversionMatchesX87) {
  Operands operands(9);
  Comparison comparison;
  for (int i = 0; i < kOperationsPerTest; ++i) {
    const std::uint64_t value = operands.Bits() >> operands.Between(0, 63);
    volatile std::uint64_t source = value;
    volatile long double converted = static_cast<long double>(source);
    const Extended expected = FromHardware(converted);
    comparison.Check(Identical(Extended::FromUInt64(value), expected), [&] {
      return "FromUInt64(" + std::to_string(value) + ") gave " + Hex(Extended::FromUInt64(value));
    });
  }
  EXPECT_TRUE(Identical(Extended::FromUInt64(UINT64_MAX),
                        FromHardware(static_cast<long double>(UINT64_MAX))));
}

TEST_F(ExtendedHardware, CompareAndNegateMatchX87) {
  Operands operands(10);
  Comparison comparison;
  for (int i = 0; i < kOperationsPerTest; ++i) {
    const Extended a = operands.Any();
    // Often equal magnitudes, or the same value with the other sign, so that ties show.
    const Extended b = operands.Coin() ? operands.Any() : (operands.Coin() ? a : -a);
    volatile long double x = ToHardware(a), y = ToHardware(b);
    const bool less = x<y, equal = x == y, greater = x> y;
    volatile long double negated = -x;
    const std::partial_ordering order = a <=> b;
    comparison.Check((order < 0) == less && (order == 0) == equal && (order > 0) == greater &&
                         (a == b) == equal && Identical(-a, FromHardware(negated)),
                     [&] { return "Compare/negate of " + Hex(a) + " and " + Hex(b); });
  }
}

#else

TEST(ExtendedHardware, SkippedWithoutX87) {
  GTEST_SKIP() << "long double is not the x87 extended format here";
}

#endif

}  // namespace
}  // namespace conversion
