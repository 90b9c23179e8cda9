#pragma once

#include "window/desktop_services.h"

namespace app {

// The desktop's clipboard through QClipboard: plain text, on X11 the CLIPBOARD selection.
class SystemClipboard final : public window::Clipboard {
 public:
  void CopyText(const QString& text) override;
};

}  // namespace app
