#pragma once

// The commands of a session on the converter window: one user action each, and how a
// failing sequence prints them.

#include <ostream>
#include <string>

#include <QString>

namespace session {

enum class Kind {
  Type,
  Backspace,
  Delete,
  Home,
  End,
  SelectAll,
  Paste,
  Cut,
  Undo,
  Redo,
  Tab,
  Backtab,
  Click,        // into a field
  DoubleClick,  // on a field
  ClickElsewhere,
  Dismiss,  // the message window, when one is open
};

// Where the pointer goes: the two fields, then the labels and the window's background.
enum Element { Markka, Euro, Label1, Label2, Label3, Background };

struct Command {
  Kind kind = Kind::Dismiss;
  QString text;          // the character typed or the text pasted
  bool keypad = false;   // typed with the numeric keypad's decimal key
  int element = Markka;  // clicked or double-clicked
  int place = 0;         // in a field: 0 left edge, 1 middle, 2 right edge
};

// The text in double quotes, backslash-escaped, with \uXXXX for what is not printable ASCII.
std::string Quoted(const QString& text);

// How RapidCheck prints a command in a failing sequence.
void showValue(const Command& command, std::ostream& os);

}  // namespace session
