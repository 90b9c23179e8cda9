// What the converter window does as the user enters, types, clicks and double-clicks:
// the two fields follow each other, messages, the information message, clipboard copy,
// and the guard that keeps every failure out of Qt.
#include <stdexcept>

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include "support/widget_testing.h"

namespace {

// Finnish for "only numbers or a decimal comma in the euro field"; the point version below differs
// just in the last part of the separator word, pilkku or piste.
const QString kEuroMessageComma =
    QStringLiteral("vain numeroita tai desimaalipilkku eurokenttään!");
const QString kEuroMessagePoint = QStringLiteral("vain numeroita tai desimaalipiste eurokenttään!");
// The markka message names both separators, so one text serves under every setting, while the euro
// message has two versions.
const QString kMarkkaMessage =
    QStringLiteral("vain numeroita tai desimaalipiste/pilkku markkakenttään!");
// In the expected texts of the other field: the field's message was shown, and the
// other field kept what it had.
const QString kMessage = QStringLiteral("!");

// 5, the key, 5, typed into the field entered.
struct KeypadCase {
  // A single Latin-1 byte, which is how the separator is set throughout these tests.
  char separator;
  bool intoMarkka;
  Qt::KeyboardModifiers keyboard;  // Qt::KeypadModifier for the numeric keypad's key
  char printed;                    // what the keyboard layout gives for the key
  QString typed;                   // the field's text afterwards
  QString other;                   // the other field's text, or kMessage
};

}  // namespace

// QTest::addColumn and QFETCH carry the struct inside a QVariant, which needs the type registered.
// The macro has to stand at global scope, after the struct is complete.
Q_DECLARE_METATYPE(KeypadCase)

class WindowHandlers : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
  // first to fill its table of rows. Each test builds its own ShownWindow, so fields and recorded
  // messages start afresh; MarkkaActive and SeparatorWord are globals and outlive the window.
  void showPutsTheFocusInTheEuroFieldOnce_data();
  void showPutsTheFocusInTheEuroFieldOnce();
  void typingConvertsIntoTheOtherField_data();
  void typingConvertsIntoTheOtherField();
  void theKeypadDecimalKeyTypesTheSeparator_data();
  void theKeypadDecimalKeyTypesTheSeparator();
  void aWriteIntoTheOtherFieldConvertsNothingBack();
  void theSeparatorWordStaysAfterASeparatorChange();
  void tabSelectsTheWholeAmountAndAClickDoesNot();
  void focusReturnsWithoutAnEnterAfterAMessage_data();
  void focusReturnsWithoutAnEnterAfterAMessage();
  void aHugePasteArrivesWholeAndGivesTheMessage();
  void clicksOnLabelsAndBackgroundShowTheInformation_data();
  void clicksOnLabelsAndBackgroundShowTheInformation();
  void aClickCountsOnlyWhereItWasPressed();
  void doubleClickCopiesTheWholeField_data();
  void doubleClickCopiesTheWholeField();
  void failuresGoToTheFailureBoxAndTheWindowGoesOn();
};

// The third row shows that piste is the word for any separator other than the comma, not just for
// the full stop.
void WindowHandlers::showPutsTheFocusInTheEuroFieldOnce_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<QString>("word");
  QTest::newRow("comma") << ',' << "pilkku";
  QTest::newRow("full stop") << '.' << "piste";
  QTest::newRow("other") << '\'' << "piste";
}

void WindowHandlers::showPutsTheFocusInTheEuroFieldOnce() {
  QFETCH(char, separator);
  QFETCH(QString, word);
  // Both globals start with values the show must replace; otherwise a handler that did nothing
  // could pass on leftovers from an earlier row.
  MarkkaActive = true;
  SeparatorWord.clear();
  ShownWindow window(separator);
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  QCOMPARE(QApplication::focusWidget(), form.Edit2);
  QCOMPARE(MarkkaActive, false);
  QCOMPARE(SeparatorWord, word);

  // Shown again after hiding: no second show handler.
  SeparatorWord = QStringLiteral("unchanged");
  // If the show handler ran a second time it would write pilkku or piste over the marker text.
  form.hide();
  form.show();
  QVERIFY(window.Active());
  QCOMPARE(SeparatorWord, QStringLiteral("unchanged"));
}

// Each row holds one expected entry in "other" for each keystroke, and a single message text that
// applies wherever the entry is kMessage. The expected amounts follow from 5.94573 markka to the
// euro, rounded to two decimals.
void WindowHandlers::typingConvertsIntoTheOtherField_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<bool>("intoMarkka");
  QTest::addColumn<QStringList>("keystrokes");
  // After each keystroke: the other field's text, or kMessage.
  QTest::addColumn<QStringList>("other");
  QTest::addColumn<QString>("message");

  // Rows without a kMessage entry never compare the message column, so a null string will do for
  // them.
  const QString none;
  QTest::newRow("5 at start") << ',' << false << QStringList{"5"} << QStringList{"29,73"} << none;
  QTest::newRow("5 with a point") << '.' << false << QStringList{"5"} << QStringList{"29.73"}
                                  << none;
  // The other field follows after every key: 1, 10 and 100 markka divided by 5.94573 give 0.168,
  // 1.682 and 16.819.
  QTest::newRow("100 into markka")
      << ',' << true << QStringList{"1", "0", "0"} << QStringList{"0,17", "1,68", "16,82"} << none;
  // A lone minus sign is no number yet, so it brings the message; the 5 completes -5 and the
  // conversion goes through.
  QTest::newRow("-5") << ',' << false << QStringList{"-", "5"} << QStringList{kMessage, "-29,73"}
                      << kEuroMessageComma;
  // A lone separator reads as zero, unlike a lone minus sign. With the 5 it is 0.5, and 0.5 times
  // 5.94573 is 2.973.
  QTest::newRow(",5") << ',' << false << QStringList{",", "5"} << QStringList{"0,00", "2,97"}
                      << none;
  // An exponent without digits is accepted: "1E" still counts as 1, so the result stays 5,95.
  // "1E5" is 100000, which gives 594573,00.
  QTest::newRow("1E5") << ',' << false << QStringList{"1", "E", "5"}
                       << QStringList{"5,95", "5,95", "594573,00"} << none;
  // Spaces between digits are skipped: "1 0" is 10 and gives 59,46, and "1 000" is 1000 and gives
  // 5945,73.
  QTest::newRow("1 000") << ',' << false << QStringList{"1", " ", "0", "0", "0"}
                         << QStringList{"5,95", "5,95", "59,46", "594,57", "5945,73"} << none;
  // A field holding nothing but spaces is an error at every keystroke, whereas a truly empty field
  // is not, as the next two rows show.
  QTest::newRow("spaces only") << ',' << false << QStringList{" ", " ", " "}
                               << QStringList{kMessage, kMessage, kMessage} << kEuroMessageComma;
  // "\b" stands for Backspace. Emptying a field empties the other one too, without a message.
  QTest::newRow("emptying euro") << ',' << false << QStringList{"5", "\b"}
                                 << QStringList{"29,73", ""} << none;
  QTest::newRow("emptying markka")
      << ',' << true << QStringList{"5", "\b"} << QStringList{"0,84", ""} << none;
  // After the failing letter the other field must still show 11,89, the result for the 2 before
  // it.
  QTest::newRow("letter, euro, comma") << ',' << false << QStringList{"2", "a"}
                                       << QStringList{"11,89", kMessage} << kEuroMessageComma;
  QTest::newRow("letter, euro, point")
      << '.' << false << QStringList{"a"} << QStringList{kMessage} << kEuroMessagePoint;
  QTest::newRow("letter, markka, comma")
      << ',' << true << QStringList{"a"} << QStringList{kMessage} << kMarkkaMessage;
  QTest::newRow("letter, markka, point")
      << '.' << true << QStringList{"a"} << QStringList{kMessage} << kMarkkaMessage;
  // The byte B7 is the middle dot in Latin-1. It is read in the input, where "1·5" is 1.5 and
  // gives 8.919, and is also written in the result.
  QTest::newRow("a Latin-1 separator") << '\xb7' << false << QStringList{"1", "·", "5"}
                                       << QStringList{"5·95", "5·95", "8·92"} << none;
  // Characters outside Latin-1 never read as digits, signs or separators.
  for (const char* text : {"５", "٥", "€", "😀", "א", "1\u00a0", "1\t"}) {
    // Each string goes in as one keystroke, including the two-character ones, where a valid 1 is
    // followed by a no-break space or a tab.
    const QString keystroke = QString::fromUtf8(text);
    // The row is named after the last UTF-16 unit, which tells the rows apart: the no-break space
    // row is U+00A0, and the emoji, a surrogate pair, appears under its low half, U+DE00.
    QTest::addRow("rejects U+%04X", keystroke.back().unicode())
        << ',' << false << QStringList{keystroke} << QStringList{kMessage} << kEuroMessageComma;
  }
  // The text is a well-formed number, but times 5.94573 it would come to about 1.78E4932. A result
  // out of range brings the same message as a letter, and the other field stays empty.
  QTest::newRow("overflow") << ',' << false << QStringList{"3E4931"} << QStringList{kMessage}
                            << kEuroMessageComma;
}

// Keeps a model of both fields beside the real ones and compares them after every keystroke.
// Counting the textChanged signals also catches writes that leave the text looking right.
void WindowHandlers::typingConvertsIntoTheOtherField() {
  QFETCH(char, separator);
  QFETCH(bool, intoMarkka);
  QFETCH(QStringList, keystrokes);
  QFETCH(QStringList, other);
  QFETCH(QString, message);
  ShownWindow window(separator);
  QVERIFY(window.Active());
  const auto [typed, follower] = window.Enter(intoMarkka);
  QCOMPARE(QApplication::focusWidget(), typed);
  QCOMPARE(MarkkaActive, intoMarkka);

  // The spies start after the field is entered, so their counts cover the keystrokes alone.
  QSignalSpy typedChanges(typed, &QLineEdit::textChanged);
  QSignalSpy followerChanges(follower, &QLineEdit::textChanged);
  QString typedText;
  QString followerText;
  int writes = 0;
  int notices = 0;
  for (int i = 0; i < keystrokes.size(); ++i) {
    Keystroke(typed, keystrokes[i]);
    // The model of the typed field: Backspace removes the last character, anything else is
    // appended at the end.
    typedText =
        keystrokes[i] == QLatin1String("\b") ? typedText.chopped(1) : typedText + keystrokes[i];
    // A message leaves followerText and writes alone, so the checks below also prove that a failed
    // conversion did not touch the other field. The size is compared before back() is called, as a
    // failed QCOMPARE leaves the test and back() needs a non-empty list.
    if (other[i] == kMessage) {
      ++notices;
      QCOMPARE(window.messages.notices.size(), notices);
      QCOMPARE(window.messages.notices.back(), message);
    } else if (other[i] != followerText) {
      // A write is expected only when the text differs. For "1", "E", "5" the results are 5,95,
      // 5,95 and 594573,00, which makes two writes for three keystrokes.
      followerText = other[i];
      ++writes;
    }
    // The typed field keeps its text as typed; the other changes only when its text does.
    QCOMPARE(typed->text(), typedText);
    QCOMPARE(follower->text(), followerText);
    QCOMPARE(followerChanges.size(), writes);
    // Exactly one change for each keystroke: a handler that reformatted the typed field would
    // raise the count.
    QCOMPARE(typedChanges.size(), i + 1);
  }
  // Inside the loop the notices are counted only at keystrokes that expect one; this catches a
  // surplus message from the others.
  QCOMPARE(window.messages.notices.size(), notices);
  QCOMPARE(MarkkaActive, intoMarkka);
  QCOMPARE(window.messages.failures, QStringList());
}

// Expected amounts: 5.5 times 5.94573 is 32.70, and 5.5 divided by 5.94573 is 0.92503, which
// rounds up to 0,93.
void WindowHandlers::theKeypadDecimalKeyTypesTheSeparator_data() {
  QTest::addColumn<KeypadCase>("keys");
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  const Qt::KeyboardModifiers main = Qt::NoModifier;
  QTest::newRow("comma, keypad .") << KeypadCase{',', false, keypad, '.', "5,5", "32,70"};
  QTest::newRow("comma, keypad ,") << KeypadCase{',', false, keypad, ',', "5,5", "32,70"};
  QTest::newRow("point, keypad ,") << KeypadCase{'.', false, keypad, ',', "5.5", "32.70"};
  QTest::newRow("point, keypad .") << KeypadCase{'.', false, keypad, '.', "5.5", "32.70"};
  QTest::newRow("markka, comma, keypad .") << KeypadCase{',', true, keypad, '.', "5,5", "0,93"};
  QTest::newRow("markka, point, keypad ,") << KeypadCase{'.', true, keypad, ',', "5.5", "0.93"};
  // The main keyboard's keys stay what they are.
  QTest::newRow("comma, main .") << KeypadCase{',', false, main, '.', "5.5", kMessage};
  // Here the comma is typed as it is, and with the point as separator it makes the text invalid,
  // as the full stop does in the row above.
  QTest::newRow("point, main ,") << KeypadCase{'.', true, main, ',', "5,5", kMessage};
}

void WindowHandlers::theKeypadDecimalKeyTypesTheSeparator() {
  QFETCH(KeypadCase, keys);
  ShownWindow window(keys.separator);
  QVERIFY(window.Active());
  const auto [field, follower] = window.Enter(keys.intoMarkka);

  // The digits carry the same modifier as the decimal key, so the keypad modifier must change the
  // decimal key alone and leave the digits as they are.
  for (const char key : {'5', keys.printed, '5'}) QTest::keyClick(field, key, keys.keyboard);
  QCOMPARE(field->text(), keys.typed);
  if (keys.other == kMessage) {
    // The text fails from the second key on, so more than one notice may be there; the first is
    // enough. value(0) gives an empty string when there is none, so the comparison fails instead
    // of reading past the end.
    QCOMPARE(window.messages.notices.value(0),
             keys.intoMarkka ? kMarkkaMessage : kEuroMessageComma);
  } else {
    QCOMPARE(follower->text(), keys.other);
    QCOMPARE(window.messages.notices, QStringList());
  }
}

// Each field's change handler writes into the other field, which changes in turn. MarkkaActive
// tells which field the user entered, and a change in the other one must not be converted back.
void WindowHandlers::aWriteIntoTheOtherFieldConvertsNothingBack() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  Keystroke(form.Edit2, "5");
  QCOMPARE(form.Edit1->text(), QStringLiteral("29,73"));

  // Into the markka field with the mouse, at the end of 29,73, and a 0 typed.
  MouseAt(Mouse::Click, form.Edit1, QPoint(form.Edit1->width() - 4, form.Edit1->height() / 2));
  QCOMPARE(QApplication::focusWidget(), form.Edit1);
  QVERIFY(MarkkaActive);
  QVERIFY(!form.Edit1->hasSelectedText());
  // 5 is the length of "29,73", so the caret is at the end and the 0 will be appended.
  QCOMPARE(form.Edit1->cursorPosition(), 5);
  QSignalSpy markkaChanges(form.Edit1, &QLineEdit::textChanged);
  Keystroke(form.Edit1, "0");
  // 29,730 divided by 5.94573 is 5.0002, shown as 5,00. Converted back, that would be 29,73 and
  // would drop the 0 just typed.
  QCOMPARE(form.Edit2->text(), QStringLiteral("5,00"));
  // The euro field's nested change did not write 29,73 back.
  QCOMPARE(form.Edit1->text(), QStringLiteral("29,730"));
  // The one change is the user's own keystroke; a write back would have made it two.
  QCOMPARE(markkaChanges.size(), 1);

  // A result equal to the other field's text is not written at all, so the markka
  // field's caret stays where it was.
  QTest::keyClick(form.Edit1, Qt::Key_Tab);
  // Tab has selected the whole euro amount, so the 5 replaces 5,00. The result 29,73 differs from
  // 29,730, which accounts for the single write counted below.
  markkaChanges.clear();
  Keystroke(form.Edit2, "5");
  QCOMPARE(form.Edit2->text(), QStringLiteral("5"));
  QCOMPARE(form.Edit1->text(), QStringLiteral("29,73"));
  QCOMPARE(markkaChanges.size(), 1);
  Keystroke(form.Edit2, ",");
  // "5," still means 5, so the result is unchanged and the count stays at one.
  QCOMPARE(markkaChanges.size(), 1);
  QCOMPARE(form.Edit1->cursorPosition(), 5);
  // setText() moves the caret to the end even when the text is the same. From position 0, a
  // needless write for "5,0" would show up as a caret at 5.
  form.Edit1->setCursorPosition(0);
  Keystroke(form.Edit2, "0");
  QCOMPARE(form.Edit1->cursorPosition(), 0);

  // A program write into the euro field while the markka field was entered last.
  MouseAt(Mouse::Click, form.Edit1, QPoint(1, form.Edit1->height() / 2));
  QVERIFY(MarkkaActive);
  // If this were converted, 7 euros would put 41,62 into the markka field.
  form.Edit2->setText(QStringLiteral("7"));
  QCOMPARE(form.Edit1->text(), QStringLiteral("29,73"));
  QCOMPARE(window.messages.notices, QStringList());
}

// The separator used for reading and writing amounts takes effect at once, but the word in the
// euro message is settled when the window is first shown.
void WindowHandlers::theSeparatorWordStaysAfterASeparatorChange() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  conversion::SetDecimalSeparator('.');
  for (const char* keystroke : {"2", ".", "5"}) Keystroke(form.Edit2, keystroke);
  // 2.5 times 5.94573 is 14.864: the new separator is used both for the input and for the result.
  QCOMPARE(form.Edit1->text(), QStringLiteral("14.86"));
  Keystroke(form.Edit2, "x");
  QCOMPARE(window.messages.notices, QStringList{kEuroMessageComma});
  QCOMPARE(SeparatorWord, QStringLiteral("pilkku"));
}

// Goes through the ways into a field: Tab, Shift+Tab and a call from the program select
// everything, a click does not. All of them must set MarkkaActive to match the field.
void WindowHandlers::tabSelectsTheWholeAmountAndAClickDoesNot() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  Keystroke(form.Edit2, "5");
  QTest::keyClick(form.Edit2, Qt::Key_Tab);
  QCOMPARE(form.Edit1->selectedText(), QStringLiteral("29,73"));
  QVERIFY(MarkkaActive);
  // The next keystroke replaces the whole amount.
  Keystroke(form.Edit1, "1");
  QCOMPARE(form.Edit1->text(), QStringLiteral("1"));
  QCOMPARE(form.Edit2->text(), QStringLiteral("0,17"));

  QTest::keyClick(form.Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(form.Edit2->selectedText(), QStringLiteral("0,17"));
  QVERIFY(!MarkkaActive);

  MouseAt(Mouse::Click, form.Edit1, QPoint(2, form.Edit1->height() / 2));
  QVERIFY(MarkkaActive);
  QVERIFY(!form.Edit1->hasSelectedText());

  // Entered by the program.
  form.Edit2->setFocus();
  // setFocus() without a reason passes Qt::OtherFocusReason, for which a plain QLineEdit selects
  // nothing, so this selection has to come from the program's own code.
  QCOMPARE(form.Edit2->selectedText(), QStringLiteral("0,17"));
  QVERIFY(!MarkkaActive);
}

void WindowHandlers::focusReturnsWithoutAnEnterAfterAMessage_data() { AddScrollBarRows(); }

// Types a failing letter into each field in turn and lets a real second window take the activation
// while the message is open. Afterwards the focus must be back in the same field without the enter
// handling having run again.
void WindowHandlers::focusReturnsWithoutAnEnterAfterAMessage() {
  QFETCH(bool, scrollBars);
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  if (scrollBars) QVERIFY(window.ShowScrollBars());
  // The message window takes the activation and gives it back. While it is open,
  // MarkkaActive is turned over: an enter event on the way back would turn it again.
  bool messageWindowWasActive = false;
  // Runs while the notice is being reported, so the keystroke that caused it has not returned yet.
  // A failed QVERIFY in here leaves only the lambda, which is why the activation is also recorded
  // in a variable for the test body to check.
  window.messages.duringNotice = [&] {
    QWidget* remembered = QApplication::activeWindow();
    QWidget messageWindow;
    messageWindow.setWindowTitle(QStringLiteral(VAIHTOVAKKA_TITLE));
    messageWindow.show();
    messageWindowWasActive = QTest::qWaitForWindowActive(&messageWindow, kWaitBoundMilliseconds);
    // Entering a field sets MarkkaActive outright. For the euro field it goes from false to true
    // here; an enter event on return would make it false again, and the check after the keystroke
    // would fail.
    MarkkaActive = !MarkkaActive;
    messageWindow.close();
    remembered->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(remembered, kWaitBoundMilliseconds));
  };

  for (QLineEdit* field : {form.Edit2, form.Edit1}) {
    if (field == form.Edit1) QTest::keyClick(form.Edit2, Qt::Key_Tab);
    const bool enteredMarkka = field == form.Edit1;
    QCOMPARE(MarkkaActive, enteredMarkka);
    Keystroke(field, "x");
    QVERIFY(messageWindowWasActive);
    // Focus may come back through later window system events, so this polls instead of comparing
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QCOMPARE(MarkkaActive, !enteredMarkka);
    // The field keeps the text that failed, neither cleared nor selected.
    QCOMPARE(field->text(), QStringLiteral("x"));
    QVERIFY(!field->hasSelectedText());
    // The true value has to be back before clear(), because clearing also fires the change
    // handler, which goes by MarkkaActive. An emptied field gives no message, so the final list
    // holds just the two.
    MarkkaActive = enteredMarkka;
    field->clear();
  }
  QCOMPARE(window.messages.notices, (QStringList{kEuroMessageComma, kMarkkaMessage}));
}

void WindowHandlers::aHugePasteArrivesWholeAndGivesTheMessage() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  // 1 << 20 is 1048576 characters, far beyond QLineEdit's default limit of 32767, at which a paste
  // would be cut off. A number with that many digits is also too large to convert.
  const QString huge(1 << 20, u'7');
  QGuiApplication::clipboard()->setText(huge);
  QTest::keySequence(form.Edit2, QKeySequence::Paste);
  QCOMPARE(form.Edit2->text().size(), huge.size());
  // The paste arrives as one change and therefore brings one message, not one for each character.
  QCOMPARE(window.messages.notices, QStringList{kEuroMessageComma});
  QCOMPARE(form.Edit1->text(), QString());

  // The next keystroke is handled as usual.
  QTest::keySequence(form.Edit2, QKeySequence::SelectAll);
  Keystroke(form.Edit2, "5");
  QCOMPARE(form.Edit1->text(), QStringLiteral("29,73"));
}

void WindowHandlers::clicksOnLabelsAndBackgroundShowTheInformation_data() {
  QTest::addColumn<QString>("element");
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<bool>("maximised");
  QTest::addColumn<bool>("shows");
  for (const char* element : {"Label1", "Label2", "Label3", "content", "Edit1", "Edit2"}) {
    // The labels and the content widget respond to the left button; the two amount fields are in
    // the table to show that they never bring up the information.
    const bool clickable =
        QByteArray(element).startsWith("Label") || QByteArray(element) == "content";
    QTest::addRow("%s, left", element) << element << Qt::LeftButton << false << clickable;
    QTest::addRow("%s, right", element) << element << Qt::RightButton << false << false;
  }
  QTest::newRow("content, middle") << "content" << Qt::MiddleButton << false << false;
  QTest::newRow("empty area of a maximised window") << "content" << Qt::LeftButton << true << true;
}

void WindowHandlers::clicksOnLabelsAndBackgroundShowTheInformation() {
  QFETCH(QString, element);
  QFETCH(Qt::MouseButton, button);
  QFETCH(bool, maximised);
  QFETCH(bool, shows);
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  Keystroke(form.Edit2, "5");
  if (maximised) {
    form.showMaximized();
    // Maximising takes effect when the window system answers, so the size is polled. Without the
    // wait, the point near the corner would be worked out from the old size.
    QTRY_VERIFY(form.width() > 400 && form.height() > 200);
  }
  auto* target = form.findChild<QWidget*>(element);
  QVERIFY(target);
  // The background between "mk" and the euro field, or far out in a maximised window.
  const QPoint at = element != QLatin1String("content") ? target->rect().center()
                    : maximised ? target->rect().bottomRight() - QPoint(5, 5)
                                : kBackgroundPoint;
  // Makes sure that nothing else covers the point. Otherwise a row expecting no message could pass
  // because the click was aimed at the wrong widget.
  QVERIFY(form.childAt(target->mapTo(&form, at)) == target);
  MouseAt(Mouse::Click, target, at, button);
  if (button == Qt::RightButton && qobject_cast<QLineEdit*>(target)) {
    // Only the field's own editing menu opens; close it.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
  }
  QCOMPARE(window.messages.notices, shows ? QStringList{InformationText()} : QStringList());
  // Nothing else changes.
  QCOMPARE(form.Edit2->text(), QStringLiteral("5"));
  QCOMPARE(form.Edit1->text(), QStringLiteral("29,73"));
  // The user can go on typing after a click on a label or the background, since neither takes the
  // focus from the euro field.
  if (!qobject_cast<QLineEdit*>(target)) QCOMPARE(QApplication::focusWidget(), form.Edit2);

  // A double-click shows the message once.
  if (shows) {
    // Cleared so that the count covers the double-click alone. It contains two presses and two
    // releases, so a handler that reacted to each release would report twice.
    window.messages.notices.clear();
    MouseAt(Mouse::DoubleClick, target, at, button);
    QCOMPARE(window.messages.notices.size(), 1);
  }
}

void WindowHandlers::aClickCountsOnlyWhereItWasPressed() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  // Pressed on "mk", released on the background: no click.
  MouseAt(Mouse::Press, form.Label1, QPoint(3, 3));
  // The position is in Label1's own coordinates, 4 pixels beyond its right edge.
  MouseAt(Mouse::Release, form.Label1, QPoint(form.Label1->width() + 4, 3));
  // Pressed on a field, released on "euro": no click either.
  MouseAt(Mouse::Press, form.Edit2, QPoint(5, 5));
  // Label2 gets a release without having had the press, which must not be enough for a click.
  MouseAt(Mouse::Release, form.Label2, QPoint(3, 3));
  QCOMPARE(window.messages.notices, QStringList());
  // An ordinary click still works, and the two broken ones before it have left nothing behind that
  // would add a second message.
  MouseAt(Mouse::Click, form.Label1, QPoint(3, 3));
  QCOMPARE(window.messages.notices.size(), 1);
}

void WindowHandlers::doubleClickCopiesTheWholeField_data() {
  QTest::addColumn<bool>("markkaField");
  QTest::addColumn<QStringList>("keystrokes");
  QTest::addColumn<QString>("copied");
  QTest::newRow("the written amount") << true << QStringList{"5"} << "29,73";
  // The copy is the text exactly as typed, with the leading, inner and trailing spaces, not a
  // tidied number.
  QTest::newRow("spaces kept") << false << QStringList{" ", "1", " ", "0", "0", "0", " "}
                               << " 1 000 ";
  QTest::newRow("empty") << false << QStringList{} << "";
  QTest::newRow("empty markka") << true << QStringList{} << "";
}

void WindowHandlers::doubleClickCopiesTheWholeField() {
  QFETCH(bool, markkaField);
  QFETCH(QStringList, keystrokes);
  QFETCH(QString, copied);
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  for (const QString& keystroke : keystrokes) Keystroke(form.Edit2, keystroke);
  // The row with spaces begins with a lone space, which brings a message while typing; it has no
  // part in the check at the end.
  window.messages.notices.clear();
  QLineEdit* field = markkaField ? form.Edit1 : form.Edit2;
  // In the last word of the text: the field selects that word, not all of it.
  const QString text = field->text();
  // Measures the text without its last two characters to find the point. For " 1 000 " that is the
  // width of " 1 00", which puts the click on the last 0 of "000". qMax keeps the length from
  // going below zero for an empty field.
  const QPoint at(4 + field->fontMetrics().horizontalAdvance(text.left(qMax(text.size() - 2, 0))),
                  field->height() / 2);
  MouseAt(Mouse::DoubleClick, field, at);
  // Exactly one copy, even from an empty field, where the list holds one empty string and is not
  // itself empty.
  QCOMPARE(window.clipboard.copies, QStringList{copied});
  // Applies only to text with a space inside it, since a single word is selected whole. It shows
  // that the copy does not depend on the selection.
  if (copied.trimmed().contains(u' ')) QVERIFY(field->selectedText().size() < copied.size());
  QCOMPARE(field->text(), copied);
  // A field without the focus was entered by the first press.
  QCOMPARE(QApplication::focusWidget(), field);
  QCOMPARE(MarkkaActive, markkaField);
  QCOMPARE(window.messages.notices, QStringList());
}

// Makes handlers fail in two ways, through the clipboard and through an exception from a notice.
// Qt does not support exceptions passing through its event delivery, so each must be caught first
// and end up in the failure list.
void WindowHandlers::failuresGoToTheFailureBoxAndTheWindowGoesOn() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  Keystroke(form.Edit2, "5");

  window.clipboard.fail = true;
  MouseAt(Mouse::DoubleClick, form.Edit1, QPoint(10, 10));
  QCOMPARE(window.messages.failures, QStringList{"Cannot open clipboard"});
  // A failed copy records nothing and, as the next two checks show, leaves both amounts as they
  // were.
  QCOMPARE(window.clipboard.copies, QStringList());
  QCOMPARE(form.Edit1->text(), QStringLiteral("29,73"));
  QCOMPARE(form.Edit2->text(), QStringLiteral("5"));

  window.clipboard.fail = false;
  MouseAt(Mouse::DoubleClick, form.Edit1, QPoint(10, 10));
  // The same double-click works once the clipboard does, so the failure has left no lasting state.
  QCOMPARE(window.clipboard.copies, QStringList{"29,73"});

  // Whatever a handler throws is reported the same way.
  window.messages.duringNotice = [] { throw std::runtime_error("Oops!"); };
  // The click on the label brings up the information notice, and duringNotice throws from within
  // it.
  MouseAt(Mouse::Click, form.Label3, QPoint(3, 3));
  QCOMPARE(window.messages.failures, (QStringList{"Cannot open clipboard", "Oops!"}));
  // Taken away again so that a later notice would not throw as well.
  window.messages.duringNotice = nullptr;

  // The double-clicks left the focus in the markka field. Tab selects the 5 in the euro field, so
  // the 1 replaces it, and the result is 5,95 rather than that for 51.
  QTest::keyClick(form.Edit1, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form.Edit2);
  Keystroke(form.Edit2, "1");
  QCOMPARE(form.Edit1->text(), QStringLiteral("5,95"));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowHandlers)
#include "handlers_test.moc"
