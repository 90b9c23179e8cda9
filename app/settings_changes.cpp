#include "app/settings_changes.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/platform.h"
#include "app/regional_settings.h"
#include "window/Unit1.h"

namespace app {
namespace {

bool AnnouncesChangedSettings(QEvent::Type type) {
  return type == QEvent::LocaleChange || type == QEvent::ThemeChange ||
         type == QEvent::ApplicationPaletteChange || type == QEvent::ApplicationFontChange;
}

}  // namespace

SettingsChangeWatcher::SettingsChangeWatcher(QObject* parent) : QObject(parent) {}

void SettingsChangeWatcher::Refresh() {
  RefreshDecimalSeparator();
  emit Changed();
}

// The application itself receives the palette, font and locale announcements; Qt hands a
// theme change to each top-level window instead, so those count too.
bool SettingsChangeWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (AnnouncesChangedSettings(event->type()) &&
      (watched == QCoreApplication::instance() || watched->isWindowType())) {
    Refresh();
  }
  return false;
}

void FollowDesktopSettings(QCoreApplication& application, TForm1& form) {
  // Owned by the form: the application stops asking it once the form is gone.
  auto* watcher = new SettingsChangeWatcher(&form);
  application.installEventFilter(watcher);
  WatchNativeAnnouncements(application, *watcher);
  QObject::connect(watcher, &SettingsChangeWatcher::Changed, &form, &TForm1::FollowPalette);
}

}  // namespace app
