// The x87 unit as a reference for Extended: whether long double is its 80-bit format on
// this processor (HARDWARE_HAS_X87), and the exact conversions between the two.
#pragma once

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define HARDWARE_HAS_X87 1

#include <array>
#include <cstdint>
#include <cstring>

#include "conversion/extended.h"

namespace conversion {

inline long double ToHardware(Extended x) {
  long double h = 0;
  const std::array<std::uint8_t, 10> bytes = x.Bytes();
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
