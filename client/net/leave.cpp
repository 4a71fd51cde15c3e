// Leaving a server: the leave request, repeated every 200 ms until the server
// acknowledges it or five repeats have gone, then offline.

#include "client/net/log_lines.h"
#include "client/net/message_log.h"
#include "client/net/net_log.h"
#include "client/net/net_session.h"
#include "client/net/remote_players.h"
#include "client/net/server_link.h"
#include "client/net/wait_frame.h"
#include "client/shell/game.h"

namespace net {

namespace {

constexpr int kLeaveInterval = 200;
constexpr int kMaxRepeats = 5;

}  // namespace

void Leave(Game& game) {
  const int leaveId = game.shell.net.netSequence;
  const wire::LeaveRequest request{leaveId};
  SendToServer(game, request);
  int sentAt = game.Clock();
  int repeats = 0;
  for (;;) {
    DrawWaitWord(game, "Disconnecting...");
    bool acknowledged = false;
    if (ReceiveFromServer(game)) {
      auto& in = game.net.udpStream->In();
      wire::Header header;
      wire::Ack ack;
      if (wire::ReadHeader(in, header) && header.type == wire::kAck && wire::Read(in, ack)) {
        NetLog(game, lines::ReceivedAck(ack.acknowledged));
        acknowledged = ack.acknowledged == leaveId;
      }
    }
    bool givenUp = false;
    const int now = game.Clock();
    if (!acknowledged && now >= sentAt + kLeaveInterval) {
      if (repeats >= kMaxRepeats) {
        givenUp = true;
      } else {
        repeats += 1;
        SendToServer(game, request);
      }
      sentAt = now;
    }
    PresentWaitFrame(game);
    if (acknowledged || givenUp) break;
  }
  // Every other slot, so that no player of this game is still there at the next join.
  EmptyRemoteSlots(game);
  game.shell.onlineMode = 0;
  AddMessage(game, lines::kDisconnected);
  NetLog(game, lines::kDisconnected);
}

}  // namespace net
