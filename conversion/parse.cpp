#include "conversion/conversion.h"
namespace conversion {
std::string StripSpaces(std::string_view text) { return std::string(text); }
Extended ParseAmount(std::string_view) { return {}; }
}
