// The desktop clipboard adapter: what it copies is what the desktop's clipboard then holds.
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "app/system_clipboard.h"

class SystemClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void theClipboardHoldsThePlainText() {
    app::SystemClipboard clipboard;
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    for (const QString& text : {QStringLiteral("29,73"), QStringLiteral(" 1 000 "), QString()}) {
      clipboard.CopyText(text);
      QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }
  }
};

QTEST_MAIN(SystemClipboardTest)
#include "system_clipboard_test.moc"
