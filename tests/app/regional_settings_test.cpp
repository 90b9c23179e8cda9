/*
 * Checks how the decimal separator is derived from a locale's decimal point and from environment
 * variables, and how a running program picks up a change. The data-driven derivation tests call
 * the functions directly; the event tests change LC_ALL, post an event and look for the new
 * separator in the conversion module. Environment and separator are process-wide, so init()
 * records the variables before each row and cleanup() puts them back. The event tests also depend
 * on the filter that initTestCase() installs on the application.
 */
#include <vector>

#include <QWindow>
#include <QtTest>

#include "app/message_windows.h"
#include "app/platform.h"
#include "app/regional_settings.h"
#include "app/settings_changes.h"
#include "conversion/conversion.h"
#include "support/modal_testing.h"

namespace {

// saved_ follows this order index by index, so init() and cleanup() must walk the same array.
constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
// Stands for an absent variable, which must stay distinct from one set to an empty string, as the
// "empty ones skipped" row needs.
const QByteArray kUnset = "<unset>";

void SetVariable(const char* name, const QByteArray& value) {
  if (value == kUnset) {
    qunsetenv(name);
  } else {
    qputenv(name, value);
  }
}

}  // namespace

class RegionalSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // A filter on the application object also sees events sent to other objects, which the "theme,
  // to a window" row relies on.
  void initTestCase() { qApp->installEventFilter(new app::SettingsChangeWatcher(qApp)); }

  void init() {
    for (const char* name : kLocaleVariables) {
      saved_.push_back(qEnvironmentVariableIsSet(name) ? qgetenv(name) : kUnset);
    }
  }
  void cleanup() {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      SetVariable(kLocaleVariables[i], saved_[i]);
    }
    // init() appends, so without this the next row's values would land behind the old ones and
    // cleanup() would index past the three names.
    saved_.clear();
    conversion::SetDecimalSeparator('.');
  }

  void separatorFromDecimalPoint_data() {
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<char>("separator");
    QTest::newRow("comma") << "," << ',';
    QTest::newRow("full stop") << "." << '.';
    // The separator is a single char: U+00B7 fits as the byte 0xB7, while U+066B below lies
    // outside Latin-1 and gives the full stop.
    QTest::newRow("Latin-1 middle dot") << "\u00B7" << '\xB7';
    QTest::newRow("empty") << "" << '.';
    QTest::newRow("two characters") << ",," << '.';
    QTest::newRow("Arabic decimal separator") << "\u066B" << '.';
  }
  void separatorFromDecimalPoint() {
    QFETCH(QString, decimalPoint);
    QFETCH(char, separator);
    QCOMPARE(app::SeparatorFromDecimalPoint(decimalPoint), separator);
  }

  void separatorFromEnvironment_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcNumeric");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<char>("separator");
    QTest::newRow("nothing set") << kUnset << kUnset << kUnset << '.';
    QTest::newRow("C") << kUnset << kUnset << QByteArray("C") << '.';
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << kUnset << kUnset << '.';
    QTest::newRow("fi_FI") << kUnset << kUnset << QByteArray("fi_FI.UTF-8") << ',';
    QTest::newRow("en_US") << kUnset << kUnset << QByteArray("en_US.UTF-8") << '.';
    QTest::newRow("language only") << kUnset << kUnset << QByteArray("de") << ',';
    QTest::newRow("LC_ALL first") << QByteArray("en_US") << QByteArray("fi_FI")
                                  << QByteArray("fi_FI") << '.';
    QTest::newRow("LC_NUMERIC before LANG")
        << kUnset << QByteArray("fi_FI.UTF-8") << QByteArray("en_US") << ',';
    QTest::newRow("empty ones skipped")
        << QByteArray("") << QByteArray("") << QByteArray("sv_SE") << ',';
    QTest::newRow("modifier") << kUnset << kUnset << QByteArray("fi_FI@euro") << ',';
    QTest::newRow("charset and modifier")
        << QByteArray("fi_FI.ISO-8859-15@euro") << kUnset << kUnset << ',';
    QTest::newRow("unknown name") << kUnset << kUnset << QByteArray("xx_YY.UTF-8") << '.';
    // LC_NUMERIC is not empty, so it is chosen although it names no locale; falling through to
    // LANG would give a comma.
    QTest::newRow("not a locale name") << kUnset << QByteArray("???") << QByteArray("fi_FI") << '.';
    QTest::newRow("separator not Latin-1") << kUnset << kUnset << QByteArray("ar_EG.UTF-8") << '.';
  }
  void separatorFromEnvironment() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcNumeric);
    QFETCH(QByteArray, lang);
    QFETCH(char, separator);
    SetVariable("LC_ALL", lcAll);
    SetVariable("LC_NUMERIC", lcNumeric);
    SetVariable("LANG", lang);
    QCOMPARE(app::ReadDecimalSeparator(), separator);
  }

  // Whatever the announcement, the separator is read again from the environment.
  void announcementRefreshesTheSeparator_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("toWindow");
    QTest::newRow("locale") << int(QEvent::LocaleChange) << false;
    QTest::newRow("theme") << int(QEvent::ThemeChange) << false;
    QTest::newRow("theme, to a window") << int(QEvent::ThemeChange) << true;
    QTest::newRow("palette") << int(QEvent::ApplicationPaletteChange) << false;
    QTest::newRow("font") << int(QEvent::ApplicationFontChange) << false;
  }
  void announcementRefreshesTheSeparator() {
    QFETCH(int, type);
    QFETCH(bool, toWindow);
    // Starting from a full stop means the comma awaited below has to come from a refresh after the
    // event is posted.
    qputenv("LC_ALL", "en_US.UTF-8");
    app::RefreshDecimalSeparator();
    QCOMPARE(conversion::DecimalSeparator(), '.');

    QWindow window;
    qputenv("LC_ALL", "fi_FI.UTF-8");
    QObject* const receiver = toWindow ? static_cast<QObject*>(&window) : qApp;
    // The event queue takes ownership of the event, hence the plain new. QTRY_COMPARE then runs
    // the event loop until the comma appears or its time runs out.
    QCoreApplication::postEvent(receiver, new QEvent(QEvent::Type(type)));
    QTRY_COMPARE(conversion::DecimalSeparator(), ',');
  }

  void refreshRunsWhileANoticeIsOpen() {
    qputenv("LC_ALL", "en_US.UTF-8");
    app::RefreshDecimalSeparator();
    // Zero is neither separator, so a callback that never ran cannot pass the comparison.
    char seenWhileOpen = 0;
    // The callback delivers its own posted event through processEvents() and reads the separator
    // before closing the notice, so the value is the one in force while the notice is open.
    ModalDriver driver([&](QWidget* notice) {
      qputenv("LC_ALL", "fi_FI.UTF-8");
      QCoreApplication::postEvent(qApp, new QEvent(QEvent::ApplicationPaletteChange));
      QCoreApplication::processEvents();
      seenWhileOpen = conversion::DecimalSeparator();
      notice->close();
    });
    app::DesktopMessages().ShowNotice(QStringLiteral("Odota"));

    QVERIFY(driver.Acted());
    QCOMPARE(seenWhileOpen, ',');
  }

 private:
  std::vector<QByteArray> saved_;
};

QTEST_MAIN(RegionalSettingsTest)
#include "regional_settings_test.moc"
