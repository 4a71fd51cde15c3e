// The Debian package as a player and an operator get it: built by CPack, unpacked
// into a folder of the test's own with dpkg-deb (never installed on this machine),
// its control fields and files read, and its programs run from where they were
// unpacked: the game and the suit colour tool in windows under Xvfb, each making
// the player's folder on its first start, and the server answering on loopback.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <regex>

#include "platform/http.h"
#include "platform/pixmap.h"
#include "tests/server/loopback_server.h"
#include "tests/support/child_program.h"
#include "tests/support/temp_folder.h"
#include "tests/window/client_window.h"
#include "tests/window/x_session.h"

namespace {

namespace fs = std::filesystem;
using test_support::ChildProgram;

// Runs a program to its end; its standard output, or nullopt when it failed.
std::optional<std::string> RunToEnd(const std::string& folder, const std::string& program,
                               const std::vector<std::string>& args, std::string* errors = nullptr) {
  ChildProgram child(folder, program, args);
  if (!child.Started()) return std::nullopt;
  const int status = child.Finish();
  if (errors) *errors = child.errors;
  if (status != 0) {
    ADD_FAILURE() << program << " ended with " << status << ": " << child.errors;
    return std::nullopt;
  }
  std::string out;
  for (const std::string& line : child.lines) out += line + "\n";
  return out;
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Package : public ::testing::Test {
 protected:
  // One package for every test of the program: building it is the slow part.
  static void SetUpTestSuite() {
    work = new test_support::TempFolder;
    const std::string out = *work / "out";
    std::string errors;
    const std::optional<std::string> made =
        RunToEnd(VURODUV_BUILD_DIR, VURODUV_CPACK, {"-G", "DEB", "--config", "CPackConfig.cmake", "-B", out}, &errors);
    if (!made) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(out))
      if (entry.path().extension() == ".deb") deb = new std::string(entry.path().string());
    if (!deb) {
      ADD_FAILURE() << "no package in " << out << ": " << *made << errors;
      return;
    }
    RunToEnd(work->Path(), VURODUV_DPKG_DEB, {"-x", *deb, *work / "root"});
    RunToEnd(work->Path(), VURODUV_DPKG_DEB, {"-e", *deb, *work / "control"});
  }
  static void TearDownTestSuite() {
    delete deb;
    deb = nullptr;
    delete work;
    work = nullptr;
  }
  void SetUp() override { ASSERT_NE(deb, nullptr) << "the package was not built"; }

  static std::string Root(const std::string& path) { return *work / ("root/" + path); }
  static std::string Field(const std::string& name) {
    const std::optional<std::string> value = RunToEnd(work->Path(), VURODUV_DPKG_DEB, {"-f", *deb, name});
    return value.value_or("");
  }

  static test_support::TempFolder* work;
  static std::string* deb;
};

test_support::TempFolder* Package::work = nullptr;
std::string* Package::deb = nullptr;

TEST_F(Package, ItsControlFieldsNameTheRunTimePackages) {
  EXPECT_EQ(Field("Package"), "vuroduv\n");
  EXPECT_EQ(Field("Section"), "games\n");
  const std::string depends = Field("Depends");
  for (const char* needed : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libpng16-16", "zlib1g", "libc6", "pngcrush"}) {
    SCOPED_TRACE(needed);
    EXPECT_TRUE(Holds(depends, needed)) << depends;
  }
  // The operator's options survive upgrades.
  EXPECT_EQ(window_test::ReadText(*work / "control/conffiles"), "/etc/vuroduv/server.cfg\n/etc/vuroduv/master.cfg\n");
}

TEST_F(Package, ItHoldsTheProgramsTheDataTheMenuEntriesAndTheService) {
  for (const char* program : {"vuroduv", "vuroduv-suitcolor", "vuroduv-server", "vuroduv-master"}) {
    SCOPED_TRACE(program);
    const fs::path path = Root(std::string("usr/bin/") + program);
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_NE(fs::status(path).permissions() & fs::perms::others_exec, fs::perms::none);
  }
  for (const char* data : {"user.cfg", "gfx/misc/icon1.ico", "gfx/skins/steel/bar.png", "gfx/suits/male/suit_c1.png",
                           "gfx/suits/male/chardata.cfg", "sfx/SMET2.IT", "maps/new.vxm", "maps/arena.vxm"}) {
    SCOPED_TRACE(data);
    EXPECT_TRUE(fs::is_regular_file(Root(std::string("usr/share/vuroduv/") + data)));
  }
  // Nothing of a player's own: those are made per player.
  for (const char* own : {"snaps", "net.log", "vuroduv-server"}) {
    SCOPED_TRACE(own);
    EXPECT_FALSE(fs::exists(Root(std::string("usr/share/vuroduv/") + own)));
  }

  const std::string entry = window_test::ReadText(Root("usr/share/applications/vuroduv.desktop"));
  for (const char* line : {"[Desktop Entry]", "\nType=Application\n", "\nName=Vuroduv\n", "\nExec=vuroduv\n",
                           "\nIcon=vuroduv\n", "\nCategories=Game;"})
    EXPECT_TRUE(Holds(entry, line)) << line << " in\n" << entry;
  EXPECT_TRUE(Holds(window_test::ReadText(Root("usr/share/applications/vuroduv-suitcolor.desktop")),
                    "\nExec=vuroduv-suitcolor\n"));
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const std::string side = std::to_string(size);
    const std::optional<platform::Pixmap> icon =
        platform::LoadPixmap(Root("usr/share/icons/hicolor/" + side + "x" + side + "/apps/vuroduv.png"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, size);
    EXPECT_EQ(icon->height, size);
    // A planet on a clear ground: the corners see through, the middle does not.
    EXPECT_EQ(icon->Get(0, 0) >> 24, 0u);
    EXPECT_EQ(icon->Get(size / 2, size / 2) >> 24, 255u);
  }

  const std::string unit = window_test::ReadText(Root("usr/lib/systemd/system/vuroduv-server.service"));
  for (const char* line : {"\nExecStart=/usr/bin/vuroduv-server --config /etc/vuroduv/server.cfg\n",
                           "\nWorkingDirectory=/usr/share/vuroduv\n", "\nWantedBy=multi-user.target\n"})
    EXPECT_TRUE(Holds(unit, line)) << line << " in\n" << unit;
  EXPECT_TRUE(Holds(window_test::ReadText(Root("etc/vuroduv/server.cfg")), "\nport 44444\n"));
  const std::string masterUnit = window_test::ReadText(Root("usr/lib/systemd/system/vuroduv-master.service"));
  for (const char* line : {"\nEnvironmentFile=/etc/vuroduv/master.cfg\n",
                           "\nExecStart=/usr/bin/vuroduv-master $VURODUV_MASTER_OPTIONS\n",
                           "\nWantedBy=multi-user.target\n"})
    EXPECT_TRUE(Holds(masterUnit, line)) << line << " in\n" << masterUnit;
  // Not enabled: no link in the systemd folders of /etc.
  EXPECT_FALSE(fs::exists(Root("etc/systemd")));
}

TEST_F(Package, TheUnpackedServerAnswersAQueryWithItsOptionsFile) {
  // Started away from the data, as an operator might: it finds the shared maps.
  RunToEnd(work->Path(), "/bin/mkdir", {"-p", *work / "operator"});
  ChildProgram server(*work / "operator", Root("usr/bin/vuroduv-server"),
                      {"--config", Root("etc/vuroduv/server.cfg"), "--address", "127.0.0.1", "--port", "0", "--name",
                       "Packaged Den"});
  const std::optional<std::string> start =
      server.WaitForLine(std::regex("start: \"Packaged Den\" listening on 127\\.0\\.0\\.1:([0-9]+)"));
  ASSERT_TRUE(start) << server.errors;
  std::smatch port;
  ASSERT_TRUE(std::regex_search(*start, port, std::regex(":([0-9]+),")));

  server_test::TestClient client(std::stoi(port[1]));
  client.Send(wire::ServerQuery{});
  const std::vector<server_test::Datagram> answer = client.Receive(5000);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].As<wire::QueryAnswer>().mapName, "arena");
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Finish(), 0) << server.errors;
}

TEST_F(Package, TheUnpackedMasterServesItsListWithItsOptionsFile) {
  // The options as the service passes them, then this test's own address and port.
  const std::string options = window_test::ReadText(Root("etc/vuroduv/master.cfg"));
  std::smatch line;
  ASSERT_TRUE(std::regex_search(options, line, std::regex("\nVURODUV_MASTER_OPTIONS=\"([^\"]*)\"\n")));
  std::vector<std::string> args;
  const std::string words = line[1];
  const std::regex word("[^ ]+");
  for (std::sregex_iterator it(words.begin(), words.end(), word), end; it != end; ++it)
    args.push_back(it->str());
  for (const char* own : {"--address", "127.0.0.1", "--port", "0"}) args.push_back(own);

  ChildProgram master(work->Path(), Root("usr/bin/vuroduv-master"), args);
  const std::regex listening("start: listening on 127\\.0\\.0\\.1:([0-9]+) ");
  const std::optional<std::string> start = master.WaitForLine(listening);
  ASSERT_TRUE(start) << master.errors;
  std::smatch port;
  ASSERT_TRUE(std::regex_search(*start, port, listening));
  const std::optional<platform::HttpAnswer> list =
      platform::HttpGet("http::127.0.0.1:" + port[1].str() + "/master/servers.txt", 5000);
  ASSERT_TRUE(list) << *start;
  EXPECT_EQ(list->status, 200);
  master.Signal(SIGTERM);
  EXPECT_EQ(master.Finish(), 0) << master.errors;
}

// The unpacked programs under Xvfb with a home of the test's own, started from a
// folder without data as the desktop's menu starts them.
class PackageWindow : public Package {
 protected:
  void SetUp() override {
    Package::SetUp();
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    fs::create_directories(startedIn);
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  }
  void TearDown() override {
    if (pid > 0 && x.IsRunning(pid)) x.Stop(pid);
  }
  std::string User(const std::string& name) const { return home / (".local/share/vuroduv/" + name); }
  // Starts an unpacked program, waits for its window and photographs it once it has
  // drawn; the window's id and the picture.
  std::pair<std::string, platform::Pixmap> StartAndLook(const std::string& program, const std::string& title,
                                                        const std::string& shotName) {
    pid = x.Launch(Root("usr/bin/" + program), startedIn);
    const std::optional<std::string> id = x.FindWindow(title, 30);
    EXPECT_TRUE(id) << "no window; its errors: " << window_test::ReadText(startedIn + "/client.err");
    if (!id) return {};
    window_test::Wait(1500);
    const std::optional<platform::Pixmap> shot = x.Screenshot(*id, window_test::ShotPath(shotName));
    EXPECT_TRUE(shot);
    return {*id, shot.value_or(platform::Pixmap())};
  }

  test_support::TempFolder home;
  const std::string startedIn = home / "Desktop";
  XSession x;
  pid_t pid = -1;
};

TEST_F(PackageWindow, TheGameOpensItsWindowAndMakesThePlayersFolder) {
  const auto [id, shot] = StartAndLook("vuroduv", "Vuroduv", "package_title.png");
  ASSERT_FALSE(shot.Empty());
  // The title screen: the logo's and the menu's light pixels over the dark sky.
  EXPECT_GT(window_test::CountMatching(shot, 0, 0, 640, 480, window_test::IsWhite), 500);
  EXPECT_LT(window_test::CountMatching(shot, 0, 0, 640, 480, window_test::IsBlack), 640 * 480 * 95 / 100);

  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(User("user.cfg"))));
  EXPECT_TRUE(fs::is_directory(User("snaps")));
  ASSERT_TRUE(fs::is_symlink(User("maps")));
  EXPECT_TRUE(fs::equivalent(User("maps"), Root("usr/share/vuroduv/maps")));
  EXPECT_TRUE(fs::equivalent(User("gfx/misc"), Root("usr/share/vuroduv/gfx/misc")));
  EXPECT_FALSE(fs::exists(startedIn + "/user.cfg"));
}

TEST_F(PackageWindow, TheSuitColourToolWritesThePlayersCopyOfTheSuits) {
  const auto [id, shot] = StartAndLook("vuroduv-suitcolor", "Zerarer 0.7", "package_suitcolor.png");
  ASSERT_FALSE(shot.Empty());
  EXPECT_GT(window_test::CountMatching(shot, 5, 5, 150, 21, window_test::IsWhite), 100) << "Suit's Folder Name";
  const std::string shared = Root("usr/share/vuroduv/gfx/suits/male/suit_c2.png");
  const std::string before = window_test::ReadText(shared);
  ASSERT_EQ(window_test::ReadText(User("gfx/suits/male/suit_c2.png")), before);

  // Colour 2 made afresh, typed a key at a time as a person types.
  x.Run("xdotool windowfocus --sync " + id);
  for (const char* line : {"male", "2", "250.250.120", "200.200.60", "140.140.30", "60.60.10", "y"}) {
    x.Run("xdotool type --window " + id + " --delay 60 '" + line + "'");
    x.Run("xdotool key --window " + id + " Return");
    window_test::Wait(300);
  }
  // Written once the optimiser is through and the tool has cleared its scratch file.
  const std::string copy = User("gfx/suits/male/suit_c2.png");
  bool written = false;
  for (int i = 0; i < 150 && !written; ++i) {
    written = window_test::ReadText(copy) != before && !fs::exists(User("gfx/suits/tmp.png"));
    if (!written) window_test::Wait(100);
  }
  EXPECT_TRUE(written) << "its errors: " << window_test::ReadText(startedIn + "/client.err");
  const std::optional<platform::Pixmap> variant = platform::LoadPixmap(copy);
  const std::optional<platform::Pixmap> template1 = platform::LoadPixmap(User("gfx/suits/male/suit_c1.png"));
  ASSERT_TRUE(variant && template1);
  EXPECT_EQ(variant->width, template1->width);
  EXPECT_EQ(variant->height, template1->height);
  EXPECT_EQ(window_test::ReadText(shared), before) << "the shared suits stay as the package left them";
}

}  // namespace
