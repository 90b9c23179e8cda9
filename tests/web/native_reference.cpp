// The native build's answers for the WebAssembly comparison: one amount text a line on
// standard input, after its decimal separator and its direction (m: markka to euro, e: euro
// to markka); one answer a line on standard output, the value's ten bytes in hexadecimal
// and the formatted amount, or "-" for a text that does not convert.

#include <cstdio>
#include <iostream>
#include <string>

#include "conversion/conversion.h"
#include "support/x87.h"

int main() {
  std::string line;
  std::string answers;
  while (std::getline(std::cin, line)) {
    conversion::SetDecimalSeparator(line.at(0));
    const bool markkaToEuro = line.at(1) == 'm';
    try {
      const conversion::Extended amount =
          conversion::ParseAmount(conversion::StripSpaces(std::string_view(line).substr(2)));
      const conversion::Extended value =
          markkaToEuro ? conversion::MarkkaToEuro(amount) : conversion::EuroToMarkka(amount);
      char hex[3];
      for (const std::uint8_t byte : conversion::Bytes(value)) {
        std::snprintf(hex, sizeof hex, "%02x", byte);
        answers += hex;
      }
      answers += ' ' + conversion::FormatAmount(value) + '\n';
    } catch (...) {
      answers += "-\n";
    }
  }
  std::cout << answers;
}
