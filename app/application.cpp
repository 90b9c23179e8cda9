#include "app/application.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeinfo>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "app/message_windows.h"
#include "window/accessibility.h"

namespace app {
namespace {

// Qt's message handler is process-wide. While the application object is being made, Qt's
// messages are held back: if no display can be opened they turn into one line, otherwise
// they go out unchanged once the object stands.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QtMessageHandler previousHandler = nullptr;
std::mutex heldMessagesMutex;  // the platform may log from its event thread
std::vector<HeldMessage> heldMessages;

QString EnvironmentValue(const char* variable) {
  return qEnvironmentVariableIsSet(variable) ? '"' + qEnvironmentVariable(variable) + '"'
                                             : QStringLiteral("unset");
}

[[noreturn]] void ReportNoDisplay() {
  const QString line = QStringLiteral(
                           "no display found (DISPLAY %1, WAYLAND_DISPLAY %2): "
                           "Vaihtovakka needs an X11 or Wayland display\n")
                           .arg(EnvironmentValue("DISPLAY"), EnvironmentValue("WAYLAND_DISPLAY"));
  std::fputs(line.toLocal8Bit().constData(), stderr);
  // The application object is half made: leave without running any destructor.
  std::_Exit(EXIT_FAILURE);
}

void ReleaseHeldMessages() {
  qInstallMessageHandler(previousHandler);
  const std::lock_guard lock(heldMessagesMutex);
  for (const HeldMessage& message : heldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    previousHandler(message.type, context, message.text);
  }
  heldMessages.clear();
}

// Qt 6.4 ends with this fatal message, and an abort, when no platform plugin can start:
// with no display, and also with DISPLAY naming a server that does not answer.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    if (text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
      ReportNoDisplay();
    }
    ReleaseHeldMessages();
    previousHandler(type, context, text);
    return;
  }
  const std::lock_guard lock(heldMessagesMutex);
  heldMessages.push_back({type, context.category, text});
}

QString FailureName(const std::exception& failure) {
  int status = 0;
  char* const demangled = abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status);
  const QString name = QString::fromLatin1(status == 0 ? demangled : typeid(failure).name());
  std::free(demangled);
  return name;
}

}  // namespace

std::unique_ptr<QApplication> CreateApplication(char* programName) {
  // QApplication keeps references to both for its whole life.
  static int argumentCount = 1;
  static char* arguments[] = {programName, nullptr};

  previousHandler = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(argumentCount, arguments);
  ReleaseHeldMessages();

  // The title goes into each caption explicitly: an application display name would be
  // appended to every window caption on X11.
  QApplication::setApplicationName(QString::fromLatin1(Title));
  QApplication::setApplicationVersion(QStringLiteral(VAIHTOVAKKA_VERSION));
  // The name under which the desktop entry, the icon and the metainfo are installed.
  QGuiApplication::setDesktopFileName(QStringLiteral(VAIHTOVAKKA_DESKTOP_ID));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vaihtovakka.png")));
  InstallQtTranslations(*application);
  InstallAccessibility();
  return application;
}

void InstallAccessibility() {
  QAccessible::installFactory(window::CreateAccessibleInterface);
  QAccessible::installFactory(CreateAccessibleNotice);
}

// Qt's catalogue "qt" of a language pulls in the catalogues of Qt's modules, "qtbase" among
// them, and is itself the whole translation for the languages (Swedish among them) that have
// no module catalogues.
void InstallQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  // With no catalogue for any of the languages Qt's English stays: no error.
  if (translator->load(QLocale::system(), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

void ShowStartupFailure(const std::exception& failure) {
  const QString text = QStringLiteral("%1: %2").arg(
      FailureName(failure), FailureText(QString::fromLocal8Bit(failure.what())));
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text,
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace app
