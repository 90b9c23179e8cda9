#pragma once

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include "window/Unit1.h"

namespace app {

// The separator to store for a locale's decimal point: its one character, or '.' when it is
// empty, longer than one character, or not Latin-1 (the conversions work in single bytes).
char SeparatorFromDecimalPoint(const QString& decimalPoint);

// The decimal separator of the locale named by the first of LC_ALL, LC_NUMERIC and LANG that
// is set and not empty; "C" when none is. Qt reads these once and caches them, so they are
// resolved here afresh at every call. On Windows, the one in the user's regional settings.
char ReadDecimalSeparator();

// Reads the decimal separator and stores it for the conversions.
void RefreshDecimalSeparator();

// Watches the application for the announcements of changed desktop settings and refreshes the
// decimal separator at each, whatever changed, also while a message window is open. Windows
// announces them in a message that Qt turns into no event, so it watches the messages too.
// Then it tells whatever else follows the desktop, such as the window's colours.
class SettingsChangeWatcher : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit SettingsChangeWatcher(QObject* parent);

 signals:
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

// Has every announced change of the desktop's settings reach the program while form lives:
// the separator is read again, and the window's colours follow the palette.
void FollowDesktopSettings(QCoreApplication& application, TForm1& form);

}  // namespace app
