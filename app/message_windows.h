#pragma once

#include <exception>

#include <QString>

#include "window/desktop_services.h"

class QAccessibleInterface;
class QObject;

namespace app {

// The program's title: the application's name, and the caption of every message window and
// of the failure box. The converter window has its own.
extern const char Title[];

// The failure box's text: the message with a full stop added when the message is not empty and
// its last character's code is greater than that of '.' ("Oops!" and "(see above)" stay).
QString FailureText(const QString& message);

// For QAccessible::installFactory: the message window's interface, which tells a screen reader
// that the window is a modal dialog. Null for any other object.
QAccessibleInterface* CreateAccessibleNotice(const QString& className, QObject* object);

// The message window and the failure box, both modal. Each gives the activation back to the
// window that had it, so the focus returns to the field that had it, with no enter event.
class DesktopMessages final : public window::Messages {
 public:
  void ShowNotice(const QString& text) override;
  void ShowFailure(const QString& message) override;
};

// Reports a failure that stopped the start-up, in a box captioned "Application Error" that
// names the failure's type and gives its message.
void ShowStartupFailure(const std::exception& failure);

}  // namespace app
