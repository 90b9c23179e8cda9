// Windows announces changed settings in WM_SETTINGCHANGE, which Qt turns into no event.
#include "app/settings_changes.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

namespace app {
namespace {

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

void WatchNativeAnnouncements(QCoreApplication& application, SettingsChangeWatcher& watcher) {
  // Owned by the watcher; a native event filter leaves the application when it is destroyed.
  application.installNativeEventFilter(new SettingsChangeMessages(watcher));
}

}  // namespace app
