// Removing the spaces a user types between the digits of an amount.
#pragma once

#include <string>
#include <string_view>

namespace conversion {

// The text without its spaces (code 32 only; tabs and byte 160 stay). "1 234,5" → "1234,5".
std::string StripSpaces(std::string_view text);

}  // namespace conversion
