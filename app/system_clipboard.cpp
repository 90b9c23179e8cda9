#include "app/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "conversion/exceptions.h"

namespace app {

void SystemClipboard::CopyText(const QString& text) {
  // X11 has no clipboard to open: taking the selection's ownership does not fail. Only
  // a missing application object leaves us without one.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) throw conversion::Exception("Cannot open clipboard");
  clipboard->setText(text, QClipboard::Clipboard);
}

}  // namespace app
