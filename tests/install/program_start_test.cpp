// The real programs started where they find no data, as a player might start a
// build's program by hand: a clear word on standard error and a failing status,
// before any window opens.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/child_program.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(ProgramStart, TheGameWithoutItsDataSaysWhereItLookedAndFails) {
  test_support::TempFolder empty;
  test_support::ChildProgram client(empty.Path(), VURODUV_CLIENT, {});
  ASSERT_TRUE(client.Started());
  EXPECT_EQ(client.Finish(), 1);
  EXPECT_NE(client.errors.find("vuroduv: the game's data (gfx/, sfx/, maps/) is neither in the current folder nor "
                               "installed at"),
            std::string::npos)
      << client.errors;
  EXPECT_NE(client.errors.find("start it in its data folder (build/data) or install it"), std::string::npos);
  // Nothing was made where it was started.
  EXPECT_TRUE(std::filesystem::is_empty(empty.Path()));
}

}  // namespace
