#pragma once
// Shots, deletions and tile deletions that must reach the server: each waits in
// `pendingMessages` and goes out every 200 ms until the server's ACK removes it or
// its fourth transmission has gone.

#include <list>

#include "client/net/net_state.h"

struct Game;

namespace shell {
struct NetPacing;
}

namespace net {

enum ReliableKind {
  kShotMessage = 1,
  kDeleteMessage = 2,
  kDeleteTilesMessage = 3,
};

// Takes the next sequence number as the SendID of every transmission of the message.
ReliableMessage CreateReliable(shell::NetPacing& pacing, int a, int b, int e, int c, int kind);
// Sends the message when it is due. True when it is finished with: its last
// transmission has gone (or its kind is unknown) and it is to be removed.
bool Resend(Game& game, ReliableMessage& message);
// Removes the message sent under `sendId` and, when there was one, every older
// pending message of its kind. Whether one was found.
bool Acknowledge(std::list<ReliableMessage>& pending, int sendId);

}  // namespace net
