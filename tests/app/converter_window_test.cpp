// The application's message window, failure box and settings refresh at work in the real
// converter window.
#include <QMessageBox>
#include <QtTest>

#include "app/message_windows.h"
#include "app/regional_settings.h"
#include "app/settings_changes.h"
#include "conversion/conversion.h"
#include "support/modal_testing.h"
#include "support/widget_testing.h"
#include "window/Unit1.h"
#include "window/readable_colours.h"

namespace {

// Form1 as start-up makes it, with the real message windows, following the desktop's
// settings, shown and active.
struct ShownForm {
  app::DesktopMessages messages;
  FakeClipboard clipboard;
  TForm1 Form1{messages, clipboard};

  ShownForm() {
    clipboard.fail = true;
    app::FollowDesktopSettings(*qApp, Form1);
  }

  bool ShowActive() {
    Form1.show();
    Form1.activateWindow();
    return QTest::qWaitForWindowActive(&Form1, kWaitBoundMilliseconds);
  }
};

}  // namespace

class ConverterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    qputenv("LC_ALL", "en_US.UTF-8");
    app::RefreshDecimalSeparator();
  }

  // A message from a handler hands the focus back to the field, still holding the text as
  // typed, with the caret where it was: no enter event selected it all.
  void focusReturnsToTheFieldAfterItsMessage() {
    ShownForm shown;
    QVERIFY(shown.ShowActive());
    QTRY_COMPARE(QApplication::focusWidget(), shown.Form1.Edit2);
    EntryCounter counter;
    shown.Form1.Edit1->installEventFilter(&counter);
    shown.Form1.Edit2->installEventFilter(&counter);

    ModalDriver driver([](QWidget* notice) { QTest::keyClick(notice, Qt::Key_Return); });
    QTest::keyClicks(shown.Form1.Edit2, QStringLiteral("12x"));

    QVERIFY(driver.Acted());
    QVERIFY(!driver.HadToForceClose());
    QTRY_COMPARE(QApplication::focusWidget(), shown.Form1.Edit2);
    QCOMPARE(counter.entries, 0);
    QCOMPARE(shown.Form1.Edit2->text(), QStringLiteral("12x"));
    QVERIFY(!shown.Form1.Edit2->hasSelectedText());
  }

  void failingHandlerShowsTheFailureBoxAndTheProgramGoesOn() {
    ShownForm shown;
    QVERIFY(shown.ShowActive());
    SeenMessageBox seen;
    ModalDriver driver = ConfirmMessageBox(seen);
    QTest::mouseDClick(shown.Form1.Edit2, Qt::LeftButton);

    QVERIFY(driver.Acted());
    QCOMPARE(seen.caption, QStringLiteral(VAIHTOVAKKA_TITLE));
    QCOMPARE(seen.text, QStringLiteral("Cannot open clipboard."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QTRY_COMPARE(QApplication::focusWidget(), shown.Form1.Edit2);
    QTest::keyClicks(shown.Form1.Edit2, QStringLiteral("10"));
    QCOMPARE(shown.Form1.Edit1->text(), QStringLiteral("59.46"));
  }

  // Texts already in the fields stay; the next conversion reads and writes the new separator.
  void changedSettingsReachTheNextConversion() {
    ShownForm shown;
    QVERIFY(shown.ShowActive());
    QTest::keyClicks(shown.Form1.Edit2, QStringLiteral("1.5"));
    QCOMPARE(shown.Form1.Edit1->text(), QStringLiteral("8.92"));

    qputenv("LC_ALL", "fi_FI.UTF-8");
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::LocaleChange));
    QTRY_COMPARE(conversion::DecimalSeparator(), ',');
    QCOMPARE(shown.Form1.Edit1->text(), QStringLiteral("8.92"));

    shown.Form1.Edit2->clear();
    QTest::keyClicks(shown.Form1.Edit2, QStringLiteral("2,5"));
    QCOMPARE(shown.Form1.Edit1->text(), QStringLiteral("14,86"));
  }

  // The desktop turns dark while the program runs, and light again: the watcher that reads
  // the separator again brings the fields' colours along, readable on the new background.
  void aPaletteChangeReachesTheFieldColours() {
    ShownForm shown;
    QVERIFY(shown.ShowActive());
    const QPalette light = QApplication::palette();
    QPalette dark(Qt::white, QColor("#222020"));
    dark.setColor(QPalette::Base, QColor("#3d3d3d"));
    dark.setColor(QPalette::Text, Qt::white);

    QApplication::setPalette(dark);
    for (QLineEdit* field : {shown.Form1.Edit1, shown.Form1.Edit2}) {
      // Qt passes the new palette on to the widgets with posted events.
      QTRY_COMPARE(field->palette().color(QPalette::Base), QColor("#3d3d3d"));
      QVERIFY(window::ContrastRatio(field->palette().color(QPalette::Text), QColor("#3d3d3d")) >=
              window::MinimumContrast);
    }
    QApplication::setPalette(light);
    QCOMPARE(shown.Form1.Edit1->palette().color(QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(shown.Form1.Edit2->palette().color(QPalette::Text), QColor(0, 128, 0));
  }
};

QTEST_MAIN(ConverterWindowTest)
#include "converter_window_test.moc"
