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

// Takes the next datagram the joined server sent into the stream's receive buffer.
// Datagrams from any other address or port are taken and dropped, so nobody else
// can speak for the server. False when no datagram of the server is waiting.
bool ReceiveFromServer(Game& game);

}  // namespace net
