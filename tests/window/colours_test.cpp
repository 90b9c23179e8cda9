// The amounts' colours under light, dark and high-contrast palettes: navy and green where
// they are readable, the nearest readable shade of the same hue where they are not.
#include <QHash>
#include <QImage>

#include "support/widget_testing.h"
#include "window/readable_colours.h"

namespace {

struct Scheme {
  QColor window, base, text, highlight, highlightedText;
};

QPalette PaletteOf(const Scheme& scheme) {
  QPalette palette(scheme.text, scheme.window);
  palette.setColor(QPalette::Base, scheme.base);
  palette.setColor(QPalette::Text, scheme.text);
  palette.setColor(QPalette::Highlight, scheme.highlight);
  palette.setColor(QPalette::HighlightedText, scheme.highlightedText);
  return palette;
}

// The colours a desktop's scheme gives the fields: the default light palette, qt6ct's
// "darker" scheme, and a high-contrast scheme of white on black with a cyan selection.
const Scheme kDark{"#222020", "#3d3d3d", "#ffffff", "#12608a", "#f9f9f9"};
const Scheme kHighContrast{"#000000", "#000000", "#ffffff", "#1aebff", "#000000"};

const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);

// The ink of a field's drawn text: the colour that covers the most pixels inside the frame,
// after the background. Anti-aliased edges are mixed colours, each on a few pixels; the caret
// is a single line.
QColor DrawnInk(QLineEdit* field) {
  const QImage image = field->grab().toImage();
  const QRgb base = field->palette().color(QPalette::Base).rgb();
  QHash<QRgb, int> counts;
  for (int y = 4; y < image.height() - 4; ++y) {
    for (int x = 4; x < image.width() - 4; ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (pixel != base) ++counts[pixel];
    }
  }
  QRgb ink = base;
  for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
    if (count.value() > counts.value(ink)) ink = count.key();
  }
  return QColor(ink);
}

// Restores the application's palette when a test ends, however it ends.
struct PaletteForTest {
  explicit PaletteForTest(const QPalette& palette) { QApplication::setPalette(palette); }
  ~PaletteForTest() { QApplication::setPalette(saved); }
  const QPalette saved = QApplication::palette();
};

}  // namespace

class WindowColours : public QObject {
  Q_OBJECT

 private slots:
  void readableColour_data();
  void readableColour();
  void fieldsAreReadableUnderEveryScheme_data();
  void fieldsAreReadableUnderEveryScheme();
  void followsTheDesktopFromDarkBackToLight();
};

void WindowColours::readableColour_data() {
  QTest::addColumn<QColor>("designed");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<int>("direction");  // 0 kept, 1 lighter, -1 darker
  QTest::newRow("navy on white") << kNavy << QColor(Qt::white) << 0;
  QTest::newRow("green on white") << kGreen << QColor(Qt::white) << 0;
  QTest::newRow("navy on dark grey") << kNavy << QColor("#3d3d3d") << 1;
  QTest::newRow("green on dark grey") << kGreen << QColor("#3d3d3d") << 1;
  QTest::newRow("green on black") << kGreen << QColor(Qt::black) << 1;
  QTest::newRow("navy on mid grey") << kNavy << QColor("#777777") << -1;
  QTest::newRow("green on light grey") << kGreen << QColor("#d0d0d0") << -1;
  QTest::newRow("yellow on white") << QColor(Qt::yellow) << QColor(Qt::white) << -1;
}

void WindowColours::readableColour() {
  QFETCH(QColor, designed);
  QFETCH(QColor, background);
  QFETCH(int, direction);
  const QColor fallback(Qt::magenta);
  const QColor readable = window::ReadableColour(designed, background, fallback);
  if (direction == 0) {
    QCOMPARE(readable, designed);
    return;
  }
  QVERIFY(readable != fallback);
  QVERIFY2(window::ContrastRatio(readable, background) >= window::MinimumContrast,
           qPrintable(QString::number(window::ContrastRatio(readable, background))));
  QCOMPARE(readable.hslHue(), designed.hslHue());
  QCOMPARE(readable.hslSaturation(), designed.hslSaturation());
  QCOMPARE(readable.lightness() > designed.lightness(), direction > 0);
  // The nearest: one step back towards the design falls short.
  const QColor stepBack = QColor::fromHsl(readable.hslHue(), readable.hslSaturation(),
                                          readable.lightness() - direction);
  QVERIFY(window::ContrastRatio(stepBack, background) < window::MinimumContrast);
}

void WindowColours::fieldsAreReadableUnderEveryScheme_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<bool>("designedColours");
  QTest::newRow("light") << QApplication::palette() << true;
  QTest::newRow("dark") << PaletteOf(kDark) << false;
  QTest::newRow("high contrast") << PaletteOf(kHighContrast) << false;
}

// The window as it starts under the scheme: both amounts readable as drawn, in the design's
// hue, and a selection that stays invisible while the window is inactive.
void WindowColours::fieldsAreReadableUnderEveryScheme() {
  QFETCH(QPalette, palette);
  QFETCH(bool, designedColours);
  const PaletteForTest scheme(palette);
  ShownWindow window(',');
  QVERIFY(window.Active());
  TForm1& form = *window.form;
  QTest::keyClicks(form.Edit2, QStringLiteral("1000"));

  struct Field {
    QLineEdit* field;
    QColor designed;
  };
  for (const Field& field : {Field{form.Edit1, kNavy}, Field{form.Edit2, kGreen}}) {
    const QPalette shown = field.field->palette();
    const QColor text = shown.color(QPalette::Active, QPalette::Text);
    const QColor base = shown.color(QPalette::Active, QPalette::Base);
    QCOMPARE(base, palette.color(QPalette::Active, QPalette::Base));
    const QColor ink = DrawnInk(field.field);
    qInfo("%s: %s on %s, %.2f:1 computed, %.2f:1 drawn", qPrintable(field.field->objectName()),
          qPrintable(text.name()), qPrintable(base.name()), window::ContrastRatio(text, base),
          window::ContrastRatio(ink, base));
    QVERIFY(window::ContrastRatio(text, base) >= window::MinimumContrast);
    QCOMPARE(ink, text);
    if (designedColours) {
      QCOMPARE(text, field.designed);
    } else {
      QCOMPARE(text.hslHue(), field.designed.hslHue());
    }
    // The active selection is the desktop's own pair; the inactive one looks like plain text.
    QCOMPARE(shown.color(QPalette::Active, QPalette::HighlightedText),
             palette.color(QPalette::Active, QPalette::HighlightedText));
    QCOMPARE(shown.color(QPalette::Inactive, QPalette::HighlightedText),
             shown.color(QPalette::Inactive, QPalette::Text));
    QVERIFY(window::ContrastRatio(shown.color(QPalette::Inactive, QPalette::Text),
                                  shown.color(QPalette::Inactive, QPalette::Base)) >=
            window::MinimumContrast);
  }
}

// A later palette change: the colours come from the design each time, so the light palette
// gives exactly navy and green again.
void WindowColours::followsTheDesktopFromDarkBackToLight() {
  ShownWindow window(',');
  TForm1& form = *window.form;
  {
    const PaletteForTest scheme(PaletteOf(kDark));
    form.FollowPalette();
    QVERIFY(window::ContrastRatio(form.Edit1->palette().color(QPalette::Text), QColor("#3d3d3d")) >=
            window::MinimumContrast);
  }
  form.FollowPalette();
  QCOMPARE(form.Edit1->palette().color(QPalette::Text), kNavy);
  QCOMPARE(form.Edit2->palette().color(QPalette::Text), kGreen);
}

QTEST_MAIN(WindowColours)
#include "colours_test.moc"
