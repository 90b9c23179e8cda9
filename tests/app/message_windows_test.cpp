/*
 * Opens the program's notice, failure box and start-up failure box for real and checks their
 * looks, their texts and what becomes of the focus and the event loops. Showing such a window
 * blocks until it is dismissed, so a test creates its ModalDriver before the call. The driver's
 * callback acts on the open window, copies what it sees into the test's locals and dismisses it.
 * The assertions on those locals follow once the call has returned.
 */
#include <stdexcept>

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "app/message_windows.h"
#include "support/modal_testing.h"

using Dismissal = std::function<void(QWidget*)>;
// Lets a dismissal function travel through the test data table, which stores its cells as
// QVariant.
Q_DECLARE_METATYPE(Dismissal)

class MessageWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // As start-up installs it: the notice's interface, before any window.
  void initTestCase() { QAccessible::installFactory(app::CreateAccessibleNotice); }

  // Everything about the window is measured inside the callback, while it is open, and kept in
  // plain values, because the widgets are not to be touched after the call returns.
  void noticeHasCaptionLinesAndOneButton() {
    QWidget owner;  // small, in a corner: Qt alone would centre the notice over it
    owner.setGeometry(0, 0, 120, 60);
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner, kWaitBoundMilliseconds));
    QString caption, text;
    QPushButton* button = nullptr;
    bool fixedSize = false, closeBoxOnly = false, centred = false, hasIcon = true;
    bool modalDialogToScreenReaders = false;
    int textHeight = 0, lineHeight = 0;
    ModalDriver driver([&](QWidget* notice) {
      caption = notice->windowTitle();
      const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
      modalDialogToScreenReaders =
          accessible->role() == QAccessible::Dialog && accessible->state().modal;
      const QLabel* label = notice->findChild<QLabel*>();
      text = label->text();
      textHeight = label->height();
      lineHeight = label->fontMetrics().lineSpacing();
      // An icon would show either as a pixmap on this label or as a second label beside it, so
      // both are ruled out.
      hasIcon = !label->pixmap().isNull() || notice->findChildren<QLabel*>().size() != 1;
      // Equal minimum and maximum sizes leave the user nothing to resize.
      fixedSize = notice->minimumSize() == notice->maximumSize();
      const Qt::WindowFlags flags = notice->windowFlags();
      closeBoxOnly = flags.testFlag(Qt::WindowCloseButtonHint) &&
                     !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
                     !flags.testFlag(Qt::WindowMaximizeButtonHint);
      const QPoint offset =
          notice->geometry().center() - notice->screen()->availableGeometry().center();
      // The horizontal and vertical differences together may reach 4 pixels, which leaves room for
      // rounding when sizes are halved.
      centred = offset.manhattanLength() <= 4;
      button = OnlyButton(notice);
      // QVERIFY returns from the lambda only, not from the test, so a failure here skips the click
      // below.
      QVERIFY(button);
      QCOMPARE(button->text(), QStringLiteral("OK"));
      QVERIFY(button->isDefault());
      button->click();
    });
    const QString longest = QStringLiteral("vain numeroita tai desimaalipilkku eurokenttään!");
    app::DesktopMessages().ShowNotice(longest + QStringLiteral("\rToka rivi\rKolmas rivi"));

    QVERIFY(driver.Acted());
    QVERIFY(!driver.HadToForceClose());
    QCOMPARE(caption, QStringLiteral(VAIHTOVAKKA_TITLE));
    // The carriage returns passed in must reach the label as line feeds.
    QCOMPARE(text, longest + QStringLiteral("\nToka rivi\nKolmas rivi"));
    // Three lines are expected; a wrapped one would add a fourth line's height and break the upper
    // bound.
    QVERIFY(textHeight >= 3 * lineHeight && textHeight < 4 * lineHeight);  // no line wraps
    QVERIFY(!hasIcon);
    QVERIFY(fixedSize);
    QVERIFY(closeBoxOnly);
    QVERIFY(centred);
    QVERIFY(modalDialogToScreenReaders);
  }

  void longNoticeWrapsWithinHalfTheScreen() {
    int labelWidth = 0, labelHeight = 0, lineHeight = 0, screenWidth = 0;
    ModalDriver driver([&](QWidget* notice) {
      const QLabel* label = notice->findChild<QLabel*>();
      labelWidth = label->width();
      labelHeight = label->height();
      lineHeight = label->fontMetrics().lineSpacing();
      screenWidth = notice->screen()->geometry().width();
      OnlyButton(notice)->click();
    });
    // 720 characters without a line break, so a second line in the label can only come from
    // wrapping.
    app::DesktopMessages().ShowNotice(QStringLiteral("markka euro ").repeated(60));

    QVERIFY(driver.Acted());
    QVERIFY(labelWidth <= screenWidth / 2);
    QVERIFY(labelHeight >= 2 * lineHeight);
  }

  // Every way of dismissing the window ends the call the same way.
  void everyDismissalReturnsAlike_data() {
    QTest::addColumn<Dismissal>("dismiss");
    QTest::newRow("OK button") << Dismissal([](QWidget* w) { OnlyButton(w)->click(); });
    QTest::newRow("Enter") << Dismissal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    QTest::newRow("Escape") << Dismissal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QTest::newRow("close box") << Dismissal([](QWidget* w) { w->close(); });
  }
  void everyDismissalReturnsAlike() {
    QFETCH(Dismissal, dismiss);
    ModalDriver driver(dismiss);
    app::DesktopMessages().ShowNotice(QStringLiteral("Virheellinen summa"));

    QVERIFY(driver.Acted());
    QVERIFY(!driver.HadToForceClose());
    // A window still modal here would block the rest of the program even though the call had
    // returned.
    QVERIFY(!QApplication::activeModalWidget());
  }

  void focusReturnsToTheFieldWithoutAnEntry() {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* markka = new QLineEdit;
    auto* euro = new QLineEdit;
    layout->addWidget(markka);
    layout->addWidget(euro);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kWaitBoundMilliseconds));
    euro->setFocus();
    QTRY_VERIFY(euro->hasFocus());

    // The counter is installed only after the euro field has the focus, so that first focusing is
    // not counted and the expected number is zero.
    EntryCounter counter;
    markka->installEventFilter(&counter);
    euro->installEventFilter(&counter);
    bool focusLeftTheField = false;
    ModalDriver driver([&](QWidget* notice) {
      // The notice can be visible, and even active, a moment before it has taken the focus.
      focusLeftTheField = QTest::qWaitFor(
          [&] { return notice->isActiveWindow() && !euro->hasFocus(); }, kWaitBoundMilliseconds);
      OnlyButton(notice)->click();
    });
    app::DesktopMessages().ShowNotice(QStringLiteral("Ei numero"));

    QVERIFY(driver.Acted());
    QVERIFY(focusLeftTheField);
    // Activation and focus come back through events, so both are waited for. The count is compared
    // last, when an entry caused by the returning focus would already have been seen.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTRY_COMPARE(QApplication::focusWidget(), euro);
    QCOMPARE(counter.entries, 0);
  }

  // The rows mark out the rule by the last character. '!', ')', '-' and '.' (codes 33, 41, 45 and
  // 46) leave the text alone, while '/' (code 47), digits, letters and characters beyond ASCII get
  // a full stop. An empty text stays empty.
  void failureTextEndsWithAFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Cannot open clipboard"
                            << "Cannot open clipboard.";
    QTest::newRow("exclamation") << "Oops!"
                                 << "Oops!";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("parenthesis") << "(see above)"
                                 << "(see above)";
    QTest::newRow("minus, code 45") << "x -"
                                    << "x -";
    QTest::newRow("slash, code 47") << "a/b/"
                                    << "a/b/.";
    QTest::newRow("digit") << "error 5"
                           << "error 5.";
    QTest::newRow("beyond ASCII") << "leikepöytä"
                                  << "leikepöytä.";
    QTest::newRow("empty") << ""
                           << "";
  }
  void failureTextEndsWithAFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(app::FailureText(message), shown);
  }

  // The message is passed without its full stop and must be shown with one, which ties the box to
  // the rule tested above.
  void failureBoxShowsTheMessageAndReturns() {
    SeenMessageBox seen;
    ModalDriver driver = ConfirmMessageBox(seen);
    app::DesktopMessages().ShowFailure(QStringLiteral("Cannot open clipboard"));

    QVERIFY(driver.Acted());
    QVERIFY(!driver.HadToForceClose());
    QCOMPARE(seen.caption, QStringLiteral(VAIHTOVAKKA_TITLE));
    QCOMPARE(seen.text, QStringLiteral("Cannot open clipboard."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
  }

  // The box shows the exception's type, a colon and its message, closed by a full stop, under a
  // caption of its own instead of the program's title.
  void startupFailureNamesTheFailure() {
    SeenMessageBox seen;
    ModalDriver driver = ConfirmMessageBox(seen);
    app::ShowStartupFailure(std::invalid_argument("Resource TForm1 not found"));

    QVERIFY(driver.Acted());
    QCOMPARE(seen.caption, QStringLiteral("Application Error"));
    QCOMPARE(seen.text, QStringLiteral("std::invalid_argument: Resource TForm1 not found."));
  }

  // Read as UTF-8 whatever the system's 8-bit code page: the program's own texts are.
  void startupFailureTextIsReadAsUtf8() {
    SeenMessageBox seen;
    ModalDriver driver = ConfirmMessageBox(seen);
    app::ShowStartupFailure(std::runtime_error("Leikepöytä ei auennut"));

    QVERIFY(driver.Acted());
    QCOMPARE(seen.text, QStringLiteral("std::runtime_error: Leikepöytä ei auennut."));
  }

  // A quit ends the nested loop too: the window closes as if dismissed, the code after
  // ShowNotice runs, and then the outer loop ends.
  void quitWhileANoticeIsOpenEndsTheProgram() {
    // Should the quit get lost, exec() would never return and the run would hang. This timer then
    // ends the loop with 99, which the status check below rejects.
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    safety.start(3 * kWaitBoundMilliseconds);

    bool handlerFinished = false;
    ModalDriver driver([](QWidget*) { QCoreApplication::exit(0); });
    // The zero timer fires only once exec() below is running, so the notice's own loop is nested
    // inside the outer one.
    QTimer::singleShot(0, this, [&] {
      app::DesktopMessages().ShowNotice(QStringLiteral("Suljetaan"));
      handlerFinished = true;
    });
    const int status = QCoreApplication::exec();

    QCOMPARE(status, 0);
    QVERIFY(driver.Acted());
    QVERIFY(!driver.HadToForceClose());
    // Shows that ShowNotice returned normally to its caller before exec() ended.
    QVERIFY(handlerFinished);
    QVERIFY(!QApplication::activeModalWidget());
  }
};

// Supplies a main function that creates the QApplication these widgets need and runs the slots.
QTEST_MAIN(MessageWindowsTest)
#include "message_windows_test.moc"
