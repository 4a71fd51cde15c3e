#include "client/net/host_lost.h"

#include "client/net/log_lines.h"
#include "client/net/message_log.h"
#include "client/net/net_log.h"
#include "client/shell/game.h"

namespace net {

void LoseHost(Game& game) {
  game.shell.onlineMode = 0;
  NetLog(game, lines::kLostHost);
  AddMessage(game, lines::kLostHost);
  // The line alone would sit in a closed log while play went on offline, and the
  // player would not learn that the game had ended; so the log is brought up, as
  // it is for a join that fails.
  ShowMessageLog(game);
}

}  // namespace net
