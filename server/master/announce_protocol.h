#pragma once
// How a game server keeps itself on the master's list. Every message is one UDP
// datagram of plain text, words split by single spaces, sent to the master's port
// (the same number as its HTTP port). The master answers to the address and port
// the datagram came from, and lists the address it came from; a game server names
// only its game port and its name.
//
//   game server -> master   VURODUV ANNOUNCE <game port> <name>
//   master -> game server   VURODUV CHALLENGE <token>
//   game server -> master   VURODUV CONFIRM <token>
//   master -> game server   VURODUV LISTED <seconds>      (announce again within them)
//   game server -> master   VURODUV WITHDRAW <token>      (the token of the last confirm)
//   master -> game server   VURODUV WITHDRAWN
//   master -> game server   VURODUV REFUSED <reason>
//
// The challenge goes back to where the announcement came from, so only a machine
// that receives at an address can confirm it: nobody lists an address that has not
// announced itself. A message that does not parse is ignored without an answer.

#include <cstdint>
#include <optional>
#include <string>

namespace master {

// The list's lines name no port: clients ask every listed server at this one.
constexpr int kListedGamePort = 44444;
constexpr size_t kMaxNameLength = 40;
constexpr size_t kTokenLength = 16;
// No message is longer; a longer datagram is not one of them.
constexpr size_t kMaxMessageBytes = 512;

enum class MessageKind { Announce, Challenge, Confirm, Listed, Withdraw, Withdrawn, Refused };

struct AnnounceMessage {
  MessageKind kind = MessageKind::Announce;
  int gamePort = 0;      // Announce
  std::string name;      // Announce
  std::string token;     // Challenge, Confirm, Withdraw
  int seconds = 0;       // Listed
  std::string reason;    // Refused
  bool operator==(const AnnounceMessage&) const = default;
};

std::string Format(const AnnounceMessage& message);
// No value for anything that is not exactly one of the messages above. A line end
// after the message is allowed. An announcement's name is taken as it is; see NameFault.
std::optional<AnnounceMessage> ParseMessage(const std::string& datagram);

// Empty when a server may be listed under this name, otherwise why not: 1 to 40
// characters, none of them a control character, and no "||" (the list's separator).
std::string NameFault(const std::string& name);
// Sixteen characters 0-9 and a-f.
bool IsToken(const std::string& text);

AnnounceMessage Announce(int gamePort, const std::string& name);
AnnounceMessage WithToken(MessageKind kind, const std::string& token);
AnnounceMessage Listed(int seconds);
AnnounceMessage Withdrawn();
AnnounceMessage Refused(const std::string& reason);

}  // namespace master
