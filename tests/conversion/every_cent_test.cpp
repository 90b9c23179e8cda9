// Every cent amount below a million, in both directions, against the law's rounding.
#include "support/every_cent.h"

#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "conversion_testing.h"

namespace every_cent {

void PrintTo(const Difference& difference, std::ostream* out) {
  *out << AmountText(difference.cents)
       << (difference.direction == Direction::kEuroToMarkka ? " euro" : " markka") << " shows "
       << difference.shown << ", the law gives " << difference.legal;
}

namespace {

// The reference itself, on amounts worked out with exact fractions: 5 and 500 euro are
// exactly 29.72865 and 2972.865 markka, halves of a cent, which go up; 2686.37 and 3259.36
// markka lie within a millionth of a cent of the half, on either side.
TEST(EveryCent, LegalCentsRoundTheExactResultHalfAwayFromZero) {
  const struct {
    std::int64_t cents;
    Direction direction;
    std::int64_t legal;
  } cases[] = {
      {0, Direction::kEuroToMarkka, 0},           {0, Direction::kMarkkaToEuro, 0},
      {500, Direction::kEuroToMarkka, 2973},       // 29.72865 exactly
      {10000, Direction::kMarkkaToEuro, 1682},     // 16.8187...
      {50000, Direction::kEuroToMarkka, 297287},   // 2972.865 exactly
      {150000, Direction::kEuroToMarkka, 891860},  // 8918.595 exactly
      {268637, Direction::kMarkkaToEuro, 45182},   // 451.8150000084
      {325936, Direction::kMarkkaToEuro, 54818},   // 548.1849999916
  };
  for (const auto& c : cases) EXPECT_EQ(LegalCents(c.cents, c.direction), c.legal) << c.cents;
}

TEST(EveryCent, AmountTextIsHowTheProgramWritesAmounts) {
  conversion::SeparatorScope separator(',');
  EXPECT_EQ(AmountText(0), "0,00");
  EXPECT_EQ(AmountText(5), "0,05");
  EXPECT_EQ(AmountText(297287), "2972,87");
  EXPECT_EQ(AmountText(99999999), "999999,99");
}

// 2 × 10^8 conversions through the whole chain, on every core.
TEST(EveryCent, BelowAMillionEveryAmountConvertsToTheLegalCent) {
  if (const char* emulator = std::getenv("VAIHTOVAKKA_EMULATOR"))
    GTEST_SKIP() << "under " << emulator << " this takes hours; the chain's sampled tests run";
  conversion::SeparatorScope separator(',');
  const Report report = CheckEveryCent(0, 99'999'999, std::thread::hardware_concurrency());
  EXPECT_EQ(report.conversions, 200'000'000u);
  EXPECT_EQ(report.differences, 0u) << testing::PrintToString(report.first_differences);
}

}  // namespace
}  // namespace every_cent
