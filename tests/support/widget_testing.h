#pragma once

// What the widget tests share: fake desktop services, the converter window shown with them,
// and mouse and keyboard input as the window system delivers it.

#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include "conversion/conversion.h"
#include "window/Unit1.h"
#include "window/desktop_services.h"

// How long a test waits for the window system (a window becoming active, a modal window, scroll
// bars) before it counts as failed: ample on a loaded machine, yet a hang still ends.
inline constexpr int kWaitBoundMilliseconds = 20000;

// Records what the window shows. While a notice is "open", duringNotice runs, standing in
// for the message window's nested event loop.
class FakeMessages : public window::Messages {
 public:
  void ShowNotice(const QString& text) override {
    notices << text;
    if (duringNotice) duringNotice();
  }
  void ShowFailure(const QString& message) override { failures << message; }

  QStringList notices;
  QStringList failures;
  std::function<void()> duringNotice;
};

class FakeClipboard : public window::Clipboard {
 public:
  void CopyText(const QString& text) override {
    if (fail) throw conversion::Exception("Cannot open clipboard");
    copies << text;
  }

  QStringList copies;
  bool fail = false;
};

// A point of the window's background, between "mk" and the euro field. The content starts
// at the window's corner, so the point is the same in the window's and the content's terms.
inline constexpr QPoint kBackgroundPoint(140, 18);

// The hint under the two fields.
inline QString HintText() {
  return QStringLiteral("2 klik summaan  = leikepöydälle.   Muunnos täytetettävästä toiseen");
}

// The information message that a click on the background or a label shows, with the facts
// that the build gives the window.
inline QString InformationText() {
  return QStringLiteral(VAIHTOVAKKA_TITLE " " VAIHTOVAKKA_SHORT_VERSION
                                          " © " VAIHTOVAKKA_COPYRIGHT_YEAR
                                          " " VAIHTOVAKKA_COPYRIGHT_HOLDER
                                          "\r"
                                          "Markan ja euron kiinteä muuntokurssi vuodesta 1999.\r"
                                          "Muunnoskerroin: " VAIHTOVAKKA_RATE_TEXT);
}

// The converter window with fake desktop services, shown and active.
struct ShownWindow {
  explicit ShownWindow(char separator) {
    conversion::SetDecimalSeparator(separator);
    form = std::make_unique<TForm1>(messages, clipboard);
    form->show();
  }
  bool Active() { return QTest::qWaitForWindowActive(form.get(), kWaitBoundMilliseconds); }

  // Enters a field as a user does: the euro field has the focus from the start, Tab reaches
  // the markka field. Returns the field entered and the other one.
  std::pair<QLineEdit*, QLineEdit*> Enter(bool markka) {
    if (!markka) return {form->Edit2, form->Edit1};
    QTest::keyClick(form->Edit2, Qt::Key_Tab);
    return {form->Edit1, form->Edit2};
  }

  // Shrinks the window below its content, so that both scroll bars show.
  bool ShowScrollBars() {
    form->resize(90, 20);
    const auto* scroll = form->findChild<QScrollArea*>();
    return QTest::qWaitFor(
        [scroll] {
          return scroll->horizontalScrollBar()->isVisible() &&
                 scroll->verticalScrollBar()->isVisible();
        },
        kWaitBoundMilliseconds);
  }

  FakeMessages messages;
  FakeClipboard clipboard;
  std::unique_ptr<TForm1> form;
};

// Test data: the same test once on the whole window and once with its scroll bars showing.
inline void AddScrollBarRows() {
  QTest::addColumn<bool>("scrollBars");
  QTest::newRow("whole window") << false;
  QTest::newRow("with scroll bars") << true;
}

// Mouse input as the window system delivers it, at a point of a control. A window learns
// that the pointer is over it from an enter event, which a window system sends when the
// pointer moves in or the window comes up under it. Qt Test sends none, and a move to
// where the pointer already rests is no move: a window shown where the last one was
// clicked would not know which control the pointer is over, and Qt 6.11 then gives a
// right-click's context menu to none.
enum class Mouse { Click, Press, Release, DoubleClick };
inline void MouseAt(Mouse action, QWidget* control, QPoint at,
                    Qt::MouseButton button = Qt::LeftButton) {
  QWidget* top = control->window();
  QWindow* window = top->windowHandle();
  const QPoint position = control->mapTo(top, at);
  if (!top->underMouse()) {
    QEnterEvent enter(position, position, window->mapToGlobal(QPointF(position)));
    QCoreApplication::sendEvent(window, &enter);
  }
  switch (action) {
    case Mouse::Click:
      QTest::mouseClick(window, button, {}, position);
      break;
    case Mouse::Press:
      QTest::mousePress(window, button, {}, position);
      break;
    case Mouse::Release:
      QTest::mouseRelease(window, button, {}, position);
      break;
    case Mouse::DoubleClick:
      QTest::mouseDClick(window, button, {}, position);
      break;
  }
}

// One keystroke: "\b" is Backspace; plain ASCII is a key; anything else arrives the way
// an input method commits it.
inline void Keystroke(QWidget* field, const QString& keystroke) {
  if (keystroke == QLatin1String("\b")) {
    QTest::keyClick(field, Qt::Key_Backspace);
  } else if (keystroke.size() == 1 && keystroke[0].unicode() > 32 && keystroke[0].unicode() < 127) {
    QTest::keyClick(field, keystroke[0].toLatin1());
  } else {
    QInputMethodEvent commit;
    commit.setCommitString(keystroke);
    QApplication::sendEvent(field, &commit);
  }
}
