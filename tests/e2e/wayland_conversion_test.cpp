// The converter window on the Wayland platform plugin, inside a real compositor. The
// compositor runs headless without an input seat, so nothing activates the window and
// no clipboard exists: the test sends Qt's input events in-process and records what the
// window asks of its desktop.
#include <QGuiApplication>
#include <QStringList>
#include <QtTest>

#include "support/widget_testing.h"

class WaylandWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    conversion::SetDecimalSeparator(',');
    form_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form_));
  }

  void typingIntoTheEuroFieldConverts() {
    QTest::keyClicks(form_.Edit2, "5");
    QCOMPARE(form_.Edit1->text(), QStringLiteral("29,73"));
    QTest::keyClick(form_.Edit2, Qt::Key_Backspace);
    QCOMPARE(form_.Edit1->text(), QString());
    QTest::keyClicks(form_.Edit2, "100");
    QCOMPARE(form_.Edit1->text(), QStringLiteral("594,57"));
  }

  void aLetterShowsTheMessageAndKeepsTheResult() {
    QTest::keyClicks(form_.Edit2, "x");
    QCOMPARE(messages_.notices,
             QStringList{QStringLiteral("vain numeroita tai desimaalipilkku eurokenttään!")});
    QCOMPARE(form_.Edit2->text(), QStringLiteral("100x"));
    QCOMPARE(form_.Edit1->text(), QStringLiteral("594,57"));
    messages_.notices.clear();
  }

  void doubleClickCopiesAndClickInforms() {
    QTest::mouseDClick(form_.Edit1, Qt::LeftButton, {}, form_.Edit1->rect().center());
    QCOMPARE(clipboard_.copies.value(0), QStringLiteral("594,57"));
    QTest::mouseClick(form_.Label3, Qt::LeftButton, {}, form_.Label3->rect().center());
    QCOMPARE(messages_.notices.size(), 1);
    QVERIFY(messages_.notices.first().endsWith(
        QStringLiteral("\rMuunnoskerroin: " VAIHTOVAKKA_RATE_TEXT)));
    QVERIFY(messages_.failures.isEmpty());
  }

 private:
  FakeMessages messages_;
  FakeClipboard clipboard_;
  TForm1 form_{messages_, clipboard_};
};

QTEST_MAIN(WaylandWindowTest)
#include "wayland_conversion_test.moc"
