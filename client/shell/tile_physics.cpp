// The local player against the main layer's cells, once per frame before anything
// is drawn over the map: the feet stand, land, get hurt or bounced off a jump pad;
// slopes lift the player on either side; walls stop it; a ceiling ends a jump; and
// a player that walked off an edge drops.
//
// The player's x and y are screen pixels of the top-left corner of its suit image;
// cells are counted from the view's top-left cell.

#include <algorithm>
#include <cmath>

#include "client/shell/control_parts.h"
#include "client/shell/game.h"
#include "client/shell/player_control.h"
#include "client/shell/view_cells.h"
#include "platform/text.h"

namespace shell {

namespace {

constexpr float kHurtPerFrame = 0.15f;
constexpr float kPadLaunchSpeed = -6;
constexpr int kFallingFrameAfterMs = 200;
constexpr float kEdgeDropPerFrame = 4;

// Under the suit image: the strip the feet stand on.
constexpr int kFeetLeft = 12;
constexpr int kFeetTop = 96;
constexpr int kFeetWidth = 41;
constexpr int kFeetHeight = 24;
constexpr int kFeetColumns = 4;
constexpr int kFeetRows = 4;  // the feet are this many rows below the row of y

// Thin strips along the body's sides that walls stop.
constexpr int kRightSideLeft = 56;
constexpr int kLeftSideLeft = 2;
constexpr int kSideTop = 30;
constexpr int kSideWidth = 4;
constexpr int kSideHeight = 65;
constexpr int kSideRows = 5;
// The row under the side strips' lowest body rows: a slope rising toward the
// player there is ground to walk up, not a wall.
constexpr int kSlopeRowBelowSide = 3;

// Where y stands on a slope: its cell row (from rR) and how far the feet sink.
constexpr int kSlopeStand = 75;

// A player moved 1 or 2 pixels below the top rest line while the view is locked
// to the top goes back onto it.
constexpr float kTopRestY = 192;

// Back on the ground: a player held still by a window or the chat line, or coming
// down from a jump, stands facing the way it faced.
void SettleOnGround(Game& game, Player& local) {
  const bool held = game.ui.uiActive == 1 || game.shell.chatTyping == 1;
  if (held || local.airborne == 1) {
    local.motion = local.facing;
    if (local.airborne == 0) local.frame = local.facing == 1 ? 0 : 14;
  }
  if (local.airborne == 1) {
    local.airborne = 0;
    local.vSpeed = 0;
  }
}

void Land(Game& game, Player& local, int feetRow, int now) {
  const Camera& camera = game.shell.camera;
  local.y = float(feetRow * kCellPixels - kFeetTop - camera.ScrollY);
  // Others should see the landing at once, not an interval later.
  if (game.shell.onlineMode > 0) game.shell.net.lastPositionSend = now - game.shell.net.positionInterval;
  if (local.aimMode > 0) local.aimMode = 1;
  SettleOnGround(game, local);
  game.shell.control.fallStart = 0;
  local.fall = 0;
}

// Step 2: the cells under the feet, left to right; the first one the feet touch
// holds the player. Returns whether one did.
bool StandOnFeetCells(Game& game, Player& local, const ViewCells& cells, int now) {
  const Camera& camera = game.shell.camera;
  Control& control = game.shell.control;
  const int c0 = std::max(0, CellFloor(local.x));
  const int feetRow = std::max(0, camera.camTileY + CellFloor(local.y + float(camera.ScrollY)) + kFeetRows) -
                      camera.camTileY;
  const int feetX = platform::Truncate(local.x) + kFeetLeft;
  const int feetY = platform::Truncate(local.y) + kFeetTop;
  for (int column = c0; column < c0 + kFeetColumns; ++column) {
    const int tile = cells.At(column, feetRow);
    if (tile < 0) continue;
    const int kind = cells.KindOf(tile);
    if (kind == kKindSlopeRisingLeft || kind == kKindSlopeRisingRight) {
      control.slopePush[kind == kKindSlopeRisingLeft ? 0 : 1] = 1;
      continue;
    }
    const int tileX = column * kCellPixels - camera.ScrollX;
    const int tileY = feetRow * kCellPixels - camera.ScrollY;
    if (!cells.TileTouches(tile, tileX, tileY, feetX, feetY, kFeetWidth, kFeetHeight)) continue;

    if ((local.y == 193 || local.y == 194) && camera.topLock == 1) local.y = kTopRestY;
    if (kind == kKindHurting) local.health -= kHurtPerFrame;
    if (local.fall == 1) {
      Land(game, local, feetRow, now);
      if (kind == kKindJumpPad) {
        local.aimMode = AimModeForJump(local.aimMode);
        LaunchJump(game, local, kPadLaunchSpeed);
      }
    }
    return true;
  }
  return false;
}

bool MayStandOnSlope(const Player& local) { return local.airborne == 0 || local.vSpeed > 0; }

void StandOnSlope(Game& game, Player& local, int side, int row, int sink) {
  Control& control = game.shell.control;
  local.y = float(row * kCellPixels - sink - kSlopeStand - game.shell.camera.ScrollY);
  control.slopePush[size_t(side)] = 1;
  control.fallStart = 0;
  local.fall = 0;
  SettleOnGround(game, local);
}

// Scans the side strip's rows top down; the first cell whose square touches the
// strip decides. A slope rising toward the player in the lowest rows does not block.
bool WallBeside(const Game& game, const ViewCells& cells, int column, int topRow, int stripX, int stripY,
                int slopeKind) {
  const Camera& camera = game.shell.camera;
  for (int row = topRow; row < topRow + kSideRows; ++row) {
    const int tile = cells.At(column, row);
    if (tile < 0) continue;
    const int squareX = column * kCellPixels - camera.ScrollX;
    const int squareY = row * kCellPixels - camera.ScrollY;
    if (!RectsOverlap(squareX, squareY, kCellPixels, kCellPixels, stripX, stripY, kSideWidth, kSideHeight)) continue;
    return !(cells.KindOf(tile) == slopeKind && row >= topRow + kSlopeRowBelowSide);
  }
  return false;
}

// Step 3: a slope rising to the right under the right half, else a wall on the right.
void RightSide(Game& game, Player& local, const ViewCells& cells) {
  const Camera& camera = game.shell.camera;
  const int cR = std::max(0, CellFloor(local.x + float(camera.ScrollX)) + 2);
  const int rR = std::max(0, CellCeil(local.y + float(camera.ScrollY)));
  const int slopeRow = rR + kSlopeRowBelowSide;
  if (MayStandOnSlope(local) && cells.KindAt(cR, slopeRow) == kKindSlopeRisingRight) {
    const float into = local.x + 81 - float(cR * kCellPixels - camera.ScrollX);
    StandOnSlope(game, local, 1, slopeRow, platform::Truncate(std::fabs(32 - into)));
    return;
  }
  if (WallBeside(game, cells, cR + 1, rR, platform::Truncate(local.x) + kRightSideLeft,
                 platform::Truncate(local.y) + kSideTop, kKindSlopeRisingRight)) {
    game.shell.control.wallState = kWallRight;
  }
}

// Step 4: a slope rising to the left under the left half, else a wall on the left.
void LeftSide(Game& game, Player& local, const ViewCells& cells) {
  const Camera& camera = game.shell.camera;
  const int cL = std::max(0, CellFloor(local.x + 2 + float(camera.ScrollX)) + 1);
  const int rL = std::max(0, CellCeil(local.y + float(camera.ScrollY)));
  const int slopeRow = rL + kSlopeRowBelowSide;
  if (MayStandOnSlope(local) && cells.KindAt(cL, slopeRow) == kKindSlopeRisingLeft) {
    const float cellRight = float((cL + 1) * kCellPixels - camera.ScrollX);
    StandOnSlope(game, local, 0, slopeRow, platform::Truncate(cellRight - (local.x + 26)));
    return;
  }
  const int wallColumn = CellFloor(local.x + 12 + float(camera.ScrollX));
  if (WallBeside(game, cells, wallColumn, rL, platform::Truncate(local.x) + kLeftSideLeft,
                 platform::Truncate(local.y) + kSideTop, kKindSlopeRisingLeft)) {
    game.shell.control.wallState = kWallLeft;
  }
}

// Step 5: a jump that reaches a ceiling turns straight into a fall.
void StopAtCeiling(Game& game, Player& local, const ViewCells& cells) {
  if (local.airborne != 1 || local.vSpeed >= 0) return;
  if (!HeadRoom(game, local, cells)) local.vSpeed = 1;
}

// Step 6: walked off an edge; after a moment the player shows the falling frame.
void DropOffEdge(Game& game, Player& local, int now) {
  if (local.fall != 1 || local.airborne != 0) return;
  Control& control = game.shell.control;
  if (control.fallStart == 0) {
    control.fallStart = now;
  } else if (now >= control.fallStart + kFallingFrameAfterMs && local.aimMode == 0) {
    local.frame = local.facing == 1 ? 7 : 21;
  }
  local.y += kEdgeDropPerFrame;
}

}  // namespace

bool HeadRoom(const Game& game, const Player& local, const ViewCells& cells) {
  const Camera& camera = game.shell.camera;
  const int column = CellFloor(local.x + float(camera.ScrollX));
  const int row = CellCeil(local.y + float(camera.ScrollY));
  return cells.Empty(column + 1, row) && cells.Empty(column + 2, row);
}

void TilePhysics(Game& game) {
  Player* player = game.players.Local();
  if (player == nullptr) return;
  Player& local = *player;
  Control& control = game.shell.control;
  const ViewCells cells(game);
  const int now = game.Clock();

  control.slopePush = {0, 0};
  control.wallState = kNoWall;
  if (!StandOnFeetCells(game, local, cells, now)) local.fall = 1;
  RightSide(game, local, cells);
  if (control.wallState == kNoWall) LeftSide(game, local, cells);
  StopAtCeiling(game, local, cells);
  DropOffEdge(game, local, now);
}

}  // namespace shell
