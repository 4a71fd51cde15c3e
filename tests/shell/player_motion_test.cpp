// The motion states: what other players do between position updates, and the
// local player's fall in the air states.

#include <vector>

#include "tests/shell/player_update_fixture.h"

namespace {

class PlayerMotion : public PlayerUpdateTest {
 protected:
  void SetUp() override {
    PlayerUpdateTest::SetUp();
    GoOnline(0);
  }
};

// A remote player reported walking right: 3 pixels a frame, frames 1 to 6 over 600 ms.
TEST_F(PlayerMotion, ARemoteWalkerInState3MovesRightAndCyclesItsFrames) {
  h.game.shell.camera.OffsetX = -200;
  shell::Player& walker = AddRemote(1, 100, 50, 3);
  walker.frame = 1;
  walker.animTime = 0;
  for (int n = 1; n <= 60; ++n) {
    const float drawnX = walker.x + float(h.game.shell.camera.OffsetX);
    const int drawnFrame = walker.frame;
    Update(20);
    const int t = 20 * n;
    ASSERT_EQ(walker.x, 100.0f + 3.0f * float(n)) << "frame " << n;
    ASSERT_EQ(walker.frame, 1 + (t / 100) % 6) << "at " << t << " ms";
    ASSERT_EQ(walker.facing, 1);
    // The body shows where the walker stood and the frame it had before this step.
    ASSERT_EQ(BodiesFrom(1).at(0).x, float(int(drawnX)));
    ASSERT_EQ(BodiesFrom(1).at(0).frame, drawnFrame);
  }
}

TEST_F(PlayerMotion, TheLeftWalkCyclesFifteenToTwenty) {
  shell::Player& walker = AddRemote(1, 100, 50, 2);
  walker.frame = 14;  // standing: outside the cycle, so it starts at its first frame
  Update(16);
  EXPECT_EQ(walker.frame, 15);
  std::vector<int> frames;
  for (int i = 0; i < 7; ++i) {
    Update(100);
    frames.push_back(walker.frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{16, 17, 18, 19, 20, 15, 16}));
  EXPECT_EQ(walker.facing, 0);
}

struct StateRow {
  int motion;
  int frameAfter;   // kSame: unchanged
  int facingAfter;  // kSame: unchanged
  float dx, dy;
};
constexpr int kSame = -100;
constexpr int kStartFrame = 50;
constexpr int kStartFacing = 7;  // neither left nor right, so any change shows

class RemoteStates : public PlayerMotion, public ::testing::WithParamInterface<StateRow> {};

TEST_P(RemoteStates, SetFrameFacingAndStep) {
  const StateRow& row = GetParam();
  shell::Player& other = AddRemote(1, 300, 200, row.motion);
  other.frame = kStartFrame;
  other.facing = kStartFacing;
  other.vSpeed = -2;  // other players have no fall of their own here
  Update(16);
  EXPECT_EQ(other.frame, row.frameAfter == kSame ? kStartFrame : row.frameAfter);
  EXPECT_EQ(other.facing, row.facingAfter == kSame ? kStartFacing : row.facingAfter);
  EXPECT_EQ(other.x, 300 + row.dx);
  EXPECT_EQ(other.y, 200 + row.dy);
  EXPECT_EQ(other.vSpeed, -2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RemoteStates,
    ::testing::Values(StateRow{0, 14, kSame, 0, 0}, StateRow{1, 0, kSame, 0, 0}, StateRow{2, 15, 0, -3, 0},
                      StateRow{3, 1, 1, 3, 0}, StateRow{4, 22, kSame, 0, 0}, StateRow{5, 8, kSame, 0, 0},
                      // The air states set frames and turn only the local player.
                      StateRow{6, kSame, kSame, 0, 0}, StateRow{7, kSame, kSame, 0, 0},
                      StateRow{8, kSame, 0, -3, 0}, StateRow{9, kSame, 1, 3, 0},
                      StateRow{10, kSame, 0, -3, 0}, StateRow{11, kSame, 1, 3, 0},
                      StateRow{12, kSame, kSame, 0, 0}, StateRow{13, kSame, kSame, 0, 0},
                      StateRow{14, 21, kSame, 0, 4}, StateRow{15, 7, kSame, 0, 4}, StateRow{16, 21, kSame, -3, 4},
                      StateRow{17, 7, kSame, 3, 4}, StateRow{18, kSame, kSame, 0, 4},
                      StateRow{19, kSame, kSame, 0, 4}, StateRow{20, kSame, kSame, -3, 4},
                      StateRow{21, kSame, kSame, 3, 4},
                      // The boosted forms.
                      StateRow{22, 15, 0, -4, 0}, StateRow{23, 1, 1, 4, 0}, StateRow{24, kSame, kSame, -4, 0},
                      StateRow{25, kSame, kSame, 4, 0}, StateRow{26, kSame, 0, -4, 0}, StateRow{27, kSame, 1, 4, 0},
                      StateRow{28, 21, kSame, -4, 4}, StateRow{29, 7, kSame, 4, 4},
                      StateRow{30, kSame, kSame, -4, 4}, StateRow{31, kSame, kSame, 4, 4},
                      // Nothing yet reported, or a number no client sends.
                      StateRow{-1, kSame, kSame, 0, 0}, StateRow{32, kSame, kSame, 0, 0},
                      StateRow{-77, kSame, kSame, 0, 0}, StateRow{1000, kSame, kSame, 0, 0}));

TEST_F(PlayerMotion, AimingSkipsTheTable) {
  shell::Player& aimer = AddRemote(1, 300, 200, 17);
  aimer.aimMode = 1;
  aimer.frame = 33;
  Update(16);
  EXPECT_EQ(aimer.x, 300.0f);
  EXPECT_EQ(aimer.y, 200.0f);
  EXPECT_EQ(aimer.frame, 33);
  aimer.aimMode = 2;  // aiming in the air does not stop it
  Update(16);
  EXPECT_EQ(aimer.x, 303.0f);
  EXPECT_EQ(aimer.y, 204.0f);
  EXPECT_EQ(aimer.frame, 7);
}

TEST_F(PlayerMotion, TheLocalPlayerTakesNoRemoteStep) {
  for (int motion : {2, 3, 8, 9, 10, 11, 0}) {
    h.game.shell.runSpeed = 0;  // keeps the camera's own move out of it
    local->motion = motion;
    local->x = 100;
    local->y = 150;
    local->vSpeed = 0;
    Update(16);
    EXPECT_EQ(local->x, 100.0f) << "state " << motion;
  }
}

struct LocalAirRow {
  int motion, frame, facing;
};

class LocalAirStates : public PlayerMotion, public ::testing::WithParamInterface<LocalAirRow> {};

TEST_P(LocalAirStates, SetTheAirFramesAndFacing) {
  h.game.shell.runSpeed = 0;
  local->motion = GetParam().motion;
  local->facing = kStartFacing;
  local->y = 150;
  Update(16);
  EXPECT_EQ(local->frame, GetParam().frame);
  EXPECT_EQ(local->facing, GetParam().facing);
}

INSTANTIATE_TEST_SUITE_P(Table, LocalAirStates,
                         ::testing::Values(LocalAirRow{6, 21, 0}, LocalAirRow{7, 7, 1}, LocalAirRow{8, 21, 0},
                                           LocalAirRow{9, 7, 1}));

struct GravityRow {
  float vSpeed;
  bool rightButton;
  float vSpeedAfter;
};

class LocalGravity : public PlayerMotion, public ::testing::WithParamInterface<GravityRow> {};

TEST_P(LocalGravity, MovesByTheSpeedThenAccelerates) {
  const GravityRow& row = GetParam();
  h.game.shell.runSpeed = 0;
  h.input.HoldButton(2, row.rightButton);
  for (int motion : {6, 7, 8, 9}) {
    local->motion = motion;
    local->y = 150;
    local->vSpeed = row.vSpeed;
    Update(16);
    EXPECT_FLOAT_EQ(local->y, 150 + row.vSpeed) << "state " << motion;
    EXPECT_FLOAT_EQ(local->vSpeed, row.vSpeedAfter) << "state " << motion;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LocalGravity,
                         ::testing::Values(GravityRow{-5, false, -4.7f},
                                           // The right button floats a rising jump.
                                           GravityRow{-5, true, -4.9f}, GravityRow{-0.4f, true, -0.3f},
                                           // Once the speed turns downwards the button does nothing.
                                           GravityRow{-0.2f, true, 0.1f}, GravityRow{0, true, 0.3f},
                                           GravityRow{3.9f, false, 4.2f},
                                           // From 4 on the fall does not get faster.
                                           GravityRow{4, false, 4}, GravityRow{4.2f, true, 4},
                                           GravityRow{9, false, 4}));

TEST_F(PlayerMotion, OnTheGroundTheLocalSpeedIsLeftAlone) {
  h.game.shell.runSpeed = 0;
  for (int motion : {0, 1, 2, 3, 4, 5, 10, 11}) {
    local->motion = motion;
    local->y = 150;
    local->vSpeed = -3;
    Update(16);
    EXPECT_EQ(local->y, 150.0f) << "state " << motion;
    EXPECT_EQ(local->vSpeed, -3.0f) << "state " << motion;
  }
}

}  // namespace
