#pragma once

#include <QString>

namespace app {

// The separator to store for a locale's decimal point: its one character, or '.' when it is
// empty, longer than one character, or not Latin-1 (the conversions work in single bytes).
char SeparatorFromDecimalPoint(const QString& decimalPoint);

// The decimal separator of the user's locale, resolved afresh at every call. On Linux the
// locale named by the first of LC_ALL, LC_NUMERIC and LANG that is set and not empty, "C" when
// none is (Qt reads these once and caches them); on Windows the one in the user's regional
// settings. Each platform has its own file.
char ReadDecimalSeparator();

// Reads the decimal separator and stores it for the conversions.
void RefreshDecimalSeparator();

}  // namespace app
