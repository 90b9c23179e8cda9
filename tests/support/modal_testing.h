#pragma once

#include <functional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFocusEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "support/widget_testing.h"

// Acts on the next modal window from inside the event loop that the window runs, so a test
// can look at it and dismiss it. No test can hang on it: when the action has not closed the
// window within kWaitBoundMilliseconds, the driver closes it and records that it had to.
class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(QWidget*)> action) : action_(std::move(action)) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
  }

  bool Acted() const { return acted_; }
  bool HadToForceClose() const { return forcedClose_; }

 private:
  void Poll() {
    QWidget* const modal = QApplication::activeModalWidget();
    if (!acted_) {
      if (modal && modal->isVisible()) {
        acted_ = true;
        deadline_ = QDeadlineTimer(kWaitBoundMilliseconds);
        action_(modal);
      } else if (deadline_.hasExpired()) {
        poll_.stop();  // nothing opened: the test's own checks fail
      }
      return;
    }
    if (!modal) {
      poll_.stop();
    } else if (deadline_.hasExpired()) {
      forcedClose_ = true;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(QDialog::Rejected);
      } else {
        modal->hide();
      }
    }
  }

  std::function<void(QWidget*)> action_;
  QTimer poll_;
  QDeadlineTimer deadline_{kWaitBoundMilliseconds};
  bool acted_ = false;
  bool forcedClose_ = false;
};

// What a message box showed, read by ConfirmMessageBox.
struct SeenMessageBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// A driver that reads the next modal window, which must be a message box, into seen and
// presses its OK button.
inline ModalDriver ConfirmMessageBox(SeenMessageBox& seen) {
  return ModalDriver([&seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    seen = {box->windowTitle(), box->text(), box->icon()};
    box->button(QMessageBox::Ok)->click();
  });
}

// The one push button of a window, or null when it has none or several.
inline QPushButton* OnlyButton(QWidget* window) {
  const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
  return buttons.size() == 1 ? buttons.front() : nullptr;
}

// Counts the times a watched field is entered: focus that arrives for any reason other than
// its window being activated again.
class EntryCounter : public QObject {
 public:
  int entries = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
      ++entries;
    }
    return false;
  }
};
