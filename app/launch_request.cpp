#include "app/launch_request.h"

#include <QWidget>

namespace app {

void ShowAsRequested(QWidget& window, LaunchRequest request) {
  switch (request) {
    case LaunchRequest::kNormal:
      window.show();
      return;
    case LaunchRequest::kMaximized:
      window.showMaximized();
      return;
    case LaunchRequest::kMinimizedInactive:
      // Windows shows a window that starts minimized without activating it. Asking for that
      // as well (Qt::WA_ShowWithoutActivating) would have Qt show it restored.
      window.showMinimized();
      return;
  }
}

}  // namespace app
