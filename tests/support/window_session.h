#pragma once

// Sessions of user input on the converter window: the real TForm1, the real conversion, and
// every command a real Qt event on its widgets. After every command the window is compared
// with a model of what it must do. The model keeps its own account of both fields, the field
// entered last, the clipboard copies and the messages; only the arithmetic is the core's.

#include <rapidcheck.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "support/fakes.h"
#include "window/Unit1.h"
#include "window/desktop_services.h"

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

inline std::string Quoted(const QString& text) {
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

// How RapidCheck prints a command in a failing sequence.
inline void showValue(const Command& command, std::ostream& os) {
  static const char* const kinds[] = {"type",  "Backspace",    "Delete", "Home",
                                      "End",   "select all",   "paste",  "cut",
                                      "undo",  "redo",         "Tab",    "Shift+Tab",
                                      "click", "double-click", "click",  "dismiss the message"};
  static const char* const elements[] = {"Edit1",  "Edit2",  "Label1",
                                         "Label2", "Label3", "the background"};
  static const char* const places[] = {"left edge", "middle", "right edge"};
  os << kinds[int(command.kind)];
  switch (command.kind) {
    case Kind::Type:
      os << (command.keypad ? " keypad " : " ") << Quoted(command.text);
      break;
    case Kind::Paste:
      os << ' ' << Quoted(command.text);
      break;
    case Kind::Click:
    case Kind::DoubleClick:
      os << ' ' << elements[command.element] << " at " << places[command.place];
      break;
    case Kind::ClickElsewhere:
      os << ' ' << elements[command.element];
      break;
    default:
      break;
  }
}

// The commands, as RapidCheck generates them. Texts are made of pieces whose every code point
// is its own character for the field's editing (no combining marks, no carriage return
// before a line feed), so that Backspace and Delete remove exactly one piece.
inline rc::Gen<Command> GenCommand() {
  namespace gen = rc::gen;
  struct Typed {
    const char* text;
    bool keypad;
  };
  static const std::vector<Typed> typed = {{"0", false}, {"1", false}, {"2", false}, {"5", false},
                                           {"9", false}, {",", false}, {".", false}, {" ", false},
                                           {"+", false}, {"-", false}, {"e", false}, {"E", false},
                                           {"a", false}, {"ä", false}, {".", true},  {",", true}};
  const auto type = gen::map(gen::elementOf(typed), [](const Typed& key) {
    return Command{Kind::Type, QString::fromUtf8(key.text), key.keypad, Markka, 0};
  });

  const auto join = [](const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return QString::fromStdString(text);
  };
  const std::vector<std::string> amountPieces = {"0", "1", "3", "5", "7", "9", " ",
                                                 ",", ".", "+", "-", "e", "E"};
  // No part of an amount: controls, DEL, a no-break space, the euro sign, full-width and
  // Arabic-Indic digits, Hebrew, an emoji (two UTF-16 units), direction marks, a byte-order
  // mark, Latin-1 letters and signs.
  const std::vector<std::string> hostilePieces = {
      "1", "\t", "\n",     "\x01",   "\x7f",   "\u00a0", "€", "５", "٥",
      "א", "😀",  "\u200f", "\u202e", "\ufeff", "µ",      "·", "ÿ",  "é"};
  const auto pasted = gen::oneOf(
      gen::map(
          gen::resize(12, gen::container<std::vector<std::string>>(gen::elementOf(amountPieces))),
          join),
      gen::map(
          gen::resize(12, gen::container<std::vector<std::string>>(gen::elementOf(hostilePieces))),
          join),
      // Long amounts, up to 2,000 digits.
      gen::map(gen::pair(gen::inRange(16, 2000), gen::elementOf(std::vector<char>{'1', '9'})),
               [](const std::pair<int, char>& digits) {
                 return QString(digits.first, QLatin1Char(digits.second));
               }),
      // The edges of the range, and texts that read as numbers elsewhere.
      gen::map(gen::elementOf(std::vector<const char*>{"1e4931", "3E4931", "-1,5e-4951", "1.5e4932",
                                                       "nan", "inf", "0x10", "--5", "5-", "1e", ",",
                                                       ".", " 1 000 ", ""}),
               [](const char* text) { return QString::fromUtf8(text); }));
  const auto paste = gen::map(pasted, [](const QString& text) {
    return Command{Kind::Paste, text, false, Markka, 0};
  });

  const auto just = [](Kind kind) { return gen::just(Command{kind, {}, false, Markka, 0}); };
  const auto inField = [](Kind kind) {
    return gen::map(gen::pair(gen::inRange(0, 2), gen::inRange(0, 3)),
                    [kind](const std::pair<int, int>& at) {
                      return Command{kind, {}, false, at.first, at.second};
                    });
  };
  const auto elsewhere = gen::map(gen::inRange(int(Label1), int(Background) + 1), [](int element) {
    return Command{Kind::ClickElsewhere, {}, false, element, 0};
  });

  return gen::weightedOneOf<Command>({
      {16, type},
      {3, paste},
      {3, just(Kind::Backspace)},
      {1, just(Kind::Delete)},
      {1, just(Kind::Home)},
      {1, just(Kind::End)},
      {2, just(Kind::SelectAll)},
      {1, just(Kind::Cut)},
      {2, just(Kind::Undo)},
      {1, just(Kind::Redo)},
      {2, just(Kind::Tab)},
      {1, just(Kind::Backtab)},
      {2, inField(Kind::Click)},
      {1, inField(Kind::DoubleClick)},
      {1, elsewhere},
      {5, just(Kind::Dismiss)},
  });
}

// A source of count commands, drawn one at a time and the same for the same seed, so that a
// long session holds one command at a time.
inline std::function<std::optional<Command>()> RandomCommands(std::uint64_t seed, long count) {
  return [random = rc::Random(seed), generate = GenCommand(),
          left = count]() mutable -> std::optional<Command> {
    if (left == 0) return std::nullopt;
    --left;
    return generate(random.split(), 50).value();
  };
}

// One field as the model sees it: its text, the caret and the selection.
struct Field {
  QString text;
  int caret = 0;
  int selectionStart = -1;  // -1: nothing selected
  int selectionLength = 0;

  bool HasSelection() const { return selectionLength > 0; }
  void Deselect() {
    selectionStart = -1;
    selectionLength = 0;
  }
  void SelectAll() {
    caret = int(text.size());
    if (!text.isEmpty()) {
      selectionStart = 0;
      selectionLength = caret;
    }
  }
  void RemoveSelection() {
    text.remove(selectionStart, selectionLength);
    caret = selectionStart;
    Deselect();
  }
  // Typing or pasting: the selection goes, the text comes in at the caret. Returns whether
  // the field raises a change, which it does even when the text ends up the same.
  bool Insert(const QString& inserted) {
    if (inserted.isEmpty() && !HasSelection()) return false;
    if (HasSelection()) RemoveSelection();
    text.insert(caret, inserted);
    caret += int(inserted.size());
    return true;
  }
  bool Backspace() {
    if (HasSelection()) {
      RemoveSelection();
      return true;
    }
    if (caret == 0) return false;
    const int units =
        caret > 1 && text[caret - 1].isLowSurrogate() && text[caret - 2].isHighSurrogate() ? 2 : 1;
    caret -= units;
    text.remove(caret, units);
    return true;
  }
  bool Delete() {
    if (HasSelection()) {
      RemoveSelection();
      return true;
    }
    if (caret == text.size()) return false;
    text.remove(caret, text[caret].isHighSurrogate() ? 2 : 1);
    return true;
  }
  void MoveTo(int position) {
    Deselect();
    caret = position;
  }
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

  QString Message(int field) const {
    if (field == Markka)
      return QStringLiteral("vain numeroita tai desimaalipiste/pilkku markkakenttään!");
    return QStringLiteral("vain numeroita tai desimaali") +
           (separator == ',' ? QStringLiteral("pilkku") : QStringLiteral("piste")) +
           QStringLiteral(" eurokenttään!");
  }

  void Notice(const QString& text) {
    noticeOpen = true;
    ++notices;
    lastNotice = text;
  }

  // The field's text as the core reads it, or nothing when a character has no single byte.
  static std::optional<std::string> Bytes(const QString& text) {
    std::string bytes;
    for (const QChar unit : text) {
      if (unit.unicode() > 0xFF) return std::nullopt;
      bytes += char(unit.unicode());
    }
    return bytes;
  }

  // The field's text changed. Empty empties the other field; the field entered last converts
  // into the other field, or shows its message and leaves the other field as it was.
  void Changed(int field) {
    const int other = 1 - field;
    if (fields[field].text.isEmpty()) {
      Write(other, QString());
      return;
    }
    if (field != active) return;
    std::string result;
    try {
      const std::optional<std::string> bytes = Bytes(fields[field].text);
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

  // The window writes a field: only a different text, and that text's change follows at once.
  void Write(int field, const QString& text) {
    Field& written = fields[field];
    if (written.text == text) return;
    written.text = text;
    written.MoveTo(int(text.size()));
    Changed(field);
  }

  void Enter(int field, bool selectAll) {
    if (field == active) return;
    fields[active].Deselect();
    active = field;
    if (selectAll) fields[field].SelectAll();
  }
};

// Commands whose effect on a field is the platform's own editing or placement (undo and
// redo, where a click puts the caret, which word a double-click selects): the model takes
// the field's new text, caret and selection from the widget and predicts the window's
// reaction from there.
inline bool ReadsTheWidget(Kind kind) {
  return kind == Kind::Undo || kind == Kind::Redo || kind == Kind::Click ||
         kind == Kind::DoubleClick;
}

// A converter window driven by a source of commands, each checked against the model. It is
// the window's desktop too: the message window it shows holds all input to the converter
// window, and the commands that follow run in its nested loop until one dismisses it.
class Session : public window::Messages, public window::Clipboard {
 public:
  // Gives the next command, or nothing at the end of the session.
  using Source = std::function<std::optional<Command>()>;

  Session(char separator, Source source) : model_(separator), source_(std::move(source)) {
    conversion::SetDecimalSeparator(separator);
    notice_.setWindowTitle(QStringLiteral("Vaihtovakka"));
    notice_.setWindowModality(Qt::ApplicationModal);
    notice_.resize(200, 80);
    form_ = std::make_unique<TForm1>(*this, *this);
    for (QLineEdit* field : {form_->Edit1, form_->Edit2})
      QObject::connect(field, &QLineEdit::textEdited, [this] { Settle(true); });
    form_->show();
    if (!WaitUntilActive(form_.get())) Fail("the window never became active");
  }

  // Runs the commands to the end, or to the first difference from the model, which it
  // returns; empty when there was none.
  std::string Run() {
    if (failure_.empty()) Check("before the first");
    while (Step()) {
    }
    return failure_;
  }

  long CommandsRun() const { return commandsRun_; }

  void ShowNotice(const QString& text) override {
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

  void ShowFailure(const QString& message) override { failures_ << message; }

  void CopyText(const QString& text) override {
    ++copies_;
    lastCopy_ = text;
  }

 private:
  // The activation arrives with the next events; QTest::qWaitFor would sleep 10 ms first.
  static bool WaitUntilActive(QWidget* window) {
    const QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != window) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents();
    }
    return true;
  }

  QLineEdit* FieldWidget(int field) const { return field == Markka ? form_->Edit1 : form_->Edit2; }

  QWidget* Target(int element) const {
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
  QPoint PointOf(const Command& command) const {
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

  // Runs the next command. False at the end of the commands, after a difference, and when the
  // command dismissed the open message window, whose loop then ends.
  bool Step() {
    if (!failure_.empty()) return false;
    const std::optional<Command> next = source_();
    if (!next) return false;
    ++commandsRun_;
    const Command& command = *next;
    current_ = command;
    const bool blocked = model_.noticeOpen && command.kind != Kind::Dismiss;
    pending_ = !blocked && ReadsTheWidget(command.kind);
    if (!blocked && !pending_) Expect(command);
    Send(command);
    // A dismissed message is checked once its nested loop has ended, by the command that
    // opened it.
    if (dismissed_) return false;
    Settle(false);
    Check("after");
    return failure_.empty();
  }

  // The model's account of a command whose effect it predicts alone.
  void Expect(const Command& command) {
    Model& model = model_;
    Field& field = model.fields[model.active];
    bool changed = false;
    switch (command.kind) {
      case Kind::Type:
        changed = field.Insert(command.keypad ? QString(QChar::fromLatin1(model.separator))
                                              : command.text);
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
        model.Enter(1 - model.active, true);
        break;
      case Kind::ClickElsewhere:
        model.Notice(InformationText());
        break;
      case Kind::Dismiss:
        model.noticeOpen = false;
        break;
      default:
        break;
    }
    if (changed) model.Changed(model.active);
  }

  // A command that reads the widget, once the platform has done its part: at the field's
  // change (edited), or after the command when the field did not change.
  void Settle(bool edited) {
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

  void Send(const Command& command) {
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

  void Fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }

  void Compare(const std::string& what, const QString& seen, const QString& expected) {
    if (seen != expected) Fail(what + ": " + Quoted(seen) + ", expected " + Quoted(expected));
  }
  void Compare(const std::string& what, long seen, long expected) {
    if (seen != expected)
      Fail(what + ": " + std::to_string(seen) + ", expected " + std::to_string(expected));
  }

  void Check(const char* when) {
    if (!failure_.empty()) return;
    std::ostringstream context;
    context << "command " << commandsRun_ << ' ' << when;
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
      Compare(at + name + " selection start", widget->selectionStart(), field.selectionStart);
      Compare(at + name + " selection length", widget->selectedText().size(),
              field.selectionLength);
    }
    Compare(at + "MarkkaActive", MarkkaActive, model.active == Markka);
    Compare(at + "field with the focus (0 Edit1, 1 Edit2)",
            form_->focusWidget() == form_->Edit1   ? 0
            : form_->focusWidget() == form_->Edit2 ? 1
                                                   : -1,
            model.active);
    Compare(at + "message window open", notice_.isVisible(), model.noticeOpen);
    Compare(at + "window active", QApplication::activeWindow() == form_.get(), !model.noticeOpen);
    Compare(at + "messages shown", notices_, model.notices);
    Compare(at + "last message", lastNotice_, model.lastNotice);
    Compare(at + "clipboard copies", copies_, model.copies);
    Compare(at + "last copy", lastCopy_, model.lastCopy);
    if (!failures_.isEmpty()) Fail(at + "failure box " + Quoted(failures_.front()));
  }

  Model model_;
  Source source_;
  QWidget notice_;
  std::unique_ptr<TForm1> form_;
  Command current_;
  bool pending_ = false;    // the current command waits to read the widget
  bool dismissed_ = false;  // the open message window was dismissed
  long commandsRun_ = 0;
  std::string failure_;
  // What the window showed and copied.
  long notices_ = 0;
  QString lastNotice_;
  long copies_ = 0;
  QString lastCopy_;
  QStringList failures_;
};

}  // namespace session
