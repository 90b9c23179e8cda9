// Converts every cent amount of a range in both directions through the program's chain on
// all cores and compares each with the law's rounding; prints the count, the time and the
// first amounts that differ. Exits 1 when any differs.
//   every_cent_range FIRST LAST   amounts with two decimals: every_cent_range 0,00 9999999,99
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "conversion/separator.h"
#include "support/every_cent.h"

namespace {

// "1234,56" or "1234.56" as cents; -1 for anything else.
std::int64_t Cents(const std::string& text) {
  const std::size_t separator = text.find_first_of(",.");
  if (separator == std::string::npos || separator == 0 || separator + 3 != text.size() ||
      separator > 12)
    return -1;
  std::int64_t cents = 0;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (index == separator) continue;
    if (text[index] < '0' || text[index] > '9') return -1;
    cents = cents * 10 + (text[index] - '0');
  }
  return cents;
}

}  // namespace

int main(int argc, char** argv) {
  const std::int64_t first = argc == 3 ? Cents(argv[1]) : -1;
  const std::int64_t last = argc == 3 ? Cents(argv[2]) : -1;
  if (first < 0 || last < first) {
    std::fprintf(stderr, "usage: %s FIRST LAST   (amounts such as 0,00 and 9999999,99)\n", argv[0]);
    return 2;
  }
  conversion::SetDecimalSeparator(',');
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  const auto start = std::chrono::steady_clock::now();
  const every_cent::Report report = every_cent::CheckEveryCent(first, last, threads);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  std::printf(
      "%llu conversions, %s to %s in both directions, on %u threads in %.1f s: %llu differ\n",
      static_cast<unsigned long long>(report.conversions), argv[1], argv[2], threads,
      seconds.count(), static_cast<unsigned long long>(report.differences));
  for (const every_cent::Difference& difference : report.first_differences)
    std::printf("  %s %s: the chain shows %s, the law gives %s\n",
                every_cent::AmountText(difference.cents).c_str(),
                difference.direction == every_cent::Direction::kEuroToMarkka ? "euro" : "markka",
                difference.shown.c_str(), difference.legal.c_str());
  return report.differences == 0 ? 0 : 1;
}
