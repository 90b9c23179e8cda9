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
      window.setAttribute(Qt::WA_ShowWithoutActivating);
      window.showMinimized();
      return;
  }
}

}  // namespace app
