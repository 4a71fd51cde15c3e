/*
 * On a press of T, sets the local player's motion to the still form for its facing: 5 or 4 from
 * the 4/5 poses, 7 or 6 from the jump states 6 to 9, and otherwise the facing value itself. It
 * then opens chat typing and flushes pending keys.
 */
#include "client/shell/game.h"
#include "client/shell/player_control.h"

namespace shell {

constexpr int kKeyT = 84;

void ChatKey(Game& game) {
  if (game.input().KeyHit(kKeyT) == 0) return;
  Player* local = game.players.Local();
  if (!local) return;
  if (local->motion == 4 || local->motion == 5) {
    local->motion = local->facing == 1 ? 5 : 4;
  } else if (local->motion >= 6 && local->motion <= 9) {
    local->motion = local->facing == 1 ? 7 : 6;
  } else {
    local->motion = local->facing;
  }
  if (game.shell.chatTyping == 0) {
    game.shell.chatTyping = 1;
    game.input().FlushKeys();
  }
}

}  // namespace shell
