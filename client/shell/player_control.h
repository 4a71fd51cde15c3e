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
// The angle FireShot takes for a shot straight ahead, whichever way the player faces.
constexpr int kStraightAhead = -99;
// Fires one shot from the local player's suit frame `frame` at `angle` degrees.
void FireShot(Game& game, int frame, int angle, int kind);
// The motion state as other players are told it: with its falling, aiming and
// boosted forms.
int MotionCode(Game& game);
void UpdateAllPlayers(Game& game);

}  // namespace shell
