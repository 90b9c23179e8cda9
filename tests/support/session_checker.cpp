// The converter window compared with the model after each command.
#include "support/session.h"

#include <sstream>

#include <QApplication>

namespace session {

// Keeps the first difference only, so Compare can go on after a mismatch and later ones don't
// overwrite it.
void Session::Fail(const std::string& what) {
  if (failure_.empty()) failure_ = what;
}

void Session::Compare(const std::string& what, const QString& seen, const QString& expected) {
  if (seen != expected) Fail(what + ": " + Quoted(seen) + ", expected " + Quoted(expected));
}
void Session::Compare(const std::string& what, long seen, long expected) {
  if (seen != expected)
    Fail(what + ": " + std::to_string(seen) + ", expected " + std::to_string(expected));
}

void Session::Check(const char* when) {
  // Once the window and the model have parted, later differences may only follow from the first,
  // so checking stops.
  if (!failure_.empty()) return;
  std::ostringstream context;
  context << "command " << commandsRun_ << ' ' << when;
  // Before any command has been counted there is none to name, so the report gives just the number
  // 0 and when.
  if (commandsRun_ > 0) {
    context << " (";
    showValue(current_, context);
    context << ")";
  }
  const std::string at = context.str() + ", ";
  const Model& model = model_;
  for (int i : {Markka, Euro}) {
    const QLineEdit* widget = FieldWidget(i);
    const Field& field = model.fields[i];
    const std::string name = i == Markka ? "Edit1" : "Edit2";
    Compare(at + name + " text", widget->text(), field.text);
    Compare(at + name + " caret", widget->cursorPosition(), field.caret);
    // QLineEdit gives -1 when nothing is selected, the same value Field::Deselect sets.
    Compare(at + name + " selection start", widget->selectionStart(), field.selectionStart);
    Compare(at + name + " selection length", widget->selectedText().size(), field.selectionLength);
  }
  Compare(at + "MarkkaActive", MarkkaActive, model.active == Markka);
  // The active field is 0 or 1, so the -1 for focus anywhere else always counts as a difference.
  Compare(at + "field with the focus (0 Edit1, 1 Edit2)",
          form_->focusWidget() == form_->Edit1   ? 0
          : form_->focusWidget() == form_->Edit2 ? 1
                                                 : -1,
          model.active);
  Compare(at + "message window open", notice_.isVisible(), model.noticeOpen);
  // An open message window must take activation from the converter window, so exactly one of these
  // two checks expects true.
  Compare(at + "window active", QApplication::activeWindow() == form_.get(), !model.noticeOpen);
  Compare(at + "messages shown", notices_, model.notices);
  Compare(at + "last message", lastNotice_, model.lastNotice);
  Compare(at + "clipboard copies", copies_, model.copies);
  Compare(at + "last copy", lastCopy_, model.lastCopy);
  // The model has no failure box, so a single one is a difference; the first is quoted.
  if (!failures_.isEmpty()) Fail(at + "failure box " + Quoted(failures_.front()));
}

}  // namespace session
