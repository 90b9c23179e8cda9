#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

// Qt's catalogue "qt" of a language pulls in the catalogues of Qt's modules, "qtbase" among
// them, and is itself the whole translation for the languages (Swedish among them) that have
// no module catalogues.
void InstallQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  // With no catalogue for any of the languages Qt's English stays: no error.
  if (translator->load(QLocale::system(), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace app
