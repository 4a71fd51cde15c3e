// Incoming messages: at most one datagram of the joined server per frame, read
// whole, dropped when its SendID was seen among the last 24, otherwise handed to
// the handler of its type.

#include <iostream>

#include "client/net/dispatch_handlers.h"
#include "client/net/log_lines.h"
#include "client/net/net_frame.h"
#include "client/net/reliable_message.h"
#include "client/net/server_link.h"
#include "client/shell/game.h"

namespace net {

namespace {

constexpr int kPingHistory = 20;

// Messages a server repeats until they are confirmed; a repeat of one already taken
// is confirmed again, as its first ACK may have been lost.
bool IsConfirmed(int type) {
  return type == wire::kLeave || type == wire::kInfo || type == wire::kShot || type == wire::kEnemyJump ||
         type == wire::kDeleteObject || type == wire::kDeleteTiles;
}

// Remembers the SendID; true when it is among the 24 before it.
bool IsDuplicate(Game& game, const wire::Header& header) {
  auto& ids = game.net.recentIds;
  std::move_backward(ids.begin(), ids.end() - 1, ids.end());
  ids[0] = header.sendId;
  if (std::find(ids.begin() + 1, ids.end(), header.sendId) == ids.end()) return false;
  if (IsConfirmed(header.type)) SendAck(game, header.sendId);
  NetLog(game, lines::DuplicateDropped(header.sendId));
  return true;
}

// A damaged datagram is refused before its SendID is remembered, so that the
// server's whole repeat of it is still taken.
void Refuse(const wire::Header& header, size_t size) {
  std::cerr << "Refused a damaged message of type " << header.type << " (SendID " << header.sendId << ", " << size
            << " bytes) from the server\n";
}

template <typename Message, typename Handler>
void Take(Game& game, const wire::Header& header, Handler handle) {
  auto& in = game.net.udpStream->In();
  Message message;
  message.sendId = header.sendId;
  if (!wire::Read(in, message)) {
    Refuse(header, in.Bytes().size());
    return;
  }
  if (IsDuplicate(game, header)) return;
  handle(game, message);
}

}  // namespace

void HandleKeepAliveAnswer(Game& game) {
  shell::Player* local = game.players.Local();
  if (!local) return;
  auto& net = game.net;
  // Half the round trip, the time one way.
  const int ping = (game.Clock() - local->lastPing) / 2;
  local->ping = ping;
  net.pingHistory[size_t(net.pingIndex)] = ping;
  const int last = net.pingWrapped ? kPingHistory - 1 : net.pingIndex;
  long long sum = 0;
  for (int i = 0; i <= last; ++i) sum += net.pingHistory[size_t(i)];
  game.shell.net.positionInterval = int(sum / (last + 1));
  if (net.pingIndex >= kPingHistory - 1) {
    net.pingIndex = 0;
    net.pingWrapped = 1;
  } else {
    net.pingIndex += 1;
  }
}

void HandleAck(Game& game, const wire::Ack& message) {
  Acknowledge(game.net.pendingMessages, message.acknowledged);
  NetLog(game, lines::ReceivedAck(message.acknowledged));
}

void DispatchIncoming(Game& game) {
  if (ReceiveFromServer(game)) DispatchReceived(game);
}

void DispatchReceived(Game& game) {
  auto& in = game.net.udpStream->In();
  wire::Header header;
  if (!wire::ReadHeader(in, header)) {
    std::cerr << "Refused a datagram of " << in.Bytes().size() << " bytes from the server: too short for a header\n";
    return;
  }
  switch (header.type) {
    case wire::kLeave:
      Take<wire::PlayerLeft>(game, header, HandlePlayerLeft);
      break;
    case wire::kChat:
      Take<wire::ChatRelay>(game, header, HandleChat);
      break;
    case wire::kInfo:
      Take<wire::PlayerList>(game, header, HandlePlayerList);
      break;
    case wire::kKeepAlive:
      Take<wire::KeepAlive>(game, header, [](Game& g, const wire::KeepAlive&) { HandleKeepAliveAnswer(g); });
      break;
    case wire::kPosition:
      Take<wire::Positions>(game, header, HandlePositions);
      break;
    case wire::kAck:
      Take<wire::Ack>(game, header, HandleAck);
      break;
    case wire::kShot:
      Take<wire::ShotRelay>(game, header, HandleShot);
      break;
    case wire::kEnemyJump:
      Take<wire::EnemyJump>(game, header, HandleEnemyJump);
      break;
    case wire::kDeleteObject:
      Take<wire::DeleteObject>(game, header, HandleDeleteObject);
      break;
    case wire::kDeleteTiles:
      Take<wire::DeleteTiles>(game, header, HandleDeleteTiles);
      break;
    default:
      // A type no handler knows is taken from the stream and remembered, nothing more.
      IsDuplicate(game, header);
      break;
  }
}

}  // namespace net
