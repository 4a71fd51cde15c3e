// What one client tells the server and the server passes on: chat, positions,
// shots, and objects and tiles destroyed.
#include "client/world/map_dimensions.h"
#include "server/game_server.h"

namespace server {

void GameServer::RelayChat(const Session& session, const wire::ChatLine& chat) {
  // Chat is never acknowledged by a client, so it goes once: a repeat that arrived
  // after the client's memory of recent SendIDs would show the line twice.
  for (auto& other : sessions_) {
    if (!other || other->playerId == session.playerId || !other->Flowing() || !other->Knows(session.playerId))
      continue;
    wire::ChatRelay relay;
    relay.playerId = session.playerId;
    relay.text = chat.text;
    SendNow(other->endpoint, relay);
  }
}

void GameServer::AnswerPosition(Session& session, const wire::PositionUpdate& update) {
  session.inPlay = true;
  session.position = {session.playerId, update.x, update.y, update.frame, update.motion};
  wire::Positions answer;
  for (const auto& other : sessions_) {
    if (!other || other->playerId == session.playerId || !session.Knows(other->playerId)) continue;
    if (other->inPlay) {
      answer.entries.push_back(other->position);
    } else {
      answer.entries.push_back({other->playerId, wire::kOutOfPlay});
    }
  }
  // A client reads a positions message without entries as one entry for its own
  // slot; an entry for the host's ID, which no player has, changes nothing.
  if (answer.entries.empty()) answer.entries.push_back({wire::kHostId, wire::kOutOfPlay});
  // Fifteen entries of eleven bytes fit in one datagram with room to spare.
  SendNow(session.endpoint, answer);
}

void GameServer::RelayShot(Session& session, const wire::Shot& shot, int64_t now) {
  session.shots.Add(shot.sendId, now);
  wire::ShotRelay relay;
  relay.x = shot.x;
  relay.y = shot.y;
  relay.angle = shot.angle;
  relay.weaponCode = shot.weaponCode;
  relay.power = shot.power;
  // Everyone knows a shot by the SendID its shooter sent it under.
  relay.shotId = shot.sendId;
  QueueForFlowing(relay, session.playerId);
}

void GameServer::HandleDeleteObject(const Session& session, const wire::DeleteObject& message, int64_t now) {
  switch (message.what) {
    case wire::kShotGone:
      // Only the shooter removes its shot by this ID: the others know the shot by
      // another number, and their own shots may carry the same one.
      for (auto& other : sessions_) {
        if (other && other->playerId != session.playerId && other->Flowing() &&
            other->shots.Fired(message.objectId, now, kShotMemory))
          Queue(*other, message);
      }
      return;
    case wire::kEnemyKilled:
      if (config_.gameMode != kEnemyMode) return;
      KillEnemy(session, message.objectId, now);
      return;
    case wire::kAmmoTaken: {
      if (message.objectId < 1 || message.objectId > int32_t(pickups_.size())) return;
      Pickup& pickup = pickups_[size_t(message.objectId - 1)];
      // Two players may reach it in the same moment: the first report counts.
      if (pickup.taken) return;
      pickup.taken = true;
      pickup.returnsAt = now + kAmmoReturn;
      QueueForInformed(message, PickupKey(message.objectId), session.playerId);
      return;
    }
    default:
      return;
  }
}

void GameServer::HandleDeleteTiles(const Session& session, const wire::DeleteTiles& message, int64_t now) {
  if (message.count < 1 || message.count >= wire::kTileGrowsBack) return;
  for (int i = 0; i < message.count; ++i) {
    const int x = message.tileX + i;
    const int y = message.tileY;
    if (!world::TileMap::InBounds(x, y, 1)) return;
    const int32_t tile = map_.MainTile(x, y);
    const int index = x * world::kMapRows + y;
    // Only a tile of the map can be destroyed and grow back, and only once at a time.
    if (tile < 0 || destroyed_.count(index)) continue;
    destroyed_[index] = {x, y, tile, now + kTileRegrowth};
    // Enemies fall through the gap as they do on every client.
    map_.cells.Set(x, y, 1, world::kEmptyCell);
    QueueForInformed(wire::DeleteTiles{0, x, y, 1, 0}, CellKey(x, y), session.playerId);
  }
}

void GameServer::QueueForInformed(const ReliableMessage& message, uint64_t key, int exceptId) {
  for (auto& session : sessions_)
    if (session && session->playerId != exceptId && session->phase != Phase::Joined) Queue(*session, message, key);
}

void GameServer::QueueForFlowing(const ReliableMessage& message, int exceptId, uint64_t key) {
  for (auto& session : sessions_)
    if (session && session->playerId != exceptId && session->Flowing()) Queue(*session, message, key);
}

}  // namespace server
