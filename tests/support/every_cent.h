// Every cent amount of a range converted through the program's whole chain and compared
// with the law's result: the exact product or quotient at the rate 5.94573, rounded to the
// nearest cent, halves away from zero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace every_cent {

enum class Direction { kEuroToMarkka, kMarkkaToEuro };

// The legally converted amount in cents, by exact integer arithmetic.
std::int64_t LegalCents(std::int64_t cents, Direction direction);

// Cents as the program writes an amount: "1234,05" with the current separator.
std::string AmountText(std::int64_t cents);

struct Difference {
  std::int64_t cents;
  Direction direction;
  std::string shown;  // what the chain wrote
  std::string legal;
};

struct Report {
  std::uint64_t conversions = 0;
  std::uint64_t differences = 0;
  std::vector<Difference> first_differences;  // the lowest amounts that differ, at most ten
};

// Converts every amount from first to last cents, in both directions, through ParseAmount,
// EuroToMarkka or MarkkaToEuro and FormatAmount, on the given number of threads. The
// separator must stay as it is while this runs.
Report CheckEveryCent(std::int64_t first, std::int64_t last, unsigned threads);

}  // namespace every_cent
