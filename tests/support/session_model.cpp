/*
 * Predicts the window's state by applying each command to the active field's own text, caret and
 * selection. An edit that raises a change goes from Predict to Changed, which converts the text
 * and passes the result to Write; Write sets the other field and calls Changed again for it. That
 * mutual call ends because a field that is not active doesn't convert back, and because writing an
 * equal text does nothing.
 */
#include "support/session_model.h"

#include "conversion/conversion.h"
#include "support/widget_testing.h"

namespace session {

void Field::Deselect() {
  selectionStart = -1;
  selectionLength = 0;
}

void Field::SelectAll() {
  caret = int(text.size());
  // An empty field has nothing to select, so selectionStart keeps its -1.
  if (!text.isEmpty()) {
    selectionStart = 0;
    selectionLength = caret;
  }
}

// Needs a selection: without one the caret would become -1. Deselect comes last because it
// overwrites the start used here.
void Field::RemoveSelection() {
  text.remove(selectionStart, selectionLength);
  caret = selectionStart;
  Deselect();
}

bool Field::Insert(const QString& inserted) {
  // Pasting nothing raises no change, unless a selection is there to be removed.
  if (inserted.isEmpty() && !HasSelection()) return false;
  if (HasSelection()) RemoveSelection();
  text.insert(caret, inserted);
  caret += int(inserted.size());
  return true;
}

bool Field::Backspace() {
  if (HasSelection()) {
    RemoveSelection();
    return true;
  }
  if (caret == 0) return false;
  // A character outside the basic plane is a surrogate pair and goes as a whole: with the caret at
  // 2 after one emoji, both units are removed and the caret ends at 0.
  const int units =
      caret > 1 && text[caret - 1].isLowSurrogate() && text[caret - 2].isHighSurrogate() ? 2 : 1;
  caret -= units;
  text.remove(caret, units);
  return true;
}

bool Field::Delete() {
  if (HasSelection()) {
    RemoveSelection();
    return true;
  }
  if (caret == text.size()) return false;
  text.remove(caret, text[caret].isHighSurrogate() ? 2 : 1);
  return true;
}

void Field::MoveTo(int position) {
  Deselect();
  caret = position;
}

QString Model::Message(int field) const {
  if (field == Markka)
    return QStringLiteral("vain numeroita tai desimaalipiste/pilkku markkakenttään!");
  return QStringLiteral("vain numeroita tai desimaali") +
         (separator == ',' ? QStringLiteral("pilkku") : QStringLiteral("piste")) +
         QStringLiteral(" eurokenttään!");
}

void Model::Notice(const QString& text) {
  noticeOpen = true;
  ++notices;
  lastNotice = text;
}

std::optional<std::string> Model::Bytes(const QString& text) {
  std::string bytes;
  for (const QChar unit : text) {
    if (unit.unicode() > 0xFF) return std::nullopt;
    bytes += char(unit.unicode());
  }
  return bytes;
}

void Model::Changed(int field) {
  const int other = 1 - field;
  // Tested before the active field, so emptying either field empties the other. The call coming
  // back finds its text already empty and stops in Write.
  if (fields[field].text.isEmpty()) {
    Write(other, QString());
    return;
  }
  // A converted result written into the other field ends here; converting it back would replace
  // what the user typed.
  if (field != active) return;
  std::string result;
  try {
    const std::optional<std::string> bytes = Bytes(fields[field].text);
    // Thrown into the catch below, so an unreadable character ends in the same message as a text
    // that doesn't parse.
    if (!bytes) throw conversion::Exception("not one byte a character");
    const conversion::Extended value = conversion::ParseAmount(conversion::StripSpaces(*bytes));
    result = conversion::FormatAmount(field == Markka ? conversion::MarkkaToEuro(value)
                                                      : conversion::EuroToMarkka(value));
  } catch (...) {
    Notice(Message(field));
    return;
  }
  Write(other, QString::fromLatin1(result.data(), qsizetype(result.size())));
}

void Model::Write(int field, const QString& text) {
  Field& written = fields[field];
  if (written.text == text) return;
  written.text = text;
  written.MoveTo(int(text.size()));
  Changed(field);
}

void Model::Enter(int field, bool selectAll) {
  // Entering the field that is already active keeps its selection and caret.
  if (field == active) return;
  fields[active].Deselect();
  active = field;
  if (selectAll) fields[field].SelectAll();
}

void Model::Predict(const Command& command) {
  Field& field = fields[active];
  bool changed = false;
  switch (command.kind) {
    case Kind::Type:
      // The keypad's decimal key gives the separator whatever its own text: "." typed there
      // inserts "," when the separator is a comma.
      changed = field.Insert(command.keypad ? QString(QChar::fromLatin1(separator)) : command.text);
      break;
    case Kind::Paste:
      changed = field.Insert(command.text);
      break;
    case Kind::Backspace:
      changed = field.Backspace();
      break;
    case Kind::Delete:
      changed = field.Delete();
      break;
    case Kind::Home:
      field.MoveTo(0);
      break;
    case Kind::End:
      field.MoveTo(int(field.text.size()));
      break;
    case Kind::SelectAll:
      field.SelectAll();
      break;
    case Kind::Cut:
      if (field.HasSelection()) {
        field.RemoveSelection();
        changed = true;
      }
      break;
    case Kind::Tab:
    case Kind::Backtab:
      Enter(1 - active, true);
      break;
    case Kind::ClickElsewhere:
      Notice(InformationText());
      break;
    case Kind::Dismiss:
      noticeOpen = false;
      break;
    // The kinds named by ReadsTheWidget arrive here and change nothing.
    default:
      break;
  }
  if (changed) Changed(active);
}

bool ReadsTheWidget(Kind kind) {
  return kind == Kind::Undo || kind == Kind::Redo || kind == Kind::Click ||
         kind == Kind::DoubleClick;
}

}  // namespace session
