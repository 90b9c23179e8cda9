#pragma once

class QWidget;

namespace app {

// How the launcher asks the program's window to open (ReadLaunchRequest, platform.h). Windows
// passes it in every process's start-up information (a shortcut's "Run" setting, start /max,
// start /min); Linux launchers have no such request.
enum class LaunchRequest {
  kNormal,
  kMaximized,
  // On the taskbar, minimized and not activated: the window is first shown, and its show
  // handler runs, when the user restores it.
  kMinimizedInactive,
};

// Shows the converter window the way the request asks.
void ShowAsRequested(QWidget& window, LaunchRequest request);

}  // namespace app
