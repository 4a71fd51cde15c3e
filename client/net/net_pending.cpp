// Network behaviour the frame already calls at its place but that is not built yet:
// incoming dispatch, reliable messages and their resends, chat and the network log. Each arrives with
// its own feature and replaces its entry here.

#include "client/net/net_frame.h"
#include "client/shell/game.h"

namespace net {

void DispatchIncoming(Game&) {}

void ResendPending(Game&) {}

void SendChat(Game&, const std::string&) {}

void QueueReliable(Game&, int, int, int, int, int) {}

void NetLog(Game&, const std::string&) {}

}  // namespace net
