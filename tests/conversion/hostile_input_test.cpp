// Any byte string gives a value or EConvertError: nothing crashes, hangs or throws
// anything else. Long texts pass through in one linear sweep.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "test_support.h"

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
  const std::string alphabet = std::string("0123456789+-,.eE \t\xA0\xFF", 22) + std::string(1, '\0');
  std::mt19937_64 random(42);
  int accepted = 0;
  for (int i = 0; i < 100'000; ++i) {
    std::string text(random() % 40, ' ');
    for (char& c : text) {
      c = random() % 8 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    accepted += Survives(text);
  }
  EXPECT_GT(accepted, 500);  // the texts did reach the arithmetic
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
      {digits_and_spaces, false},                                   // overflows the accumulator
      {std::string(kMiB, '0'), true},
      {"0," + std::string(kMiB, '0') + "1", true},                  // far below the subnormals
      {"-," + std::string(kMiB, '9'), false},
      {"1E" + std::string(kMiB, '0') + "3", true},                   // zeros leave the exponent at 0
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

}  // namespace
}  // namespace conversion
