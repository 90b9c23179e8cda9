// The rounding contracts of the Extended operations on hand-picked operands, where the
// x87 answer is known by construction. These run on every processor.
#include <climits>

#include <gtest/gtest.h>

#include "conversion_testing.h"

namespace conversion {
namespace {

// Checks the arithmetic, rounding, comparison and conversion of extended values against results
// worked out by hand. Operands are mostly built straight from a sign, a biased exponent and a
// 64-bit significand, so that a case can sit exactly on a tie or at an edge of the range. The
// operations return the result and report exceptions through a Flags argument, and most tests
// check both. Each test keeps its own flags and shares just the constants below, so the order of
// the tests does not matter.
constexpr int kBias = Extended::kExponentBias;
// The leading bit of a significand is stored, not implied, so a normal value is significand x
// 2^(exponent - kBias - 63), and 1 is kTop at exponent kBias.
constexpr std::uint64_t kTop = Extended::kIntegerBit;
constexpr std::uint64_t kOnes = ~std::uint64_t{0};

const Extended kLargest(false, 0x7FFE, kOnes);
const Extended kInfinity(false, 0x7FFF, kTop);
const Extended kSmallestNormal(false, 1, kTop);
// Exponent 0 scales like exponent 1, so one subnormal step is 2^-16445, and one step above kTop -
// 1 is exactly the smallest normal.
const Extended kSmallestSubnormal(false, 0, 1);
const Extended kLargestSubnormal(false, 0, kTop - 1);

// The biased sum must stay within 1 to 0x7FFE, that is powers -16382 to 16383; outside it the
// result is no normal number or the cast wraps.
Extended PowerOfTwo(int power) {
  return Extended(false, static_cast<std::uint16_t>(kBias + power), kTop);
}

enum class Operation { kAdd, kMultiply, kDivide };

// The flags default to false, so a row that names none demands that none of the three is raised.
// Rows set them by position: overflow, invalid, divide by zero.
struct Case {
  const char* what;
  Operation operation;
  Extended a, b, expected;
  bool overflow = false, invalid = false, divide_by_zero = false;
};

TEST(Extended, RoundsEachOperationToNearestEven) {
  const Extended one = FromDouble(1);
  // Near 1 the last bit weighs 2^-63, so adding 2^-64 is a tie: kTop is even and stays, kTop + 1
  // is odd and goes to kTop + 2. In the last row the product is 2^-16384 x (1 + 2^-62 + 2^-126).
  // Counted in steps of 2^-16445 that is 2^61 + 1/2 + 2^-65, so it must round up; without the last
  // term it would tie down to the even 2^61.
  const Case cases[] = {
      {"1 + 2^-64 is a tie; 1 is even", Operation::kAdd, one, PowerOfTwo(-64), one},
      {"(1 + 2^-63) + 2^-64 ties up to even", Operation::kAdd, Extended(false, kBias, kTop + 1),
       PowerOfTwo(-64), Extended(false, kBias, kTop + 2)},
      {"1 + 2^-64 + a sticky bit rounds up", Operation::kAdd, one,
       Extended(false, kBias - 64, kTop + 1), Extended(false, kBias, kTop + 1)},
      {"(2^64 - 1) + 0.5 carries into the next binade", Operation::kAdd,
       Extended(false, kBias + 63, kOnes), FromDouble(0.5), PowerOfTwo(64)},
      {"1 - (1 - 2^-64) cancels exactly", Operation::kAdd, one, -Extended(false, kBias - 1, kOnes),
       PowerOfTwo(-64)},
      {"x + -x is +0", Operation::kAdd, FromDouble(-3.5), FromDouble(3.5), Extended()},
      {"-0 + -0 is -0", Operation::kAdd, -Extended(), -Extended(), -Extended()},
      {"-0 + +0 is +0", Operation::kAdd, -Extended(), Extended(), Extended()},
      {"subnormal + 0 is unchanged", Operation::kAdd, kLargestSubnormal, Extended(),
       kLargestSubnormal},
      {"inf - inf is invalid", Operation::kAdd, kInfinity, -kInfinity,
       Extended(true, 0x7FFF, 0xC000000000000000), false, true},
      {"largest + half an ulp ties to infinity", Operation::kAdd, kLargest,
       Extended(false, 0x7FFE - 64, kTop), kInfinity, true},

      {"1/3", Operation::kDivide, one, FromDouble(3),
       Extended(false, kBias - 2, 0xAAAAAAAAAAAAAAAB)},
      {"-1/0 is -inf and divides by zero", Operation::kDivide, FromDouble(-1), Extended(),
       -kInfinity, false, false, true},
      {"0/0 is invalid", Operation::kDivide, Extended(), Extended(),
       Extended(true, 0x7FFF, 0xC000000000000000), false, true},
      {"smallest normal / 2 is subnormal", Operation::kDivide, kSmallestNormal, FromDouble(2),
       Extended(false, 0, kTop >> 1)},

      {"largest x 2 overflows", Operation::kMultiply, kLargest, FromDouble(-2), -kInfinity, true},
      {"0 x inf is invalid", Operation::kMultiply, Extended(), kInfinity,
       Extended(true, 0x7FFF, 0xC000000000000000), false, true},
      {"-0 x 5 is -0", Operation::kMultiply, -Extended(), FromDouble(5), -Extended()},
      {"smallest subnormal x 0.5 ties to zero", Operation::kMultiply, kSmallestSubnormal,
       FromDouble(-0.5), -Extended()},
      {"smallest subnormal x 0.75 rounds up to it", Operation::kMultiply, kSmallestSubnormal,
       FromDouble(0.75), kSmallestSubnormal},
      {"three subnormal quanta x 0.5 ties up to even", Operation::kMultiply, Extended(false, 0, 3),
       FromDouble(0.5), Extended(false, 0, 2)},
      {"largest subnormal x (1 + 2^-63) rounds up to the smallest normal", Operation::kMultiply,
       kLargestSubnormal, Extended(false, kBias, kTop + 1), kSmallestNormal},
      // The exact product is just above a subnormal half-way point; the only evidence
      // is two bits that denormalising shifts out, so they must stay sticky.
      {"just above half-way after denormalising", Operation::kMultiply,
       Extended(false, 8191, kTop + 1), Extended(false, 8191, kTop + 1),
       Extended(false, 0, (kTop >> 2) + 1)},
  };
  for (const Case& c : cases) {
    Flags flags;
    // Whatever is neither kAdd nor kMultiply runs Divide, so a new Operation needs its own branch
    // here.
    const Extended result = c.operation == Operation::kAdd        ? Add(c.a, c.b, flags)
                            : c.operation == Operation::kMultiply ? Multiply(c.a, c.b, flags)
                                                                  : Divide(c.a, c.b, flags);
    // Comparing with == would not do: it holds -0 equal to +0 and a NaN unequal to itself, so the
    // rows on zero signs and NaN results could not be checked.
    EXPECT_PRED2(Identical, result, c.expected) << c.what;
    EXPECT_EQ(flags.overflow, c.overflow) << c.what;
    EXPECT_EQ(flags.invalid, c.invalid) << c.what;
    EXPECT_EQ(flags.divide_by_zero, c.divide_by_zero) << c.what;
  }
}

TEST(Extended, SignallingNaNOperandIsInvalidAndComesBackQuiet) {
  // The bit below the integer bit is clear, which makes the NaN signalling. The low 1 is needed,
  // as kTop alone at this exponent is infinity.
  const Extended signalling(false, 0x7FFF, kTop | 1);
  Flags flags;
  const Extended result = Multiply(signalling, FromDouble(2), flags);
  EXPECT_TRUE(flags.invalid);
  EXPECT_TRUE(IsNaN(result));
  EXPECT_NE(result.significand() & (kTop >> 1), 0u);
}

// Of two NaNs the x87 passes on the quiet one, else the one with the larger significand,
// else the positive one, whichever operand it is and whatever the operation.
TEST(Extended, PicksBetweenNaNsAsTheX87Does) {
  constexpr std::uint64_t kQuiet = kTop | kTop >> 1;
  const auto nan = [](bool negative, std::uint64_t significand) {
    return Extended(negative, 0x7FFF, significand);
  };
  // The choice must be made on the operands as given, before a signalling one is made quiet. In
  // the first row kTop | 7 made quiet too early would be kQuiet | 7 and beat kQuiet | 5. The
  // winner then comes back with its quiet bit set, and invalid is expected whenever either operand
  // was signalling, even if the other one wins.
  const struct {
    const char* what;
    Extended a, b, expected;
    bool invalid;
  } cases[] = {
      {"quiet over a signalling one of larger payload", nan(false, kQuiet | 5), nan(true, kTop | 7),
       nan(false, kQuiet | 5), true},
      {"quiet over signalling of the same payload", nan(true, kQuiet | 5), nan(false, kTop | 5),
       nan(true, kQuiet | 5), true},
      {"larger of two quiet", nan(false, kQuiet | 5), nan(true, kQuiet | 6), nan(true, kQuiet | 6),
       false},
      {"larger of two signalling", nan(false, kTop | 5), nan(true, kTop | 6), nan(true, kQuiet | 6),
       true},
      {"positive on a quiet tie", nan(true, kQuiet | 5), nan(false, kQuiet | 5),
       nan(false, kQuiet | 5), false},
      {"positive on a signalling tie", nan(true, kTop | 5), nan(false, kTop | 5),
       nan(false, kQuiet | 5), true},
      {"a signalling NaN and a number", nan(true, kTop | 5), FromDouble(2), nan(true, kQuiet | 5),
       true},
  };
  for (const auto& c : cases) {
    // Both orders are tried, since a rule that favoured the first operand would pass with one of
    // them.
    for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
      for (Extended (*operation)(Extended, Extended, Flags&) : {Add, Multiply, Divide}) {
        Flags flags;
        EXPECT_PRED2(Identical, operation(a, b, flags), c.expected)
            << c.what << ": " << Hex(a) << ", " << Hex(b);
        EXPECT_EQ(flags.invalid, c.invalid) << c.what;
      }
    }
  }
}

TEST(Extended, RoundsToIntegerTiesToEven) {
  // The sign survives rounding to zero, so -0.3 must give -0, and 0.49999999999999994, the double
  // just below 0.5, must not be lifted to 1.
  const struct {
    double value, expected;
  } cases[] = {{0.5, 0},   {1.5, 2},         {2.5, 2},
               {-2.5, -2}, {-0.3, -0.0},     {0.49999999999999994, 0},
               {7, 7},     {-1e300, -1e300}, {4503599627370497.5, 4503599627370498}};
  for (const auto& c : cases) {
    Flags flags;
    EXPECT_PRED2(Identical, RoundToInteger(FromDouble(c.value), flags), FromDouble(c.expected))
        << c.value;
    // Losing a fraction, as in 2.5 to 2, must raise no flag.
    EXPECT_FALSE(flags.Any());
  }
  // All ones at exponent kBias + 62 is (2^64 - 1) / 2, which needs more bits than a double has.
  // Rounding up carries out of the significand, so the exponent has to rise by one.
  Flags flags;
  // 2^63 - 0.5 lies half-way between 2^63 - 1 and 2^63, of which 2^63 is even.
  EXPECT_PRED2(Identical, RoundToInteger(Extended(false, kBias + 62, kOnes), flags),
               PowerOfTwo(63));
}

TEST(Extended, RoundsToInt64OrReportsInvalid) {
  Flags flags;
  EXPECT_EQ(RoundToInt64(FromDouble(-2.5), flags), -2);
  EXPECT_EQ(RoundToInt64(FromDouble(1e18), flags), 1000000000000000000);
  EXPECT_EQ(RoundToInt64(-PowerOfTwo(63), flags), INT64_MIN);
  EXPECT_FALSE(flags.invalid);
  // INT64_MIN is also the proper answer for -2^63 above, so the flag alone tells a failure from a
  // result.
  for (const Extended bad :
       {PowerOfTwo(63), kInfinity, Extended(false, 0x7FFF, 0xC000000000000000)}) {
    Flags bad_flags;
    EXPECT_EQ(RoundToInt64(bad, bad_flags), INT64_MIN) << Hex(bad);
    EXPECT_TRUE(bad_flags.invalid) << Hex(bad);
  }
}

TEST(Extended, ComparesNumerically) {
  const Extended nan(false, 0x7FFF, 0xC000000000000000);
  EXPECT_TRUE(-Extended() == Extended());
  EXPECT_TRUE(kSmallestSubnormal < kSmallestNormal);
  // Among negative values the larger magnitude is the smaller number, so comparing exponent and
  // significand without the sign would fail here.
  EXPECT_TRUE(-kLargest < -kLargestSubnormal);
  EXPECT_TRUE(kLargest < kInfinity);
  EXPECT_EQ(nan <=> nan, std::partial_ordering::unordered);
  EXPECT_FALSE(nan == nan);
}

// The highest set bit has to be moved up to bit 63: 10 is shifted left by 60 and gets exponent
// kBias + 3. Zero has no such bit and must come out as plain +0.
TEST(Extended, ConvertsIntegersExactly) {
  EXPECT_PRED2(Identical, Extended::FromUInt64(Extended::kIntegerBit), PowerOfTwo(63));
  EXPECT_PRED2(Identical, Extended::FromUInt64(kOnes), Extended(false, kBias + 63, kOnes));
  EXPECT_PRED2(Identical, Extended::FromUInt64(10), FromDouble(10));
  EXPECT_PRED2(Identical, Extended::FromUInt64(0), Extended());
}

TEST(Extended, BytesRoundTripLeastSignificantFirst) {
  // The first eight bytes hold the significand and the last two the exponent with the sign on top,
  // so negation turns the final 0x40 into 0xC0.
  const std::array<std::uint8_t, 10> bytes{0x5D, 0x16, 0x13, 0x9B, 0x8F,
                                           0x6B, 0x43, 0xBE, 0x01, 0x40};
  const Extended rate = Extended::FromBytes(bytes);
  EXPECT_FALSE(rate.negative());
  EXPECT_EQ(rate.biased_exponent(), 0x4001);
  EXPECT_EQ(rate.significand(), 0xBE436B8F9B13165Du);
  EXPECT_EQ(Bytes(rate), bytes);
  EXPECT_EQ(Bytes(-rate)[9], 0xC0);
}

}  // namespace
}  // namespace conversion
