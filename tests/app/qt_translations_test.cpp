// Qt's own texts follow the user's interface language; the program's own stay Finnish. Run
// once per locale (see CMakeLists.txt), each run told in EXPECTED_LANGUAGE which language
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG select.
#include <QLocale>
#include <QMenu>
#include <QtTest>

#include "app/qt_translations.h"
#include "support/widget_testing.h"
#include "window/Unit1.h"

namespace {

// A field's context menu as the user reads it: no mnemonic marks, no shortcuts.
QStringList MenuTexts(QLineEdit* field) {
  const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    texts << action->text().section(u'\t', 0, 0).remove(u'&');
  }
  return texts;
}

const QStringList kEnglish = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};

QStringList ExpectedMenu(QLocale::Language language) {
  switch (language) {
    case QLocale::Finnish:
      return {"Kumoa", "Tee uudelleen", "Leikkaa", "Kopioi", "Liitä", "Poista", "Valitse kaikki"};
    case QLocale::Swedish:
      return {"Ångra", "Gör om", "Klipp ut", "Kopiera", "Klistra in", "Ta bort", "Markera alla"};
    // Qt has no translation for Estonian: its English stays.
    case QLocale::English:
    case QLocale::C:
    case QLocale::Estonian:
      return kEnglish;
    default:
      return {};
  }
}

}  // namespace

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app::InstallQtTranslations(*qApp); }

  void fieldMenuIsInTheUsersLanguage() {
    // The case names the language it expects, independent of how Qt reads the environment.
    const QLocale::Language language =
        QLocale(qEnvironmentVariable("EXPECTED_LANGUAGE")).language();
    const QStringList expected = ExpectedMenu(language);
    QVERIFY2(!expected.isEmpty(), qPrintable(QLocale::languageToString(language)));
    FakeMessages messages;
    FakeClipboard clipboard;
    TForm1 form(messages, clipboard);
    QCOMPARE(MenuTexts(form.Edit1), expected);
    QCOMPARE(MenuTexts(form.Edit2), expected);
  }

  void programTextsStayFinnish() {
    FakeMessages messages;
    FakeClipboard clipboard;
    conversion::SetDecimalSeparator(',');
    TForm1 form(messages, clipboard);
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Dide-Dodiru-Raza"));
    QCOMPARE(form.Label1->text(), QStringLiteral("mk"));
    QCOMPARE(form.Label3->text(), HintText());
    QTest::keyClicks(form.Edit2, QStringLiteral("x"));
    QCOMPARE(messages.notices,
             QStringList{QStringLiteral("vain numeroita tai desimaalipilkku eurokenttään!")});
  }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
