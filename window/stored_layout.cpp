#include "window/stored_layout.h"

#include <stdexcept>
#include <string>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace window {

namespace {

// The stored window font "MS Sans Serif" is on no Linux desktop, and whatever fontconfig
// gives in its place has a line height of its own. DejaVu Sans at the stored 11 pixels has
// the stored line height of 13, so the window asks for it by name instead and keeps its
// designed size whatever the desktop prefers for sans-serif. Without it, the height of
// fontconfig's choice scales the layout.
constexpr char kWindowFontStandIn[] = "DejaVu Sans";

// A field's height is its font's line height plus eight one-pixel borders.
constexpr int kFieldBorderAllowance = 8;

int StoredFontPixelSize(const QObject* element) { return StoredMeasure(*element, "fontPixelSize"); }

}  // namespace

int StoredMeasure(const QObject& element, const char* property) {
  bool isNumber = false;
  const int value = element.property(property).toInt(&isNumber);
  if (!isNumber || value <= 0)
    throw std::logic_error("The stored layout has no positive " + std::string(property) + " for " +
                           element.objectName().toStdString());
  return value;
}

void AdaptToScreen(QWidget& form, QWidget& content, std::initializer_list<QLabel*> labels,
                   std::initializer_list<QLineEdit*> fields) {
  const int storedPixelsPerInch = StoredMeasure(form, "pixelsPerInch");
  const int storedTextHeight = StoredMeasure(form, "textHeight");

  int windowFontPixels = StoredFontPixelSize(&form);
  const qreal pixelsPerInch = form.screen()->logicalDotsPerInchY();
  if (qRound(pixelsPerInch) != storedPixelsPerInch)
    windowFontPixels = qRound(windowFontPixels * pixelsPerInch / storedPixelsPerInch);
  QFont windowFont = form.font();
  windowFont.setFamily(QString::fromLatin1(kWindowFontStandIn));
  windowFont.setPixelSize(windowFontPixels);

  const int textHeight = QFontMetrics(windowFont).height();
  const auto scaled = [&](int value) {
    return qRound(double(value) * textHeight / storedTextHeight);
  };
  QList<QWidget*> controls(labels.begin(), labels.end());
  controls.append(QList<QWidget*>(fields.begin(), fields.end()));
  for (QWidget* control : controls) {
    QFont controlFont = control->font();
    controlFont.setPixelSize(scaled(StoredFontPixelSize(control)));
    control->setFont(controlFont);
    const QRect stored = control->geometry();
    control->setGeometry(scaled(stored.x()), scaled(stored.y()), scaled(stored.width()),
                         scaled(stored.height()));
  }
  // Only now: set before the controls have their own sizes, the window font would be
  // resolved into each of them at a size that is never shown.
  form.setFont(windowFont);

  for (QLabel* label : labels) label->resize(label->sizeHint());
  for (QLineEdit* field : fields)
    field->resize(field->width(), QFontMetrics(field->font()).height() + kFieldBorderAllowance);

  QSize extent;
  for (const QWidget* control : controls)
    extent =
        extent.expandedTo(QSize(control->geometry().right() + 1, control->geometry().bottom() + 1));
  // Smaller than this, the scroll box shows its bars.
  content.setMinimumSize(extent);
  form.resize(extent);
}

}  // namespace window
