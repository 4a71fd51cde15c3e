// Where each program works: its data folder as today, or, installed, the player's
// own folder made beside the shared data on the first start and kept after.
#include "client/shell/work_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using shell::ChooseWorkFolder;
using shell::Program;

// The data home is taken only when it is set, non-empty and absolute; otherwise HOME plus
// ".local/share" is used. For example, unset with "/home/kai" gives
// "/home/kai/.local/share/vuroduv". An unset, empty or relative HOME then gives an empty path.
TEST(WorkFolderPaths, ThePlayersFolderFollowsXdgDataHomeThenHome) {
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data", "/home/kai", "/data/vuroduv"},
      {nullptr, "/home/kai", "/home/kai/.local/share/vuroduv"},
      {"", "/home/kai", "/home/kai/.local/share/vuroduv"},
      {"relative/data", "/home/kai", "/home/kai/.local/share/vuroduv"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {nullptr, "not/absolute", ""},
  };
  for (const auto& c : cases) {
    // Null pointers print as "(unset)", so a failing case can be told apart from the empty-string
    // case.
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(shell::UserFolderPath(c.xdg, c.home), c.expected);
  }
}

// Inside the build means under it by whole folder names. "/work/game/build-other" starts with the
// same characters as "/work/game/build" but is counted as installed.
TEST(WorkFolderPaths, AProgramInsideItsBuildFolderIsNotInstalled) {
  const struct {
    const char* program;
    bool fromBuild;
  } cases[] = {
      {"/work/game/build/client/vuroduv", true},
      {"/work/game/build/suitcolor/suitcolor", true},
      {"/work/game/build-other/client/vuroduv", false},
      {"/work/game/vuroduv", false},
      {"/usr/bin/vuroduv", false},
      {"/tmp/root/usr/bin/vuroduv", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_EQ(shell::RunsFromBuild(c.program, "/work/game/build"), c.fromBuild);
  }
  // An empty build folder never matches, so every program counts as installed.
  EXPECT_FALSE(shell::RunsFromBuild("/usr/bin/vuroduv", "")) << "no build folder known: installed";
}

TEST(WorkFolderPaths, TheSharedDataIsFoundFromTheProgramsFolder) {
  // The relative part is joined to the program's folder and ".." is folded away: "/usr/bin" plus
  // "../share/vuroduv" gives "/usr/share/vuroduv".
  EXPECT_EQ(shell::InstalledDataFolder("/usr/bin/vuroduv", "../share/vuroduv"), "/usr/share/vuroduv");
  EXPECT_EQ(shell::InstalledDataFolder("/tmp/root/opt/v/bin/vuroduv", "../share/vuroduv"), "/tmp/root/opt/v/share/vuroduv");
}

// A fake install: shared data as the package lays it out (read-only, as root
// leaves it for everyone else), an empty folder the program is started in, and a
// data home of its own.
class WorkFolder : public ::testing::Test {
 protected:
  // Each shared file holds "shared " followed by its own path, so a test can tell which copy it is
  // reading.
  void SetUp() override {
    for (const char* file : {"gfx/misc/icon1.ico", "gfx/skins/steel/bar.png", "gfx/suits/male/suit_c1.png",
                             "gfx/suits/male/suit_c2.png", "gfx/suits/male/chardata.cfg", "gfx/suits/qelo.ico",
                             "sfx/jump.wav", "maps/new.vxm"})
      root.Write(std::string("share/vuroduv/") + file, std::string("shared ") + file);
    // Written before the permission loop below, so the default settings also end up read-only.
    root.Write("share/vuroduv/user.cfg", "default settings");
    fs::create_directories(root / "started-here");
    // Read-only for everyone, as in a real install. The player's copies must therefore be made
    // writable, which the first-start test checks.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shared))
      if (entry.is_regular_file()) fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }

  shell::WorkFolder Start(Program program) const {
    // Passes installed as true, starts in the empty folder, and uses dataHome and home as
    // XDG_DATA_HOME and HOME. SetUp never creates dataHome, so a start must make it.
    return ChooseWorkFolder(program, true, current, shared, dataHome.c_str(), home.c_str());
  }
  std::string User(const std::string& name) const { return user + "/" + name; }

  // Owns the whole tree; every path below is a folder inside it.
  test_support::TempFolder root;
  const std::string shared = root / "share/vuroduv";
  const std::string current = root / "started-here";
  const std::string dataHome = root / "data-home";
  const std::string home = root / "home";
  // Where the player's folder is expected whenever XDG_DATA_HOME is set to dataHome.
  const std::string user = dataHome + "/vuroduv";
};

// The result path is the player's folder. The shared data must be untouched apart from being read.
TEST_F(WorkFolder, TheFirstStartMakesThePlayersFolderBesideTheSharedData) {
  const shell::WorkFolder work = Start(Program::Game);
  ASSERT_EQ(work.error, "");
  EXPECT_EQ(work.path, user);
  EXPECT_TRUE(shell::HoldsGameData(user));

  // What the game only reads is linked; what the player writes is the player's own.
  for (const char* linked : {"sfx", "maps", "gfx/misc", "gfx/skins"}) {
    SCOPED_TRACE(linked);
    ASSERT_TRUE(fs::is_symlink(User(linked)));
    EXPECT_TRUE(fs::equivalent(User(linked), shared + "/" + linked));
  }
  for (const char* own : {"user.cfg", "gfx/suits/male/suit_c1.png", "gfx/suits/male/chardata.cfg", "gfx/suits/qelo.ico"}) {
    SCOPED_TRACE(own);
    // symlink_status makes a link count as a failure. The copy must be owner-writable even though
    // its source is read-only.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(User(own))));
    EXPECT_NE(fs::status(User(own)).permissions() & fs::perms::owner_write, fs::perms::none);
  }
  EXPECT_EQ(root.Read("data-home/vuroduv/user.cfg"), "default settings");
  EXPECT_EQ(root.Read("data-home/vuroduv/gfx/suits/male/suit_c2.png"), "shared gfx/suits/male/suit_c2.png");
  // gfx and gfx/suits are real folders, so the misc and skins links can sit inside gfx while the
  // suits are copied.
  EXPECT_FALSE(fs::is_symlink(User("gfx")));
  EXPECT_FALSE(fs::is_symlink(User("gfx/suits")));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(User("snaps"))));
  EXPECT_TRUE(fs::is_empty(User("snaps")));
  // The shared data is left as it was.
  EXPECT_FALSE(fs::exists(shared + "/snaps"));
}

// A second start over a changed player's folder. What the player made must stay, and only missing
// pieces are filled in.
TEST_F(WorkFolder, LaterStartsKeepWhatThePlayerHasAndAddWhatIsNew) {
  ASSERT_EQ(Start(Program::Game).error, "");
  root.Write("data-home/vuroduv/user.cfg", "the player's settings");
  root.Write("data-home/vuroduv/snaps/snap000.png", "a screenshot");
  root.Write("data-home/vuroduv/gfx/suits/male/suit_c2.png", "the player's own colour");
  // The player's own maps folder in place of the link, and a link the install's
  // move left broken.
  fs::remove(User("maps"));
  root.Write("data-home/vuroduv/maps/mine.vxm", "the player's map");
  fs::remove(User("sfx"));
  // The target under "gone" was never made, so this link dangles and must be pointed back at the
  // shared sfx.
  fs::create_symlink(root / "gone/sfx", User("sfx"));
  // A newer package brings a suit more.
  root.Write("share/vuroduv/gfx/suits/female/suit_c1.png", "shared female");

  const shell::WorkFolder again = Start(Program::Game);
  ASSERT_EQ(again.error, "");
  EXPECT_EQ(again.path, user);
  EXPECT_EQ(root.Read("data-home/vuroduv/user.cfg"), "the player's settings");
  EXPECT_EQ(root.Read("data-home/vuroduv/snaps/snap000.png"), "a screenshot");
  EXPECT_EQ(root.Read("data-home/vuroduv/gfx/suits/male/suit_c2.png"), "the player's own colour");
  EXPECT_EQ(root.Read("data-home/vuroduv/maps/mine.vxm"), "the player's map");
  EXPECT_FALSE(fs::exists(User("maps/new.vxm")));
  ASSERT_TRUE(fs::is_symlink(User("sfx")));
  EXPECT_TRUE(fs::equivalent(User("sfx"), shared + "/sfx"));
  EXPECT_EQ(root.Read("data-home/vuroduv/gfx/suits/female/suit_c1.png"), "shared female");
}

TEST_F(WorkFolder, WithoutXdgDataHomeThePlayersFolderIsUnderHome) {
  // With a null data home, HOME alone decides the folder, and the unused dataHome must not be
  // created.
  const shell::WorkFolder work = ChooseWorkFolder(Program::Game, true, current, shared, nullptr, home.c_str());
  ASSERT_EQ(work.error, "");
  EXPECT_EQ(work.path, home + "/.local/share/vuroduv");
  EXPECT_EQ(root.Read("home/.local/share/vuroduv/user.cfg"), "default settings");
  EXPECT_FALSE(fs::exists(dataHome));
}

// An empty expected path means the program keeps its current folder; a non-empty one is where it
// must work. Built programs always stay put. Installed programs stay where their data already
// lies, or else move.
TEST_F(WorkFolder, EachProgramStaysInAFolderThatHoldsWhatItNeedsOrInItsBuild) {
  const std::string data = root / "build-data";
  root.Write("build-data/gfx/suits/male/suit_c1.png", "built");
  root.Write("build-data/sfx/jump.wav", "built");
  root.Write("build-data/maps/new.vxm", "built");
  const std::string suits = data + "/gfx/suits";
  const std::string nowhere = root / "not-installed";
  // Each case holds its own current and shared folders in place of the fixture's.
  const struct {
    const char* what;
    Program program;
    bool installed;
    std::string current;
    std::string shared;
    std::string expected;
  } cases[] = {
      {"the game in a data folder", Program::Game, true, data, shared, ""},
      {"the built game in its data folder", Program::Game, false, data, nowhere, ""},
      {"the built game elsewhere, as it always could", Program::Game, false, current, nowhere, ""},
      {"the built game elsewhere, another install beside", Program::Game, false, current, shared, ""},
      {"the suit tool among the suits", Program::SuitTool, true, suits, shared, ""},
      {"the built suit tool elsewhere", Program::SuitTool, false, current, nowhere, ""},
      {"the suit tool elsewhere", Program::SuitTool, true, current, shared, user + "/gfx/suits"},
      {"the server beside the maps", Program::Server, true, data, shared, ""},
      {"the built server elsewhere", Program::Server, false, current, shared, ""},
      {"the server elsewhere", Program::Server, true, current, shared, shared},
      {"the server elsewhere, no maps installed", Program::Server, true, current, nowhere, ""},
  };
  // Every case must succeed, including a server with no maps installed, which simply stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const shell::WorkFolder work =
        ChooseWorkFolder(c.program, c.installed, c.current, c.shared, dataHome.c_str(), home.c_str());
    EXPECT_EQ(work.error, "");
    EXPECT_EQ(work.path, c.expected);
  }
  // Only the installed suit tool needed the player's folder; the server reads the
  // shared maps where they are.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(User("gfx/suits/male/suit_c1.png"))));
  EXPECT_FALSE(fs::exists(home));
}

// A refusal carries a reason and an empty path, and must leave no partly made player's folder
// behind.
TEST_F(WorkFolder, AnInstallWithoutItsDataOrAPlayersFolderIsRefusedWithAReason) {
  // This copy holds gfx but neither sfx nor maps.
  root.Write("broken/vuroduv/gfx/misc/icon1.ico", "only the art");
  // Created here so the check after the loop can show that it stayed empty.
  fs::create_directories(dataHome);
  // A regular file given as the data home, so no folder can be made beneath it.
  root.Write("data-home-is-a-file", "");
  const std::string fileHome = root / "data-home-is-a-file";
  const struct {
    const char* what;
    Program program;
    std::string shared;
    const char* dataHome;
    const char* home;
    const char* says;
  } cases[] = {
      {"no shared data", Program::Game, root / "nowhere/vuroduv", dataHome.c_str(), home.c_str(),
       "the game's data is not installed at "},
      {"no shared data for the suit tool", Program::SuitTool, root / "nowhere/vuroduv", dataHome.c_str(),
       home.c_str(), "the game's data is not installed at "},
      {"incomplete shared data", Program::Game, root / "broken/vuroduv", dataHome.c_str(), home.c_str(),
       "lacks gfx/, sfx/ or maps/"},
      {"no home", Program::Game, shared, nullptr, nullptr, "neither XDG_DATA_HOME nor HOME"},
      {"a data home that is a file", Program::Game, shared, fileHome.c_str(), nullptr,
       "cannot prepare the player's folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const shell::WorkFolder work = ChooseWorkFolder(c.program, true, current, c.shared, c.dataHome, c.home);
    // Each case is matched on a fragment of its error text, not the whole message.
    EXPECT_NE(work.error.find(c.says), std::string::npos) << work.error;
    EXPECT_EQ(work.path, "");
  }
  // No refused case wrote anything into the real data home.
  EXPECT_TRUE(fs::is_empty(dataHome));
}

}  // namespace
