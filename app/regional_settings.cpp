#include "app/regional_settings.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "conversion/separator.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace app {
namespace {

#ifdef Q_OS_WIN
// Qt's system locale reads the user's regional settings afresh at every call.
QLocale UserLocale() { return QLocale::system(); }

bool AnnouncesChangedSettings(const void* nativeMessage) {
  return static_cast<const MSG*>(nativeMessage)->message == WM_SETTINGCHANGE;
}
#else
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

QLocale UserLocale() { return QLocale(LocaleNameFromEnvironment()); }

// These desktops announce changed settings as Qt events only.
bool AnnouncesChangedSettings(const void*) { return false; }
#endif

bool AnnouncesChangedSettings(QEvent::Type type) {
  return type == QEvent::LocaleChange || type == QEvent::ThemeChange ||
         type == QEvent::ApplicationPaletteChange || type == QEvent::ApplicationFontChange;
}

}  // namespace

char SeparatorFromDecimalPoint(const QString& decimalPoint) {
  if (decimalPoint.size() != 1 || decimalPoint.front().unicode() > 0xFF) {
    return '.';
  }
  return decimalPoint.front().toLatin1();
}

char ReadDecimalSeparator() { return SeparatorFromDecimalPoint(UserLocale().decimalPoint()); }

void RefreshDecimalSeparator() { conversion::SetDecimalSeparator(ReadDecimalSeparator()); }

SettingsChangeWatcher::SettingsChangeWatcher(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

// The application itself receives the palette, font and locale announcements; Qt hands a
// theme change to each top-level window instead, so those count too.
bool SettingsChangeWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (AnnouncesChangedSettings(event->type()) &&
      (watched == QCoreApplication::instance() || watched->isWindowType())) {
    RefreshDecimalSeparator();
    emit Changed();
  }
  return false;
}

bool SettingsChangeWatcher::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
  if (AnnouncesChangedSettings(message)) {
    RefreshDecimalSeparator();
    emit Changed();
  }
  return false;
}

void FollowDesktopSettings(QCoreApplication& application, TForm1& form) {
  // Owned by the form: the application stops asking it once the form is gone.
  auto* watcher = new SettingsChangeWatcher(&form);
  application.installEventFilter(watcher);
  QObject::connect(watcher, &SettingsChangeWatcher::Changed, &form, &TForm1::FollowPalette);
}

}  // namespace app
