/*
 * Drives whole frames of the game shell on the headless platform and checks what they draw and the
 * state they leave. Each test sets fields on h.game or on the local player, calls h.Frame(), which
 * moves the manual clock on and runs shell::RunGameFrame, then reads the drawing NullGraphics
 * recorded for that frame alone (texts, images, rects) or the changed state. The fixture creates
 * the local player before every test, so local points at a live player and frames run on a started
 * clock.
 */
#include <gtest/gtest.h>

#include "tests/shell/headless_game.h"

namespace {

class GameFrame : public ::testing::Test {
 protected:
  void SetUp() override { local = &h.AddLocalPlayer("Kai"); }
  HeadlessGame h;
  shell::Player* local = nullptr;
};

TEST_F(GameFrame, DrawsTheOverlayLines) {
  // A view in the middle of a tall room, with the player where the camera rests.
  h.game.shell.camera.camTileY = 19;
  h.game.shell.camera.roomBottom = 95;
  h.game.shell.camera.ScrollX = 8;
  h.game.shell.camera.ScrollY = -3;
  h.game.shell.camera.OffsetY = -456;
  local->y = 195.5f;
  // At the top of a jump over open air: in the air, neither rising nor falling.
  local->fall = 1;
  local->airborne = 1;
  h.Frame();
  ASSERT_NE(h.TextAt(5, 5), nullptr);
  // The counter's first second closes with the first frame.
  EXPECT_EQ(h.TextAt(5, 5)->text, "FPS: 1");
  ASSERT_NE(h.TextAt(5, 20), nullptr);
  EXPECT_EQ(h.TextAt(5, 20)->text, "Y: 195.500000     ScrollX: 8    ScrollY: -3   OffsetY: -456 Fall: 1");
}

TEST_F(GameFrame, ClearsTheScreenAndTilesTheBackgroundFromItsOrigin) {
  auto background = platform::CreateImage(32, 32, 1, 0);
  h.game.world.background = background;
  h.game.shell.camera.backdropX = 3;
  h.game.shell.camera.backdropY = 1;
  const int clears = h.graphics.clears;
  h.Frame();
  EXPECT_EQ(h.graphics.clears, clears + 1);
  ASSERT_FALSE(h.graphics.images.empty());
  const auto& tiled = h.graphics.images.front();
  EXPECT_EQ(tiled.image, background.get());
  EXPECT_TRUE(tiled.tiled);
  // The tiled background starts at the negated backdrop position: backdropX 3 gives x -3 and
  // backdropY 1 gives y -1.
  EXPECT_EQ(tiled.x, -3);
  EXPECT_EQ(tiled.y, -1);
}

TEST_F(GameFrame, ShowsTheFramesCountedInEachSecond) {
  // A boundary one millisecond ahead passes during the first 20 ms frame, and the 70 frames then
  // run 1400 ms, more than a full second past it.
  h.game.shell.fpsNextSecond = h.game.Clock() + 1;
  for (int i = 0; i < 70; ++i) h.Frame(20);  // 50 frames a second
  EXPECT_EQ(h.TextAt(5, 5)->text, "FPS: " + std::to_string(h.game.shell.fpsShown));
  EXPECT_GE(h.game.shell.fpsShown, 49);
  EXPECT_LE(h.game.shell.fpsShown, 51);
}

TEST_F(GameFrame, DrawsTheStatusBar) {
  local->health = 50;
  local->energy = 25;
  h.game.shell.progress.ammo = 42;
  h.Frame();
  const auto& rects = h.graphics.rects;
  ASSERT_GE(rects.size(), 3u);
  EXPECT_EQ((std::array<int, 4>{rects[0].x, rects[0].y, rects[0].w, rects[0].h}), (std::array<int, 4>{0, 456, 640, 24}));
  EXPECT_EQ(rects[0].state.colour, (platform::Rgb{0, 0, 0}));
  // Health and energy bars are 90 pixels at their maximum.
  EXPECT_EQ((std::array<int, 4>{rects[1].x, rects[1].y, rects[1].w, rects[1].h}), (std::array<int, 4>{549, 435, 45, 8}));
  // With health 50 the bar is 45 of those pixels, drawn red at half alpha.
  EXPECT_EQ(rects[1].state.colour, (platform::Rgb{255, 0, 0}));
  EXPECT_FLOAT_EQ(rects[1].state.alpha, 0.5f);
  EXPECT_GE(rects[2].w, 45);  // energy refills by 0.1 in the same frame
  EXPECT_EQ(rects[2].y, 445);
  EXPECT_EQ(rects[2].state.colour, (platform::Rgb{0, 128, 255}));
  ASSERT_NE(h.TextAt(523, 438), nullptr);
  EXPECT_EQ(h.TextAt(523, 438)->text, "50");
  ASSERT_NE(h.TextAt(523, 462), nullptr);
  EXPECT_EQ(h.TextAt(523, 462)->text, "42");
}

struct WeaponClick {
  int x, y, before, after;
};

class WeaponSelector : public GameFrame, public ::testing::WithParamInterface<WeaponClick> {};

TEST_P(WeaponSelector, CyclesWithTheArrows) {
  const auto& c = GetParam();
  local->weapon = c.before;
  h.input.MoveMouse(c.x, c.y);
  h.input.ClickButton(1);
  h.Frame();
  EXPECT_EQ(local->weapon, c.after);
}

// Clicks near x 550 to 558 step the weapon down (1 to 0, 2 to 1) and wrap 0 to 2; clicks near x
// 564 to 572 step it up and wrap 2 to 0. The points (559, 470) and (554, 478) hit neither arrow.
INSTANTIATE_TEST_SUITE_P(Clicks, WeaponSelector,
                         ::testing::Values(WeaponClick{550, 460, 1, 0}, WeaponClick{558, 477, 0, 2},
                                           WeaponClick{554, 470, 2, 1}, WeaponClick{564, 460, 0, 1},
                                           WeaponClick{572, 477, 2, 0}, WeaponClick{568, 470, 1, 2},
                                           WeaponClick{559, 470, 1, 1}, WeaponClick{554, 478, 1, 1}));

TEST_F(GameFrame, TwoClicksInOneFrameCountAsNone) {
  local->weapon = 1;
  h.input.MoveMouse(554, 470);
  h.input.ClickButton(1, 2);
  h.Frame();
  EXPECT_EQ(local->weapon, 1);
}

TEST_F(GameFrame, ASoloPlayerStaysDead) {
  // Negative health is raised to 0 and, with no other players, stays 0 on the next frame.
  local->health = -3;
  h.Frame();
  EXPECT_EQ(local->health, 0);
  h.Frame();
  EXPECT_EQ(local->health, 0);
}

TEST_F(GameFrame, BoostingDrainsEnergyUntilItRunsOut) {
  // Each boosting frame nets -0.2 energy after the 0.1 refill, so 0.5 falls to 0.3 and reaches
  // zero or below within three more frames; runSpeed is 4 while boosting and 3 after.
  local->energy = 0.5f;
  h.game.shell.boosting = 1;
  h.Frame();
  EXPECT_EQ(h.game.shell.runSpeed, 4);
  EXPECT_NEAR(local->energy, 0.3f, 1e-5);
  h.Frame();
  h.Frame();
  h.Frame();  // the energy has dropped to or below zero; boosting stops untouched
  EXPECT_EQ(h.game.shell.boosting, 0);
  const float left = local->energy;
  h.Frame();
  EXPECT_EQ(h.game.shell.runSpeed, 3);
  EXPECT_NEAR(local->energy, left + 0.1f, 1e-5);
}

TEST_F(GameFrame, EnergyRefillsUpToTheMaximum) {
  // With bonusEnergy 2 the cap is 52: 51.95 plus 0.1 is cut back to 52, and 60, already above the
  // cap, is lowered to it as well.
  h.game.shell.progress.bonusEnergy = 2;
  local->energy = 51.95f;
  h.Frame();
  EXPECT_FLOAT_EQ(local->energy, 52);
  local->energy = 60;
  h.Frame();
  EXPECT_FLOAT_EQ(local->energy, 52);
}

TEST_F(GameFrame, AimsFromTheShoulderToThePointer) {
  local->x = 100;
  local->y = 100;
  // Ground under the feet (row 8), so the player stays where it is.
  for (int column = 0; column < 27; ++column) h.game.world.tileMap.Set(column, 8, 1, 0);
  // The cases put the shoulder at screen (135, 154), with 0 pointing right and angles growing
  // clockwise in whole degrees: (235, 204) is 100 right and 50 down, atan(0.5) ≈ 26.6 gives 26,
  // while (235, 104) gives -26.6, cut to -26 and wrapped to 334.
  struct Case {
    int x, y, angle;
  } cases[] = {{300, 154, 0}, {135, 400, 90}, {0, 154, 180}, {135, 0, 270}, {235, 204, 26}, {235, 104, 334}};
  for (const auto& c : cases) {
    h.input.MoveMouse(c.x, c.y);
    h.Frame();
    EXPECT_EQ(h.game.shell.aimAngle, c.angle) << c.x << "," << c.y;
  }
}

TEST_F(GameFrame, DrawsTheCrosshairAboveTheStatusBarAndThePointerOnIt) {
  auto crosshair = platform::CreateImage(13, 13, 1, 0);
  auto cursor = platform::CreateImage(12, 19, 1, 0);
  h.game.resources.images.crosshair = crosshair;
  h.game.ui.skin.cursor = cursor;
  h.input.MoveMouse(200, 300);
  h.Frame();
  auto drawn = [&](const platform::Image* image) {
    for (const auto& i : h.graphics.images)
      if (i.image == image) return std::make_pair(int(i.x), int(i.y));
    return std::make_pair(-1000, -1000);
  };
  // The 13-pixel crosshair is centred on the pointer at 200 - 6 and 300 - 6, and the cursor is not
  // drawn over the play area.
  EXPECT_EQ(drawn(crosshair.get()), std::make_pair(194, 294));
  EXPECT_EQ(drawn(cursor.get()).first, -1000);
  // y 456 is the top row of the status bar, where the cursor replaces the crosshair.
  h.input.MoveMouse(200, 456);
  h.Frame();
  EXPECT_EQ(drawn(cursor.get()), std::make_pair(200, 456));
  EXPECT_EQ(drawn(crosshair.get()).first, -1000);
}

}  // namespace
