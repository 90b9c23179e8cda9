// One keystroke in the euro field, in process and offscreen: from the key (or the
// program's write) changing Edit2 to Edit1 holding the converted amount.
//   build/bench/window/window_keystroke --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "conversion/conversion.h"
#include "offscreen.h"
#include "support/widget_testing.h"

namespace {

// The window shown with the focus in the euro field, holding "1234".
struct EuroFieldEntered {
  EuroFieldEntered() {
    conversion::SetDecimalSeparator(',');
    form.show();
    if (!QTest::qWaitForWindowActive(&form, kWaitBoundMilliseconds))
      qFatal("the window never became active");
    QTest::keyClicks(form.Edit2, QStringLiteral("1234"));
  }
  FakeMessages messages;
  FakeClipboard clipboard;
  TForm1 form{messages, clipboard};
};

// A key typed and then erased, in turn: every keystroke converts and writes Edit1.
void TypedKey(benchmark::State& state) {
  EuroFieldEntered window;
  bool type = true;
  for (auto _ : state) {
    if (type)
      QTest::keyClick(window.form.Edit2, '5');
    else
      QTest::keyClick(window.form.Edit2, Qt::Key_Backspace);
    type = !type;
  }
  if (window.form.Edit1->text().isEmpty()) state.SkipWithError("the markka field stayed empty");
}
BENCHMARK(TypedKey);

// The change alone: the euro field's text replaced, the markka field written.
void Edit2Change(benchmark::State& state) {
  EuroFieldEntered window;
  const QString texts[] = {QStringLiteral("12345"), QStringLiteral("1234")};
  int next = 0;
  for (auto _ : state) {
    window.form.Edit2->setText(texts[next]);
    next ^= 1;
  }
  if (window.form.Edit1->text().isEmpty()) state.SkipWithError("the markka field stayed empty");
}
BENCHMARK(Edit2Change);

}  // namespace

int main(int argc, char** argv) {
  UseOffscreenUnlessChosen();
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
