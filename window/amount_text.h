#pragma once

#include <string>

#include <QStringView>

namespace window {

// The amount text of a field: one byte per UTF-16 unit. A Latin-1 character becomes its
// own byte; any other character becomes a byte that no amount accepts, so that a
// full-width or Arabic-Indic "5", "€" or an emoji can never read as a digit, a sign or a
// separator. U+00A0 and tab keep their bytes, which are not spaces either.
std::string ToAmountText(QStringView text);

}  // namespace window
