// The real client copied out of its build as an install would place it, but with
// no shared data beside it: a clear word on standard error and a failing status,
// before any window opens, and nothing made anywhere.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "tests/support/child_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramStart, AnInstalledGameWithoutItsSharedDataSaysWhereItLookedAndFails) {
  test_support::TempFolder root;
  fs::create_directories(root / "usr/bin");
  fs::create_directories(root / "started-here");
  fs::copy_file(VURODUV_CLIENT, root / "usr/bin/vuroduv");
  setenv("XDG_DATA_HOME", (root / "data-home").c_str(), 1);

  test_support::ChildProgram client(root / "started-here", root / "usr/bin/vuroduv", {});
  ASSERT_TRUE(client.Started());
  EXPECT_EQ(client.Finish(), 1);
  EXPECT_NE(client.errors.find("vuroduv: the game's data is not installed at " + root / "usr/share/vuroduv"),
            std::string::npos)
      << client.errors;
  EXPECT_TRUE(fs::is_empty(root / "started-here"));
  EXPECT_FALSE(fs::exists(root / "data-home"));
}

}  // namespace
