// Joining a server: the join request until it is acknowledged, the info request
// until the server says what it runs and who is there, the check that our copy of
// its map is the same file, and only then the map and online play.

#include "client/net/log_lines.h"
#include "client/net/message_log.h"
#include "client/net/net_log.h"
#include "client/net/net_session.h"
#include "client/net/remote_players.h"
#include "client/net/server_link.h"
#include "client/net/wait_frame.h"
#include "client/net/wire/server_messages.h"
#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/world/crc.h"
#include "client/world/world_frame.h"

namespace net {

namespace {

constexpr int kRequestInterval = 500;
constexpr int kMaxRepeats = 5;
constexpr int kMessageLogWidth = 582;
constexpr int kMessageLogHeight = 99;
constexpr int kFirstPositionInterval = 100;

void ShowMessageLog(Game& game) {
  ui::RequestWindow(game, kMessageLogWidth, kMessageLogHeight, "Message Log", ui::kMessageLogSlot);
}

// A request sent under one SendID and repeated every 500 ms, at most five times.
class RepeatedRequest {
 public:
  explicit RepeatedRequest(Game& game) : game_(game), sentAt_(game.Clock()) {}

  // True when the request has been repeated five times and the wait is over.
  template <typename Message, typename LogLine>
  bool GivenUp(const Message& message, LogLine resendLine) {
    const int now = game_.Clock();
    if (now < sentAt_ + kRequestInterval) return false;
    sentAt_ = now;
    if (repeats_ >= kMaxRepeats) return true;
    SendToServer(game_, message);
    NetLog(game_, resendLine(repeats_));
    repeats_ += 1;
    return false;
  }

 private:
  Game& game_;
  int sentAt_;
  int repeats_ = 0;
};

bool WaitForJoinAck(Game& game, int joinId) {
  const wire::JoinRequest request{joinId, game.settings.playerName, game.settings.suitColour};
  SendToServer(game, request);
  NetLog(game, lines::SendingJoinRequest(joinId));
  RepeatedRequest repeats(game);
  for (;;) {
    DrawWaitWord(game, "Connecting...");
    bool acknowledged = false;
    if (ReceiveFromServer(game)) {
      auto& in = game.net.udpStream->In();
      wire::Header header;
      wire::Ack ack;
      // Anything but an ACK is read no further and lost.
      if (wire::ReadHeader(in, header) && header.type == wire::kAck && wire::Read(in, ack)) {
        NetLog(game, lines::ReceivedAck(ack.acknowledged));
        acknowledged = ack.acknowledged == joinId;
      }
    }
    const bool failed = !acknowledged && repeats.GivenUp(request, lines::ResendingJoinRequest);
    PresentWaitFrame(game);
    if (acknowledged) return true;
    if (failed) return false;
  }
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

// Fills `mapName`, `gameMode`, `serverChecksum`, `welcomeLines` and the players.
bool WaitForInfo(Game& game, std::string& mapName) {
  const int infoId = game.shell.net.netSequence;
  const wire::InfoRequest request{infoId};
  SendToServer(game, request);
  NetLog(game, lines::SendingInfoRequest(infoId));
  RepeatedRequest repeats(game);
  for (;;) {
    DrawWaitWord(game, "Loading...");
    bool answered = false;
    if (ReceiveFromServer(game)) {
      auto& in = game.net.udpStream->In();
      wire::Header header;
      wire::InfoReply reply;
      // A damaged reply is not taken; the server's repeat or our own request brings a whole one.
      if (wire::ReadHeader(in, header) && header.type == wire::kInfo && wire::Read(in, reply)) {
        mapName = reply.mapName;
        game.net.gameMode = reply.gameMode;
        game.net.serverChecksum = reply.checksum;
        game.net.welcomeLines = reply.welcomeLines;
        TakePlayers(game, reply.players);
        SendAck(game, header.sendId);
        // A repeat of this reply is then taken as a duplicate.
        game.net.recentIds[0] = header.sendId;
        answered = true;
      }
    }
    const bool failed = !answered && repeats.GivenUp(request, lines::ResendingInfoRequest);
    PresentWaitFrame(game);
    if (answered) return true;
    if (failed) return false;
  }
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

  if (!WaitForJoinAck(game, game.shell.net.netSequence)) {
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
