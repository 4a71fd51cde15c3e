/*
 * Handles reliable messages. QueueReliable builds each one with CreateReliable, which fixes its
 * SendID, and appends it to pendingMessages. ResendPending runs Resend on each one from the frame
 * and erases those it reports finished. Acknowledge, given an ACK's SendID, removes the confirmed
 * ones. Every transmission goes through SendToServer, which advances the sequence counter, but the
 * message keeps the SendID it was given.
 */
#include "client/net/reliable_message.h"

#include <algorithm>

#include "client/net/log_lines.h"
#include "client/net/net_frame.h"
#include "client/net/server_link.h"
#include "client/net/wire/client_messages.h"
#include "client/net/wire/shared_messages.h"
#include "client/shell/game.h"

namespace net {

namespace {

constexpr int kResendInterval = 200;
constexpr int kMaxRepeats = 3;

// Writes the message under its own SendID and returns its net.log line.
std::string Transmit(Game& game, const ReliableMessage& m) {
  // Any kind other than shot or delete goes out as a tile deletion. Resend has already turned away
  // kinds outside 1 to 3.
  switch (m.kind) {
    case kShotMessage:
      // The power is read now, so a repeat carries the value current at the repeat.
      SendToServer(game, wire::Shot{m.sendId, m.a, m.b, m.c, m.e, game.shell.progress.power});
      return lines::SendingShot(m.sendId);
    case kDeleteMessage:
      SendToServer(game, wire::DeleteObject{m.sendId, m.b, m.a});
      return lines::SendingDelete(m.a);
    default:
      SendToServer(game, wire::DeleteTiles{m.sendId, m.a, m.b, m.e, 0});
      return lines::SendingDeleteTiles(m.sendId);
  }
}

}  // namespace

ReliableMessage CreateReliable(shell::NetPacing& pacing, int a, int b, int e, int c, int kind) {
  ReliableMessage m;
  m.kind = kind;
  m.a = a;
  m.b = b;
  m.c = c;
  m.e = e;
  m.sendId = pacing.netSequence;
  pacing.netSequence += 1;
  return m;
}

bool Resend(Game& game, ReliableMessage& m) {
  if (m.kind < kShotMessage || m.kind > kDeleteTilesMessage) return true;
  const int now = game.Clock();
  // A message never sent is due at once, however early in the game it was made.
  const bool sent = m.repeats > 0;
  if (sent && now < m.lastSend + kResendInterval) return false;
  NetLog(game, Transmit(game, m));
  m.lastSend = now;
  // Worked through: the first send moves repeats from 0 to 1, and the sends at least 200 ms apart
  // take it to 2 and then 3. The fourth send finds repeats at 3, logs GaveUp and returns true.
  if (m.repeats < kMaxRepeats) {
    m.repeats += 1;
    return false;
  }
  NetLog(game, lines::GaveUp(m.sendId));
  return true;
}

bool Acknowledge(std::list<ReliableMessage>& pending, int sendId) {
  auto first = std::find_if(pending.begin(), pending.end(), [&](const ReliableMessage& m) { return m.sendId == sendId; });
  if (first == pending.end()) return false;
  const int kind = first->kind;
  pending.erase(first);
  // Example: with pending shots 5, 7 and 9, an ACK for 7 removes 7 and then 5. Shot 9 stays, and
  // so does a deletion with SendID 6, because it is another kind.
  pending.remove_if([&](const ReliableMessage& m) { return m.kind == kind && m.sendId <= sendId; });
  return true;
}

void QueueReliable(Game& game, int a, int b, int e, int c, int kind) {
  game.net.pendingMessages.push_back(CreateReliable(game.shell.net, a, b, e, c, kind));
}

void ResendPending(Game& game) {
  auto& pending = game.net.pendingMessages;
  for (auto it = pending.begin(); it != pending.end();) {
    if (Resend(game, *it)) {
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace net
