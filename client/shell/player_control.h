#pragma once
// The local player's keyboard and mouse control, aiming pose, tile physics and
// the motion code other players see.

struct Game;

namespace shell {

void TilePhysics(Game& game);
void AimPose(Game& game);
// Runs only while no window holds the keyboard and the chat line is closed.
void PlayerControl(Game& game);
// The T key: the player stops where it stands and the chat line opens.
void ChatKey(Game& game);
int MotionCode(Game& game);
void UpdateAllPlayers(Game& game);

}  // namespace shell
