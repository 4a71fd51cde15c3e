#pragma once
// "net.log": one time-stamped line per protocol event, for whoever debugs a
// connection. Every join starts it afresh.

#include <string>

struct Game;

namespace net {

// The text "activate" empties the file and writes the activation line; any other
// text is added at the end with the time. A file that cannot be written is
// reported once on standard error and never stops the game.
void NetLog(Game& game, const std::string& text);

}  // namespace net
