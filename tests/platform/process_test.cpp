// Outside programs: started without a shell, waited for, their ending reported.

#include "platform/process.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace {

using platform::ProcessOutcome;
using platform::SystemProcessRunner;

// Each case pairs an argument list with the outcome it must give. Tracing the last one: the shell
// kills itself with signal 9 through `$$`, so the program started but never exited, the exit code
// reads -1, and the error text must name "signal 9".
TEST(SystemProcessRunner, ReportsHowTheProgramEnded) {
  struct Case {
    std::vector<std::string> arguments;
    bool started, exited;
    int exitCode;
  };
  const Case cases[] = {
      {{"true"}, true, true, 0},
      {{"false"}, true, true, 1},
      {{"sh", "-c", "exit 7"}, true, true, 7},
      {{"/bin/sh", "-c", "exit 0"}, true, true, 0},
      {{"sh", "-c", "kill -9 $$"}, true, false, -1},
  };
  for (const Case& c : cases) {
    // The last argument labels each case in failure output, for example "exit 7".
    SCOPED_TRACE(c.arguments.back());
    SystemProcessRunner runner;
    const ProcessOutcome outcome = runner.Run(c.arguments);
    EXPECT_EQ(outcome.started, c.started);
    EXPECT_EQ(outcome.exited, c.exited);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    if (!c.exited) {
      EXPECT_NE(outcome.error.find("signal 9"), std::string::npos) << outcome.error;
    }
  }
}

// The four argument lists are a bare name that no search finds, an absolute path into a folder
// that does not exist, an empty program name, and no arguments at all. Each must report neither
// started nor exited, with a non-empty error.
TEST(SystemProcessRunner, AProgramThatCannotBeStartedIsToldApart) {
  const std::vector<std::vector<std::string>> cases = {
      {"vuroduv-no-such-program"},
      {"/nonexistent/folder/program"},
      {""},
      {},
  };
  for (const auto& arguments : cases) {
    // An empty list has no first element to index, so the trace reads "(nothing)" instead.
    SCOPED_TRACE(arguments.empty() ? "(nothing)" : arguments[0]);
    SystemProcessRunner runner;
    const ProcessOutcome outcome = runner.Run(arguments);
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(outcome.exited);
    EXPECT_FALSE(outcome.error.empty());
  }
}

// Arguments reach the program as they are, spaces, quotes and shell signs
// included, and it runs in the current folder.
TEST(SystemProcessRunner, PassesArgumentsWordForWordWithoutAShell) {
  test_support::TempFolder folder;
  folder.Enter();
  const std::string awkward = "a b 'c' \"d\" $(touch hacked) ; rm -rf x *";
  SystemProcessRunner runner;
  // The inner "sh" fills `$0`, `awkward` becomes `$1` and the empty string becomes `$2`. The file
  // must therefore hold exactly `awkward + "|"`, which also shows that an empty argument is kept
  // rather than dropped.
  const ProcessOutcome outcome = runner.Run({"sh", "-c", "printf '%s|%s' \"$1\" \"$2\" > said.txt", "sh", awkward, ""});
  ASSERT_TRUE(outcome.started) << outcome.error;
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(folder.Read("said.txt"), awkward + "|");
  // Had a shell parsed `awkward`, its `$(touch hacked)` would have created this file.
  EXPECT_FALSE(std::filesystem::exists(folder / "hacked"));
}

}  // namespace
