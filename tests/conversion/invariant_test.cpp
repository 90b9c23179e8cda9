// A broken invariant stops the program wherever invariants are checked: in Debug and in
// the sanitizer build, so that the fuzzer reports it.
#include "conversion/invariant.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace conversion
