// The regional settings on Windows.
#include "app/regional_settings.h"

#include <QLocale>

namespace app {

// Qt's system locale reads the user's regional settings afresh at every call.
char ReadDecimalSeparator() { return SeparatorFromDecimalPoint(QLocale::system().decimalPoint()); }

}  // namespace app
