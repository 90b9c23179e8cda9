#pragma once

class QCoreApplication;

namespace app {

// Qt's own texts, such as a field's context menu, in the first of the user's interface
// languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that Qt has a translation for; English when
// it has none. The program's own texts are Finnish whatever the language.
void InstallQtTranslations(QCoreApplication& application);

}  // namespace app
