// The real suit colour tool in a real window under Xvfb, typed at and clicked the
// way an artist would, in a copy of the data folder; then the real client in that
// copy showing a player in the colour the tool made.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "client/shell/settings.h"
#include "platform/pixmap.h"
#include "suitcolor/recolour.h"
#include "tests/support/temp_folder.h"
#include "tests/window/client_window.h"
#include "tests/window/x_session.h"

namespace {

using platform::Pixmap;
namespace fs = std::filesystem;

constexpr const char* kTool = VURODUV_SUITCOLOR;
constexpr const char* kClient = VURODUV_CLIENT;
constexpr const char* kDataDir = VURODUV_DATA_DIR;
constexpr const char* kShotDir = VURODUV_SCREENSHOT_DIR;

void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::string ShotPath(const std::string& name) {
  fs::create_directories(kShotDir);
  return std::string(kShotDir) + "/" + name;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using Match = bool (*)(uint32_t);

int CountMatching(const Pixmap& shot, int x0, int y0, int x1, int y1, Match match) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += match(shot.Get(x, y)) ? 1 : 0;
  return count;
}

bool IsWhite(uint32_t p) { return platform::RedOf(p) > 200 && platform::GreenOf(p) > 200 && platform::BlueOf(p) > 200; }

// The four greens typed for the new variant, light to darkest.
constexpr suitcolor::SuitColours kTypedGreens{{{{120, 255, 120}, {40, 220, 60}, {20, 150, 40}, {10, 70, 20}}}};
const char* const kGreenLines[] = {"120.255.120", "40.220.60", "20.150.40", "10.70.20"};

// Pixels of exactly one of the given colours.
int CountColours(const Pixmap& shot, const std::array<platform::Rgb, 4>& colours) {
  int count = 0;
  for (uint32_t p : shot.pixels)
    for (const platform::Rgb& c : colours) count += (p & 0xFFFFFFu) == (platform::Argb(c.r, c.g, c.b) & 0xFFFFFFu) ? 1 : 0;
  return count;
}

class SuitColourWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    fs::copy(kDataDir, data.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    suits = data / "gfx/suits";
    ASSERT_TRUE(fs::exists(suits + "/qelo.ico"));
  }
  void TearDown() override {
    if (tool > 0 && !ended) x.Stop(tool);
    if (client > 0) x.Stop(client);
  }

  // Starts the tool in the folder of the suit folders and waits for its window.
  std::string StartTool() {
    tool = x.Launch(kTool, suits);
    const std::optional<std::string> id = x.FindWindow("Zerarer 0.7", kWindowOpenSeconds);
    EXPECT_TRUE(id) << "no window titled Zerarer 0.7; its errors: " << ReadText(suits + "/client.err");
    if (id) Focus(*id);
    return id.value_or("");
  }

  void Focus(const std::string& id) { x.Run("xdotool windowfocus --sync " + id); }

  // Types a line a key at a time, as a person types, and presses Enter.
  void TypeLine(const std::string& id, const std::string& line) {
    x.Run("xdotool type --window " + id + " --delay 60 '" + line + "'");
    x.Run("xdotool key --window " + id + " Return");
    Wait(300);
  }

  Pixmap Shot(const std::string& id, const std::string& name) {
    Wait(200);
    std::optional<Pixmap> shot = x.Screenshot(id, ShotPath(name));
    EXPECT_TRUE(shot) << name;
    return shot.value_or(Pixmap());
  }

  // A message box: its window, found by its caption. SDL names the box in UTF-8
  // only, which xdotool's name search cannot read, so every window is asked its name.
  std::string Box(const std::string& caption) {
    for (int i = 0; i < 100; ++i) {
      std::string ids = x.Run("xdotool search --onlyvisible --classname '.*'");
      for (size_t at = 0, end; (end = ids.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string id = ids.substr(at, end - at);
        if (x.Run("xdotool getwindowname " + id) == caption + "\n") return id;
      }
      Wait(100);
    }
    ADD_FAILURE() << "no message box \"" << caption << "\"; the tool's errors: " << ReadText(suits + "/client.err");
    return "";
  }

  // The centres of a box's buttons, left to right, found in its picture: runs of
  // other colours across the middle of the row of buttons at its foot.
  static std::vector<std::pair<int, int>> Buttons(const Pixmap& box) {
    const uint32_t background = box.Get(2, 2);
    int bottom = box.height - 3;
    while (bottom > 0 && CountMatchingColour(box, bottom, background) == 0) --bottom;
    const int row = bottom - 14;
    std::vector<std::pair<int, int>> centres;
    for (int x0 = 3; x0 < box.width - 3;) {
      if (box.Get(x0, row) == background) {
        ++x0;
        continue;
      }
      int x1 = x0;
      while (x1 < box.width - 3 && box.Get(x1, row) != background) ++x1;
      centres.push_back({(x0 + x1) / 2, row});
      x0 = x1;
    }
    return centres;
  }
  // Pixels of a row inside the box's edge that are not the background.
  static int CountMatchingColour(const Pixmap& box, int y, uint32_t background) {
    int count = 0;
    for (int x0 = 3; x0 < box.width - 3; ++x0) count += box.Get(x0, y) != background ? 1 : 0;
    return count;
  }

  // Presses a button with the mouse, held across a few frames.
  void Click(const std::string& id, std::pair<int, int> at) {
    x.Run("xdotool mousemove --window " + id + " " + std::to_string(at.first) + " " + std::to_string(at.second) +
          " mousedown 1 sleep 0.15 mouseup 1");
    Wait(300);
  }
  // Answers a box from the keyboard: Enter presses its default button.
  void PressEnter(const std::string& id) {
    x.Run("xdotool key --window " + id + " Return");
    Wait(300);
  }
  // Whether the box with this caption has closed. The next box may reuse its
  // window id, so the caption is what tells.
  bool Gone(const std::string& id, const std::string& caption) {
    return x.Run("xdotool getwindowname " + id) != caption + "\n";
  }

  // Waits for the tool to end by itself; its exit status, or no value.
  std::optional<int> ToolEnds(int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
      int status = 0;
      if (waitpid(tool, &status, WNOHANG) == tool) {
        ended = true;
        return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
      }
      Wait(100);
    }
    return std::nullopt;
  }

  Pixmap LoadData(const std::string& name) { return platform::LoadPixmap(data / name).value_or(Pixmap()); }

  XSession x;
  test_support::TempFolder data;
  std::string suits;
  pid_t tool = -1;
  bool ended = false;
  pid_t client = -1;
};

TEST_F(SuitColourWindow, MakesColour2ThroughEveryScreenAndTheClientWearsIt) {
  const std::string id = StartTool();
  ASSERT_FALSE(id.empty());
  const std::string geometry = x.Run("xdotool getwindowgeometry " + id);
  EXPECT_NE(geometry.find("Geometry: 768x640"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("Position: 128,64"), std::string::npos) << geometry;  // centred on 1024 x 768

  const Pixmap folderScreen = Shot(id, "suitcolor-1-folder.png");
  EXPECT_GT(CountMatching(folderScreen, 5, 5, 150, 21, IsWhite), 100) << "Suit's Folder Name";
  EXPECT_GT(CountMatching(folderScreen, 5, 128, 300, 144, IsWhite), 200) << "the exit hint";
  TypeLine(id, "male");

  const Pixmap numberScreen = Shot(id, "suitcolor-2-number.png");
  EXPECT_GT(CountMatching(numberScreen, 5, 5, 230, 21, IsWhite), 100);
  TypeLine(id, "17");  // out of range: asked again
  x.Run("xdotool type --window " + id + " --delay 60 '2'");
  const Pixmap numberAgain = Shot(id, "suitcolor-2-number-again.png");
  EXPECT_EQ(CountMatching(numberAgain, 5, 5, 230, 21, IsWhite), CountMatching(numberScreen, 5, 5, 230, 21, IsWhite));
  EXPECT_GT(CountMatching(numberAgain, 13, 35, 21, 51, IsWhite), 10) << "the typed 2 after the prompt";
  x.Run("xdotool key --window " + id + " Return");
  Wait(300);

  Shot(id, "suitcolor-3-colour1.png");
  TypeLine(id, "255.0");  // one dot
  const std::string error = Box("Input Error");
  ASSERT_FALSE(error.empty());
  const Pixmap errorBox = Shot(error, "suitcolor-input-error.png");
  EXPECT_GT(CountMatching(errorBox, 0, 0, errorBox.width, errorBox.height / 2, IsWhite), 150) << "its two lines";
  const auto errorButtons = Buttons(errorBox);
  ASSERT_EQ(errorButtons.size(), 1u) << "OK";
  Click(error, errorButtons[0]);
  EXPECT_TRUE(Gone(error, "Input Error"));
  Focus(id);

  for (int i = 0; i < 4; ++i) {
    TypeLine(id, kGreenLines[i]);
    if (i < 3) Shot(id, "suitcolor-" + std::to_string(4 + i) + "-colour" + std::to_string(i + 2) + ".png");
  }
  const Pixmap confirm = Shot(id, "suitcolor-7-confirm.png");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("swatch " + std::to_string(i + 1));
    const platform::Rgb c = kTypedGreens.colours[size_t(i)];
    EXPECT_EQ(confirm.Get(5 + 16 * i + 8, 68), platform::Argb(c.r, c.g, c.b));
  }
  TypeLine(id, "y");

  const std::string done = Box("Process Complete");
  ASSERT_FALSE(done.empty());
  const Pixmap doneBox = Shot(done, "suitcolor-process-complete.png");
  EXPECT_EQ(Buttons(doneBox).size(), 1u) << "OK";
  PressEnter(done);
  EXPECT_EQ(ToolEnds(10), std::optional<int>(0));

  // The new variant is the recolouring core's, pixel for pixel, and nothing is left over.
  const Pixmap variant = LoadData("gfx/suits/male/suit_c2.png");
  ASSERT_FALSE(variant.Empty());
  EXPECT_TRUE(variant.pixels == suitcolor::MakeVariant(LoadData("gfx/suits/male/suit_c1.png"), kTypedGreens).pixels);
  EXPECT_FALSE(fs::exists(suits + "/tmp.png"));

  // The client in that data folder, its player in colour 2.
  shell::Settings settings;
  settings.displayMode = 2;
  settings.driverChoice = 1;
  settings.rateMode = 1;
  settings.playerName = "Tester";
  settings.suitColour = 2;
  ASSERT_TRUE(shell::SaveSettings(settings, data / "user.cfg"));
  client = x.Launch(kClient, data.Path());
  const std::optional<std::string> game = x.FindWindow("Vuroduv", kWindowOpenSeconds);
  ASSERT_TRUE(game) << ReadText(data / "client.err");
  Wait(1000);
  // "Solo" in the title menu, pressed and held as a person does.
  x.Run("xdotool mousemove --window " + *game + " " + std::to_string(window_test::kMenuButtonX) + " " +
        std::to_string(window_test::kSoloY) + " sleep 0.1 mousedown 1 sleep 0.15 mouseup 1");
  Wait(1500);
  x.Run("xdotool mousemove --window " + *game + " 320 100");
  const Pixmap play = Shot(*game, "suitcolor-client-colour2.png");
  EXPECT_GT(CountColours(play, kTypedGreens.colours), 150) << "no player in the new greens";
  EXPECT_EQ(CountColours(play, suitcolor::kKeyColours), 0) << "the player still wears the template's blues";
}

// Colour 16, answered Yes at "Finalize Suit": the strip of all sixteen colours.
TEST_F(SuitColourWindow, Colour16WithYesBuildsTheStrip) {
  const std::string id = StartTool();
  ASSERT_FALSE(id.empty());
  for (const char* line : {"male", "16", "255.90.90", "220.40.40", "150.20.20", "70.10.10", "y"}) TypeLine(id, line);

  const std::string question = Box("Finalize Suit");
  ASSERT_FALSE(question.empty());
  const Pixmap questionBox = Shot(question, "suitcolor-finalize-suit.png");
  const auto buttons = Buttons(questionBox);
  ASSERT_EQ(buttons.size(), 2u) << "Yes and No";
  Click(question, buttons[0]);  // Yes
  EXPECT_TRUE(Gone(question, "Finalize Suit"));

  const std::string done = Box("Process Complete");
  ASSERT_FALSE(done.empty());
  const auto okButton = Buttons(Shot(done, "suitcolor-process-complete-16.png"));
  ASSERT_EQ(okButton.size(), 1u);
  Click(done, okButton[0]);
  EXPECT_EQ(ToolEnds(10), std::optional<int>(0));

  std::vector<Pixmap> variants;
  for (int n = 1; n <= 16; ++n) variants.push_back(LoadData("gfx/suits/male/suit_c" + std::to_string(n) + ".png"));
  const Pixmap strip = LoadData("gfx/suits/male/suit_full.png");
  ASSERT_EQ(strip.width, 768);
  ASSERT_EQ(strip.height, 64);
  EXPECT_TRUE(strip.pixels == suitcolor::MakePreviewStrip(variants).pixels);
  // The new red is in the last cell.
  int red = 0;
  for (int y = 0; y < 64; ++y)
    for (int x0 = 15 * 48; x0 < 768; ++x0) red += strip.Get(x0, y) == platform::Argb(220, 40, 40) ? 1 : 0;
  EXPECT_GT(red, 50);
  EXPECT_FALSE(fs::exists(suits + "/tmp.png"));
}

// A suit folder that is not there: the box says so instead of "Process Complete".
TEST_F(SuitColourWindow, AMissingSuitFolderIsToldInABox) {
  const std::string id = StartTool();
  ASSERT_FALSE(id.empty());
  for (const char* line : {"female", "3", "1.2.3", "4.5.6", "7.8.9", "10.11.12", "y"}) TypeLine(id, line);
  const std::string failed = Box("Process Failed");
  ASSERT_FALSE(failed.empty());
  const Pixmap failedBox = Shot(failed, "suitcolor-process-failed.png");
  EXPECT_GT(CountMatching(failedBox, 0, 0, failedBox.width, failedBox.height / 2, IsWhite), 150);
  PressEnter(failed);
  EXPECT_EQ(ToolEnds(10), std::optional<int>(1));
  EXPECT_FALSE(fs::exists(suits + "/female"));
  EXPECT_FALSE(fs::exists(suits + "/tmp.png"));
}

// "exit" at the number prompt ends the tool at once, writing nothing.
TEST_F(SuitColourWindow, ExitQuitsAtOnce) {
  const std::string id = StartTool();
  ASSERT_FALSE(id.empty());
  const auto before = fs::last_write_time(suits + "/male/suit_c2.png");
  TypeLine(id, "male");
  TypeLine(id, "exit");
  EXPECT_EQ(ToolEnds(10), std::optional<int>(0));
  EXPECT_EQ(fs::last_write_time(suits + "/male/suit_c2.png"), before);
}

}  // namespace
