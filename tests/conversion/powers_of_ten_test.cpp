// The power-of-ten tables hold the extended values nearest to each power.
#include "conversion/powers_of_ten.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion_testing.h"
#include "support/x87.h"

namespace conversion {
namespace {

struct Entry {
  int power;
  Extended value;
};

std::vector<Entry> AllEntries() {
  std::vector<Entry> entries;
  for (int k = 0; k < 32; ++k) entries.push_back({k, kPowersOfTen[k]});
  for (int k = 1; k < 16; ++k) entries.push_back({32 * k, kPowersOfTenBy32[k]});
  for (int k = 1; k < kPowerOfTenLimit / 512; ++k)
    entries.push_back({512 * k, kPowersOfTenBy512[k]});
  return entries;
}

// 10^k = 5^k × 2^k. The exact 5^k in 32-bit limbs (least significant first), then its
// top 64 bits rounded to nearest; ties cannot occur as 5^k is odd.
Extended NearestPowerOfTen(int k) {
  std::vector<std::uint32_t> limbs{1};
  for (int i = 0; i < k; ++i) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * 5 + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  const auto bit = [&](int index) { return (limbs[index / 32] >> (index % 32)) & 1; };
  int length = 32 * static_cast<int>(limbs.size());
  while (!bit(length - 1)) --length;

  std::uint64_t significand = 0;
  for (int i = 0; i < 64; ++i)
    significand = (significand << 1) | (length - 1 - i >= 0 ? bit(length - 1 - i) : 0);
  int exponent = length - 1 + k;  // of the leading bit
  if (length > 64 &&
      bit(length - 65)) {  // the first dropped bit is set and, 5^k being odd, is not a tie
    if (++significand == 0) {
      significand = Extended::kIntegerBit;
      ++exponent;
    }
  }
  return Extended(false, static_cast<std::uint16_t>(Extended::kExponentBias + exponent),
                  significand);
}

TEST(PowersOfTen, EachEntryIsTheNearestExtendedValue) {
  for (const Entry& entry : AllEntries()) {
    EXPECT_PRED2(Identical, entry.value, NearestPowerOfTen(entry.power)) << "10^" << entry.power;
  }
}

TEST(PowersOfTen, MatchCorrectlyRoundedStrtold) {
#ifdef HARDWARE_HAS_X87
  for (const Entry& entry : AllEntries()) {
    const long double parsed = std::strtold(("1e" + std::to_string(entry.power)).c_str(), nullptr);
    EXPECT_EQ(Bytes(entry.value), Bytes(FromHardware(parsed))) << "10^" << entry.power;
  }
#else
  GTEST_SKIP() << "long double is not the x87 extended format here";
#endif
}

}  // namespace
}  // namespace conversion
