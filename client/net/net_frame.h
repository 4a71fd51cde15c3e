#pragma once
// What the frame asks of the network while online.

#include <string>

#include "client/net/net_log.h"

struct Game;

namespace net {

void DispatchIncoming(Game& game);
void ResendPending(Game& game);
// Sends a chat line once, unconfirmed; nothing while offline.
void SendChat(Game& game, const std::string& text);
// Queues a shot (kind 1), an object deletion (kind 2) or a tile deletion (kind 3) that is
// repeated until the server acknowledges it; only called while online.
void QueueReliable(Game& game, int a, int b, int e, int c, int kind);
// The keep-alive every 3 s and the position update every interval.
void SendKeepAliveAndPosition(Game& game);

}  // namespace net
