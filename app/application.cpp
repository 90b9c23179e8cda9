#include "app/application.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>

#include "app/message_windows.h"
#include "app/platform.h"
#include "app/qt_translations.h"
#include "app/startup_messages.h"
#include "window/accessibility.h"

namespace app {
namespace {

// Has assistive technology read the converter window, its fields and the message window
// through the program's own interfaces. After the application object, which installs Qt's
// own, and before any window: Qt keeps the first interface it makes for a widget.
void InstallAccessibility() {
  QAccessible::installFactory(window::CreateAccessibleInterface);
  QAccessible::installFactory(CreateAccessibleNotice);
}

}  // namespace

std::unique_ptr<QApplication> CreateApplication(char* programName) {
  // QApplication keeps references to both for its whole life.
  static int argumentCount = 1;
  static char* arguments[] = {programName, nullptr};

  std::unique_ptr<QApplication> application;
  {
    const HeldStartupMessages held;
    application = std::make_unique<QApplication>(argumentCount, arguments);
  }

  // The title goes into each caption explicitly: an application display name would be
  // appended to every window caption on X11.
  QApplication::setApplicationName(QString::fromLatin1(Title));
  QApplication::setApplicationVersion(QStringLiteral(VAIHTOVAKKA_VERSION));
  // The name under which the desktop entry, the icon and the metainfo are installed.
  QGuiApplication::setDesktopFileName(QStringLiteral(VAIHTOVAKKA_DESKTOP_ID));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vaihtovakka.png")));
  UseStyleThatFitsLayout();
  InstallQtTranslations(*application);
  InstallAccessibility();
  return application;
}

}  // namespace app
