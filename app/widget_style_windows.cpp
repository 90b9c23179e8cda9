// The widget style on Windows.
#include <QApplication>

#include "app/application.h"

namespace app {

// On Windows 11 Qt would take its "windows11" style, whose controls need more room than the
// classic sizes that the window's layout is measured in. The style that Windows 10 gets
// draws the controls in those sizes on every version.
void UseStyleThatFitsLayout() { QApplication::setStyle(QStringLiteral("windowsvista")); }

}  // namespace app
