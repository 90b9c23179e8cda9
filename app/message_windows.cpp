#include "app/message_windows.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace app {

const char Title[] = VAIHTOVAKKA_TITLE;

namespace {

// Remembers the active window while a modal window runs, and activates it again afterwards.
// Without a window manager Qt would give the activation to nobody; activating the window
// hands the focus back to its focused field as a re-activation, not as an enter.
class ActivationReturn {
 public:
  ActivationReturn() : remembered_(QApplication::activeWindow()) {}
  ~ActivationReturn() {
    if (remembered_) {
      remembered_->activateWindow();
    }
  }
  ActivationReturn(const ActivationReturn&) = delete;
  ActivationReturn& operator=(const ActivationReturn&) = delete;

  QWidget* Window() const { return remembered_; }

 private:
  QPointer<QWidget> remembered_;  // null when no window of the program was active
};

QScreen* ScreenOf(const QWidget* window) {
  return window ? window->screen() : QGuiApplication::primaryScreen();
}

// The message window: the text over one "OK" button, in a fixed frame with a close box only.
// Escape and the close box reject it, OK and Enter accept it; the caller sees no difference.
class NoticeWindow : public QDialog {
  Q_OBJECT

 public:
  NoticeWindow(const QString& text, QWidget* owner)
      : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
        screen_(ScreenOf(owner)) {
    setWindowTitle(QString::fromLatin1(Title));

    // Qt shows "\r" as a line break under some styles and as a space under others.
    const QString lines = QString(text).replace(u'\r', u'\n');
    auto* message = new QLabel(lines, this);
    message->setTextFormat(Qt::PlainText);
    message->setFont(QApplication::font("QMessageBox"));
    message->setWordWrap(true);
    // As wide as the longest line, but words wrap at half the screen's width.
    const QRect widthLimit(0, 0, screen_->geometry().width() / 2, 0);
    message->setFixedWidth(
        message->fontMetrics().boundingRect(widthLimit, Qt::TextWordWrap, lines).width());

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(message);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
  }

 protected:
  // Centred on the screen, not over the owner as Qt would; the size is final only here.
  void showEvent(QShowEvent* event) override {
    move(screen_->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
  }

 private:
  QScreen* screen_;  // the screen of the window that was active, else the primary one
};

// Qt tells a screen reader of no window that it is modal; the notice holds all input until
// it is dismissed.
class AccessibleNotice final : public QAccessibleWidget {
 public:
  explicit AccessibleNotice(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Dialog) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = widget()->isModal();
    return state;
  }
};

// The error box, modal: the caption, the text, the error icon and one OK button.
void ShowErrorBox(const QString& caption, const QString& text) {
  const ActivationReturn activation;
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, activation.Window());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

QString FailureName(const std::exception& failure) {
  int status = 0;
  char* const demangled = abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status);
  const QString name = QString::fromLatin1(status == 0 ? demangled : typeid(failure).name());
  std::free(demangled);
  return name;
}

}  // namespace

QAccessibleInterface* CreateAccessibleNotice(const QString& /*className*/, QObject* object) {
  if (auto* notice = qobject_cast<NoticeWindow*>(object)) return new AccessibleNotice(notice);
  return nullptr;
}

QString FailureText(const QString& message) {
  if (!message.isEmpty() && message.back() > u'.') {
    return message + u'.';
  }
  return message;
}

void DesktopMessages::ShowNotice(const QString& text) {
  const ActivationReturn activation;
  NoticeWindow notice(text, activation.Window());
  notice.exec();
}

void DesktopMessages::ShowFailure(const QString& message) {
  ShowErrorBox(QString::fromLatin1(Title), FailureText(message));
}

void ShowStartupFailure(const std::exception& failure) {
  ShowErrorBox(QStringLiteral("Application Error"),
               QStringLiteral("%1: %2").arg(FailureName(failure),
                                            FailureText(window::ExceptionText(failure))));
}

}  // namespace app

#include "message_windows.moc"
