#pragma once
// The player-facing log of the last 30 lines: joins, departures, chat, results.

#include <string>

struct Game;

namespace net {

// Puts a line at the top; the oldest of the 30 falls out. An open message log
// window jumps back to the newest lines.
void AddMessage(Game& game, const std::string& text);

// Asks for the "Message Log" window, so that a result the player must see is in view.
void ShowMessageLog(Game& game);

}  // namespace net
