#include "app/regional_settings.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "conversion/separator.h"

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

char ReadDecimalSeparator() {
  return SeparatorFromDecimalPoint(QLocale(LocaleNameFromEnvironment()).decimalPoint());
}

void RefreshDecimalSeparator() { conversion::SetDecimalSeparator(ReadDecimalSeparator()); }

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

void FollowDesktopSettings(QCoreApplication& application, TForm1& form) {
  // Owned by the form: the application stops asking it once the form is gone.
  auto* watcher = new SettingsChangeWatcher(&form);
  application.installEventFilter(watcher);
  QObject::connect(watcher, &SettingsChangeWatcher::Changed, &form, &TForm1::FollowPalette);
}

}  // namespace app
