#include "client/net/host_lost.h"
#include "client/net/net_frame.h"
#include "client/net/wire/client_messages.h"
#include "client/net/wire/shared_messages.h"
#include "client/shell/game.h"
#include "client/shell/player_control.h"
#include "platform/text.h"

namespace net {

namespace {

constexpr int kKeepAliveInterval = 3000;

void SendKeepAlive(Game& game, int now) {
  auto& pacing = game.shell.net;
  auto& stream = *game.net.udpStream;
  wire::Write(stream.Out(), wire::KeepAlive{pacing.netSequence});
  stream.Send(game.net.serverAddress, game.net.serverPort);
  pacing.netSequence += 1;
  game.net.keepAlivesUnheard += 1;
  if (shell::Player* local = game.players.Local()) local->lastPing = now;
  pacing.lastKeepAlive = now;
}

void SendPosition(Game& game, const shell::Player& local) {
  auto& pacing = game.shell.net;
  auto& camera = game.shell.camera;
  auto& stream = *game.net.udpStream;
  wire::PositionUpdate update;
  update.sendId = pacing.netSequence;
  update.x = platform::Truncate(local.x - float(camera.OffsetX));
  update.y = platform::Truncate(local.y - float(camera.OffsetY));
  update.frame = local.frame & 255;
  update.motion = shell::MotionCode(game) & 255;
  wire::Write(stream.Out(), update);
  stream.Send(game.net.serverAddress, game.net.serverPort);
  pacing.netSequence += 1;
  pacing.positionUnanswered = 1;
}

}  // namespace

void SendKeepAliveAndPosition(Game& game) {
  if (!game.net.udpStream) return;
  auto& pacing = game.shell.net;
  const int now = game.Clock();
  if (now >= pacing.lastKeepAlive + kKeepAliveInterval) {
    // A server stopped without a word (killed, or its machine cut off) answers no
    // keep-alive; without this the game would wait for it for ever.
    if (game.net.keepAlivesUnheard >= kUnheardKeepAlivesForLostHost) {
      LoseHost(game);
      return;
    }
    SendKeepAlive(game, now);
  }
  if (now >= pacing.lastPositionSend + pacing.positionInterval) {
    // One unanswered update skips one send, so a slow server is not flooded.
    if (pacing.positionUnanswered == 1) {
      pacing.positionUnanswered = 0;
    } else if (const shell::Player* local = game.players.Local()) {
      SendPosition(game, *local);
    }
    pacing.lastPositionSend = now;
  }
}

}  // namespace net
