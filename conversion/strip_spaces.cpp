/*
 * Copies the text without its spaces into a full-length string, then cuts the leftover tail.
 */
#include "conversion/strip_spaces.h"

#include <algorithm>

namespace conversion {

std::string StripSpaces(std::string_view text) {
  std::string result(text.size(), '\0');
  result.erase(std::remove_copy(text.begin(), text.end(), result.begin(), ' '), result.end());
  return result;
}

}  // namespace conversion
