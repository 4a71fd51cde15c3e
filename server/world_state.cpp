// The state of the map that every client shares: ammunition taken and destroyed
// tiles, each coming back after a while, and what a newcomer must be told of them.
#include "server/game_server.h"

namespace server {

void GameServer::QueueWorldState(Session& session) {
  // A newcomer loads the map as the file has it; tell it what has changed since.
  for (const auto& [index, cell] : destroyed_)
    Queue(session, wire::DeleteTiles{0, cell.x, cell.y, 1, 0}, CellKey(cell.x, cell.y));
  for (size_t i = 0; i < pickups_.size(); ++i) {
    const int pickupId = int(i) + 1;
    if (pickups_[i].taken) Queue(session, wire::DeleteObject{0, wire::kAmmoTaken, pickupId}, PickupKey(pickupId));
  }
}

void GameServer::ReturnAmmo(int64_t now) {
  for (size_t i = 0; i < pickups_.size(); ++i) {
    Pickup& pickup = pickups_[i];
    if (!pickup.taken || now < pickup.returnsAt) continue;
    pickup.taken = false;
    const int pickupId = int(i) + 1;
    QueueForInformed(wire::DeleteObject{0, wire::kAmmoBack, pickupId}, PickupKey(pickupId), -1);
  }
}

void GameServer::RegrowTiles(int64_t now) {
  for (auto it = destroyed_.begin(); it != destroyed_.end();) {
    const DestroyedCell& cell = it->second;
    if (now < cell.growsAt) {
      ++it;
      continue;
    }
    QueueForInformed(wire::DeleteTiles{0, cell.x, cell.y, wire::kTileGrowsBack, cell.tile}, CellKey(cell.x, cell.y),
                     -1);
    map_.cells.Set(cell.x, cell.y, 1, cell.tile);
    it = destroyed_.erase(it);
  }
}

}  // namespace server
