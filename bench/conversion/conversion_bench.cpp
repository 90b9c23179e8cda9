// The amount chain against glibc doing the same job, and long texts through the parser.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "conversion/conversion.h"

namespace {

const char* const kAmounts[] = {"5", "1234,56", "1 234 567,89"};

// StripSpaces → ParseAmount → EuroToMarkka → FormatAmount, as on every keystroke.
void BM_Chain(benchmark::State& state) {
  conversion::SetDecimalSeparator(',');
  const std::string text = kAmounts[state.range(0)];
  for (auto _ : state) {
    std::string result = conversion::FormatAmount(
        conversion::EuroToMarkka(conversion::ParseAmount(conversion::StripSpaces(text))));
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_Chain)->DenseRange(0, 2);

// The same job with the C library: drop spaces, map ',' to '.', strtold, multiply,
// snprintf("%.2Lf") and map '.' back to ','.
void BM_GlibcChain(benchmark::State& state) {
  const std::string text = kAmounts[state.range(0)];
  for (auto _ : state) {
    char input[64];
    std::size_t length = 0;
    for (const char c : text) {
      if (c != ' ') input[length++] = c == ',' ? '.' : c;
    }
    input[length] = '\0';
    char* end = nullptr;
    const long double markka = std::strtold(input, &end) * 5.94573L;
    if (*end != '\0') state.SkipWithError("not a number");
    char output[64];
    const int written = std::snprintf(output, sizeof output, "%.2Lf", markka);
    for (int i = 0; i < written; ++i) {
      if (output[i] == '.') output[i] = ',';
    }
    std::string result(output, static_cast<std::size_t>(written));
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_GlibcChain)->DenseRange(0, 2);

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
