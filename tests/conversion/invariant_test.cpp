// A broken invariant stops the program wherever invariants are checked: in Debug and in
// the sanitizer build, so that the fuzzer reports it.
#include "conversion/invariant.h"

#include <gtest/gtest.h>

#include "conversion/powers_of_ten.h"
#include "conversion/scale.h"

namespace conversion {
namespace {

// Whether this build checks invariants: only then is the condition evaluated.
bool InvariantsChecked() {
  bool evaluated = false;
  const auto evaluate = [&evaluated] {
    evaluated = true;
    return true;
  };
  CONVERSION_INVARIANT(evaluate());
  return evaluated;
}

TEST(InvariantDeathTest, BrokenInvariantAbortsNamingTheCondition) {
  if (!InvariantsChecked()) GTEST_SKIP() << "this build does not check invariants";
  EXPECT_DEATH(CONVERSION_INVARIANT(1 + 1 == 3), "invariant broken: 1 \\+ 1 == 3");
}

// Beyond the tables a power of ten would be wrong for every x, so it stops instead.
TEST(InvariantDeathTest, ScalingBeyondThePowerOfTenTablesAborts) {
  if (!InvariantsChecked()) GTEST_SKIP() << "this build does not check invariants";
  for (const int n : {kPowerOfTenLimit, -kPowerOfTenLimit}) {
    Flags flags;
    EXPECT_DEATH(ScaleByPowerOfTen(Extended::FromUInt64(1), n, flags),
                 "invariant broken: n > -kPowerOfTenLimit && n < kPowerOfTenLimit")
        << n;
  }
}

}  // namespace
}  // namespace conversion
