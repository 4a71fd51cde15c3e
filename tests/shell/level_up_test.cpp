#include <gtest/gtest.h>

#include "client/shell/frame_parts.h"
#include "tests/shell/headless_game.h"

namespace {

class LevelUp : public ::testing::Test {
 protected:
  void SetUp() override {
    h.AddLocalPlayer();
    h.game.settings.soundOn = 1;
    h.game.resources.sounds.button = h.audio.LoadSound("sfx/button.wav");
  }
  HeadlessGame h;
};

// A person presses the button, holds it for a few frames and lets go over it.
TEST_F(LevelUp, TheButtonOpensPlayerStatusOnRelease) {
  h.game.shell.levelUpPending = 1;
  h.input.MoveMouse(470, 466);
  h.Frame();
  EXPECT_EQ(h.game.shell.levelUpButton, 1);
  h.input.HoldButton(1);
  for (int i = 0; i < 3; ++i) h.Frame();
  EXPECT_EQ(h.game.shell.levelUpButton, 2);
  EXPECT_EQ(h.game.ui.openRequest.requestOpen, 0);
  h.input.HoldButton(1, false);
  h.Frame();
  EXPECT_EQ(h.game.shell.levelUpButton, 0);
  EXPECT_EQ(h.audio.Plays("sfx/button.wav"), 1);
}

TEST_F(LevelUp, TheReleaseFillsTheOpenRequest) {
  h.game.shell.levelUpPending = 1;
  h.game.shell.levelUpButton = 2;
  h.input.MoveMouse(437, 457);  // the button's top-left corner is inside it
  // The button step alone, to see the request before the frame's end carries it out.
  shell::HandleLevelUpButton(h.game);
  const auto& r = h.game.ui.openRequest;
  EXPECT_EQ(r.requestOpen, 1);
  EXPECT_EQ(r.requestTitle, "Player Status");
  EXPECT_EQ(r.requestW, 197);
  EXPECT_EQ(r.requestH, 205);
  EXPECT_EQ(r.requestId, 10);
}

TEST_F(LevelUp, PressingAndMovingOffDoesNotClick) {
  h.game.shell.levelUpPending = 1;
  h.input.MoveMouse(470, 466);
  h.input.HoldButton(1);
  h.Frame();
  h.input.MoveMouse(300, 300);
  h.Frame();
  EXPECT_EQ(h.game.shell.levelUpButton, 0);
  h.input.HoldButton(1, false);
  h.Frame();
  EXPECT_EQ(h.audio.Plays("sfx/button.wav"), 0);
}

TEST_F(LevelUp, TheBannerSendsTheLettersOneAfterAnother) {
  h.game.shell.levelBannerStep = 1;
  h.game.shell.levelBannerTimer = 100;
  std::vector<int> frames;
  for (int i = 0; i < 60 && h.game.shell.levelBannerStep > 0; ++i) {
    const size_t before = h.game.world.effects.size();
    h.Frame(17);
    if (h.game.world.effects.size() == before) continue;
    // A letter is added after the effects have moved, so it is seen as it starts.
    const world::Effect& letter = h.game.world.effects.back();
    EXPECT_EQ(letter.kind, world::kBannerLetter);
    EXPECT_EQ(letter.x, 650);
    EXPECT_EQ(letter.y, 200);
    EXPECT_EQ(letter.side, 1);
    frames.push_back(letter.frame);
  }
  EXPECT_EQ(h.game.shell.levelBannerStep, 0);
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 1, 0, 3, 4}));
}

TEST_F(LevelUp, BannerStepsComeEveryFourFramesAtSixtyHertz) {
  h.game.shell.levelBannerStep = 1;
  h.game.shell.levelBannerTimer = 100;
  std::vector<int> framesWithLetters;
  for (int i = 0; i < 12; ++i) {
    const size_t before = h.game.world.effects.size();
    h.Frame(17);  // just over one 60-Hz frame: the delta is capped at 1
    if (h.game.world.effects.size() > before) framesWithLetters.push_back(i);
  }
  EXPECT_EQ(framesWithLetters, (std::vector<int>{0, 4, 8}));
}

}  // namespace
