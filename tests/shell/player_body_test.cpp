// The suited body: where and how it is drawn, which frame, and the colours that have no sheet.

#include <vector>

#include "tests/shell/player_update_fixture.h"

namespace {

class PlayerBody : public PlayerUpdateTest {
 protected:
  std::vector<int> FramesDrawn(int colour) const {
    std::vector<int> frames;
    for (const auto& drawn : BodiesFrom(colour)) frames.push_back(drawn.frame);
    return frames;
  }
};

TEST_F(PlayerBody, DrawsTheSuitOfItsColourWhereThePlayerIsOnScreen) {
  GoOnline(1);
  const platform::Image* red = GiveSheet(3);
  h.game.shell.camera.OffsetX = -100;
  h.game.shell.camera.OffsetY = -50;
  local->x = 120.9f;
  local->y = 150.2f;
  local->chatLines[0] = "hi";  // leaves black text colour behind it
  local->bubbleAlpha = 0.5f;
  AddRemote(1, 400.5f, 300.7f, -1, 3).frame = 40;
  AddRemote(2, 10.5f, 20.5f, -1, 3).frame = 41;  // lands left of the screen's edge

  Update();
  const auto own = BodiesFrom(1);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].x, 120.0f);  // the local player is already in screen pixels
  EXPECT_EQ(own[0].y, 150.0f);
  EXPECT_EQ(own[0].frame, 13);
  EXPECT_FLOAT_EQ(own[0].state.scaleX, 1.5f);
  EXPECT_FLOAT_EQ(own[0].state.scaleY, 1.5f);
  EXPECT_EQ(own[0].state.colour, (platform::Rgb{255, 255, 255}));

  const auto others = BodiesFrom(3);
  ASSERT_EQ(others.size(), 2u);
  EXPECT_EQ(others[0].image, red);
  EXPECT_EQ(others[0].frame, 41);  // slot 2 before slot 1
  EXPECT_EQ(others[0].x, -89.0f);  // -89.5 cut toward zero
  EXPECT_EQ(others[0].y, -29.0f);
  EXPECT_EQ(others[1].frame, 40);
  EXPECT_EQ(others[1].x, 300.0f);
  EXPECT_EQ(others[1].y, 250.0f);
}

class MissingSuit : public PlayerBody, public ::testing::WithParamInterface<int> {};

TEST_P(MissingSuit, DrawsNoBodyAndGoesOn) {
  GoOnline(1);
  local->colour = GetParam();
  AddRemote(1, 100, 100, 3, GetParam());
  AddRemote(2, 100, 100, 3, GetParam());
  for (int i = 0; i < 3; ++i) Update(100);
  EXPECT_TRUE(h.graphics.images.empty());
  // The rest of the update still runs for them.
  EXPECT_EQ(h.game.players.At(2)->x, 109.0f);
}

// 0 is the unused entry, 2 has no sheet loaded, the rest lie outside the table.
INSTANTIATE_TEST_SUITE_P(Colours, MissingSuit, ::testing::Values(0, 2, 17, -1, 1000, -2147483647 - 1));

TEST_F(PlayerBody, TheStandingLocalPlayerBlinksEvery500Milliseconds) {
  local->motion = 0;
  local->frame = 14;
  Update(16);
  Update(483);  // 499 ms since the last step
  EXPECT_EQ(FramesDrawn(1), (std::vector<int>{14}));

  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    Update(i == 0 ? 1 : 500);
    frames.push_back(FramesDrawn(1).at(0));
  }
  EXPECT_EQ(frames, (std::vector<int>{23, 24, 23, 14, 23}));
  EXPECT_EQ(local->idleFrame, 9);
}

TEST_F(PlayerBody, TheCrouchStandBlinksToo) {
  local->motion = 1;
  local->frame = 0;
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    Update(500);
    frames.push_back(FramesDrawn(1).at(0));
  }
  EXPECT_EQ(frames, (std::vector<int>{9, 10, 9, 0}));
}

TEST_F(PlayerBody, OthersAndMovingPlayersDoNotBlink) {
  GoOnline(0);
  AddRemote(1, 100, 100, 0, 2).frame = 14;
  GiveSheet(2);
  local->motion = 5;  // crouching
  local->frame = 8;
  for (int i = 0; i < 4; ++i) {
    Update(500);
    EXPECT_EQ(FramesDrawn(2), (std::vector<int>{14}));
    EXPECT_EQ(FramesDrawn(1), (std::vector<int>{8}));
  }
}

TEST_F(PlayerBody, ALeftoverWalkCounterStillBlinksWithinItsFrames) {
  local->motion = 0;
  local->frame = 14;
  local->subFrame = 6;
  for (int i = 0; i < 6; ++i) {
    Update(500);
    const int frame = FramesDrawn(1).at(0);
    EXPECT_TRUE(frame == 14 || frame == 23 || frame == 24) << frame;
  }
}

TEST_F(PlayerBody, WalkingWithTheWeaponRunsTheSubFramesOneToSix) {
  GoOnline(0);
  AddRemote(1, 100, 100, 11).frame = 30;
  std::vector<int> frames;
  for (int i = 0; i < 8; ++i) {
    Update(100);
    frames.push_back(BodiesFrom(1).at(0).frame);  // slot 1 is drawn before the local player
  }
  EXPECT_EQ(frames, (std::vector<int>{31, 32, 33, 34, 35, 36, 31, 32}));
  // Between steps the sub-frame holds.
  Update(99);
  EXPECT_EQ(BodiesFrom(1).at(0).frame, 32);
}

TEST_F(PlayerBody, TheFallingPoseStopsTheWeaponWalk) {
  GoOnline(0);
  shell::Player& runner = AddRemote(1, 100, 100, 27);
  runner.frame = 30;
  runner.subFrame = 4;
  h.game.shell.control.fallingPose = 1;
  for (int i = 0; i < 3; ++i) {
    Update(100);
    EXPECT_EQ(BodiesFrom(1).at(0).frame, 30);
  }
  EXPECT_EQ(runner.subFrame, 4);
}

struct AimedWalk {
  int motion, facingBefore, facingAfter;
};

class WeaponWalkFacing : public PlayerBody, public ::testing::WithParamInterface<AimedWalk> {};

// With the weapon aimed the motion table is skipped, so only the walk sets the facing.
TEST_P(WeaponWalkFacing, TurnsRightExceptInTheLeftWalks) {
  GoOnline(0);
  shell::Player& walker = AddRemote(1, 100, 100, GetParam().motion);
  walker.aimMode = 1;
  walker.facing = GetParam().facingBefore;
  Update(100);
  EXPECT_EQ(walker.facing, GetParam().facingAfter);
  EXPECT_EQ(walker.x, 100.0f);  // no step while aiming
}

INSTANTIATE_TEST_SUITE_P(States, WeaponWalkFacing,
                         ::testing::Values(AimedWalk{11, 0, 1}, AimedWalk{27, 0, 1}, AimedWalk{10, 1, 1},
                                           AimedWalk{26, 1, 1}, AimedWalk{10, 0, 0}));

TEST_F(PlayerBody, TheGameFrameDrawsThePlayers) {
  local->x = 200;
  local->y = 195;
  h.Frame();
  const auto own = BodiesFrom(1);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_FLOAT_EQ(own[0].state.scaleX, 1.5f);
}

}  // namespace
