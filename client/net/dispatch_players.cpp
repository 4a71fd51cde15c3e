// Incoming messages about the other players: who left, what they said, who joined
// and where they are.

#include "client/net/dispatch_handlers.h"
#include "client/net/host_lost.h"
#include "client/net/log_lines.h"
#include "client/net/message_log.h"
#include "client/net/net_log.h"
#include "client/net/remote_players.h"
#include "client/net/server_link.h"
#include "client/shell/game.h"
#include "client/world/world_frame.h"
#include "platform/text.h"

namespace net {

namespace {

// The server speaks about the other players only. Slot 0 is the local player on
// every client: an ID of 0 from the server would otherwise move, silence or remove
// the player at this keyboard.
shell::Player* RemotePlayer(Game& game, int id) { return id == 0 ? nullptr : game.players.At(id); }

void TakeX(shell::Player& p, const wire::PositionEntry& e) { p.x = float(e.x); }
void TakeY(shell::Player& p, const wire::PositionEntry& e) { p.y = float(e.y); }
void TakeFrame(shell::Player& p, const wire::PositionEntry& e) { p.frame = e.frame; }

// What a position entry sets, by the motion it reports; the rest is left to the
// player update, which moves the player by its motion between updates.
void ApplyMotionCode(shell::Player& p, const wire::PositionEntry& e, int code) {
  switch (code) {
    case 255:
    case 12:
    case 13:
      TakeX(p, e), TakeY(p, e), TakeFrame(p, e);
      break;
    case 0:
    case 1:
      TakeX(p, e), TakeY(p, e), TakeFrame(p, e);
      p.stats[0] = 0;
      break;
    case 2:
    case 3:
    case 22:
    case 23:
      TakeY(p, e);
      break;
    case 6:
    case 7:
      TakeFrame(p, e), TakeY(p, e), TakeX(p, e);
      break;
    case 8:
    case 9:
    case 24:
    case 25:
      TakeFrame(p, e), TakeY(p, e);
      break;
    case 10:
    case 11:
    case 26:
    case 27:
      if (p.stats[1] == 0) {
        TakeFrame(p, e), TakeY(p, e);
        p.stats[0] = 1;
      }
      break;
    case 14:
    case 15:
      TakeX(p, e);
      break;
    case 18:
    case 19:
      TakeFrame(p, e), TakeX(p, e);
      break;
    case 20:
    case 21:
    case 30:
    case 31:
      TakeFrame(p, e);
      break;
    default:
      break;
  }
}

constexpr int kCameBack = 6;

}  // namespace

void HandlePlayerLeft(Game& game, const wire::PlayerLeft& message) {
  if (message.playerId == wire::kHostId) {
    LoseHost(game);
    return;
  }
  SendAck(game, message.sendId);
  const shell::Player* player = RemotePlayer(game, message.playerId);
  if (!player) return;
  world::SpawnBurst(game, platform::Truncate(player->x), platform::Truncate(player->y + 96), 1);
  PlayerLeft(game, message.playerId, player->colour);
}

void HandleChat(Game& game, const wire::ChatRelay& message) {
  shell::Player* player = RemotePlayer(game, message.playerId);
  if (!player) return;
  AddMessage(game, lines::Chat(player->name, message.text));
  player->bubbleTime = game.Clock();
  player->bubbleAlpha = 0.01f;
  player->bubbleRising = 1;
  player->chatLines[0] = message.text;
}

void HandlePlayerList(Game& game, const wire::PlayerList& message) {
  for (const wire::PlayerEntry& entry : message.players) {
    if (entry.playerId < 254 && AddRemotePlayer(game, entry.playerId, entry.name, entry.suitColour)) {
      NetLog(game, lines::PlayerConnected(entry.name, entry.playerId));
      NetLog(game, lines::ReceivedPlayer(entry.name, entry.playerId));
      AddMessage(game, lines::Joined(entry.name));
    } else {
      NetLog(game, lines::PlayerListResent(entry.name, entry.playerId));
    }
  }
  SendAck(game, message.sendId);
}

void HandlePositions(Game& game, const wire::Positions& message) {
  game.shell.net.positionUnanswered = 0;
  for (const wire::PositionEntry& entry : message.entries) {
    shell::Player* player = RemotePlayer(game, entry.playerId);
    if (!player) continue;
    if (entry.x == wire::kOutOfPlay) {
      player->active = 0;
      continue;
    }
    if (player->stats[2] == 0) player->stats[2] = 1;
    player->motion = entry.motion;
    // A player back in play is put where the server says, whatever its motion.
    int code = entry.motion;
    if (player->active == 0) {
      code = kCameBack;
      player->active = 1;
    }
    ApplyMotionCode(*player, entry, code);
  }
}

}  // namespace net
