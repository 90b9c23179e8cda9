#pragma once

#include <QColor>
#include <QPalette>

namespace window {

// Text colours that stay readable on whatever background the desktop's colour scheme gives,
// measured as the Web Content Accessibility Guidelines 2 measure them.

// The least contrast ratio at which text counts as readable (level AA, ordinary text).
inline constexpr double MinimumContrast = 4.5;

// (lighter + 0.05) / (darker + 0.05) of the two relative luminances, from 0 for black to 1 for
// white: 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// The designed colour when it reaches MinimumContrast on background. Otherwise the colour of
// the same hue and saturation, lighter on a dark background and darker on a light one, whose
// lightness is nearest to the designed one and reaches it; fallback when only white or black
// would.
QColor ReadableColour(const QColor& designed, const QColor& background, const QColor& fallback);

// The designed palette of a control, made readable on the desktop's palette: in each colour
// group, a text colour the design sets is kept or replaced by ReadableColour on the
// background it is drawn on, with the desktop's own colour for that text as the fallback.
// The text on Base, and the selected text on Highlight laid over Base. A selection that
// the design leaves to the desktop uses the desktop's own pair and is not touched.
QPalette ReadablePalette(const QPalette& designed, const QPalette& desktop);

}  // namespace window
