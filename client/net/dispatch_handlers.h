#pragma once
// What each incoming server message does to the game, once the dispatcher has read
// it whole and found it new. Split by what they touch: players, the world, the link.

#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"

struct Game;

namespace net {

// Handles the datagram in the UDP stream's receive buffer as one from the server.
void DispatchReceived(Game& game);

// Players (dispatch_players.cpp).
void HandlePlayerLeft(Game& game, const wire::PlayerLeft& message);
void HandleChat(Game& game, const wire::ChatRelay& message);
void HandlePlayerList(Game& game, const wire::PlayerList& message);
void HandlePositions(Game& game, const wire::Positions& message);

// Shared objects of the world (dispatch_world.cpp).
void HandleShot(Game& game, const wire::ShotRelay& message);
void HandleEnemyJump(Game& game, const wire::EnemyJump& message);
void HandleDeleteObject(Game& game, const wire::DeleteObject& message);
void HandleDeleteTiles(Game& game, const wire::DeleteTiles& message);

// The link itself (dispatch.cpp).
void HandleKeepAliveAnswer(Game& game);
void HandleAck(Game& game, const wire::Ack& message);

}  // namespace net
