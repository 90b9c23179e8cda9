// The page's entry into the conversion library: the window's chain, StripSpaces ->
// ParseAmount -> rate -> FormatAmount, for one amount text at a time. The page writes the
// text's bytes into the buffer that AmountInput returns and calls ConvertAmount.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <string>

#include "conversion/conversion.h"

namespace {

std::string input;
std::string result;
conversion::Extended value;

}  // namespace

extern "C" {

// Room for an amount text of length bytes; valid until the next call.
EMSCRIPTEN_KEEPALIVE char* AmountInput(int length) {
  input.assign(std::size_t(length), '\0');
  return input.data();
}

EMSCRIPTEN_KEEPALIVE void SetSeparator(char separator) {
  conversion::SetDecimalSeparator(separator);
}

// The input converted, markka to euro or euro to markka, as a zero-terminated text; a null
// pointer when the text does not convert, whatever the failure.
EMSCRIPTEN_KEEPALIVE const char* ConvertAmount(bool markkaToEuro) {
  try {
    const conversion::Extended amount = conversion::ParseAmount(conversion::StripSpaces(input));
    value = markkaToEuro ? conversion::MarkkaToEuro(amount) : conversion::EuroToMarkka(amount);
    result = conversion::FormatAmount(value);
  } catch (...) {
    return nullptr;
  }
  return result.c_str();
}

// The last converted value, before formatting, as the ten bytes of its memory image (the
// significand, then the sign and exponent, least significant byte first): the tests compare
// them with the native build's.
EMSCRIPTEN_KEEPALIVE const unsigned char* LastValueBytes() {
  static std::array<std::uint8_t, 10> bytes;
  const std::uint64_t sign_exponent = (value.negative() ? 0x8000u : 0u) | value.biased_exponent();
  const std::uint64_t parts[] = {value.significand(), sign_exponent};
  for (int i = 0; i < 10; ++i) bytes[i] = static_cast<std::uint8_t>(parts[i / 8] >> (8 * (i % 8)));
  return bytes.data();
}

}  // extern "C"
