// The launcher's request as start-up shows the converter window: normal, maximized, or
// minimized without activation, where the show handler waits for the user's restore.
#include <QScrollBar>
#include <QtTest>

#include "app/launch_request.h"
#include "conversion/conversion.h"
#include "support/widget_testing.h"
#include "window/Unit1.h"

Q_DECLARE_METATYPE(app::LaunchRequest)

namespace {

// The converter window as start-up makes it, before it is shown, with the show handler's
// marks undone: it clears MarkkaActive and picks SeparatorWord.
struct UnshownForm {
  UnshownForm() {
    conversion::SetDecimalSeparator(',');
    MarkkaActive = true;
    SeparatorWord.clear();
  }
  bool ShowHandlerRan() const { return !MarkkaActive && SeparatorWord == QStringLiteral("pilkku"); }

  FakeMessages messages;
  FakeClipboard clipboard;
  TForm1 Form1{messages, clipboard};
};

}  // namespace

class LaunchRequestTest : public QObject {
  Q_OBJECT

 private slots:
  void opensAsRequested_data() {
    QTest::addColumn<app::LaunchRequest>("request");
    QTest::addColumn<Qt::WindowStates>("state");
    QTest::newRow("normal") << app::LaunchRequest::kNormal << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("maximized") << app::LaunchRequest::kMaximized
                               << Qt::WindowStates(Qt::WindowMaximized);
  }

  // Shown at once, the show handler run and the focus in the euro field; maximized, the
  // controls stay where they are and the rest of the window is background.
  void opensAsRequested() {
    QFETCH(app::LaunchRequest, request);
    QFETCH(Qt::WindowStates, state);
    const ShownWindow normal(',');
    const QPoint designedPlace = normal.form->Edit1->mapTo(normal.form.get(), QPoint());
    UnshownForm unshown;
    TForm1& Form1 = unshown.Form1;

    app::ShowAsRequested(Form1, request);

    QVERIFY(unshown.ShowHandlerRan());
    QTRY_COMPARE(Form1.windowState(), state);
    QVERIFY(QTest::qWaitForWindowActive(&Form1));
    QTRY_COMPARE(QApplication::focusWidget(), Form1.Edit2);
    QCOMPARE(Form1.Edit1->mapTo(&Form1, QPoint()), designedPlace);
    for (const QScrollBar* bar : Form1.findChildren<QScrollBar*>()) QVERIFY(!bar->isVisible());
  }

  // Minimized, nothing of the show handler runs until the user restores the window; then it
  // runs once, and the euro field has the focus. (The offscreen platform activates every
  // window it shows, so whether the minimized one stays inactive is for the Windows tests.)
  void minimizedWaitsForTheRestore() {
    UnshownForm unshown;
    TForm1& Form1 = unshown.Form1;

    app::ShowAsRequested(Form1, app::LaunchRequest::kMinimizedInactive);
    QTRY_VERIFY(Form1.isMinimized());
    QCoreApplication::processEvents();
    QVERIFY(MarkkaActive);
    QVERIFY(SeparatorWord.isEmpty());

    Form1.showNormal();
    Form1.activateWindow();
    QTRY_VERIFY(unshown.ShowHandlerRan());
    QVERIFY(QTest::qWaitForWindowActive(&Form1));
    QTRY_COMPARE(QApplication::focusWidget(), Form1.Edit2);

    // Only the first restore shows the window for the first time.
    MarkkaActive = true;
    Form1.showMinimized();
    QTRY_VERIFY(Form1.isMinimized());
    Form1.showNormal();
    QTRY_VERIFY(!Form1.isMinimized());
    QCoreApplication::processEvents();
    QVERIFY(MarkkaActive);
  }
};

QTEST_MAIN(LaunchRequestTest)
#include "launch_request_test.moc"
