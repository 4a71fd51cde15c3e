// Leaving a server: the leave request, repeated every 200 ms until the server
// acknowledges it or five repeats have gone, then offline.

#include "client/net/log_lines.h"
#include "client/net/message_log.h"
#include "client/net/net_log.h"
#include "client/net/net_session.h"
#include "client/net/remote_players.h"
#include "client/net/request_wait.h"
#include "client/net/server_link.h"
#include "client/shell/game.h"

namespace net {

namespace {

constexpr int kLeaveInterval = 200;

}  // namespace

void Leave(Game& game) {
  const int leaveId = game.shell.net.netSequence;
  RepeatedRequest leave;
  leave.word = "Disconnecting...";
  leave.interval = kLeaveInterval;
  leave.send = [&] { SendToServer(game, wire::LeaveRequest{leaveId}); };
  leave.takeAnswer = [&] { return IsAckFor(game, leaveId); };
  // Unanswered or not, the player is gone.
  SendAndWait(game, leave);
  // Every other slot, so that no player of this game is still there at the next join.
  EmptyRemoteSlots(game);
  game.shell.onlineMode = 0;
  AddMessage(game, lines::kDisconnected);
  NetLog(game, lines::kDisconnected);
}

}  // namespace net
