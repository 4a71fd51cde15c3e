// Players joining, being introduced to each other, and leaving or falling silent.
#include <algorithm>

#include "client/shell/settings.h"
#include "server/game_server.h"

namespace server {

namespace {

// The name as every client can hold it: a client's own settings keep at most this many characters.
std::string PlayerName(const std::string& name) { return name.substr(0, size_t(shell::kMaxPlayerName)); }

// Suits come in colours 1 to 16; another value would name a suit image no client has.
int SuitColour(int colour) { return colour >= 1 && colour <= shell::kSuitColours ? colour : 1; }

wire::PlayerEntry EntryOf(const Session& session) {
  return {session.playerId, session.name, session.suitColour};
}

}  // namespace

std::string GameServer::PlayersText() const {
  return std::to_string(PlayerCount()) + " of " + std::to_string(config_.maxPlayers) + " players";
}

std::optional<int> GameServer::FreePlayerId() const {
  std::optional<int> chosen;
  for (int id = kFirstPlayerId; id < wire::kPlayerIds; ++id) {
    if (sessions_[size_t(id)]) continue;
    // The ID given up longest ago, so that an ID is not reused while messages about
    // its last holder may still be on their way.
    if (!chosen || freedAt_[size_t(id)] < freedAt_[size_t(*chosen)]) chosen = id;
  }
  return chosen;
}

void GameServer::Join(const Endpoint& from, int32_t sendId, const wire::JoinRequest& request, int64_t now) {
  const std::string name = PlayerName(request.name);
  std::optional<int> playerId = PlayerCount() < config_.maxPlayers ? FreePlayerId() : std::nullopt;
  if (!playerId) {
    // The protocol has no refusal: without an ACK the client reports that its
    // connect attempt timed out. Its repeats make no further lines.
    const std::pair<Endpoint, int32_t> attempt{from, sendId};
    if (std::find(refused_.begin(), refused_.end(), attempt) == refused_.end()) {
      refused_[nextRefused_] = attempt;
      nextRefused_ = (nextRefused_ + 1) % refused_.size();
      log_("refuse: " + Quoted(name) + " from " + EndpointText(from) + ", the server is full (" + PlayersText() +
           ")");
    }
    return;
  }
  Session& session = sessions_[size_t(*playerId)].emplace();
  session.endpoint = from;
  session.playerId = *playerId;
  session.name = name;
  session.suitColour = SuitColour(request.suitColour);
  session.lastHeard = now;
  session.received.Add(sendId);
  SendAck(from, sendId);
  log_("join: id " + std::to_string(*playerId) + " " + Quoted(name) + " (suit colour " +
       std::to_string(session.suitColour) + ") from " + EndpointText(from) + ", " + PlayersText());
}

void GameServer::AnswerInfoRequest(Session& session) {
  if (session.phase == Phase::Joined) {
    wire::InfoReply& reply = session.infoReply;
    reply.mapName = map_.fileName;
    reply.gameMode = config_.gameMode;
    reply.checksum = int32_t(map_.checksum);
    reply.welcomeLines = config_.welcomeLines;
    std::vector<wire::PlayerEntry> others;
    for (const auto& other : sessions_)
      if (other && other->playerId != session.playerId && other->phase == Phase::Playing)
        others.push_back(EntryOf(*other));
    reply.players = others;
    platform::ByteWriter probe;
    const size_t fitted = wire::Write(probe, reply);
    reply.players.resize(fitted);
    session.infoSendId = TakeSendId();
    reply.sendId = session.infoSendId;
    session.phase = Phase::Informed;
    for (const wire::PlayerEntry& entry : others) session.knows |= 1u << entry.playerId;
    // Players for whom the reply had no room follow in lists of their own.
    for (size_t i = fitted; i < others.size(); ++i)
      Queue(session, wire::PlayerList{0, {others[i]}}, SlotKey(others[i].playerId));
    QueueWorldState(session);
  }
  SendNow(session.endpoint, session.infoReply);
}

void GameServer::BeginPlaying(Session& session) {
  session.phase = Phase::Playing;
  // Everyone who has the game's state hears of the newcomer; those still joining
  // find it in their info reply.
  for (auto& other : sessions_) {
    if (!other || other->playerId == session.playerId || other->phase == Phase::Joined) continue;
    if (other->Knows(session.playerId)) continue;
    other->knows |= 1u << session.playerId;
    Queue(*other, wire::PlayerList{0, {EntryOf(session)}}, SlotKey(session.playerId));
  }
}

void GameServer::Remove(int playerId, const std::string& event, const std::string& detail, int64_t now) {
  std::optional<Session>& slot = sessions_[size_t(playerId)];
  if (!slot) return;
  const std::string who = "id " + std::to_string(playerId) + " " + Quoted(slot->name) + " from " +
                          EndpointText(slot->endpoint);
  slot.reset();
  freedAt_[size_t(playerId)] = now;
  for (auto& other : sessions_) {
    if (!other || !other->Knows(playerId)) continue;
    other->knows &= ~(1u << playerId);
    Queue(*other, wire::PlayerLeft{0, playerId}, SlotKey(playerId));
  }
  log_(event + ": " + who + (detail.empty() ? "" : " " + detail) + ", " + PlayersText());
}

void GameServer::TimeOutSilent(int64_t now) {
  for (int id = kFirstPlayerId; id < wire::kPlayerIds; ++id) {
    const std::optional<Session>& session = sessions_[size_t(id)];
    if (session && now - session->lastHeard >= kSilentTimeout)
      Remove(id, "timeout", "silent for " + std::to_string(kSilentTimeout / 1000) + " s", now);
  }
}

}  // namespace server
