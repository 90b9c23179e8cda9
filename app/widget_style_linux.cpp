// The widget style on Linux desktops.
#include "app/application.h"

namespace app {

// The desktop's own style: each one the window is tested with fits its layout.
void UseStyleThatFitsLayout() {}

}  // namespace app
