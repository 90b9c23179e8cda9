// The platform on Linux and every other system that is not Windows: launchers pass no
// request to start maximized or minimized, desktops announce changed settings in Qt events
// only, and the desktop's own style fits the layout.
#include "app/platform.h"

#include <algorithm>

#include <QLocale>

#include "app/launch_request.h"
#include "app/regional_settings.h"

namespace app {
namespace {

// "fi_FI.UTF-8@euro" names the locale "fi_FI": the character set and the modifier say
// nothing about numbers. An empty or unknown name gives Qt's "C" locale.
QString LocaleNameFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) {
      const auto nameEnd =
          std::find_if(name.cbegin(), name.cend(), [](QChar c) { return c == u'.' || c == u'@'; });
      name.truncate(nameEnd - name.cbegin());
      return name;
    }
  }
  return QStringLiteral("C");
}

}  // namespace

LaunchRequest ReadLaunchRequest() { return LaunchRequest::kNormal; }

char ReadDecimalSeparator() {
  return SeparatorFromDecimalPoint(QLocale(LocaleNameFromEnvironment()).decimalPoint());
}

void WatchNativeAnnouncements(QCoreApplication&, SettingsChangeWatcher&) {}

// Each desktop style the window is tested with fits its layout.
void UseStyleThatFitsLayout() {}

}  // namespace app
