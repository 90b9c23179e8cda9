#pragma once

#include <QtGlobal>

// The window benchmarks run by hand, on a desktop or without one: offscreen, unless the caller
// chose a platform.
inline void UseOffscreenUnlessChosen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}
