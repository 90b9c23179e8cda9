/*
 * Counts how often the conversion chain prints other cents than exact integer arithmetic gives.
 * CheckEveryCent cuts the range into one contiguous slice per thread; CheckSlice converts each
 * amount both ways and compares the text with that of LegalCents. AmountText writes both the input
 * and the expected text. Each thread fills its own Report, so nothing is locked, and the reports
 * are added up after the join.
 */
#include "support/every_cent.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <thread>

#include "conversion/conversion.h"

namespace every_cent {
namespace {

// 5.94573 markka to one euro, as a ratio of integers.
constexpr std::int64_t kMarkkaPerEuro = 594573;
constexpr std::int64_t kScale = 100000;

// numerator / denominator for non-negative numbers, halves rounded up (away from zero).
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  // Adds one half before truncating, doubled throughout because kMarkkaPerEuro is odd and has no
  // whole half. 500 cents to markka: 594673000 / 200000 gives 2973. Twice the numerator must fit
  // in 64 bits, which limits cents to about 7.7 × 10^12.
  return (2 * numerator + denominator) / (2 * denominator);
}

// Applies to each slice as well as to the merged report, since the ten lowest differences may all
// lie in one slice.
constexpr std::size_t kKeptDifferences = 10;

Report CheckSlice(std::int64_t first, std::int64_t last) {
  Report report;
  for (std::int64_t cents = first; cents <= last; ++cents) {
    const conversion::Extended amount = conversion::ParseAmount(AmountText(cents));
    for (const Direction direction : {Direction::kEuroToMarkka, Direction::kMarkkaToEuro}) {
      const std::string shown = conversion::FormatAmount(direction == Direction::kEuroToMarkka
                                                             ? conversion::EuroToMarkka(amount)
                                                             : conversion::MarkkaToEuro(amount));
      const std::string legal = AmountText(LegalCents(cents, direction));
      ++report.conversions;
      if (shown == legal) continue;
      ++report.differences;
      if (report.first_differences.size() < kKeptDifferences)
        report.first_differences.push_back({cents, direction, shown, legal});
    }
  }
  return report;
}

}  // namespace

std::int64_t LegalCents(std::int64_t cents, Direction direction) {
  assert(cents >= 0);
  return direction == Direction::kEuroToMarkka ? RoundedQuotient(cents * kMarkkaPerEuro, kScale)
                                               : RoundedQuotient(cents * kScale, kMarkkaPerEuro);
}

std::string AmountText(std::int64_t cents) {
  assert(cents >= 0);
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, cents / 100).ptr;
  *end++ = conversion::DecimalSeparator();
  *end++ = char('0' + cents % 100 / 10);
  *end++ = char('0' + cents % 10);
  return std::string(text, end);
}

Report CheckEveryCent(std::int64_t first, std::int64_t last, unsigned threads) {
  threads = std::max(1u, threads);
  const std::int64_t count = last - first + 1;
  std::vector<Report> slices(threads);
  std::vector<std::thread> workers;
  for (unsigned index = 0; index < threads; ++index) {
    // Neighbouring slices meet without gap or overlap: 10 amounts from 0 on 3 threads give 0–2,
    // 3–5 and 6–9. With more threads than amounts some slices end before they start, and
    // CheckSlice returns an empty report.
    const std::int64_t slice_first = first + count * index / threads;
    const std::int64_t slice_last = first + count * (index + 1) / threads - 1;
    workers.emplace_back([&slices, index, slice_first, slice_last] {
      slices[index] = CheckSlice(slice_first, slice_last);
    });
  }
  for (std::thread& worker : workers) worker.join();

  // The slices are in ascending order, so their first differences are too.
  Report report;
  for (const Report& slice : slices) {
    report.conversions += slice.conversions;
    report.differences += slice.differences;
    for (const Difference& difference : slice.first_differences)
      if (report.first_differences.size() < kKeptDifferences)
        report.first_differences.push_back(difference);
  }
  return report;
}

}  // namespace every_cent
