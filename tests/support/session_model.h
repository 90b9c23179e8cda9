#pragma once

// The model of the converter window in a session: what it must do for each command. It keeps
// its own account of both fields, the field entered last, the clipboard copies and the
// messages; only the arithmetic is the core's.

#include <optional>
#include <string>

#include <QString>

#include "support/session_command.h"

namespace session {

// One field as the model sees it: its text, the caret and the selection.
struct Field {
  QString text;
  int caret = 0;
  int selectionStart = -1;  // -1: nothing selected
  int selectionLength = 0;

  bool HasSelection() const { return selectionLength > 0; }
  void Deselect();
  void SelectAll();
  void RemoveSelection();
  // Typing or pasting: the selection goes, the text comes in at the caret. Returns whether
  // the field raises a change, which it does even when the text ends up the same.
  bool Insert(const QString& inserted);
  bool Backspace();
  bool Delete();
  void MoveTo(int position);
};

// What the window must show: both fields, the field entered last, the message window and
// what it said, and the copies on the clipboard. Counts and the last text, so that a long
// session keeps nothing that grows.
struct Model {
  explicit Model(char separator) : separator(separator) {}

  char separator;
  int active = Euro;  // the window starts in the euro field
  Field fields[2];
  bool noticeOpen = false;
  long notices = 0;
  QString lastNotice;
  long copies = 0;
  QString lastCopy;

  QString Message(int field) const;
  void Notice(const QString& text);

  // The field's text as the core reads it, or nothing when a character has no single byte.
  // The window's own ToAmountText is under test here, so the oracle reads the text itself.
  static std::optional<std::string> Bytes(const QString& text);

  // The field's text changed. Empty empties the other field; the field entered last converts
  // into the other field, or shows its message and leaves the other field as it was.
  void Changed(int field);

  // The window writes a field: only a different text, and that text's change follows at once.
  void Write(int field, const QString& text);

  void Enter(int field, bool selectAll);

  // The account of a command whose effect the model predicts alone.
  void Predict(const Command& command);
};

// Commands whose effect on a field is the platform's own editing or placement (undo and
// redo, where a click puts the caret, which word a double-click selects): the model takes
// the field's new text, caret and selection from the widget and predicts the window's
// reaction from there.
bool ReadsTheWidget(Kind kind);

}  // namespace session
