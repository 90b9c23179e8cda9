// Random sequences of user input on the converter window, each command checked against a
// model of what the window must do: typing, editing, pasting, undo, Tab, clicks,
// double-clicks and the message window, in any order. RapidCheck shrinks a failing sequence
// and prints it with the seed; RC_PARAMS (seed=..., max_success=...) sets the run.
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <iostream>

#include <QApplication>

#include "support/session.h"
#include "support/session_generator.h"

namespace {

long sequencesRun = 0;
long commandsRun = 0;

}  // namespace

RC_GTEST_PROP(WindowSequences, followTheModel, ()) {
  const char separator = *rc::gen::elementOf(std::vector<char>{',', '.'});
  const auto commands = *rc::gen::container<std::vector<session::Command>>(session::GenCommand());
  std::size_t next = 0;
  session::Session window(separator, [&]() -> std::optional<session::Command> {
    if (next == commands.size()) return std::nullopt;
    return commands[next++];
  });
  const std::string failure = window.Run();
  ++sequencesRun;
  commandsRun += window.CommandsRun();
  if (!failure.empty()) RC_FAIL(failure);
}

// One window through a long session; the sanitizer build runs it for its leak check.
TEST(WindowSequences, aLongSession) {
  constexpr long kCommands = 100000;
  session::Session window(',', session::RandomCommands(20261215, kCommands));
  EXPECT_EQ(window.Run(), "");
  EXPECT_EQ(window.CommandsRun(), kCommands);
}

int main(int argc, char** argv) {
  // A few hundred sequences unless the caller asks for a run of their own.
  if (!qEnvironmentVariableIsSet("RC_PARAMS")) qputenv("RC_PARAMS", "max_success=300");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (sequencesRun > 0) std::cout << sequencesRun << " sequences, " << commandsRun << " commands\n";
  return result;
}
