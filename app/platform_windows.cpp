// The platform on Windows.
#include "app/platform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

#include <windows.h>

#include "app/launch_request.h"
#include "app/regional_settings.h"
#include "app/settings_changes.h"

namespace app {
namespace {

// Windows announces changed settings in WM_SETTINGCHANGE, which Qt turns into no event.
class SettingsChangeMessages final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit SettingsChangeMessages(SettingsChangeWatcher& watcher)
      : QObject(&watcher), watcher_(watcher) {}

  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
    if (static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE) watcher_.Refresh();
    return false;
  }

 private:
  SettingsChangeWatcher& watcher_;
};

}  // namespace

// The show command in the start-up information that every Windows launcher passes.
LaunchRequest ReadLaunchRequest() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  if (!(startup.dwFlags & STARTF_USESHOWWINDOW)) return LaunchRequest::kNormal;
  switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED:  // also SW_MAXIMIZE
      return LaunchRequest::kMaximized;
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
      return LaunchRequest::kMinimizedInactive;
    default:
      return LaunchRequest::kNormal;
  }
}

// Qt's system locale reads the user's regional settings afresh at every call.
char ReadDecimalSeparator() { return SeparatorFromDecimalPoint(QLocale::system().decimalPoint()); }

void WatchNativeAnnouncements(QCoreApplication& application, SettingsChangeWatcher& watcher) {
  // Owned by the watcher; a native event filter leaves the application when it is destroyed.
  application.installNativeEventFilter(new SettingsChangeMessages(watcher));
}

// On Windows 11 Qt would take its "windows11" style, whose controls need more room than the
// classic sizes that the window's layout is measured in. The style that Windows 10 gets
// draws the controls in those sizes on every version.
void UseStyleThatFitsLayout() { QApplication::setStyle(QStringLiteral("windowsvista")); }

}  // namespace app
