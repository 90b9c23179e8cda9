#pragma once

#include <QObject>

class QCoreApplication;
class TForm1;

namespace app {

// Watches, as an event filter of the application, the Qt events that announce changed
// desktop settings, and refreshes at each, whatever changed, also while a message window is
// open.
class SettingsChangeWatcher : public QObject {
  Q_OBJECT

 public:
  explicit SettingsChangeWatcher(QObject* parent);

  // What every announcement does, however it arrives: the decimal separator is read again,
  // then whatever else follows the desktop, such as the window's colours, is told.
  void Refresh();

 signals:
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Has every announced change of the desktop's settings reach the program while form lives:
// the separator is read again, and the window's colours follow the palette.
void FollowDesktopSettings(QCoreApplication& application, TForm1& form);

}  // namespace app
