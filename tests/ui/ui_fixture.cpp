/*
 * Builds the test skin and drives the headless game for the toolkit tests. WriteSkin draws a skin
 * folder in flat colours; SetUp enters the temporary folder, writes the plain skin there and loads
 * it. The mouse helpers turn presses into frames, with held_ recording whether button 1 was down
 * in the previous frame, so that each press is reported as a click only once.
 */
#include "tests/ui/ui_fixture.h"

#include <filesystem>

#include "platform/pixmap.h"

namespace ui_test {

const Palette kPlainPalette = {{{250, 250, 240}, {240, 230, 10}, {200, 210, 220}, {255, 200, 120},
                               {20, 30, 40}, {50, 60, 80}, {10, 12, 20}}};

namespace {

void SavePicture(const std::string& path, int w, int h, uint32_t colour) {
  ASSERT_TRUE(platform::SavePixmapPng(platform::Pixmap(w, h, colour), path, 1)) << path;
}

}  // namespace

void WriteSkin(const std::string& root, const std::string& name, const Palette& palette,
               const std::string& leaveOut) {
  const std::string folder = root + "/gfx/skins/" + name + "/";
  std::filesystem::create_directories(folder);
  struct File {
    const char* name;
    int w, h;
  };
  const File files[] = {{"bar.png", 64, 15},    {"x.png", 57, 15},      {"buttons.png", 96, 15},
                        {"check.png", 65, 13},  {"tab.png", 110, 26},   {"button.png", 165, 22},
                        {"cursor.png", 12, 19}};
  // Every picture is one flat colour, palette entry 4; only their sizes differ.
  const uint32_t face = platform::Argb(palette[4].r, palette[4].g, palette[4].b);
  for (const File& f : files)
    if (leaveOut != f.name) SavePicture(folder + f.name, f.w, f.h, face);
  if (leaveOut == "colors.png") return;
  // Seven 16 x 16 swatches side by side, entry i at x 16 * i, 112 pixels in all.
  platform::Pixmap swatches(112, 16);
  for (int i = 0; i < 7; ++i)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        swatches.Set(16 * i + x, y, platform::Argb(palette[size_t(i)].r, palette[size_t(i)].g, palette[size_t(i)].b));
  ASSERT_TRUE(platform::SavePixmapPng(swatches, folder + "colors.png", 1));
}

void UiTest::SetUp() {
  // Entered first, so the relative gfx/skins paths land inside this folder.
  dir.Enter();
  WriteSkin(dir.Path(), "plain", kPlainPalette);
  h.AddLocalPlayer("Kai");
  h.game.net.master.host = "127.0.0.1:" + std::to_string(noMaster.Port());
  h.game.settings.skinName = "plain";
  ASSERT_TRUE(ui::LoadSkin(h.game, "plain"));
}

ui::Window& UiTest::Open(int slot, const std::string& title, int width, int height) {
  ui::RequestWindow(h.game, width, height, title, slot);
  h.Frame();
  EXPECT_NE(Win(slot), nullptr) << title;
  return *Win(slot);
}

void UiTest::FrameWith(int x, int y, bool down) {
  h.input.MoveMouse(x, y);
  // A click is reported only when the button goes from up to down.
  if (down && !held_) h.input.ClickButton(1);
  h.input.HoldButton(1, down);
  held_ = down;
  h.Frame();
}

void UiTest::Click(int x, int y) {
  // A frame with the button up first clears held_, so the press in the next frame counts as a new
  // click.
  FrameWith(x, y, false);
  for (int i = 0; i < 3; ++i) FrameWith(x, y, true);
  FrameWith(x, y, false);
}

void UiTest::QuickClick(int x, int y) {
  h.input.MoveMouse(x, y);
  h.input.ClickButton(1);
  h.input.HoldButton(1, false);
  held_ = false;
  h.Frame();
}

void UiTest::TypeSlowly(const std::string& text) {
  for (char c : text) {
    h.input.TypeCode(static_cast<unsigned char>(c));
    h.Frame();
  }
}

}  // namespace ui_test
