// Network behaviour the frame already calls at its place but that is not built yet:
// the server list. Each arrives with its own feature and
// replaces its entry here.

#include "client/net/net_frame.h"
#include "client/net/net_session.h"
#include "client/shell/game.h"

namespace net {

void FetchServers(Game&) {}

}  // namespace net
