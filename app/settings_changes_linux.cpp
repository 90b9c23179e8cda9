// Linux desktops announce changed settings in Qt events only.
#include "app/settings_changes.h"

namespace app {

void WatchNativeAnnouncements(QCoreApplication&, SettingsChangeWatcher&) {}

}  // namespace app
