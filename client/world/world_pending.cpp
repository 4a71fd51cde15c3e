// World behaviour the frame already calls at its place but that is not built yet:
// enemies and effects. Each arrives with its own feature and replaces its entry here.

#include "client/shell/game.h"
#include "client/world/world_frame.h"

namespace world {

bool UpdateEnemy(Game&, Enemy&) { return true; }

bool UpdateEffect(Game&, Effect&) { return true; }

}  // namespace world
