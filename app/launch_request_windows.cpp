// The show command in the start-up information that every Windows launcher passes.
#include "app/launch_request.h"

#include <windows.h>

namespace app {

LaunchRequest ReadLaunchRequest() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  if (!(startup.dwFlags & STARTF_USESHOWWINDOW)) return LaunchRequest::kNormal;
  switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED:  // also SW_MAXIMIZE
      return LaunchRequest::kMaximized;
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
      return LaunchRequest::kMinimizedInactive;
    default:
      return LaunchRequest::kNormal;
  }
}

}  // namespace app
