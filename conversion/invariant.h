// CONVERSION_INVARIANT(condition) states a condition the code relies on and checks it.
//
// Checked in builds without NDEBUG (Debug) and in the sanitizer build, which defines
// CONVERSION_CHECK_INVARIANTS although it is built like a release, so that the fuzzer
// stops at a broken invariant instead of writing wrong digits. A broken invariant prints
// where and what, and aborts. Elsewhere (RelWithDebInfo, Release) the condition is not
// evaluated and costs nothing.
#pragma once

#if !defined(NDEBUG) || defined(CONVERSION_CHECK_INVARIANTS)

#include <cstdio>
#include <cstdlib>

namespace conversion {

[[noreturn]] inline void InvariantBroken(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
  std::abort();
}

}  // namespace conversion

#define CONVERSION_INVARIANT(condition) \
  ((condition) ? static_cast<void>(0)   \
               : ::conversion::InvariantBroken(#condition, __FILE__, __LINE__))

#else

// sizeof keeps the condition compiled, and its names used, without evaluating it.
#define CONVERSION_INVARIANT(condition) static_cast<void>(sizeof(condition))

#endif
