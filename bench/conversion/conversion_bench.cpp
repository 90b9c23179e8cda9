// The amount chain against the standard library's double chain and glibc's long double
// chain doing the same job, and long texts through the parser.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "conversion/conversion.h"

namespace {

// Everyday amounts as a user types them, one per iteration in turn, so that each chain's
// time is its mean per amount over the same mix.
constexpr std::string_view kAmounts[] = {"5",        "500",  "1 234,56", "0,01",
                                         "99999,99", "12,5", "1000000",  "3,14159"};
constexpr std::size_t kAmountCount = std::size(kAmounts);

template <typename Convert>
void OverEverydayAmounts(benchmark::State& state, Convert convert) {
  std::size_t next = 0;
  for (auto _ : state) {
    std::string result = convert(kAmounts[next]);
    benchmark::DoNotOptimize(result);
    next = next + 1 == kAmountCount ? 0 : next + 1;
  }
}

// The amount as the C library reads it: spaces dropped, ',' mapped to '.', NUL-terminated.
std::size_t ToCText(std::string_view text, char (&out)[64]) {
  std::size_t length = 0;
  for (const char c : text) {
    if (c != ' ') out[length++] = c == ',' ? '.' : c;
  }
  out[length] = '\0';
  return length;
}

std::string WithCommaSeparator(const char* text, const char* end) {
  std::string result(text, end);
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

// StripSpaces → ParseAmount → EuroToMarkka → FormatAmount, as on every keystroke.
void BM_Chain(benchmark::State& state) {
  conversion::SetDecimalSeparator(',');
  OverEverydayAmounts(state, [](std::string_view text) {
    return conversion::FormatAmount(
        conversion::EuroToMarkka(conversion::ParseAmount(conversion::StripSpaces(text))));
  });
}
BENCHMARK(BM_Chain);

// The fastest standard chain, in doubles and therefore not exact: from_chars, multiply,
// to_chars with two decimals. The amount chain should take at most 1 / 1.2 of its time.
void BM_DoubleChain(benchmark::State& state) {
  OverEverydayAmounts(state, [&state](std::string_view text) {
    char input[64];
    const std::size_t length = ToCText(text, input);
    double euro = 0;
    if (std::from_chars(input, input + length, euro).ec != std::errc()) {
      state.SkipWithError("not a number");
    }
    char output[64];
    const char* end =
        std::to_chars(output, std::end(output), euro * 5.94573, std::chars_format::fixed, 2).ptr;
    return WithCommaSeparator(output, end);
  });
}
BENCHMARK(BM_DoubleChain);

// The same job with the C library in long double: strtold, multiply, snprintf("%.2Lf").
void BM_GlibcChain(benchmark::State& state) {
  OverEverydayAmounts(state, [&state](std::string_view text) {
    char input[64];
    ToCText(text, input);
    char* end = nullptr;
    const long double markka = std::strtold(input, &end) * 5.94573L;
    if (*end != '\0') state.SkipWithError("not a number");
    char output[64];
    const int written = std::snprintf(output, sizeof output, "%.2Lf", markka);
    return WithCommaSeparator(output, output + written);
  });
}
BENCHMARK(BM_GlibcChain);

// 1 MiB of digits and spaces through StripSpaces and ParseAmount: nonzero digits
// (rejected once the accumulator overflows) or zeros ending in one digit (accepted).
void BM_MegabyteText(benchmark::State& state) {
  conversion::SetDecimalSeparator(',');
  const bool zeros = state.range(0) == 1;
  std::string text(1 << 20, ' ');
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i % 4 != 3) text[i] = zeros ? '0' : static_cast<char>('1' + i % 9);
  }
  text.back() = '7';
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(conversion::ParseAmount(conversion::StripSpaces(text)));
    } catch (const conversion::EConvertError&) {
    }
  }
  state.SetLabel(zeros ? "zeros, accepted" : "digits, rejected");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MegabyteText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
