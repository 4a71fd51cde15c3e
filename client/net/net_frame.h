#pragma once
// What the frame asks of the network while online.

#include <string>

struct Game;

namespace net {

void DispatchIncoming(Game& game);
void ResendPending(Game& game);
void SendChat(Game& game, const std::string& text);
void NetLog(Game& game, const std::string& text);
// The keep-alive every 3 s and the position update every interval.
void SendKeepAliveAndPosition(Game& game);

}  // namespace net
