/*
 * Starts the program: application object, services, form, then the event loop. A standard
 * exception while the form is made, connected or shown ends in an error box and a failure status.
 */
#include <cstdlib>
#include <exception>
#include <memory>

#include <QApplication>

#include "app/application.h"
#include "app/launch_request.h"
#include "app/message_windows.h"
#include "app/platform.h"
#include "app/regional_settings.h"
#include "app/settings_changes.h"
#include "app/system_clipboard.h"
#include "window/Unit1.h"

int main(int, char* argv[]) {
  app::RefreshDecimalSeparator();
  const std::unique_ptr<QApplication> application = app::CreateApplication(argv[0]);

  // Destruction runs in reverse: the form goes first, then these two services, and the application
  // last, since Qt widgets must not outlive it.
  app::DesktopMessages messages;
  app::SystemClipboard clipboard;
  std::unique_ptr<TForm1> Form1;
  try {
    Form1 = std::make_unique<TForm1>(messages, clipboard);
    app::FollowDesktopSettings(*application, *Form1);
    app::ShowAsRequested(*Form1, app::ReadLaunchRequest());
  } catch (const std::exception& failure) {
    app::ShowStartupFailure(failure);
    return EXIT_FAILURE;
  }
  return QApplication::exec();
}
