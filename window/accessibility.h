#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace window {

// For QAccessible::installFactory: the interfaces that assistive technology reads of the
// converter window, as a window, and of the program's line edits, which answer every question
// about their text. Null for any other object. The window's two entry fields are the
// program's only line edits. Their place in the window cannot single them out: Qt makes a
// field's interface while the stored layout builds it, before the field stands in the window,
// and keeps that first one. Install it before the window is made.
QAccessibleInterface* CreateAccessibleInterface(const QString& className, QObject* object);

}  // namespace window
