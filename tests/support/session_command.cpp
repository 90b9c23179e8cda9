/*
 * Turns commands and texts into one-line descriptions for failure reports. Both functions work
 * from the values alone, and showValue passes typed and pasted text through Quoted so that
 * invisible characters can be read.
 */
#include "support/session_command.h"

namespace session {

std::string Quoted(const QString& text) {
  std::string quoted = "\"";
  for (const QChar unit : text) {
    const ushort code = unit.unicode();
    if (code == '"' || code == '\\') {
      quoted += '\\';
      quoted += char(code);
    } else if (code >= 32 && code < 127) {
      quoted += char(code);
    } else {
      quoted += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0')).toStdString();
    }
  }
  return quoted + '"';
}

void showValue(const Command& command, std::ostream& os) {
  // Indexed by the value of Kind, so the names must stay in the enum's order; kElementNames
  // depends on Element in the same way.
  static const char* const kKindNames[] = {
      "type",  "Backspace",    "Delete", "Home",
      "End",   "select all",   "paste",  "cut",
      "undo",  "redo",         "Tab",    "Shift+Tab",
      "click", "double-click", "click",  "dismiss the message"};
  static const char* const kElementNames[] = {"Edit1",  "Edit2",  "Label1",
                                              "Label2", "Label3", "the background"};
  static const char* const kPlaceNames[] = {"left edge", "middle", "right edge"};
  os << kKindNames[int(command.kind)];
  switch (command.kind) {
    case Kind::Type:
      os << (command.keypad ? " keypad " : " ") << Quoted(command.text);
      break;
    case Kind::Paste:
      os << ' ' << Quoted(command.text);
      break;
    case Kind::Click:
    case Kind::DoubleClick:
      os << ' ' << kElementNames[command.element] << " at " << kPlaceNames[command.place];
      break;
    case Kind::ClickElsewhere:
      os << ' ' << kElementNames[command.element];
      break;
    default:
      break;
  }
}

}  // namespace session
