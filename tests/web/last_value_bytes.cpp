// The tests' build of the page's binding adds the last converted value, before formatting, as
// the ten bytes of its memory image (the significand, then the sign and exponent, least
// significant byte first), which wasm_native_test compares with the native build's.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>

#include "last_value.h"

extern "C" EMSCRIPTEN_KEEPALIVE const unsigned char* LastValueBytes() {
  static std::array<std::uint8_t, 10> bytes;
  const conversion::Extended& value = LastValue();
  const std::uint64_t sign_exponent = (value.negative() ? 0x8000u : 0u) | value.biased_exponent();
  const std::uint64_t parts[] = {value.significand(), sign_exponent};
  for (int i = 0; i < 10; ++i) bytes[i] = static_cast<std::uint8_t>(parts[i / 8] >> (8 * (i % 8)));
  return bytes.data();
}
