// Joining a server: the join request until it is acknowledged, the info request
// until the server says what it runs and who is there, the check that our copy of
// its map is the same file, and only then the map and online play.

#include "client/net/log_lines.h"
#include "client/net/message_log.h"
#include "client/net/net_log.h"
#include "client/net/net_session.h"
#include "client/net/remote_players.h"
#include "client/net/server_link.h"
#include "client/net/request_wait.h"
#include "client/net/wire/server_messages.h"
#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/world/crc.h"
#include "client/world/world_frame.h"

namespace net {

namespace {

constexpr int kRequestInterval = 500;
constexpr int kFirstPositionInterval = 100;

bool WaitForJoinAck(Game& game) {
  const int joinId = game.shell.net.netSequence;
  RepeatedRequest join;
  join.word = "Connecting...";
  join.interval = kRequestInterval;
  join.send = [&] {
    SendToServer(game, wire::JoinRequest{joinId, game.settings.playerName, game.settings.suitColour});
  };
  join.afterSend = [&](int repeat) {
    NetLog(game, repeat < 0 ? lines::SendingJoinRequest(joinId) : lines::ResendingJoinRequest(repeat));
  };
  // Anything but an ACK is read no further and lost.
  join.takeAnswer = [&] { return IsAckFor(game, joinId); };
  return SendAndWait(game, join);
}

void TakePlayers(Game& game, const std::vector<wire::PlayerEntry>& players) {
  for (const wire::PlayerEntry& entry : players) {
    if (entry.playerId < 254 && AddRemotePlayer(game, entry.playerId, entry.name, entry.suitColour)) {
      NetLog(game, lines::ReceivedPlayer(entry.name, entry.playerId));
    } else {
      NetLog(game, lines::kEmptyPlayerList);
    }
  }
}

// Takes a whole info reply: the map, the game mode, the checksum, the welcome lines
// and the players. A damaged one is not taken; a repeat brings a whole one.
bool TakeInfoReply(Game& game, std::string& mapName) {
  auto& in = game.net.udpStream->In();
  wire::Header header;
  wire::InfoReply reply;
  if (!wire::ReadHeader(in, header) || header.type != wire::kInfo || !wire::Read(in, reply)) return false;
  mapName = reply.mapName;
  game.net.gameMode = reply.gameMode;
  game.net.serverChecksum = reply.checksum;
  game.net.welcomeLines = reply.welcomeLines;
  TakePlayers(game, reply.players);
  SendAck(game, header.sendId);
  // A repeat of this reply is then taken as a duplicate.
  game.net.recentIds[0] = header.sendId;
  return true;
}

bool WaitForInfo(Game& game, std::string& mapName) {
  const int infoId = game.shell.net.netSequence;
  RepeatedRequest info;
  info.word = "Loading...";
  info.interval = kRequestInterval;
  info.send = [&] { SendToServer(game, wire::InfoRequest{infoId}); };
  info.afterSend = [&](int repeat) {
    NetLog(game, repeat < 0 ? lines::SendingInfoRequest(infoId) : lines::ResendingInfoRequest(repeat));
  };
  info.takeAnswer = [&] { return TakeInfoReply(game, mapName); };
  return SendAndWait(game, info);
}

// The map is looked up under "maps/" only: a name that is a path, or that names no
// file, can never match and fails the check.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

int LocalChecksum(Game& game, const std::string& mapName) {
  if (!IsPlainFileName(mapName)) return 0;
  return int(world::MapChecksum(game.world.crcTable, "maps/" + mapName));
}

void StartPlay(Game& game, const std::string& mapName) {
  auto& net = game.net;
  AddMessage(game, lines::kConnected);
  NetLog(game, lines::ConnectedTo(net.serverAddress, net.serverPort));
  NetLog(game, lines::ServerMap(mapName));
  world::LoadMap(game, "maps/" + mapName);
  const int now = game.Clock();
  net.welcomeAlpha = 1.0f;
  net.welcomeTime = now;
  game.shell.net.lastKeepAlive = now;
  net.keepAlivesUnheard = 0;
  game.shell.net.positionInterval = kFirstPositionInterval;
  net.pingHistory.fill(0);
  net.pingIndex = 0;
  net.pingWrapped = 0;
  game.ui.windows[ui::kWelcomeSlot].reset();
}

}  // namespace

void Join(Game& game) {
  auto& net = game.net;
  NetLog(game, "activate");
  auto stream = platform::UdpStream::Create(0);
  if (!stream) {
    AddMessage(game, lines::kNoUdpStream);
    return;
  }
  net.udpStream = std::move(stream);
  game.shell.onlineMode = 1;
  net.playerCount = 1;
  game.shell.net.netSequence = 1;
  net.pendingMessages.clear();
  // Players and SendIDs of an earlier game would otherwise be taken for this one's:
  // a stale slot is "occupied", and a new server's first SendIDs look like duplicates.
  EmptyRemoteSlots(game);
  net.recentIds.fill(0);

  if (!WaitForJoinAck(game)) {
    ShowMessageLog(game);
    AddMessage(game, lines::kTimedOut);
    game.shell.onlineMode = 0;
    NetLog(game, lines::FailedToConnect(net.serverAddress, net.serverPort));
    return;
  }
  std::string mapName;
  if (!WaitForInfo(game, mapName)) {
    ShowMessageLog(game);
    AddMessage(game, lines::kNoServerData);
    game.shell.onlineMode = 0;
    NetLog(game, lines::NoPlayerList(net.serverAddress, net.serverPort));
    return;
  }
  if (LocalChecksum(game, mapName) != net.serverChecksum) {
    Leave(game);
    AddMessage(game, lines::MapMismatch(mapName));
    NetLog(game, lines::kMapCheckFailed);
    ShowMessageLog(game);
  } else {
    StartPlay(game, mapName);
  }
  net.serverChecksum = 0;
}

}  // namespace net
