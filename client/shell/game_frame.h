#pragma once

struct Game;

namespace shell {

// One frame of play: draw, move, handle input and talk to the server, then present.
void RunGameFrame(Game& game);

}  // namespace shell
