#pragma once
// Pieces shared by the local player's tile physics and its control.

struct Game;

namespace shell {

struct Player;
class ViewCells;

// Keys by Windows virtual-key number.
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyA = 65;
constexpr int kKeyD = 68;
constexpr int kKeyS = 83;
constexpr int kKeyW = 87;

bool LeftHeld(Game& game);
bool RightHeld(Game& game);

// The weapon state after leaving the ground: a drawn weapon stays drawn, in the air.
int AimModeForJump(int aimMode);
// Into the air at `speed` (negative is up), with the jump sound, moving the way a
// held key points unless a wall stands there.
void LaunchJump(Game& game, Player& local, float speed);

// Whether both cells over the head are empty: a jump may start, a rising one goes on.
bool HeadRoom(const Game& game, const Player& local, const ViewCells& cells);

}  // namespace shell
