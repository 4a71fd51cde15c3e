#pragma once
// What the local player's control and tile physics keep from frame to frame:
// the walls and slopes beside the feet, the fall timer, the aim, the keys of the
// last control step and the timers of the weapon and the jump button.

#include <array>

namespace shell {

constexpr int kNoWall = -1;
constexpr int kWallRight = 1;
constexpr int kWallLeft = 0;

struct Control {
  // kNoWall, or which side a wall blocks; worked out anew by every physics step.
  int wallState = kNoWall;
  // Set while the feet touch a slope rising to the left [0] or to the right [1].
  std::array<int, 2> slopePush{};
  // Game-clock time the current fall began, 0 while not falling.
  int fallStart = 0;
  // Set once a fall with the weapon drawn has gone on long enough to show the
  // falling pose; the frame clears it when the feet are back on the ground.
  int fallingPose = 0;
  // Whether the last aiming pose came from the aim angle (not straight down).
  int aimValid = 0;
  // The movement keys held in the last control step.
  int moveLeft = 0;
  int moveRight = 0;
  int lastShot = 0;
  // Game-clock time mouse button 2 was last seen up.
  int rightPressTime = 0;
};

}  // namespace shell
