#include "app/startup_messages.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace app {
namespace {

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
  const QString line =
      QStringLiteral("no display found (DISPLAY %1, WAYLAND_DISPLAY %2): " VAIHTOVAKKA_TITLE
                     " needs an X11 or Wayland display\n")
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

// Qt tells of a platform plugin that cannot start (no display, or DISPLAY naming a server
// that does not answer) only in this fatal message, from inside the application object's
// constructor, and aborts right after: there is no status or exception to test instead.
// Its wording checked on Qt 6.4.2, 6.8.2 and 6.11.2.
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

}  // namespace

HeldStartupMessages::HeldStartupMessages() {
  previousHandler = qInstallMessageHandler(HoldMessage);
}

HeldStartupMessages::~HeldStartupMessages() { ReleaseHeldMessages(); }

}  // namespace app
