#pragma once

#include <memory>

class QApplication;

namespace app {

// Makes the application object with the title (Title) and the icon, with Qt's own texts in the
// desktop's language (InstallQtTranslations) and with the program's accessible interfaces
// (window::CreateAccessibleInterface, CreateAccessibleNotice). Only programName reaches Qt: the
// program takes no arguments, and Qt's own options (-stylesheet FILE, ...) must not apply. When no
// display can be opened, prints one "no display found" line to stderr and ends the process with
// exit status 1 (HeldStartupMessages).
std::unique_ptr<QApplication> CreateApplication(char* programName);

}  // namespace app
