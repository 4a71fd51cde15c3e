#pragma once
// One joined client, from its join request to its leave or timeout.

#include <array>
#include <cstdint>
#include <string>

#include "client/net/wire/server_messages.h"
#include "server/endpoint.h"
#include "server/recent_ids.h"
#include "server/reliable_queue.h"

namespace server {

// A joining client reads nothing but ACKs, then nothing but its info reply, then
// loads the map; only after that may other messages reach it.
enum class Phase {
  Joined,    // the join request is acknowledged
  Informed,  // the info reply has been sent; everything else waits
  Loaded,    // the client acknowledged its info reply: its queue flows
  Playing,   // the client is online (it sent a keep-alive, position, chat ...)
};

// The shot IDs a player fired lately, so that the report "your shot hit" reaches
// the shooter (shot IDs are the shooters' own SendIDs, so two players' may be equal).
class RecentShots {
 public:
  void Add(int32_t shotId, int64_t now) {
    shots_[next_] = {shotId, now, true};
    next_ = (next_ + 1) % shots_.size();
  }
  bool Fired(int32_t shotId, int64_t now, int64_t within) const {
    for (const Shot& shot : shots_)
      if (shot.used && shot.shotId == shotId && now - shot.at <= within) return true;
    return false;
  }

 private:
  struct Shot {
    int32_t shotId = 0;
    int64_t at = 0;
    bool used = false;
  };
  std::array<Shot, 64> shots_{};
  size_t next_ = 0;
};

struct Session {
  Endpoint endpoint;
  int playerId = 0;
  std::string name;
  int suitColour = 1;
  Phase phase = Phase::Joined;
  int64_t lastHeard = 0;
  RecentIds received;
  // Bit n set: this client has been told about player n (in its info reply or a list).
  uint32_t knows = 0;

  // The info reply, answered again under the same SendID to a repeated request, so
  // that the client drops the copy instead of reading it as a player list.
  int32_t infoSendId = 0;
  wire::InfoReply infoReply;

  bool inPlay = false;  // a position has arrived
  wire::PositionEntry position;

  ReliableQueue outbox;
  RecentShots shots;

  bool Knows(int otherId) const { return (knows >> otherId) & 1u; }
  bool Flowing() const { return phase == Phase::Loaded || phase == Phase::Playing; }
};

}  // namespace server
