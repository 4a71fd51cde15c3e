#pragma once
// The messages a client sends to its server (the server reads them with the same
// functions); the keep-alive, the ACK and the deletions are in shared_messages.h. Header-only messages have a `Read` too, so that every message is read
// the same way.

#include <cstdint>
#include <string>

#include "client/net/wire/message_header.h"
#include "platform/stream.h"

namespace wire {

// Type 1: asks to take part; acknowledged, repeated under the same SendID.
struct JoinRequest {
  static constexpr int kType = kJoinRequest;
  int32_t sendId = 0;
  std::string name;
  int suitColour = 0;  // 0 to 255 on the wire; suits use 1 to 16
  bool operator==(const JoinRequest&) const = default;
};

// Type 2 from a client: the player disconnects; acknowledged.
struct LeaveRequest {
  static constexpr int kType = kLeave;
  int32_t sendId = 0;
  bool operator==(const LeaveRequest&) const = default;
};

// Type 3 from a client: a chat line, neither acknowledged nor repeated.
struct ChatLine {
  static constexpr int kType = kChat;
  int32_t sendId = 0;
  std::string text;
  bool operator==(const ChatLine&) const = default;
};

// Type 6 from a client: where the local player is, in world pixels.
struct PositionUpdate {
  static constexpr int kType = kPosition;
  int32_t sendId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int frame = 0;   // 0 to 255
  int motion = 0;  // 0 to 31, 255 for none
  bool operator==(const PositionUpdate&) const = default;
};

// Weapon codes: the weapon 0 to 2, plus 3 when the shooter faces right.
constexpr int kWeaponCodes = 6;

// Type 8 from a client: a shot the local player fired; reliable.
struct Shot {
  static constexpr int kType = kShot;
  int32_t sendId = 0;
  int32_t x = 0;  // world pixels where the shot leaves the gun
  int32_t y = 0;
  int32_t angle = 0;  // degrees
  int weaponCode = 0;
  float power = 0;
  bool operator==(const Shot&) const = default;
};

// Type 9: asks for the map, the welcome lines and the players; answered by type 4.
struct InfoRequest {
  static constexpr int kType = kInfoRequest;
  int32_t sendId = 0;
  bool operator==(const InfoRequest&) const = default;
};

// Type 12 from the server browser: asks a server what it runs; SendID is always -1.
struct ServerQuery {
  static constexpr int kType = kServerQuery;
  int32_t sendId = kQuerySendId;
  bool operator==(const ServerQuery&) const = default;
};

void Write(platform::ByteWriter& out, const JoinRequest& message);
bool Read(platform::ByteReader& in, JoinRequest& message);
void Write(platform::ByteWriter& out, const LeaveRequest& message);
bool Read(platform::ByteReader& in, LeaveRequest& message);
void Write(platform::ByteWriter& out, const ChatLine& message);
bool Read(platform::ByteReader& in, ChatLine& message);
void Write(platform::ByteWriter& out, const PositionUpdate& message);
bool Read(platform::ByteReader& in, PositionUpdate& message);
// False too for a weapon code above 5 or a power that is negative or not a finite number.
void Write(platform::ByteWriter& out, const Shot& message);
bool Read(platform::ByteReader& in, Shot& message);
void Write(platform::ByteWriter& out, const InfoRequest& message);
bool Read(platform::ByteReader& in, InfoRequest& message);
void Write(platform::ByteWriter& out, const ServerQuery& message);
bool Read(platform::ByteReader& in, ServerQuery& message);

}  // namespace wire
