/*
 * Exchanges datagrams with the joined server on NetState's UDP stream, and lets only the server's
 * address and port through as received.
 */
#include "client/net/server_link.h"

#include "client/net/net_frame.h"
#include "client/net/wire/client_messages.h"
#include "client/net/wire/shared_messages.h"

namespace net {

namespace {

constexpr int kForeignDatagramsPerCall = 64;

}  // namespace

// The ACK carries the current sequence counter as its own SendID and the confirmed SendID as its
// payload; SendToServer then advances the counter.
void SendAck(Game& game, int32_t sendId) { SendToServer(game, wire::Ack{game.shell.net.netSequence, sendId}); }

bool ReceiveFromServer(Game& game) {
  auto& stream = game.net.udpStream;
  if (!stream) return false;
  // Bounded, so that a flood from strangers cannot hold the frame.
  for (int i = 0; i < kForeignDatagramsPerCall; ++i) {
    // Receive returning 0 means nothing more is waiting.
    if (stream->Receive() == 0) return false;
    if (stream->SenderAddress() == game.net.serverAddress && stream->SenderPort() == game.net.serverPort) {
      // Any datagram from the server counts as hearing from it, so the count of unanswered
      // keep-alives starts over.
      game.net.keepAlivesUnheard = 0;
      return true;
    }
  }
  return false;
}

void SendChat(Game& game, const std::string& text) {
  if (game.shell.onlineMode <= 0) return;
  SendToServer(game, wire::ChatLine{game.shell.net.netSequence, text});
}

}  // namespace net
