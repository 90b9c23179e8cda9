// The regional settings on Windows.
#include "app/regional_settings.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QLocale>

#include <windows.h>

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

// Qt's system locale reads the user's regional settings afresh at every call.
char ReadDecimalSeparator() { return SeparatorFromDecimalPoint(QLocale::system().decimalPoint()); }

void WatchNativeAnnouncements(QCoreApplication& application, SettingsChangeWatcher& watcher) {
  // Owned by the watcher; a native event filter leaves the application when it is destroyed.
  application.installNativeEventFilter(new SettingsChangeMessages(watcher));
}

}  // namespace app
