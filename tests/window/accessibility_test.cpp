// What assistive technology reads of the converter window, in process through QAccessible:
// roles, names, descriptions, which label names which field, and the fields' answers to
// questions about their text, which a screen reader asks at every caret position.
#include <QAccessible>

#include "support/widget_testing.h"
#include "window/accessibility.h"

namespace {

// Stops the whole run through qFatal when the object has no interface, so callers use the result
// without a null check. QAccessible keeps ownership, and asking again for the same object gives
// the same pointer, which the relation test relies on when it compares interfaces by address.
QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (!accessible) qFatal("no accessible interface");
  return accessible;
}

// One answer of a text interface: the text and where it starts and ends.
struct Piece {
  QString text;
  int start;
  int end;
  // Compares the text and both offsets, so the right text reported at the wrong place still fails
  // a comparison.
  bool operator==(const Piece&) const = default;
};

// QCOMPARE and QTEST find this by argument-dependent lookup, so it has to stay in the namespace of
// Piece. A failure then prints both pieces, for example "3" 4..5. QTest frees the returned array.
char* toString(const Piece& piece) {
  return QTest::toString(
      QStringLiteral("\"%1\" %2..%3").arg(piece.text).arg(piece.start).arg(piece.end));
}

enum class Question { At, Before, After };

// Puts one of the three questions to the interface and gathers the returned text and the two
// output offsets into one value that can be compared whole.
Piece Ask(QAccessibleTextInterface* text, Question question, int offset,
          QAccessible::TextBoundaryType kind) {
  // No right answer has the offset -7: pieces in the text start at 0 or later, and a refused
  // question gives -1. An implementation that forgets to write its output offsets is therefore
  // caught.
  Piece piece{QString(), -7, -7};
  switch (question) {
    case Question::At:
      piece.text = text->textAtOffset(offset, kind, &piece.start, &piece.end);
      break;
    case Question::Before:
      piece.text = text->textBeforeOffset(offset, kind, &piece.start, &piece.end);
      break;
    case Question::After:
      piece.text = text->textAfterOffset(offset, kind, &piece.start, &piece.end);
      break;
  }
  return piece;
}

// NoBoundary is included as well, so the consistency test also covers the kind that does not
// divide the text.
const QList<QAccessible::TextBoundaryType> kEveryKind = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

}  // namespace

// Test data columns travel through QVariant, so both types must be declared as metatypes, at
// global scope and before the first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(Piece)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class WindowAccessibility : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs this once, ahead of the tests. The factory must be in place before the first query,
  // because QAccessible caches the interface it makes for an object.
  void initTestCase() { QAccessible::installFactory(window::CreateAccessibleInterface); }
  // QTest pairs each test with the slot of the same name ending in _data, and runs the test once
  // for each row. Renaming one of the pair without the other leaves the test without its rows.
  void rolesNamesAndDescriptions_data();
  void rolesNamesAndDescriptions();
  void eachUnitLabelNamesItsField_data();
  void eachUnitLabelNamesItsField();
  void fieldAnswersEveryTextQuestionConsistently_data();
  void fieldAnswersEveryTextQuestionConsistently();
  void fieldAnswersTextQuestions_data();
  void fieldAnswersTextQuestions();
  void fieldTextInterfaceActsOnTheField();
};

void WindowAccessibility::rolesNamesAndDescriptions_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("descriptionMentions");
  QTest::newRow("window") << "Form1" << QAccessible::Window << "Dide-Dodiru-Raza"
                          << "";
  QTest::newRow("markka field") << "Edit1" << QAccessible::EditableText << "markka"
                                << "Markkamäärä";
  QTest::newRow("euro field") << "Edit2" << QAccessible::EditableText << "euro"
                              << "Euromäärä";
  // Labels read what they show; the descriptions tell which of the two fields is which.
  QTest::newRow("mk") << "Label1" << QAccessible::StaticText << "mk"
                      << "Vasemmalla oleva kenttä on markkamäärä";
  QTest::newRow("euro") << "Label2" << QAccessible::StaticText << "euro"
                        << "Oikealla oleva kenttä on euromäärä";
  QTest::newRow("hint") << "Label3" << QAccessible::StaticText << HintText() << "leikepöydälle";
}

void WindowAccessibility::rolesNamesAndDescriptions() {
  QFETCH(QString, control);
  QFETCH(QAccessible::Role, role);
  QFETCH(QString, name);
  QFETCH(QString, descriptionMentions);
  ShownWindow window(',');
  // findChild looks only at descendants, so the form cannot be found through itself and its name
  // is handled apart.
  QObject* element = control == QLatin1String("Form1") ? window.form.get()
                                                       : window.form->findChild<QWidget*>(control);
  QAccessibleInterface* accessible = Accessible(element);
  QCOMPARE(accessible->role(), role);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  // The description need only contain the expected words. On failure the whole description is
  // printed.
  QVERIFY2(accessible->text(QAccessible::Description).contains(descriptionMentions),
           qPrintable(accessible->text(QAccessible::Description)));
}

void WindowAccessibility::eachUnitLabelNamesItsField_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("field");
  QTest::newRow("mk") << "Label1"
                      << "Edit1";
  QTest::newRow("euro") << "Label2"
                        << "Edit2";
}

void WindowAccessibility::eachUnitLabelNamesItsField() {
  QFETCH(QString, label);
  QFETCH(QString, field);
  ShownWindow window(',');
  QAccessibleInterface* labelAccessible = Accessible(window.form->findChild<QWidget*>(label));
  QAccessibleInterface* fieldAccessible = Accessible(window.form->findChild<QWidget*>(field));
  using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;
  // The relation tells what the returned object is to the one asked: the label answers that the
  // field is labelled by it, and the field answers that the label is its label. Comparing whole
  // lists also rules out a second relation of the same kind.
  QCOMPARE(labelAccessible->relations(QAccessible::Labelled),
           Relations({{fieldAccessible, QAccessible::Labelled}}));
  QCOMPARE(fieldAccessible->relations(QAccessible::Label),
           Relations({{labelAccessible, QAccessible::Label}}));
}

void WindowAccessibility::fieldAnswersEveryTextQuestionConsistently_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("amount") << "29,73";
  QTest::newRow("empty") << "";
  QTest::newRow("words and sentences") << "Kaksi sanaa. Toinen  lause!";
  // Four UTF-16 units but three characters: the accent at offset 1 belongs to the letter at offset
  // 0.
  QTest::newRow("combining accent") << "e\u0301 5";
}

// Every question at every offset, the ends included, gets an answer that lies within the
// text: the piece at the offset holds it, and the pieces before and after adjoin it.
void WindowAccessibility::fieldAnswersEveryTextQuestionConsistently() {
  QFETCH(QString, text);
  ShownWindow window(',');
  window.form->Edit1->setText(text);
  QAccessibleTextInterface* field = Accessible(window.form->Edit1)->textInterface();
  QVERIFY(field);
  const int length = int(text.size());
  // Lengths and offsets count UTF-16 units, as QString does, not visible characters.
  QCOMPARE(field->characterCount(), length);
  for (QAccessible::TextBoundaryType kind : kEveryKind) {
    for (int offset = 0; offset <= length; ++offset) {
      const QByteArray where = QStringLiteral("kind %1 offset %2").arg(kind).arg(offset).toUtf8();
      const Piece at = Ask(field, Question::At, offset, kind);
      const Piece before = Ask(field, Question::Before, offset, kind);
      const Piece after = Ask(field, Question::After, offset, kind);
      for (const Piece& piece : {at, before, after}) {
        QVERIFY2(0 <= piece.start && piece.start <= piece.end && piece.end <= length, where);
        // The text and the offsets are separate outputs, so this checks that they describe the
        // same stretch.
        QVERIFY2(piece.text == text.mid(piece.start, piece.end - piece.start), where);
      }
      QVERIFY2(at.start <= offset && offset <= at.end, where);
      // Inside the text the piece must hold the character at the offset. At the end no character
      // follows, so the piece may end there: for "29,73" at offset 5 the word is 0..5 and the
      // character is the empty 5..5.
      QVERIFY2(offset == length || offset < at.end, where);
      // With nothing before, the answer is an empty piece at 0, and with nothing after, an empty
      // piece at the length. For the word 0..5 of "29,73" these are 0..0 and 5..5.
      QVERIFY2(before.end == at.start || (at.start == 0 && before.end == 0), where);
      QVERIFY2(after.start == at.end || (at.end == length && after.start == length), where);
    }
    // Offsets outside the text have no piece.
    for (int outside : {-3, length + 1}) {
      // The interface reserves -1 for the end of the text and -2 for the caret, so -3 is the
      // nearest negative offset that is truly outside.
      for (Question question : {Question::At, Question::Before, Question::After})
        QCOMPARE(Ask(field, question, outside, kind), (Piece{QString(), -1, -1}));
    }
  }
}

void WindowAccessibility::fieldAnswersTextQuestions_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QAccessible::TextBoundaryType>("kind");
  QTest::addColumn<int>("offset");
  QTest::addColumn<Piece>("at");
  QTest::addColumn<Piece>("before");
  QTest::addColumn<Piece>("after");
  const QString amount = QStringLiteral("29,73");
  // The empty neighbours at either end of the amount. atEnd fits only a text of five units; the
  // longer sentences spell out their own, at 27.
  const Piece whole{amount, 0, 5}, none{QString(), 0, 0}, atEnd{QString(), 5, 5};
  // The caret after typing: no character follows it, but it still stands in the amount.
  QTest::newRow("character at the end")
      << amount << QAccessible::CharBoundary << 5 << atEnd << Piece{"3", 4, 5} << atEnd;
  QTest::newRow("word at the end")
      << amount << QAccessible::WordBoundary << 5 << whole << none << atEnd;
  QTest::newRow("sentence at the end")
      << amount << QAccessible::SentenceBoundary << 5 << whole << none << atEnd;
  QTest::newRow("line at the end")
      << amount << QAccessible::LineBoundary << 5 << whole << none << atEnd;
  QTest::newRow("paragraph at the end")
      << amount << QAccessible::ParagraphBoundary << 5 << whole << none << atEnd;
  // The offset -1 means the end of the text, so this row expects the same answers as offset 5 in
  // "word at the end".
  QTest::newRow("end of text") << amount << QAccessible::WordBoundary << -1 << whole << none
                               << atEnd;
  QTest::newRow("character at the start")
      << amount << QAccessible::CharBoundary << 0 << Piece{"2", 0, 1} << none << Piece{"9", 1, 2};
  QTest::newRow("decimal comma") << amount << QAccessible::CharBoundary << 2 << Piece{",", 2, 3}
                                 << Piece{"9", 1, 2} << Piece{"7", 3, 4};
  // The comma stands between digits and does not break the word, so the whole amount is one piece.
  QTest::newRow("word in the amount")
      << amount << QAccessible::WordBoundary << 2 << whole << none << atEnd;
  const QString sentences = QStringLiteral("Kaksi sanaa. Toinen  lause!");
  // What lies between two words is a piece of its own: the full stop and the space after it form
  // 11..13.
  QTest::newRow("word") << sentences << QAccessible::WordBoundary << 8 << Piece{"sanaa", 6, 11}
                        << Piece{" ", 5, 6} << Piece{". ", 11, 13};
  QTest::newRow("between words") << sentences << QAccessible::WordBoundary << 19
                                 << Piece{"  ", 19, 21} << Piece{"Toinen", 13, 19}
                                 << Piece{"lause", 21, 26};
  QTest::newRow("last word") << sentences << QAccessible::WordBoundary << 27 << Piece{"!", 26, 27}
                             << Piece{"lause", 21, 26} << Piece{QString(), 27, 27};
  // A sentence keeps its trailing space, so the next one starts at 13 with no gap between them.
  QTest::newRow("sentence") << sentences << QAccessible::SentenceBoundary << 3
                            << Piece{"Kaksi sanaa. ", 0, 13} << none
                            << Piece{"Toinen  lause!", 13, 27};
  QTest::newRow("last sentence") << sentences << QAccessible::SentenceBoundary << 27
                                 << Piece{"Toinen  lause!", 13, 27} << Piece{"Kaksi sanaa. ", 0, 13}
                                 << Piece{QString(), 27, 27};
  // Offset 1 falls on the accent, inside the character, and the answer goes back to the letter at
  // 0.
  QTest::newRow("accent stays on its letter")
      << QStringLiteral("e\u0301 5") << QAccessible::CharBoundary << 1 << Piece{"e\u0301", 0, 2}
      << none << Piece{" ", 2, 3};
  QTest::newRow("empty field") << QString() << QAccessible::WordBoundary << 0 << none << none
                               << none;
}

void WindowAccessibility::fieldAnswersTextQuestions() {
  QFETCH(QString, text);
  QFETCH(QAccessible::TextBoundaryType, kind);
  QFETCH(int, offset);
  ShownWindow window(',');
  window.form->Edit1->setText(text);
  QAccessibleTextInterface* field = Accessible(window.form->Edit1)->textInterface();
  // QTEST fetches the expected value from the row's column of that name and compares it with the
  // answer.
  QTEST(Ask(field, Question::At, offset, kind), "at");
  QTEST(Ask(field, Question::Before, offset, kind), "before");
  QTEST(Ask(field, Question::After, offset, kind), "after");
}

// The rest of the field's interface reads and changes the field itself.
void WindowAccessibility::fieldTextInterfaceActsOnTheField() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  QLineEdit* edit = window.form->Edit1;
  edit->setText(QStringLiteral("29,73"));
  QAccessibleInterface* accessible = Accessible(edit);
  QAccessibleTextInterface* text = accessible->textInterface();
  QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("29,73"));
  QVERIFY(accessible->state().editable);
  QVERIFY(accessible->state().selectableText);

  text->setCursorPosition(2);
  QCOMPARE(edit->cursorPosition(), 2);
  QCOMPARE(text->cursorPosition(), 2);
  // The offset -2 stands for the caret, which was put at 2 just above, so the answer is the comma.
  QCOMPARE(Ask(text, Question::At, -2, QAccessible::CharBoundary), (Piece{",", 2, 3}));

  // The first argument is the selection's index, and a line edit has at most one selection. The
  // end is exclusive: 1 to 4 selects "9,7".
  text->setSelection(0, 1, 4);
  QCOMPARE(edit->selectedText(), QStringLiteral("9,7"));
  int start = 0, end = 0;
  text->selection(0, &start, &end);
  QCOMPARE(text->selectionCount(), 1);
  QCOMPARE((QPair<int, int>(start, end)), (QPair<int, int>(1, 4)));
  // Only the selection goes. The text must stay "29,73" for the edits further down to give their
  // expected results.
  text->removeSelection(0);
  QCOMPARE(text->selectionCount(), 0);

  // Each character's rectangle lies on the field, left to right, and points back to it.
  const QRect field(edit->mapToGlobal(QPoint(0, 0)), edit->size());
  int previousRight = field.left();
  for (int offset = 0; offset < 5; ++offset) {
    const QRect character = text->characterRect(offset);
    QVERIFY2(field.contains(character), qPrintable(QString::number(offset)));
    // Neighbours may overlap slightly: if one character's right edge is at 20, the next may start
    // at 19 but not at 18.
    QVERIFY(character.left() >= previousRight - 1);
    previousRight = character.right();
    // The point is taken just inside the left edge, since a point near the right edge could count
    // as the next character.
    QCOMPARE(text->offsetAtPoint(QPoint(character.left() + 1, character.center().y())), offset);
  }
  // Offset 5 is the caret's place after the last digit, with no character to give a rectangle.
  QCOMPARE(text->characterRect(5), QRect());

  QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
  QVERIFY(editable);
  // The end is exclusive here too, so 2 to 3 replaces just the comma.
  editable->replaceText(2, 3, QStringLiteral("."));
  QCOMPARE(edit->text(), QStringLiteral("29.73"));
  // The edits build on each other: deleting 0 to 1 leaves "9.73", whose length 4 is then the
  // offset for appending the zero.
  editable->deleteText(0, 1);
  editable->insertText(4, QStringLiteral("0"));
  QCOMPARE(edit->text(), QStringLiteral("9.730"));
  // Setting the value replaces the whole text, unlike the edits by offset above.
  accessible->setText(QAccessible::Value, QStringLiteral("1"));
  QCOMPARE(edit->text(), QStringLiteral("1"));
}

// Supplies main with an application object and runs the private slots. The class is declared in a
// source file, so its generated moc code has to be included below.
QTEST_MAIN(WindowAccessibility)
#include "accessibility_test.moc"
