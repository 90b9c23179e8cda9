#include "conversion/conversion.h"
namespace conversion {
DecimalDigits ToDecimalDigits(Extended, int, int) { return {}; }
std::string FormatAmount(Extended) { return "0.00"; }
}
