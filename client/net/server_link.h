#pragma once
// Sending one message to the joined server: every datagram the client sends to it
// takes the sequence counter one step on, first transmissions and repeats alike.

#include <cstdint>
#include <string>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/shared_messages.h"
#include "client/shell/game.h"

namespace net {

template <typename Message>
void SendToServer(Game& game, const Message& message) {
  if (auto& stream = game.net.udpStream) {
    wire::Write(stream->Out(), message);
    stream->Send(game.net.serverAddress, game.net.serverPort);
  }
  game.shell.net.netSequence += 1;
}

// Confirms a server message by its SendID.
void SendAck(Game& game, int32_t sendId);

}  // namespace net
