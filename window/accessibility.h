#pragma once

namespace window {

// Gives the converter window and its entry fields the interfaces that assistive technology
// reads: the window as a window, and fields that answer every question about their text.
// Installs them once per process; later calls do nothing.
void InstallAccessibility();

}  // namespace window
