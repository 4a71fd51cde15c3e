// The view follows the local player: vertically by scrolling while the player is
// near the top or bottom of the screen, horizontally by keeping the player at
// x 283 while the room goes on, and by flipping a whole screen at its edges.

#include <cstdlib>

#include "client/shell/game.h"
#include "client/shell/player_update.h"
#include "client/world/map_dimensions.h"
#include "client/world/world_frame.h"

namespace shell {

namespace {

constexpr int kTile = 24;
constexpr int kScreenColumns = world::kScreenColumns;
constexpr int kScreenRows = world::kScreenRows;
constexpr int kScreenStep = kScreenColumns * kTile;  // 648 pixels
// The view scrolls down while the player is below y 198 and up while above y 192; between them it
// holds.
constexpr float kLowEdge = 198;
constexpr float kHighEdge = 192;
constexpr float kCentreX = 283;
// At x −52 the view flips a screen left and the player reappears at 591; at 625 it flips right and
// the player reappears at −20.
constexpr float kFlipLeftAt = -52;
constexpr float kFlipRightAt = 625;
constexpr float kEnterLeftX = 591;
constexpr float kEnterRightX = -20;
constexpr int kRestScrollX = 8;

bool MovesTheView(int motion) {
  return motion == 2 || motion == 3 || motion == 8 || motion == 9 || motion == 10 || motion == 11;
}

void LockBottom(Camera& camera, const PlayerWork& work) {
  // Acts only on the room's last screen row, with the player below the low edge and no lock yet.
  if (camera.camTileY != camera.roomBottom - kScreenRows || work.y <= kLowEdge || camera.bottomLock != 0) return;
  // Within 4 pixels of a tile boundary the view snaps to the tile row and locks; otherwise
  // ScrollDown keeps going.
  if (camera.ScrollY >= -4 && camera.ScrollY <= 4) {
    camera.bottomLock = 1;
    camera.OffsetY = -kTile * camera.camTileY;
    camera.ScrollY = 0;
  } else {
    camera.bottomLock = 0;
  }
}

void ScrollDown(Game& game, const Player& local, PlayerWork& work) {
  Camera& camera = game.shell.camera;
  if (camera.bottomLock != 0 || work.y <= kLowEdge) return;
  camera.topLock = 0;
  const bool inAir = local.fall == 1 || local.airborne == 1;
  const bool onSlope = game.shell.control.slopePush[0] != 0 || game.shell.control.slopePush[1] != 0;
  // 4 pixels in the air off a slope, 3 otherwise.
  const int step = inAir && !onSlope ? 4 : 3;
  camera.ScrollY += step;
  camera.OffsetY -= step;
  work.y -= 4;
  // The scroll carries into the tile row: 22 + 4 = 26 leaves ScrollY 2 with camTileY one lower.
  if (camera.ScrollY >= kTile) {
    camera.ScrollY = std::abs(camera.ScrollY) - kTile;
    camera.camTileY += 1;
    camera.backdropY += 1;
  }
}

void ClampTop(Camera& camera) {
  // At or above the room's top row with no downward scroll, the view is pinned there.
  const bool belowTop = camera.camTileY > camera.roomTop || (camera.camTileY == camera.roomTop && camera.ScrollY > 0);
  if (belowTop) return;
  camera.ScrollY = 0;
  camera.OffsetY = -kTile * camera.camTileY;
  camera.topLock = 1;
}

void ScrollUp(Camera& camera, PlayerWork& work) {
  // Runs after ClampTop, so a top lock set this frame already stops it.
  if (camera.topLock != 0 || work.y >= kHighEdge) return;
  camera.bottomLock = 0;
  camera.ScrollY -= 3;
  camera.OffsetY += 3;
  work.y += 3;
  // −22 − 3 = −25 leaves ScrollY −1 with camTileY one higher.
  if (camera.ScrollY <= -kTile) {
    camera.ScrollY = kTile - std::abs(camera.ScrollY);
    camera.camTileY -= 1;
    camera.backdropY -= 1;
  }
}

// The screen was entered anew: this frame's vertical change is dropped and the
// player stands where the record says, as the screen entry may have aligned it.
void EnterNewScreen(Game& game, const Player& local, PlayerWork& work) {
  // EnterScreen runs before y is reset so the player takes the record's y.
  world::EnterScreen(game);
  work.y = local.y;
}

void RestAt(Camera& camera, int& lock) {
  // The lock passed in is leftLock or rightLock, whichever edge was reached.
  lock = 1;
  camera.ScrollX = kRestScrollX;
  // Matches the tile column plus the rest scroll: camTileX 27 gives −(648 + 8) = −656.
  camera.OffsetX = -(camera.camTileX * kTile + kRestScrollX);
}

void FollowLeft(Game& game, const Player& local, PlayerWork& work) {
  Camera& camera = game.shell.camera;
  const int runSpeed = game.shell.runSpeed;
  camera.rightLock = 0;
  // Left of centre or against the left edge, the player moves on screen and the view stays.
  if (work.x < kCentreX || camera.leftLock == 1) {
    work.x -= float(runSpeed);
    if (work.x <= kFlipLeftAt) {
      camera.ScrollX = kRestScrollX;
      camera.OffsetX += kScreenStep;
      camera.camTileX -= kScreenColumns;
      work.x = kEnterLeftX;
      // Set after the clear at the top, so it only lasts until the next FollowLeft call.
      camera.rightLock = 1;
      EnterNewScreen(game, local, work);
    }
  } else if (work.x > kCentreX) {
    // Right of centre while going left, the player walks back to the centre first.
    work.x -= float(runSpeed);
  } else {
    // At the centre the view scrolls unless it has reached the room's left edge.
    const bool atEdge = camera.camTileX == camera.roomLeft && camera.ScrollX <= kRestScrollX;
    // One column in but scrolled more than 13 left counts as the edge, and the column is set back.
    const bool pastEdge = camera.camTileX == camera.roomLeft + 1 && camera.ScrollX < -13;
    if (pastEdge) camera.camTileX = camera.roomLeft;
    if (atEdge || pastEdge) {
      RestAt(camera, camera.leftLock);
    } else {
      camera.ScrollX -= runSpeed;
      camera.OffsetX += runSpeed;
    }
  }
}

void FollowRight(Game& game, const Player& local, PlayerWork& work) {
  Camera& camera = game.shell.camera;
  const int runSpeed = game.shell.runSpeed;
  camera.leftLock = 0;
  if (work.x > kCentreX || camera.rightLock == 1) {
    work.x += float(runSpeed);
    if (work.x >= kFlipRightAt) {
      camera.ScrollX = kRestScrollX;
      camera.OffsetX -= kScreenStep;
      camera.camTileX += kScreenColumns;
      work.x = kEnterRightX;
      camera.leftLock = 1;
      EnterNewScreen(game, local, work);
    }
  } else if (work.x < kCentreX) {
    work.x += float(runSpeed);
  } else if (camera.camTileX != camera.roomRight - kScreenColumns || camera.ScrollX < 6) {
    camera.ScrollX += runSpeed;
    camera.OffsetX -= runSpeed;
  } else {
    RestAt(camera, camera.rightLock);
  }
}

void WrapScrollX(Camera& camera, bool facingLeft) {
  if (facingLeft && camera.ScrollX <= -kTile) {
    camera.ScrollX = kTile - std::abs(camera.ScrollX);
    // At column 1 or less, a left wrap stops at column 0 and locks the left edge.
    if (camera.camTileX > 1) {
      camera.camTileX -= 1;
      camera.backdropX -= 1;
      camera.leftLock = 0;
    } else {
      camera.camTileX = 0;
      camera.leftLock = 1;
    }
  } else if (!facingLeft && camera.ScrollX >= kTile) {
    camera.ScrollX = std::abs(camera.ScrollX) - kTile;
    camera.camTileX += 1;
    camera.backdropX += 1;
  }
}

void FollowHorizontally(Game& game, const Player& local, PlayerWork& work) {
  const bool facingLeft = work.facing == 0;
  if (facingLeft) {
    FollowLeft(game, local, work);
  } else {
    FollowRight(game, local, work);
  }
  // Close enough to the centre counts as the centre, so a step of 3 or 4 lands on it.
  if (work.x >= kCentreX - 2 && work.x <= kCentreX + 2) work.x = kCentreX;
  // Runs after the follow, so this frame's scroll change is carried into whole tiles at once.
  WrapScrollX(game.shell.camera, facingLeft);
}

}  // namespace

void FollowWithCamera(Game& game, Player& local, PlayerWork& work) {
  Camera& camera = game.shell.camera;
  // Order matters: a bottom lock set here stops ScrollDown in the same frame.
  LockBottom(camera, work);
  ScrollDown(game, local, work);
  ClampTop(camera);
  ScrollUp(camera, work);
  // Only motion codes 2, 3 and 8 to 11 move the view sideways.
  if (MovesTheView(work.motion)) FollowHorizontally(game, local, work);
}

}  // namespace shell
