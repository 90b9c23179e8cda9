// The session's commands as Qt events on the converter window, as a user's keys and pointer
// give them.
#include "support/session.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QTest>

#include "support/widget_testing.h"

namespace session {

QWidget* Session::Target(int element) const {
  switch (element) {
    case Markka:
      return form_->Edit1;
    case Euro:
      return form_->Edit2;
    case Label1:
      return form_->Label1;
    case Label2:
      return form_->Label2;
    case Label3:
      return form_->Label3;
    default:
      return form_->findChild<QWidget*>(QStringLiteral("content"));
  }
}

// A point of the element: in a field near its left edge, middle or right edge; on the
// background between "mk" and the euro field. A double-click lands a little further in
// than a click, so that a click after it is never the field's triple-click.
QPoint Session::PointOf(const Command& command) const {
  QWidget* target = Target(command.element);
  QPoint at = target->rect().center();
  if (command.element == Background) {
    at = kBackgroundPoint;
  } else if (command.element <= Euro) {
    const int inward = command.kind == Kind::DoubleClick ? 13 : 0;
    at.setX(command.place == 0   ? 2 + inward
            : command.place == 1 ? target->width() / 2 + inward
                                 : target->width() - 3 - inward);
  }
  return target->mapTo(form_.get(), at);
}

void Session::Send(const Command& command) {
  QWindow* window = form_->windowHandle();
  switch (command.kind) {
    case Kind::Type:
      if (command.text.size() == 1 && command.text[0].unicode() < 127) {
        QTest::keyClick(window, command.text[0].toLatin1(),
                        command.keypad ? Qt::KeypadModifier : Qt::NoModifier);
      } else {
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(command.text[0].toUpper().unicode()),
                            command.text, Qt::NoModifier);
      }
      break;
    case Kind::Backspace:
      QTest::keyClick(window, Qt::Key_Backspace);
      break;
    case Kind::Delete:
      QTest::keyClick(window, Qt::Key_Delete);
      break;
    case Kind::Home:
      QTest::keyClick(window, Qt::Key_Home);
      break;
    case Kind::End:
      QTest::keyClick(window, Qt::Key_End);
      break;
    case Kind::Tab:
      QTest::keyClick(window, Qt::Key_Tab);
      break;
    case Kind::Backtab:
      QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
      break;
    case Kind::SelectAll:
      QTest::keySequence(window, QKeySequence::SelectAll);
      break;
    case Kind::Paste:
      // Another program put the text on the clipboard.
      QGuiApplication::clipboard()->setText(command.text);
      QTest::keySequence(window, QKeySequence::Paste);
      break;
    case Kind::Cut:
      QTest::keySequence(window, QKeySequence::Cut);
      break;
    case Kind::Undo:
      QTest::keySequence(window, QKeySequence::Undo);
      break;
    case Kind::Redo:
      QTest::keySequence(window, QKeySequence::Redo);
      break;
    case Kind::Click:
    case Kind::ClickElsewhere:
      QTest::mouseClick(window, Qt::LeftButton, {}, PointOf(command));
      break;
    case Kind::DoubleClick:
      QTest::mouseDClick(window, Qt::LeftButton, {}, PointOf(command));
      break;
    case Kind::Dismiss:
      if (notice_.isVisible()) {
        // Its OK button: the message window goes, its loop ends.
        notice_.hide();
        dismissed_ = true;
      }
      break;
  }
}

}  // namespace session
