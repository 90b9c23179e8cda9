// The converter window as laid out: captions, fonts, colours, geometry, scrolling and
// keyboard navigation.
#include <climits>
#include <stdexcept>

#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>

#include "support/widget_testing.h"
#include "window/stored_layout.h"

// Drives a real converter window and checks what the user would see and reach with the keyboard.
// Qt Test runs the private slots one by one, and a slot whose name ends in _data fills the table
// from which its partner fetches one row per run. The window tests each build their own
// ShownWindow, so no text or focus carries over, and those that depend on focus or painting first
// verify that it became active. The last pair needs no window and calls the layout reader
// directly. The application palette and MarkkaActive are global, so they outlive a single window.
class WindowLayout : public QObject {
  Q_OBJECT

 private slots:
  void startsWithEmptyFieldsAndExactCaptions();
  void fontsAndColours_data();
  void fontsAndColours();
  void backgroundIsTheButtonFaceEverywhere();
  void geometryIsTheStoredOneWithControlsAutosized();
  void adaptsToTheScreenResolution();
  void resizesFreelyAndScrollsWhatDoesNotFit();
  void tabCyclesBetweenTheTwoFieldsOnly_data();
  void tabCyclesBetweenTheTwoFieldsOnly();
  void enterAndEscapeStartNothing();
  void aSelectionShowsOnlyWhileTheWindowIsActive();
  void aStoredMeasureMustBePositive_data();
  void aStoredMeasureMustBePositive();
};

void WindowLayout::startsWithEmptyFieldsAndExactCaptions() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  QCOMPARE(form.Edit1->text(), QString());
  QCOMPARE(form.Edit2->text(), QString());
  QCOMPARE(form.windowTitle(), QStringLiteral("Dide-Dodiru-Raza"));
  // The caption that the desktop files, the manual and the Windows version information repeat.
  QCOMPARE(form.windowTitle(), QStringLiteral(VAIHTOVAKKA_CAPTION));
  QCOMPARE(form.Label1->text(), QStringLiteral("mk"));
  QCOMPARE(form.Label2->text(), QStringLiteral("euro"));
  const QString hint = HintText();
  // The label is compared with the same helper's text below, so this length pins the helper
  // itself.
  QCOMPARE(hint.size(), 66);
  QCOMPARE(form.Label3->text(), hint);
  // No length limit of the program's own (Qt's default would cut pastes at 32767).
  QCOMPARE(form.Edit1->maxLength(), INT_MAX);
  QCOMPARE(form.Edit2->maxLength(), INT_MAX);
  QCOMPARE(window.messages.notices, QStringList());
}

void WindowLayout::fontsAndColours_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QColor>("textColour");
  // The labels are expected in the palette's own text colour, while the two fields carry designed
  // colours.
  const QColor windowText = QPalette().color(QPalette::WindowText);
  QTest::newRow("mk") << "Label1" << 13 << true << windowText;
  QTest::newRow("euro") << "Label2" << 13 << true << windowText;
  QTest::newRow("hint") << "Label3" << 9 << false << windowText;
  // TForm1 passes the designed navy and green through ReadablePalette, so these two rows hold only
  // on a palette where both are already readable.
  QTest::newRow("markka field") << "Edit1" << 13 << true << QColor(0, 0, 128);
  QTest::newRow("euro field") << "Edit2" << 13 << true << QColor(0, 128, 0);
}

void WindowLayout::fontsAndColours() {
  QFETCH(QString, control);
  QFETCH(int, pixelSize);
  QFETCH(bool, bold);
  QFETCH(QColor, textColour);
  ShownWindow window(',');
  // Rows name their control as text because the table is filled before any window exists. An
  // unknown name gives null, which the next check stops before it is dereferenced.
  auto* widget = window.form->findChild<QWidget*>(control);
  QVERIFY(widget);
  QCOMPARE(widget->font().pixelSize(), pixelSize);
  QCOMPARE(widget->font().bold(), bold);
  // Arial, or the metric-compatible font that fontconfig puts in its place.
  QVERIFY2(QFontInfo(widget->font()).family() == QLatin1String("Arial") ||
               QFontInfo(widget->font()).family() == QLatin1String("Liberation Sans"),
           qPrintable(QFontInfo(widget->font()).family()));
  // A line edit paints its text with the Text role and a label with WindowText, so reading one
  // role for both would check a colour that is not shown.
  const QPalette::ColorRole role =
      qobject_cast<QLineEdit*>(widget) ? QPalette::Text : QPalette::WindowText;
  QCOMPARE(widget->palette().color(role), textColour);

  // The pixel sizes here are the unscaled ones and presume 96 pixels per inch.
  QCOMPARE(window.form->font().pixelSize(), 11);
  QCOMPARE(window.form->backgroundRole(), QPalette::Button);
}

void WindowLayout::backgroundIsTheButtonFaceEverywhere() {
  const QPalette system = QApplication::palette();
  QPalette distinct = system;
  // Button and Window get clearly different colours, so a surface still painted with Qt's default
  // Window role comes out blue and fails the comparison.
  distinct.setColor(QPalette::Button, QColor(200, 10, 10));
  distinct.setColor(QPalette::Window, QColor(10, 10, 200));
  QApplication::setPalette(distinct);
  {
    ShownWindow window(',');
    QVERIFY(window.Active());
    TForm1& form = *window.form;
    int checked = 0;
    // The designed size, a larger one that leaves empty space, and one too small for the controls.
    for (const QSize& size : {form.size(), QSize(600, 300), QSize(100, 20)}) {
      form.resize(size);
      const QImage image = form.grab().toImage();
      // Between "mk" and the euro field, and far out in the empty area.
      for (const QPoint& at : {kBackgroundPoint, QPoint(image.width() - 1, image.height() - 1)}) {
        // A point may fall on a control, on a scroll bar or outside a small window, and only the
        // bare content surface counts. The same point serves as widget position and image pixel,
        // which presumes a device pixel ratio of 1.
        if (!form.childAt(at) || form.childAt(at)->objectName() != QLatin1String("content"))
          continue;
        QCOMPARE(image.pixelColor(at), QColor(200, 10, 10));
        ++checked;
      }
    }
    // Three sizes with two points each give six candidates. Requiring three real comparisons keeps
    // the test from passing because everything was skipped.
    QVERIFY(checked >= 3);
  }
  // The palette belongs to the whole application, so later tests would otherwise see the red and
  // blue one.
  QApplication::setPalette(system);
}

void WindowLayout::geometryIsTheStoredOneWithControlsAutosized() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  // The window font's stand-in, whatever the default sans-serif family: its line height is
  // the stored 13, so nothing is scaled.
  QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("DejaVu Sans"));
  QCOMPARE(QFontMetrics(form.font()).height(), 13);

  // Moving a top-level window places its frame, so the stored position is compared with the
  // frame's corner and not the client area's.
  QCOMPARE(form.frameGeometry().topLeft(), QPoint(18, 10));
  struct Stored {
    QWidget* control;
    QPoint position;
  };
  for (const Stored& stored :
       {Stored{form.Label1, {116, 8}}, Stored{form.Label2, {262, 8}}, Stored{form.Label3, {5, 27}},
        Stored{form.Edit1, {3, -1}}, Stored{form.Edit2, {148, -1}}}) {
    // Relative to the client area: the fields' top border row lies above it.
    QCOMPARE(stored.control->mapTo(&form, QPoint(0, 0)), stored.position);
  }
  for (QLabel* label : {form.Label1, form.Label2, form.Label3})
    QCOMPARE(label->size(), label->sizeHint());
  // The height follows the field's own font: a line of 15 pixels would give a field of 23.
  for (QLineEdit* field : {form.Edit1, form.Edit2})
    QCOMPARE(field->size(), QSize(110, QFontMetrics(field->font()).height() + 8));

  // The client area holds every control, and no more.
  const int right = form.Label2->geometry().right() + 1;
  // QRect's right and bottom name the last pixel inside, hence the added 1: a label at y 27 that
  // is 11 high has bottom 37 and ends at 38.
  const int bottom = form.Label3->geometry().bottom() + 1;
  QCOMPARE(form.size(), QSize(right, bottom));
  const auto* scroll = form.findChild<QScrollArea*>();
  QVERIFY(!scroll->horizontalScrollBar()->isVisible());
  QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

// Also run at 120 pixels per inch without Qt's own scaling, and without the window font's
// stand-in (see CMakeLists.txt): the window font grows with the resolution, and the
// controls follow the line height of the font that stands in for it.
void WindowLayout::adaptsToTheScreenResolution() {
  ShownWindow window(',');
  TForm1& form = *window.form;
  const qreal pixelsPerInch = form.screen()->logicalDotsPerInchY();
  QFont windowFont(QStringLiteral("DejaVu Sans"));
  // At 120 pixels per inch this is 11 * 120 / 96 = 13.75, rounded to 14 pixels.
  windowFont.setPixelSize(qRound(11 * pixelsPerInch / 96));
  QCOMPARE(form.font().families(), windowFont.families());
  QCOMPARE(form.font().pixelSize(), windowFont.pixelSize());
  // Dividing by 13.0 keeps the fraction. A line height of 17 gives about 1.308, which moves Label2
  // from x 262 to 343 and widens a field from 110 to 144.
  const double ratio = QFontMetrics(windowFont).height() / 13.0;
  qInfo("window font %s, line height %d", qPrintable(QFontInfo(windowFont).family()),
        QFontMetrics(windowFont).height());
  // Without this, a font that failed to grow would leave the ratio at 1 and the unscaled layout
  // would satisfy every comparison below.
  if (pixelsPerInch > 96) QVERIFY(ratio > 1);

  QCOMPARE(form.Label2->pos(), QPoint(qRound(262 * ratio), qRound(8 * ratio)));
  QCOMPARE(form.Edit2->pos(), QPoint(qRound(148 * ratio), qRound(-1 * ratio)));
  QCOMPARE(form.Edit2->width(), qRound(110 * ratio));
  QCOMPARE(form.Label3->pos(), QPoint(qRound(5 * ratio), qRound(27 * ratio)));
  QCOMPARE(form.Label1->font().pixelSize(), qRound(13 * ratio));
  QCOMPARE(form.Label3->font().pixelSize(), qRound(9 * ratio));
  QCOMPARE(form.Edit1->font().pixelSize(), qRound(13 * ratio));
  // Every control shows.
  QCOMPARE(form.size(),
           QSize(form.Label2->geometry().right() + 1, form.Label3->geometry().bottom() + 1));
}

void WindowLayout::resizesFreelyAndScrollsWhatDoesNotFit() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  const QSize designed = form.size();
  const auto* scroll = form.findChild<QScrollArea*>();
  // No minimum size may come from the controls, or the window could not shrink below them.
  QCOMPARE(form.minimumSize(), QSize(0, 0));

  form.resize(designed.width(), designed.height() - 10);
  // Scroll bars appear only once the resize has been processed, so the check is retried while
  // events run.
  QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
  form.resize(120, 30);
  QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
  form.resize(designed);
  // Both bars are awaited together, since one bar takes room from the viewport and can make the
  // other necessary.
  QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible() &&
              !scroll->verticalScrollBar()->isVisible());

  // Larger: the controls stay at the top left, the rest is empty background.
  form.resize(800, 500);
  // The viewport fills the whole window, so neither a frame nor a scroll bar takes any room.
  QTRY_COMPARE(scroll->viewport()->size(), QSize(800, 500));
  QCOMPARE(form.Label2->mapTo(&form, QPoint(0, 0)), QPoint(262, 8));
  QCOMPARE(form.Edit1->mapTo(&form, QPoint(0, 0)), QPoint(3, -1));
}

void WindowLayout::tabCyclesBetweenTheTwoFieldsOnly_data() { AddScrollBarRows(); }

void WindowLayout::tabCyclesBetweenTheTwoFieldsOnly() {
  QFETCH(bool, scrollBars);
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  // With the bars showing, the scroll area must still not become a stop in the Tab order.
  if (scrollBars) QVERIFY(window.ShowScrollBars());
  // FormShow gives the euro field the focus, so the first Tab has to land on the markka field.
  QCOMPARE(QApplication::focusWidget(), form.Edit2);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QLineEdit* lands;
  };
  // Two Tabs in a row prove that the cycle wraps forwards, and the Backtabs prove it backwards. Qt
  // reports Shift+Tab as Key_Backtab with the Shift modifier.
  for (const Step& step :
       {Step{Qt::Key_Tab, {}, form.Edit1}, Step{Qt::Key_Tab, {}, form.Edit2},
        Step{Qt::Key_Tab, {}, form.Edit1}, Step{Qt::Key_Backtab, Qt::ShiftModifier, form.Edit2},
        Step{Qt::Key_Backtab, Qt::ShiftModifier, form.Edit1},
        Step{Qt::Key_Backtab, Qt::ShiftModifier, form.Edit2}}) {
    // Each key goes to whichever widget holds the focus, so a step starts where the previous one
    // ended.
    QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
    QCOMPARE(QApplication::focusWidget(), step.lands);
    // The enter handlers must have run too, because this flag decides which field converts.
    QCOMPARE(MarkkaActive, step.lands == form.Edit1);
  }
  QCOMPARE(form.Edit1->text(), QString());
  QCOMPARE(form.Edit2->text(), QString());
}

void WindowLayout::enterAndEscapeStartNothing() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  // The euro field was entered last, so this change converts and fills the markka field, whose
  // text is kept for the comparison at the end.
  form.Edit2->setText(QStringLiteral("5"));
  const QString markka = form.Edit1->text();
  for (QLineEdit* field : {form.Edit2, form.Edit1}) {
    // Edit2 already has the focus. Entering Edit1 by Tab selects its whole amount, so a key that
    // replaced the selection would show up in the text.
    field->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(field, key);
    QCOMPARE(QApplication::focusWidget(), field);
  }
  QVERIFY(form.isVisible());
  QCOMPARE(form.Edit2->text(), QStringLiteral("5"));
  QCOMPARE(form.Edit1->text(), markka);
  QCOMPARE(window.messages.notices, QStringList());
}

void WindowLayout::aSelectionShowsOnlyWhileTheWindowIsActive() {
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  QTest::keyClick(form.Edit2, '5');
  QTest::keyClick(form.Edit2, Qt::Key_Tab);
  // 5 euros are 5 * 5.94573 = 29.72865 markkas, shown as 29,73, and entering the field by Tab
  // selects all of it.
  QCOMPARE(form.Edit1->selectedText(), QStringLiteral("29,73"));
  // Takes the picture without a selection while the window is active, then selects the text again
  // for the comparisons that follow.
  const QImage plainActive = [&] {
    form.Edit1->deselect();
    const QImage image = form.Edit1->grab().toImage();
    form.Edit1->selectAll();
    return image;
  }();
  // Proves that a selection is visible in a picture at all, without which the equality at the end
  // would mean nothing.
  QVERIFY(form.Edit1->grab().toImage() != plainActive);

  // Another window takes the activation, as a message window does: the selection is kept
  // for the window's return but not shown meanwhile.
  QWidget other;
  other.show();
  QVERIFY(QTest::qWaitForWindowActive(&other, kWaitBoundMilliseconds));
  QVERIFY(form.Edit1->hasSelectedText());
  const QImage selectedInactive = form.Edit1->grab().toImage();
  // Dropping the selection must not change a single pixel, as it was not being drawn.
  form.Edit1->deselect();
  QCOMPARE(selectedInactive, form.Edit1->grab().toImage());
}

void WindowLayout::aStoredMeasureMustBePositive_data() {
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<int>("measure");  // 0: rejected
  // Setting a dynamic property to an invalid QVariant leaves the object without it, which stands
  // for a layout that lacks the entry.
  QTest::newRow("missing") << QVariant() << 0;
  QTest::newRow("zero") << QVariant(0) << 0;
  QTest::newRow("negative") << QVariant(-96) << 0;
  // The text begins with a usable number, yet it must be refused and not read as 96.
  QTest::newRow("text") << QVariant(QStringLiteral("96 dpi")) << 0;
  QTest::newRow("positive") << QVariant(96) << 96;
}

// The window divides by these, so a broken layout stops the window from being made.
void WindowLayout::aStoredMeasureMustBePositive() {
  QFETCH(QVariant, stored);
  QFETCH(int, measure);
  // A plain object with a name and a dynamic property is enough here, so no window has to be built
  // around a broken layout.
  QObject element;
  element.setObjectName(QStringLiteral("TForm1"));
  element.setProperty("pixelsPerInch", stored);
  if (measure > 0) {
    QCOMPARE(window::StoredMeasure(element, "pixelsPerInch"), measure);
    return;
  }
  try {
    window::StoredMeasure(element, "pixelsPerInch");
    // Reached only if the bad value was accepted without an exception.
    QFAIL("accepted");
  } catch (const std::logic_error& error) {
    // The message must name both the property and the element, so that the broken entry can be
    // found.
    QCOMPARE(QString::fromUtf8(error.what()),
             QStringLiteral("The stored layout has no positive pixelsPerInch for TForm1"));
  }
}

// Supplies the main function, with the application object that widgets need. The moc file included
// after it holds the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(WindowLayout)
#include "layout_test.moc"
