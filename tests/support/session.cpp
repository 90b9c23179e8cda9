#include "support/session.h"

#include <QApplication>
#include <QDeadlineTimer>

#include "conversion/conversion.h"

namespace session {
namespace {

// The activation arrives with the next events; QTest::qWaitFor would sleep 10 ms first.
bool WaitUntilActive(QWidget* window) {
  const QDeadlineTimer deadline(5000);
  while (QApplication::activeWindow() != window) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

}  // namespace

Session::Session(char separator, Source source) : model_(separator), source_(std::move(source)) {
  conversion::SetDecimalSeparator(separator);
  notice_.setWindowTitle(QStringLiteral(VAIHTOVAKKA_TITLE));
  notice_.setWindowModality(Qt::ApplicationModal);
  notice_.resize(200, 80);
  form_ = std::make_unique<TForm1>(*this, *this);
  for (QLineEdit* field : {form_->Edit1, form_->Edit2})
    QObject::connect(field, &QLineEdit::textEdited, [this] { Settle(true); });
  form_->show();
  if (!WaitUntilActive(form_.get())) Fail("the window never became active");
}

std::string Session::Run() {
  if (failure_.empty()) Check("before the first");
  while (Step()) {
  }
  return failure_;
}

void Session::ShowNotice(const QString& text) {
  ++notices_;
  lastNotice_ = text;
  Settle(true);
  notice_.show();
  if (!WaitUntilActive(&notice_)) Fail("the message window never became active");
  Check("with the message window open");
  dismissed_ = false;
  while (!dismissed_) {
    if (!Step()) {
      model_.noticeOpen = false;  // the session ends; the user closes the message
      break;
    }
  }
  dismissed_ = false;
  notice_.hide();
  form_->activateWindow();
  if (!WaitUntilActive(form_.get())) Fail("the window was not active again");
}

// Runs the next command. False at the end of the commands, after a difference, and when the
// command dismissed the open message window, whose loop then ends.
bool Session::Step() {
  if (!failure_.empty()) return false;
  const std::optional<Command> next = source_();
  if (!next) return false;
  ++commandsRun_;
  const Command& command = *next;
  current_ = command;
  const bool blocked = model_.noticeOpen && command.kind != Kind::Dismiss;
  pending_ = !blocked && ReadsTheWidget(command.kind);
  if (!blocked && !pending_) model_.Predict(command);
  Send(command);
  // A dismissed message is checked once its nested loop has ended, by the command that
  // opened it.
  if (dismissed_) return false;
  Settle(false);
  Check("after");
  return failure_.empty();
}

// A command that reads the widget, once the platform has done its part: at the field's
// change (edited), or after the command when the field did not change.
void Session::Settle(bool edited) {
  if (!pending_) return;
  pending_ = false;
  Model& model = model_;
  const Command& command = current_;
  if (command.kind == Kind::Click || command.kind == Kind::DoubleClick)
    model.Enter(command.element, false);
  QLineEdit* widget = FieldWidget(model.active);
  Field& field = model.fields[model.active];
  // What undo and redo leave is Qt's own account; a click or double-click changes no text.
  if (command.kind == Kind::Undo || command.kind == Kind::Redo) field.text = widget->text();
  field.caret = widget->cursorPosition();
  field.Deselect();
  if (command.kind != Kind::Click && widget->hasSelectedText()) {
    field.selectionStart = widget->selectionStart();
    field.selectionLength = int(widget->selectedText().size());
  }
  if (command.kind == Kind::DoubleClick) {
    ++model.copies;
    model.lastCopy = field.text;
  }
  if (edited) model.Changed(model.active);
}

}  // namespace session
