// Local-player behaviour the frame already calls at its place but that is not built
// yet: tile physics, aiming, walking, jumping and firing. Each arrives with its own
// feature and replaces its entry here.

#include "client/shell/game.h"
#include "client/shell/player_control.h"

namespace shell {

void TilePhysics(Game&) {}

void AimPose(Game&) {}

// Of the control keys only the chat key works so far.
void PlayerControl(Game& game) { ChatKey(game); }

// The plain motion state; the falling, aiming and boosted forms come with the control.
int MotionCode(Game& game) {
  const Player* local = game.players.Local();
  return local ? local->motion : -1;
}

}  // namespace shell
