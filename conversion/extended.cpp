#include "conversion/extended.h"

#include <bit>
#include <utility>

#include "conversion/invariant.h"

namespace conversion {
namespace {

constexpr int kBias = Extended::kExponentBias;
constexpr std::uint64_t kIntegerBit = Extended::kIntegerBit;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// An unsigned 128-bit number.
struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

// The full product: in one multiplication where the compiler has a 128-bit type, else from
// 32-bit halves (32-bit targets). Both are exact, so they give the same bits.
inline Wide MultiplyWide(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  const std::uint64_t a_low = a & 0xFFFFFFFF, a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFF, b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t high_high = a_high * b_high;
  const std::uint64_t middle = (low_low >> 32) + (low_high & 0xFFFFFFFF) + (high_low & 0xFFFFFFFF);
  return {high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32),
          (middle << 32) | (low_low & 0xFFFFFFFF)};
#endif
}

// (high:low) ÷ divisor for high < divisor and divisor ≥ 2^63, so that the quotient fits
// in 64 bits: by the 128-bit type where the compiler has one, else schoolbook division by
// the divisor's two 32-bit digits. Both are exact.
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                         std::uint64_t& remainder) {
  CONVERSION_INVARIANT(high < divisor && divisor >= kIntegerBit);
  std::uint64_t quotient = 0;
#ifdef __SIZEOF_INT128__
  const unsigned __int128 dividend = (static_cast<unsigned __int128>(high) << 64) | low;
  quotient = static_cast<std::uint64_t>(dividend / divisor);
  remainder = low - quotient * divisor;  // below the divisor, so its low 64 bits are all of it
#else
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t divisor_high = divisor >> 32, divisor_low = divisor & 0xFFFFFFFF;
  const std::uint64_t low_high = low >> 32, low_low = low & 0xFFFFFFFF;

  // Each quotient digit is estimated from the leading digits and corrected at most twice.
  std::uint64_t digit_high = high / divisor_high;
  std::uint64_t partial = high - digit_high * divisor_high;
  while (digit_high >= kBase || digit_high * divisor_low > ((partial << 32) | low_high)) {
    --digit_high;
    partial += divisor_high;
    if (partial >= kBase) break;
  }
  const std::uint64_t middle = (high << 32) + low_high - digit_high * divisor;
  CONVERSION_INVARIANT(middle < divisor);

  std::uint64_t digit_low = middle / divisor_high;
  partial = middle - digit_low * divisor_high;
  while (digit_low >= kBase || digit_low * divisor_low > ((partial << 32) | low_low)) {
    --digit_low;
    partial += divisor_high;
    if (partial >= kBase) break;
  }
  remainder = (middle << 32) + low_low - digit_low * divisor;
  quotient = (digit_high << 32) | digit_low;
#endif
  CONVERSION_INVARIANT(remainder < divisor);
  return quotient;
}

// x ÷ 2^count, with every bit shifted out ORed into the lowest bit ("sticky"), so that
// the rounding step still sees whether the dropped part was zero, below or above half.
Wide ShiftRightJamming(Wide x, int count) {
  CONVERSION_INVARIANT(count >= 0);
  if (count == 0) return x;
  if (count < 64) {
    return {x.high >> count,
            (x.high << (64 - count)) | (x.low >> count) | ((x.low << (64 - count)) != 0)};
  }
  if (count == 64) return {0, x.high | (x.low != 0)};
  if (count < 128) {
    return {0, (x.high >> (count - 64)) | (((x.high << (128 - count)) | x.low) != 0)};
  }
  return {0, (x.high | x.low) != 0};
}

enum class Kind { kZero, kFinite, kInfinity, kNaN, kUnsupported };

// A value taken apart. For kFinite the significand is normalised (bit 63 set) and the
// exponent is unbounded below: value = significand × 2^(exponent − 16383 − 63).
struct Unpacked {
  Kind kind;
  bool negative;
  std::int32_t exponent;
  std::uint64_t significand;
};

inline Unpacked Unpack(Extended x) {
  const std::uint64_t significand = x.significand();
  const std::int32_t exponent = x.biased_exponent();
  Unpacked result{Kind::kFinite, x.negative(), exponent, significand};
  if (exponent == Extended::kMaxBiasedExponent) {
    if (!(significand & kIntegerBit)) {
      result.kind = Kind::kUnsupported;  // pseudo-infinity or pseudo-NaN
    } else {
      result.kind = significand == kIntegerBit ? Kind::kInfinity : Kind::kNaN;
    }
  } else if (exponent == 0) {
    if (significand == 0) {
      result.kind = Kind::kZero;
    } else {  // subnormal (or pseudo-denormal): weighs as exponent 1
      const int shift = std::countl_zero(significand);
      result.exponent = 1 - shift;
      result.significand = significand << shift;
    }
  } else if (!(significand & kIntegerBit)) {
    result.kind = Kind::kUnsupported;  // unnormal: the x87 refuses it
  }
  return result;
}

// A normal value (biased exponent 1 to 32766, bit 63 set) unpacks to its own fields.
// Amounts and the tables' constants are normal, so Multiply and Divide, the rate's and
// the scaling's operations, take them without Unpack's classification, which would only
// confirm it.
bool IsNormal(Extended x) {
  return x.biased_exponent() != 0 && x.biased_exponent() != Extended::kMaxBiasedExponent &&
         (x.significand() & kIntegerBit) != 0;
}

Unpacked UnpackNormal(Extended x) {
  CONVERSION_INVARIANT(IsNormal(x));
  return {Kind::kFinite, x.negative(), x.biased_exponent(), x.significand()};
}

Extended Infinity(bool negative) {
  return Extended(negative, Extended::kMaxBiasedExponent, kIntegerBit);
}

// The x87's "real indefinite", its answer to every invalid operation.
Extended DefaultNaN() {
  return Extended(true, Extended::kMaxBiasedExponent, kIntegerBit | kQuietBit);
}

bool IsSignalling(const Unpacked& x) {
  return x.kind == Kind::kNaN && !(x.significand & kQuietBit);
}

// Returns the NaN operand made quiet; of two, the one the x87 picks: a quiet NaN over a
// signalling one, else the larger significand, else the positive one. Comparing whole
// significands settles the first two at once, as the quiet bit is the highest that can
// differ. A signalling NaN or an unsupported encoding is an invalid operation. It unpacks
// the operands itself, so that its callers' unpacked values can stay in registers.
Extended PropagateNaN(Extended a, Extended b, Flags& flags) {
  const Unpacked x = Unpack(a), y = Unpack(b);
  if (x.kind == Kind::kUnsupported || y.kind == Kind::kUnsupported) {
    flags.invalid = true;
    return DefaultNaN();
  }
  if (IsSignalling(x) || IsSignalling(y)) flags.invalid = true;
  bool take_b = x.kind != Kind::kNaN;
  if (x.kind == Kind::kNaN && y.kind == Kind::kNaN) {
    take_b = b.significand() != a.significand() ? b.significand() > a.significand() : a.negative();
  }
  const Extended nan = take_b ? b : a;
  return Extended(nan.negative(), Extended::kMaxBiasedExponent, nan.significand() | kQuietBit);
}

bool IsNaNLike(const Unpacked& x) { return x.kind == Kind::kNaN || x.kind == Kind::kUnsupported; }

Extended Invalid(Flags& flags) {
  flags.invalid = true;
  return DefaultNaN();
}

// Round to nearest, ties to even, for every rounding here: `dropped` holds the bits
// below the last kept one, scaled so that 2^63 is exactly one half of it.
bool RoundsUp(bool last_kept_bit_odd, std::uint64_t dropped) {
  return dropped > kIntegerBit || (dropped == kIntegerBit && last_kept_bit_odd);
}

// The one rounding step. The exact value is (significand + extra / 2^64) × 2^(exponent −
// 16383 − 63) with bit 63 of the significand set; the lowest bit of `extra` may be sticky.
// Rounds to 64 bits, to nearest, ties to even: extra above 2^63 rounds up, below rounds
// down, exactly 2^63 rounds to the even significand. A result below the normal range is
// first shifted down to the subnormal exponent and then rounded once, as the x87 does
// with underflow masked. A rounded result beyond the largest finite value is infinity,
// with the overflow flag set. Example: significand 0xFFFFFFFFFFFFFFFF with extra 2^63 is
// a tie whose even neighbour is 2^64, so the result is significand 2^63 one exponent up.
inline Extended RoundAndPack(bool negative, std::int32_t exponent, std::uint64_t significand,
                             std::uint64_t extra, Flags& flags) {
  CONVERSION_INVARIANT((significand & kIntegerBit) != 0);
  if (exponent <= 0) {
    const Wide shifted = ShiftRightJamming({significand, extra}, 1 - exponent);
    significand = shifted.high;
    extra = shifted.low;
    exponent = 0;
  }
  if (RoundsUp(significand & 1, extra)) {
    ++significand;
    if (significand == 0) {  // carried out of the top: 1.11…1 became 10.00…0
      significand = kIntegerBit;
      ++exponent;
    } else if (exponent == 0 && (significand & kIntegerBit)) {
      exponent = 1;  // a subnormal rounded up to the smallest normal value
    }
  }
  if (exponent >= Extended::kMaxBiasedExponent) {
    flags.overflow = true;
    return Infinity(negative);
  }
  return Extended(negative, static_cast<std::uint16_t>(exponent), significand);
}

// Rounding, even after denormalising, depends only on how a quotient's tail
// remainder / divisor compares with one half and whether it is zero, so a stand-in
// with the same answers serves as its extra bits.
std::uint64_t Tail(std::uint64_t remainder, std::uint64_t divisor) {
  CONVERSION_INVARIANT(remainder < divisor);
  if (remainder == 0) return 0;
  const std::uint64_t rest = divisor - remainder;  // remainder > rest ⇔ tail > 1/2
  if (remainder == rest) return kIntegerBit;
  return remainder > rest ? kIntegerBit | 1 : 1;
}

Extended Pack(const Unpacked& x, Flags& flags) {
  return RoundAndPack(x.negative, x.exponent, x.significand, 0, flags);
}

Extended AddMagnitudes(Unpacked x, Unpacked y, Flags& flags) {
  if (x.exponent < y.exponent) std::swap(x, y);
  const Wide aligned = ShiftRightJamming({y.significand, 0}, x.exponent - y.exponent);
  std::uint64_t high = x.significand + aligned.high;
  std::uint64_t low = aligned.low;
  std::int32_t exponent = x.exponent;
  if (high < x.significand) {  // carry: shift the sum down one place, keeping the sticky bit
    low = (high << 63) | (low >> 1) | (low & 1);
    high = (high >> 1) | kIntegerBit;
    ++exponent;
  }
  return RoundAndPack(x.negative, exponent, high, low, flags);
}

Extended SubtractMagnitudes(Unpacked x, Unpacked y, Flags& flags) {
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
    std::swap(x, y);
  } else if (x.exponent == y.exponent && x.significand == y.significand) {
    return Extended();  // x − x is +0 when rounding to nearest
  }
  // The result takes the sign of the larger magnitude, now x.
  const Wide aligned = ShiftRightJamming({y.significand, 0}, x.exponent - y.exponent);
  std::uint64_t low = 0 - aligned.low;
  std::uint64_t high = x.significand - aligned.high - (aligned.low != 0);
  std::int32_t exponent = x.exponent;
  if (high == 0) {  // cancellation of a whole word; only when the exponents differ by ≤ 1
    high = low;
    low = 0;
    exponent -= 64;
  }
  CONVERSION_INVARIANT(high != 0);  // x ≠ y, and a zero word would make the shift 64
  const int shift = std::countl_zero(high);
  if (shift > 0) {
    high = (high << shift) | (low >> (64 - shift));
    low <<= shift;
    exponent -= shift;
  }
  return RoundAndPack(x.negative, exponent, high, low, flags);
}

// The operations on two finite values, for Multiply and Divide.
inline Extended MultiplyFinite(const Unpacked& x, const Unpacked& y, Flags& flags) {
  Wide product = MultiplyWide(x.significand, y.significand);
  CONVERSION_INVARIANT(product.high >= kIntegerBit >> 1);  // in [2^126, 2^128)
  std::int32_t exponent = x.exponent + y.exponent - kBias + 1;
  if (!(product.high & kIntegerBit)) {
    product = {(product.high << 1) | (product.low >> 63), product.low << 1};
    --exponent;
  }
  return RoundAndPack(x.negative != y.negative, exponent, product.high, product.low, flags);
}

inline Extended DivideFinite(const Unpacked& x, const Unpacked& y, Flags& flags) {
  // Dividend x.significand × 2^64 (× 2^63 when it is not below the divisor), so that
  // the quotient has bit 63 set; the remainder tells the rest.
  std::uint64_t high = x.significand, low = 0;
  std::int32_t exponent = x.exponent - y.exponent + kBias - 1;
  if (high >= y.significand) {
    low = high << 63;
    high >>= 1;
    ++exponent;
  }
  std::uint64_t remainder = 0;
  const std::uint64_t quotient = DivideWide(high, low, y.significand, remainder);
  return RoundAndPack(x.negative != y.negative, exponent, quotient, Tail(remainder, y.significand),
                      flags);
}

}  // namespace

Extended Add(Extended a, Extended b, Flags& flags) {
  const Unpacked x = Unpack(a), y = Unpack(b);
  if (x.kind == Kind::kFinite && y.kind == Kind::kFinite) {
    return x.negative == y.negative ? AddMagnitudes(x, y, flags) : SubtractMagnitudes(x, y, flags);
  }
  if (IsNaNLike(x) || IsNaNLike(y)) return PropagateNaN(a, b, flags);
  if (x.kind == Kind::kInfinity && y.kind == Kind::kInfinity && x.negative != y.negative) {
    return Invalid(flags);
  }
  if (x.kind == Kind::kInfinity) return a;
  if (y.kind == Kind::kInfinity) return b;
  if (x.kind == Kind::kZero && y.kind == Kind::kZero)
    return Extended(x.negative && y.negative, 0, 0);
  return y.kind == Kind::kZero ? Pack(x, flags) : Pack(y, flags);  // finite + zero, exact
}

Extended Multiply(Extended a, Extended b, Flags& flags) {
  if (IsNormal(a) && IsNormal(b)) return MultiplyFinite(UnpackNormal(a), UnpackNormal(b), flags);
  const Unpacked x = Unpack(a), y = Unpack(b);
  if (x.kind == Kind::kFinite && y.kind == Kind::kFinite) return MultiplyFinite(x, y, flags);
  const bool negative = x.negative != y.negative;
  if (IsNaNLike(x) || IsNaNLike(y)) return PropagateNaN(a, b, flags);
  if (x.kind == Kind::kInfinity || y.kind == Kind::kInfinity) {
    if (x.kind == Kind::kZero || y.kind == Kind::kZero) return Invalid(flags);
    return Infinity(negative);
  }
  return Extended(negative, 0, 0);  // a zero factor
}

Extended Divide(Extended a, Extended b, Flags& flags) {
  if (IsNormal(a) && IsNormal(b)) return DivideFinite(UnpackNormal(a), UnpackNormal(b), flags);
  const Unpacked x = Unpack(a), y = Unpack(b);
  if (x.kind == Kind::kFinite && y.kind == Kind::kFinite) return DivideFinite(x, y, flags);
  const bool negative = x.negative != y.negative;
  if (IsNaNLike(x) || IsNaNLike(y)) return PropagateNaN(a, b, flags);
  if (x.kind == Kind::kInfinity) {
    return y.kind == Kind::kInfinity ? Invalid(flags) : Infinity(negative);
  }
  if (y.kind == Kind::kInfinity) return Extended(negative, 0, 0);
  if (y.kind == Kind::kZero) {
    if (x.kind == Kind::kZero) return Invalid(flags);
    flags.divide_by_zero = true;
    return Infinity(negative);
  }
  return Extended(negative, 0, 0);  // zero ÷ finite
}

Extended RoundToInteger(Extended a, Flags& flags) {
  const Unpacked x = Unpack(a);
  if (IsNaNLike(x)) return PropagateNaN(a, a, flags);
  if (x.kind != Kind::kFinite || x.exponent >= kBias + 63) return a;  // no fraction bits
  if (x.exponent < kBias - 1) return Extended(x.negative, 0, 0);      // below one half
  const int fraction_bits = kBias + 63 - x.exponent;
  CONVERSION_INVARIANT(fraction_bits >= 1 && fraction_bits <= 64);
  const std::uint64_t integer = fraction_bits == 64 ? 0 : x.significand >> fraction_bits;
  const std::uint64_t rounded =
      integer + RoundsUp(integer & 1, x.significand << (64 - fraction_bits));
  const Extended magnitude = Extended::FromUInt64(rounded);
  return x.negative ? -magnitude : magnitude;  // -0.3 gives -0
}

}  // namespace conversion
