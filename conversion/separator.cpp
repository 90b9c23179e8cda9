/*
 * Keeps the decimal separator in a file-local variable, reached only through two functions.
 */
#include "conversion/separator.h"

namespace conversion {
namespace {
char decimal_separator = '.';
}  // namespace

char DecimalSeparator() { return decimal_separator; }
void SetDecimalSeparator(char separator) { decimal_separator = separator; }

}  // namespace conversion
