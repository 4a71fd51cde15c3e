#pragma once
// The other players in the table: announced by the server, gone when it says so.

#include <string>

struct Game;

namespace net {

// Puts a player the server announced into its slot at (-200, -200) and prepares its
// suit sheet. False, and nothing changes, when the slot is taken or the ID is no slot.
bool AddRemotePlayer(Game& game, int id, const std::string& name, int suitColour);
// Removes a player that left, with its log lines; releases its suit sheet when
// nobody else wears that colour. Nothing happens for an empty slot.
void PlayerLeft(Game& game, int id, int suitColour);
// Empties every slot but the local player's.
void EmptyRemoteSlots(Game& game);

}  // namespace net
