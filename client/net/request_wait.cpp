/*
 * Runs blocking request-and-answer exchanges. SendAndWait drives the caller's send, afterSend and
 * takeAnswer callbacks inside its own frame loop. IsAckFor serves as a takeAnswer for requests
 * whose answer is an ACK.
 */
#include "client/net/request_wait.h"

#include "client/net/log_lines.h"
#include "client/net/net_log.h"
#include "client/net/server_link.h"
#include "client/shell/game.h"

namespace net {

namespace {

constexpr int kMaxRepeats = 5;
constexpr int kRestMs = 10;

void DrawWaitWord(Game& game, const char* word) {
  auto& graphics = game.graphics();
  graphics.Clear();
  auto& state = graphics.State();
  state.colour = {255, 255, 255};
  state.alpha = 1.0f;
  state.scaleX = state.scaleY = 1.0f;
  state.rotation = 0.0f;
  graphics.DrawText(5, 5, word);
}

void PresentWaitFrame(Game& game) {
  game.graphics().Flip();
  game.platform.ticks.Delay(kRestMs);
}

}  // namespace

bool SendAndWait(Game& game, const RepeatedRequest& request) {
  request.send();
  if (request.afterSend) request.afterSend(-1);
  int sentAt = game.Clock();
  int repeats = 0;
  for (;;) {
    DrawWaitWord(game, request.word);
    const bool answered = ReceiveFromServer(game) && request.takeAnswer();
    bool givenUp = false;
    const int now = game.Clock();
    // With an interval of 500 the first send is at 0. If nothing answers, repeats go out near 500,
    // 1000, 1500, 2000 and 2500 with afterSend given 0 to 4. Near 3000 the wait gives up and
    // returns false.
    if (!answered && now >= sentAt + request.interval) {
      if (repeats >= kMaxRepeats) {
        givenUp = true;
      } else {
        request.send();
        if (request.afterSend) request.afterSend(repeats);
        repeats += 1;
      }
      sentAt = now;
    }
    PresentWaitFrame(game);
    // The frame is presented before returning, so the frame with the answer is shown too.
    if (answered) return true;
    if (givenUp) return false;
  }
}

bool IsAckFor(Game& game, int sendId) {
  auto& in = game.net.udpStream->In();
  wire::Header header;
  wire::Ack ack;
  // Stops at the first failure, so a datagram that is not an ACK is neither read further nor
  // logged.
  if (!wire::ReadHeader(in, header) || header.type != wire::kAck || !wire::Read(in, ack)) return false;
  NetLog(game, lines::ReceivedAck(ack.acknowledged));
  return ack.acknowledged == sendId;
}

}  // namespace net
