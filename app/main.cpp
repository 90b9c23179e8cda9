#include <cstdlib>
#include <exception>
#include <memory>

#include <QApplication>

#include "app/application.h"
#include "app/message_windows.h"
#include "app/regional_settings.h"
#include "app/system_clipboard.h"
#include "window/Unit1.h"

int main(int, char* argv[]) {
  // The extended type is software that rounds and traps per operation: nothing global to set.
  app::RefreshDecimalSeparator();
  const std::unique_ptr<QApplication> application = app::CreateApplication(argv[0]);
  // Each announced change of the desktop's settings: the separator is read again, and the
  // window's colours follow the palette.
  auto* settings = new app::SettingsChangeWatcher(application.get());
  application->installEventFilter(settings);

  app::DesktopMessages messages;
  app::SystemClipboard clipboard;
  std::unique_ptr<TForm1> Form1;
  try {
    Form1 = std::make_unique<TForm1>(messages, clipboard);
    QObject::connect(settings, &app::SettingsChangeWatcher::Changed, Form1.get(),
                     &TForm1::FollowPalette);
    Form1->show();
  } catch (const std::exception& failure) {
    app::ShowStartupFailure(failure);
    return EXIT_FAILURE;
  }
  return QApplication::exec();
}
