#pragma once
// The messages a server sends to its clients (the client reads them with the same
// functions); the keep-alive answer, the ACK and the deletions are in shared_messages.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/net/wire/message_header.h"
#include "client/net/wire/player_entries.h"
#include "platform/stream.h"

namespace wire {

// The player whose slot is 1 is the host: its leaving ends the game.
constexpr int kHostId = 1;

// Type 2 from the server: a player has gone; acknowledged.
struct PlayerLeft {
  static constexpr int kType = kLeave;
  int32_t sendId = 0;
  int playerId = 0;
  bool operator==(const PlayerLeft&) const = default;
};

// Type 3 from the server: a player's chat line; not acknowledged.
struct ChatRelay {
  static constexpr int kType = kChat;
  int32_t sendId = 0;
  int playerId = 0;
  std::string text;
  bool operator==(const ChatRelay&) const = default;
};

// Type 4 as the answer to an info request: what the server runs, and who is there.
struct InfoReply {
  static constexpr int kType = kInfo;
  int32_t sendId = 0;
  std::string mapName;  // the map file name under "maps/"
  int gameMode = 0;
  int32_t checksum = 0;  // CRC-32 of the map file
  std::array<std::string, 3> welcomeLines;
  std::vector<PlayerEntry> players;
  bool operator==(const InfoReply&) const = default;
};

// Type 4 at any other time: players who have joined (or are announced again); acknowledged.
struct PlayerList {
  static constexpr int kType = kInfo;
  int32_t sendId = 0;
  std::vector<PlayerEntry> players;
  bool operator==(const PlayerList&) const = default;
};

// Type 6 from the server: where the other players are; the answer to a position update.
struct Positions {
  static constexpr int kType = kPosition;
  int32_t sendId = 0;
  std::vector<PositionEntry> entries;
  bool operator==(const Positions&) const = default;
};

// Type 8 from the server: another player's shot, known everywhere by its shot ID.
struct ShotRelay {
  static constexpr int kType = kShot;
  int32_t sendId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t angle = 0;
  int weaponCode = 0;  // the weapon 0 to 2, plus 3 when facing right
  float power = 0;
  int32_t shotId = 0;  // the SendID of the shooter's own shot message
  bool operator==(const ShotRelay&) const = default;
};

// Type 10: an enemy jumps; acknowledged.
struct EnemyJump {
  static constexpr int kType = kEnemyJump;
  int32_t sendId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t enemyId = 0;
  float vSpeed = 0;
  int direction = 0;  // 0 left, 1 right
  bool operator==(const EnemyJump&) const = default;
};

// Type 12 from a server: the answer to a server query; SendID is always -1.
struct QueryAnswer {
  static constexpr int kType = kServerQuery;
  int32_t sendId = kQuerySendId;
  std::string mapName;
  std::string gameMode;
  int players = 0;
  int maxPlayers = 0;
  bool operator==(const QueryAnswer&) const = default;
};

void Write(platform::ByteWriter& out, const PlayerLeft& message);
bool Read(platform::ByteReader& in, PlayerLeft& message);
void Write(platform::ByteWriter& out, const ChatRelay& message);
bool Read(platform::ByteReader& in, ChatRelay& message);
// The list writers put in as many whole entries as fit and return how many.
size_t Write(platform::ByteWriter& out, const InfoReply& message);
bool Read(platform::ByteReader& in, InfoReply& message);
size_t Write(platform::ByteWriter& out, const PlayerList& message);
bool Read(platform::ByteReader& in, PlayerList& message);
size_t Write(platform::ByteWriter& out, const Positions& message);
bool Read(platform::ByteReader& in, Positions& message);
// False too for a weapon code above 5 or a power that is negative or not a finite number.
void Write(platform::ByteWriter& out, const ShotRelay& message);
bool Read(platform::ByteReader& in, ShotRelay& message);
// False too for a vertical speed that is not a finite number.
void Write(platform::ByteWriter& out, const EnemyJump& message);
bool Read(platform::ByteReader& in, EnemyJump& message);
void Write(platform::ByteWriter& out, const QueryAnswer& message);
bool Read(platform::ByteReader& in, QueryAnswer& message);

}  // namespace wire
