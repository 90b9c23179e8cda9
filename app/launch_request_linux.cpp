// Linux launchers pass no request to start maximized or minimized.
#include "app/launch_request.h"

namespace app {

LaunchRequest ReadLaunchRequest() { return LaunchRequest::kNormal; }

}  // namespace app
