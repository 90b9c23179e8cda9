/*
 * Narrows a locale's decimal point to one byte and hands it to the conversions.
 */
#include "app/regional_settings.h"

#include "app/platform.h"
#include "conversion/separator.h"

namespace app {

char SeparatorFromDecimalPoint(const QString& decimalPoint) {
  // Arabic U+066B is above 0xFF, so it becomes '.'.
  if (decimalPoint.size() != 1 || decimalPoint.front().unicode() > 0xFF) {
    return '.';
  }
  return decimalPoint.front().toLatin1();
}

void RefreshDecimalSeparator() { conversion::SetDecimalSeparator(ReadDecimalSeparator()); }

}  // namespace app
