// The page's entry into the conversion library: the window's chain, StripSpaces ->
// ParseAmount -> rate -> FormatAmount, for one amount text at a time. The page writes the
// text's bytes into the buffer that AmountInput returns and calls ConvertAmount.

#include <emscripten/emscripten.h>

#include <string>

#include "conversion/conversion.h"
#include "last_value.h"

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

}  // extern "C"

const conversion::Extended& LastValue() { return value; }
