#pragma once

#include <QString>

namespace app {

// The separator to store for a locale's decimal point: its one character, or '.' when it is
// empty, longer than one character, or not Latin-1 (the conversions work in single bytes).
char SeparatorFromDecimalPoint(const QString& decimalPoint);

// Reads the decimal separator (ReadDecimalSeparator, platform.h) and stores it for the
// conversions.
void RefreshDecimalSeparator();

}  // namespace app
