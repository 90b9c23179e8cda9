// Any byte string gives a value or EConvertError: nothing crashes, hangs or throws
// anything else. Long texts pass through in one linear sweep.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "conversion_testing.h"

namespace conversion {
namespace {

// Reads a text the way the window does; returns false when the text is rejected.
// Any exception other than EConvertError escapes and fails the test.
bool Survives(const std::string& text) {
  try {
    const Extended value = ParseAmount(StripSpaces(text));
    EXPECT_FALSE(FormatAmount(value).empty());
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

TEST(HostileInput, RandomByteStrings) {
  SeparatorScope separator(',');
  // Mostly characters the grammar knows, so that texts get far into it, plus any byte.
  std::string alphabet = "0123456789+-,.eE \t\xA0\xFF";
  alphabet += '\0';
  std::mt19937_64 random(42);
  int accepted = 0;
  for (int i = 0; i < 30'000; ++i) {
    std::string text(random() % 40, ' ');
    for (char& c : text) {
      c = random() % 8 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    accepted += Survives(text);
  }
  EXPECT_GT(accepted, 150);  // the texts did reach the arithmetic
}

TEST(HostileInput, MegabyteTexts) {
  SeparatorScope separator(',');
  constexpr std::size_t kMiB = 1 << 20;
  std::string digits_and_spaces(kMiB, ' ');
  for (std::size_t i = 0; i < kMiB; ++i) {
    if (i % 4 != 3) digits_and_spaces[i] = static_cast<char>('1' + i % 9);
  }
  const struct {
    std::string text;
    bool accepted;
  } cases[] = {
      {digits_and_spaces, false},  // overflows the accumulator
      {std::string(kMiB, '0'), true},
      {"0," + std::string(kMiB, '0') + "1", true},  // far below the subnormals
      {"-," + std::string(kMiB, '9'), false},
      {"1E" + std::string(kMiB, '0') + "3", true},  // zeros leave the exponent at 0
      {"1E" + std::string(5000, '9'), false},
      {"1E-" + std::string(5000, '7'), false},
      {std::string(kMiB, ' ') + "5" + std::string(kMiB, ' '), true},
      {std::string(kMiB, '\0'), false},
      {std::string(kMiB, '\xFF'), false},
      {std::string(kMiB, ','), false},
      {std::string(kMiB, 'E'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(Survives(c.text), c.accepted) << c.text.substr(0, 20);
  EXPECT_EQ(StripSpaces(digits_and_spaces).size(), kMiB - kMiB / 4);
}

// Any ten bytes format without failing, within 22 characters, and with a digit record
// that keeps its invariants.
TEST(HostileInput, AnyTenBytesFormat) {
  SeparatorScope separator(',');
  std::mt19937_64 random(7);
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t significand = random();
    const auto sign_exponent = static_cast<std::uint16_t>(random());
    const Extended value(sign_exponent >> 15, sign_exponent & 0x7FFF,
                         i % 2 ? significand | Extended::kIntegerBit : significand);
    const std::string text = FormatAmount(value);
    ASSERT_FALSE(text.empty());
    ASSERT_LE(text.size(), 22u) << Hex(value);
    const DecimalDigits decimal = ToDecimalDigits(value, 2, 15);
    ASSERT_LE(decimal.length, 15) << Hex(value);
    if (decimal.length > 0) {
      ASSERT_NE(decimal.Digits().back(), '0') << Hex(value);
      ASSERT_NE(decimal.Digits().front(), '0') << Hex(value);
    }
  }
}

}  // namespace
}  // namespace conversion
