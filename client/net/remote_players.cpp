/*
 * Adds and removes remote players in the Game's player table. It keeps net.playerCount and the
 * loaded suit sheets in step with the occupied slots.
 */
#include "client/net/remote_players.h"

#include "client/net/log_lines.h"
#include "client/net/message_log.h"
#include "client/net/net_log.h"
#include "client/shell/game.h"
#include "client/ui/toolkit.h"

namespace net {

namespace {

constexpr int kOffScreen = -200;

}  // namespace

bool AddRemotePlayer(Game& game, int id, const std::string& name, int suitColour) {
  // The range is tested first, so IsEmptySlot is never asked about an ID outside 0 to
  // kPlayerSlots-1.
  if (id < 0 || id >= shell::kPlayerSlots || !game.players.IsEmptySlot(id)) return false;
  game.players.CreateAt(id, kOffScreen, kOffScreen, name, suitColour);
  ui::LoadSuitSheet(game, shell::kSuitName, suitColour, id);
  game.net.playerCount += 1;
  return true;
}

void PlayerLeft(Game& game, int id, int suitColour) {
  const shell::Player* player = game.players.At(id);
  if (!player) return;
  NetLog(game, lines::PlayerDisconnected(player->name, id));
  AddMessage(game, lines::Left(player->name));
  // The slot is cleared before the scan, so the leaving player does not count as still wearing the
  // colour.
  game.players.Clear(id);
  game.net.playerCount -= 1;
  for (int slot = 0; slot < shell::kPlayerSlots; ++slot) {
    const shell::Player* other = game.players.At(slot);
    if (other && other->colour == suitColour) return;
  }
  ui::ReleaseSuitSheet(game, suitColour);
}

void EmptyRemoteSlots(Game& game) {
  // Starts at 1, which leaves slot 0, the local player's.
  for (int slot = 1; slot < shell::kPlayerSlots; ++slot) game.players.Clear(slot);
}

}  // namespace net
