#pragma once

namespace app {

// Holds Qt's messages back while it lives, for the making of the application object. If no
// display can be opened, they turn into one "no display found" line on stderr and the process
// ends with exit status 1; otherwise they go out unchanged when it ends. Qt's message handler
// is process-wide: one at a time.
class HeldStartupMessages {
 public:
  HeldStartupMessages();
  ~HeldStartupMessages();
  HeldStartupMessages(const HeldStartupMessages&) = delete;
  HeldStartupMessages& operator=(const HeldStartupMessages&) = delete;
};

}  // namespace app
