#include "client/net/server_link.h"

#include "client/net/net_frame.h"
#include "client/net/wire/client_messages.h"
#include "client/net/wire/shared_messages.h"

namespace net {

void SendAck(Game& game, int32_t sendId) { SendToServer(game, wire::Ack{game.shell.net.netSequence, sendId}); }

void SendChat(Game& game, const std::string& text) {
  if (game.shell.onlineMode <= 0) return;
  SendToServer(game, wire::ChatLine{game.shell.net.netSequence, text});
}

}  // namespace net
