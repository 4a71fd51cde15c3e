#pragma once
// The end of online play when the server is gone: it said so, or it has stopped
// answering altogether.

struct Game;

namespace net {

// Three keep-alives in a row without a word from the server (9 s and more).
constexpr int kUnheardKeepAlivesForLostHost = 3;

// Goes offline and tells the player, with the message log in view. The players
// stay in the table and the stream stays open until the next join or leave.
void LoseHost(Game& game);

}  // namespace net
