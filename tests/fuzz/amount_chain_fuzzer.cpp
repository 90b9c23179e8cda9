// Feeds arbitrary bytes through the chain the window runs on every change of a field:
// StripSpaces, ParseAmount, a rate conversion, FormatAmount. The first byte picks the
// decimal separator, the rest is the field's text.
#include "conversion/conversion.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

// A converted value formats to a real amount, and that text reads back to a value that
// formats to the same text: the 18-digit intermediate of a text with at most 15
// significant digits rounds back onto those digits.
void CheckFormatting(const conversion::Extended& converted) {
  const std::string text = conversion::FormatAmount(converted);
  if (text.empty() || text == "INF" || text == "NAN")
    Fail("FormatAmount of a converted value gave", text);
  std::string again;
  try {
    again = conversion::FormatAmount(conversion::ParseAmount(text));
  } catch (const conversion::EConvertError&) {
    Fail("ParseAmount rejects the formatted text", text);
  }
  if (again != text)
    Fail(("formatting is not stable, it gives \"" + again + "\" for").c_str(), text);
}

void ConvertBothWays(std::string_view text) {
  conversion::Extended amount;
  try {
    amount = conversion::ParseAmount(text);
  } catch (const conversion::EConvertError&) {
    return;
  }
  bool overflowed = false;
  conversion::Extended markka;
  try {
    markka = conversion::EuroToMarkka(amount);
  } catch (const conversion::EOverflow&) {
    overflowed = true;
  }
  if (!overflowed) CheckFormatting(markka);
  CheckFormatting(conversion::MarkkaToEuro(amount));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  conversion::SetDecimalSeparator((data[0] & 1) != 0 ? ',' : '.');
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Any exception other than the two caught above is a fault.
  try {
    const std::string stripped = conversion::StripSpaces(text);
    ConvertBothWays(stripped);
    if (stripped.size() != text.size()) ConvertBothWays(text);  // the parser's own space skipping
  } catch (const std::exception& failure) {
    Fail(typeid(failure).name(), failure.what());
  } catch (...) {
    Fail("an exception not derived from std::exception", text);
  }
  return 0;
}
