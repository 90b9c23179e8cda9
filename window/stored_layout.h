#pragma once

#include <initializer_list>

class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace window {

// A measure that the stored layout keeps in a dynamic property of one of its elements: the
// design's resolution, its line height, a font's pixel size. The window divides by some of
// them, so a missing or non-positive one is a broken layout: that throws std::logic_error,
// naming the property and the element, and the window is never made.
int StoredMeasure(const QObject& element, const char* property);

// Once, from the stored layout: the window font follows the screen's logical resolution,
// and when its line height then differs from the stored one, every control's place, size
// and font follow it too. Qt's device-pixel ratio already covers high-resolution screens,
// so the logical resolution differs from the stored one only where that ratio does not
// apply. Afterwards labels take their text's size and fields their font's height, and the
// client area (content, which holds the controls) is made just large enough for all of them.
void AdaptToScreen(QWidget& form, QWidget& content, std::initializer_list<QLabel*> labels,
                   std::initializer_list<QLineEdit*> fields);

}  // namespace window
