#pragma once

class QObject;

namespace window {

// A measure that the stored layout keeps in a dynamic property of one of its elements: the
// design's resolution, its line height, a font's pixel size. The window divides by some of
// them, so a missing or non-positive one is a broken layout: that throws std::logic_error,
// naming the property and the element, and the window is never made.
int StoredMeasure(const QObject& element, const char* property);

}  // namespace window
