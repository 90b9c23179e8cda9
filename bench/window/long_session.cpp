// The memory of one converter window over a long session of random user input: VmRSS after
// 1,000 and after 100,000 commands, each checked against the model as in the tests.
//   build/bench/window/window_long_session
#include <cstdio>

#include <QApplication>
#include <QFile>

#include "offscreen.h"
#include "support/session.h"
#include "support/session_generator.h"

namespace {

// The resident set size in kB, as the kernel reports it.
long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  UseOffscreenUnlessChosen();
  QApplication application(argc, argv);
  constexpr long kCommands = 100000;
  auto commands = session::RandomCommands(20261215, kCommands);
  long given = 0;
  long afterThousand = 0;
  long atEnd = 0;
  // Called for the next command, so after `given` commands have run.
  session::Session window(',', [&] {
    if (given == 1000) afterThousand = ResidentKilobytes();
    if (given == kCommands) atEnd = ResidentKilobytes();
    ++given;
    return commands();
  });
  const std::string failure = window.Run();
  std::printf("VmRSS after %ld commands: %ld kB\n", 1000L, afterThousand);
  std::printf("VmRSS after %ld commands: %ld kB\n", window.CommandsRun(), atEnd);
  std::printf("difference: %ld kB\n", atEnd - afterThousand);
  if (!failure.empty()) {
    std::printf("the window left the model: %s\n", failure.c_str());
    return 1;
  }
  return 0;
}
