// The regional settings on Linux desktops.
#include "app/regional_settings.h"

#include <algorithm>

#include <QLocale>

namespace app {
namespace {

// "fi_FI.UTF-8@euro" names the locale "fi_FI": the character set and the modifier say
// nothing about numbers. An empty or unknown name gives Qt's "C" locale.
QString LocaleNameFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) {
      const auto nameEnd =
          std::find_if(name.cbegin(), name.cend(), [](QChar c) { return c == u'.' || c == u'@'; });
      name.truncate(nameEnd - name.cbegin());
      return name;
    }
  }
  return QStringLiteral("C");
}

}  // namespace

char ReadDecimalSeparator() {
  return SeparatorFromDecimalPoint(QLocale(LocaleNameFromEnvironment()).decimalPoint());
}

}  // namespace app
