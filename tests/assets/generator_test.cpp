// The asset generator as a whole: the same bytes on every run, and a default
// settings file that never overwrites the player's own.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "client/shell/settings.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
// Path of the generator program, fixed at compile time by the VURODUV_ASSETGEN macro.
constexpr const char* kGenerator = VURODUV_ASSETGEN;

using test_support::TempFolder;

int RunGenerator(const fs::path& dataDir) {
  // The data folder is wrapped in single quotes so a path with spaces reaches the generator as one
  // argument, and all of its output is thrown away.
  const std::string command = std::string(kGenerator) + " '" + dataDir.string() + "' > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  // The generator's exit code when it exited normally, otherwise -1 (for example when a signal
  // killed it), so an ASSERT_EQ against 0 fails in both cases.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::map<std::string, std::string> FilesOf(const fs::path& root) {
  std::map<std::string, std::string> files;
  // Keys are paths relative to the root, so two runs in different temporary folders compare file
  // by file under the same names; directories themselves are skipped.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadAll(entry.path());
  return files;
}

TEST(AssetGenerator, WritesTheSameBytesOnEveryRun) {
  TempFolder first, second;
  ASSERT_EQ(RunGenerator(fs::path(first.Path())), 0);
  ASSERT_EQ(RunGenerator(fs::path(second.Path())), 0);
  const auto a = FilesOf(fs::path(first.Path()));
  const auto b = FilesOf(fs::path(second.Path()));
  // Two runs that wrote nothing would also compare equal, so the run must produce more than 100
  // files.
  ASSERT_GT(a.size(), 100u);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    ASSERT_TRUE(b.count(name)) << name;
    // Comparing with == inside EXPECT_TRUE makes a mismatch report only the file name, not both
    // files' bytes.
    EXPECT_TRUE(b.at(name) == bytes) << name << " differs";
  }
}

TEST(AssetGenerator, WritesDefaultSettingsAndAnEmptySnapsFolder) {
  TempFolder data;
  ASSERT_EQ(RunGenerator(fs::path(data.Path())), 0);
  EXPECT_TRUE(fs::is_directory(fs::path(data.Path()) / "snaps"));
  EXPECT_TRUE(fs::is_empty(fs::path(data.Path()) / "snaps"));
  shell::Settings settings;
  shell::LoadSettings(settings, (fs::path(data.Path()) / "user.cfg").string());
  EXPECT_EQ(settings.displayMode, 2);
  EXPECT_EQ(settings.driverChoice, 1);
  EXPECT_EQ(settings.rateMode, 1);
  EXPECT_EQ(settings.soundOn, 1);
  EXPECT_FALSE(settings.playerName.empty());
  EXPECT_EQ(settings.suitColour, 1);
  // The default skin must name a folder the generator actually wrote under gfx/skins.
  EXPECT_TRUE(fs::is_directory(fs::path(data.Path()) / "gfx/skins" / settings.skinName)) << settings.skinName;
}

TEST(AssetGenerator, KeepsThePlayersOwnSettings) {
  TempFolder data;
  shell::Settings mine;
  mine.displayMode = 1;
  mine.playerName = "Mine";
  mine.suitColour = 9;
  mine.skinName = "moss";
  ASSERT_TRUE(shell::SaveSettings(mine, (fs::path(data.Path()) / "user.cfg").string()));
  // Snapshot of the player's file, which the generator run must leave unchanged byte for byte.
  const std::string before = ReadAll(fs::path(data.Path()) / "user.cfg");
  ASSERT_EQ(RunGenerator(fs::path(data.Path())), 0);
  EXPECT_EQ(ReadAll(fs::path(data.Path()) / "user.cfg"), before);
}

}  // namespace
