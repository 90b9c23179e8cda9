#pragma once

#include "desktop_services.h"

// The desktop's clipboard through QClipboard: plain text, on X11 the CLIPBOARD selection.
class SystemClipboard : public Clipboard {
 public:
  void CopyText(const QString& text) override;
};
