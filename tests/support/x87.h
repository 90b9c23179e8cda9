// The x87 unit as a reference for Extended: the memory image both share, whether long
// double is the 80-bit format on this processor (HARDWARE_HAS_X87), and the exact
// conversions between the two.
#pragma once

#include <array>
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "conversion/extended.h"

namespace conversion {

// The memory image, least significant byte first, as Extended::FromBytes reads it.
constexpr std::array<std::uint8_t, 10> Bytes(Extended x) {
  const std::uint16_t sign_exponent =
      static_cast<std::uint16_t>((x.negative() ? 0x8000 : 0) | x.biased_exponent());
  std::array<std::uint8_t, 10> bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(x.significand() >> (8 * i));
  bytes[8] = static_cast<std::uint8_t>(sign_exponent);
  bytes[9] = static_cast<std::uint8_t>(sign_exponent >> 8);
  return bytes;
}

}  // namespace conversion

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define HARDWARE_HAS_X87 1

namespace conversion {

inline long double ToHardware(Extended x) {
  long double h = 0;
  const std::array<std::uint8_t, 10> bytes = Bytes(x);
  std::memcpy(&h, bytes.data(), bytes.size());
  return h;
}

inline Extended FromHardware(long double h) {
  std::array<std::uint8_t, 10> bytes;
  std::memcpy(bytes.data(), &h, bytes.size());
  return Extended::FromBytes(bytes);
}

}  // namespace conversion

#endif
