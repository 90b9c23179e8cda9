#include "window/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace window {
namespace {

double LinearChannel(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// The relative luminance of an sRGB colour, from 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
         0.0722 * LinearChannel(rgb.blueF());
}

bool IsDark(const QColor& background) {
  // Where black and white give the same contrast: sqrt(1.05 * 0.05) - 0.05.
  return RelativeLuminance(background) < 0.1791;
}

// What shows where a colour that may be translucent is painted over an opaque one.
QColor Over(const QColor& top, const QColor& bottom) {
  const double alpha = top.alphaF();
  const auto mix = [alpha](double over, double under) {
    return over * alpha + under * (1 - alpha);
  };
  return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())),
                          float(mix(top.greenF(), bottom.greenF())),
                          float(mix(top.blueF(), bottom.blueF())));
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The lightness moves in whole steps (of 255) away from the background's; white and black,
// where it ends, have no hue left and are not taken. Since the direction is the one in which
// white or black reaches the ratio, a shade just short of them does too for every opaque
// background: the fallback only guards the loop.
QColor ReadableColour(const QColor& designed, const QColor& background, const QColor& fallback) {
  if (ContrastRatio(designed, background) >= MinimumContrast) return designed;
  const QColor hsl = designed.toHsl();
  const int step = IsDark(background) ? 1 : -1;
  for (int lightness = hsl.lightness() + step; lightness > 0 && lightness < 255;
       lightness += step) {
    const QColor candidate =
        QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha()).toRgb();
    if (ContrastRatio(candidate, background) >= MinimumContrast) return candidate;
  }
  return fallback;
}

QPalette ReadablePalette(const QPalette& designed, const QPalette& desktop) {
  // Each text colour and what it is drawn on: the text on Base, the selected text on
  // Highlight laid over Base. Base laid over itself is Base.
  static constexpr struct {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
  } kTextOnBackground[] = {{QPalette::Text, QPalette::Base},
                           {QPalette::HighlightedText, QPalette::Highlight}};
  const QPalette shown = designed.resolve(desktop);
  QPalette readable = designed;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor base = shown.color(group, QPalette::Base);
    for (const auto& [text, background] : kTextOnBackground) {
      if (!designed.isBrushSet(group, text)) continue;
      readable.setColor(
          group, text,
          ReadableColour(designed.color(group, text), Over(shown.color(group, background), base),
                         desktop.color(group, text)));
    }
  }
  return readable;
}

}  // namespace window
