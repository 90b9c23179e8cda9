#include "window/amount_text.h"

namespace window {
namespace {

// DEL: not a digit, a sign, an exponent letter, a space, or any locale's decimal
// separator. (A zero byte would not do: it may end the text for a reader of C strings.)
constexpr char kNeverAccepted = '\x7f';

}  // namespace

std::string ToAmountText(QStringView text) {
  std::string bytes;
  bytes.reserve(std::size_t(text.size()));
  for (const QChar unit : text)
    bytes.push_back(unit.unicode() <= 0xFF ? char(unit.unicode()) : kNeverAccepted);
  return bytes;
}

}  // namespace window
