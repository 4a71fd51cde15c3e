/*
 * Takes in each client datagram and routes it. HandleDatagram rate-limits by address and rejects
 * oversized, short, unknown or server-only messages, then passes the rest to the stranger or
 * session handler, depending on whether the endpoint already has a session. The session handler
 * reads the whole body before touching any state, answers repeats with a fresh ACK, and moves a
 * session through its phases before relaying. Outgoing messages either go at once through SendNow,
 * or wait in each session's outbox until Tick pumps them with SendIDs from TakeSendId. NextTimer
 * gathers the earliest deadline among the timers Tick serves, so the caller knows when to call
 * Tick again.
 */
#include "server/game_server.h"

#include <algorithm>
#include <limits>
#include <variant>

namespace server {

namespace {

// Types a client repeats until acknowledged; a repeat is acknowledged again.
bool IsAcknowledged(int type) {
  return type == wire::kJoinRequest || type == wire::kLeave || type == wire::kShot || type == wire::kDeleteObject ||
         type == wire::kDeleteTiles;
}

// Types a client sends only once it is online with the map loaded.
bool IsOnline(int type) {
  return type == wire::kChat || type == wire::kKeepAlive || type == wire::kPosition || type == wire::kShot ||
         type == wire::kDeleteObject || type == wire::kDeleteTiles;
}

// Bytes(1) gives "1 byte" and Bytes(40) gives "40 bytes", for log lines.
std::string Bytes(size_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); }

}  // namespace

// A firstSendId of 0 or below becomes 1, and the counter never goes below 1 after that. A negative
// pickup count from the map sizes the pickup table as empty.
GameServer::GameServer(const ServerConfig& config, ServerMap map, DatagramSender& sender, LogSink log,
                       int32_t firstSendId, int randomSeed)
    : config_(config),
      map_(std::move(map)),
      sender_(sender),
      log_(std::move(log)),
      nextSendId_(firstSendId > 0 ? firstSendId : 1),
      pickups_(size_t(std::max(0, map_.pickupCount))),
      random_(randomSeed) {
  // Every ID starts as freed at the earliest possible time, so on a fresh server all IDs count as
  // equally long free.
  freedAt_.fill(std::numeric_limits<int64_t>::min());
  // Enemies are stored in marker order, which puts enemy n at index n - 1, as KillEnemy and
  // ReturnEnemies rely on.
  for (const MapEnemy& marker : map_.enemies) enemies_.push_back({EnemyAtHome(marker)});
}

int GameServer::PlayerCount() const {
  // Counts occupied slots, whatever phase each session is in.
  return int(std::count_if(sessions_.begin(), sessions_.end(), [](const auto& s) { return s.has_value(); }));
}

// A linear search over the fixed slot array; both the address and the port must match.
Session* GameServer::FindSession(const Endpoint& from) {
  for (auto& session : sessions_)
    if (session && session->endpoint == from) return &*session;
  return nullptr;
}

void GameServer::Ignore(const Endpoint& from, const std::string& why, int64_t now) {
  ignoreLog_.Ignore(log_, from, why, now);
}

void GameServer::HandleDatagram(const Endpoint& from, const std::vector<uint8_t>& bytes, size_t wireSize,
                                int64_t now) {
  Session* session = FindSession(from);
  // Known endpoints share the large per-address budget, while anything else, including a first
  // join request, draws on the small stranger budget. This check comes before any parsing, so a
  // flood is dropped cheaply.
  RateLimiter& limit = session ? sessionLimit_ : strangerLimit_;
  if (!limit.Allow(from.address, now)) {
    Ignore(from, "sends faster than the server answers one address; datagrams dropped", now);
    return;
  }
  // wireSize is checked as well, because the bytes may be only a cut-off prefix of a longer
  // datagram.
  if (wireSize > wire::kMaxDatagramBytes || bytes.size() > wire::kMaxDatagramBytes) {
    Ignore(from, "sent a datagram of " + Bytes(std::max(wireSize, bytes.size())) + ", longer than " +
                     std::to_string(wire::kMaxDatagramBytes),
           now);
    return;
  }
  platform::ByteReader in(bytes);
  wire::Header header;
  if (!wire::ReadHeader(in, header)) {
    Ignore(from, "sent a datagram of " + Bytes(bytes.size()) + ", too short for a message", now);
    return;
  }
  // Known types are checked as one numeric range, from kJoinRequest to kDeleteTiles.
  if (header.type < wire::kJoinRequest || header.type > wire::kDeleteTiles) {
    Ignore(from, "sent a message of unknown type " + std::to_string(header.type), now);
    return;
  }
  if (header.type == wire::kInfo || header.type == wire::kEnemyJump) {
    Ignore(from, "sent a message of type " + std::to_string(header.type) + ", which only servers send", now);
    return;
  }
  // lastHeard is refreshed for any readable header from a known endpoint, even when the body later
  // turns out damaged, and that holds off the silent timeout.
  if (session) {
    session->lastHeard = now;
    HandleFromSession(*session, header, in, now);
  } else {
    HandleFromStranger(from, header, in, now);
  }
}

void GameServer::HandleFromStranger(const Endpoint& from, const wire::Header& header, platform::ByteReader& in,
                                    int64_t now) {
  switch (header.type) {
    case wire::kJoinRequest: {
      wire::JoinRequest request;
      // A damaged join request from a stranger gets no ACK, so the client's repeat gets another
      // chance.
      if (!wire::Read(in, request)) return Ignore(from, "sent a damaged join request", now);
      Join(from, header.sendId, request, now);
      return;
    }
    // Queries need no session and are answered every time they arrive.
    case wire::kServerQuery:
      AnswerQuery(from);
      return;
    case wire::kLeave:
      // The player has gone already and our ACK was lost: say so again.
      SendAck(from, header.sendId);
      return;
    default:
      Ignore(from, "sent a message of type " + std::to_string(header.type) + " without having joined", now);
      return;
  }
}

void GameServer::HandleFromSession(Session& session, const wire::Header& header, platform::ByteReader& in,
                                   int64_t now) {
  // The endpoint is copied because the join branch below calls Remove and still needs the address
  // and port afterwards.
  const Endpoint from = session.endpoint;
  const int type = header.type;
  // Read the whole message first: a damaged one changes nothing, not even the
  // record of SendIDs seen.
  wire::JoinRequest join;
  wire::ChatLine chat;
  wire::PositionUpdate position;
  wire::Ack ack;
  wire::Shot shot;
  wire::DeleteObject deletion;
  wire::DeleteTiles tiles;
  bool whole = true;
  switch (type) {
    case wire::kJoinRequest: whole = wire::Read(in, join); break;
    case wire::kChat: whole = wire::Read(in, chat); break;
    case wire::kPosition: whole = wire::Read(in, position); break;
    case wire::kAck: whole = wire::Read(in, ack); break;
    case wire::kShot: whole = wire::Read(in, shot); break;
    case wire::kDeleteObject: whole = wire::Read(in, deletion); break;
    case wire::kDeleteTiles: whole = wire::Read(in, tiles); break;
    default: break;
  }
  if (!whole) return Ignore(from, "sent a damaged message of type " + std::to_string(type), now);

  // The info request is repeated under one SendID until its answer arrives, and
  // each repeat is answered.
  if (type == wire::kInfoRequest) return AnswerInfoRequest(session);
  // Server queries also skip the record of SendIDs and are answered as a stranger's would be.
  if (type == wire::kServerQuery) return AnswerQuery(from);

  // A SendID already seen is a repeat. Acknowledged types get their ACK again, since the earlier
  // one may have been lost, and nothing else happens.
  if (session.received.Contains(header.sendId)) {
    if (IsAcknowledged(type)) SendAck(from, header.sendId);
    return;
  }
  if (type == wire::kJoinRequest) {
    // A new join from the same address and port: the client started over.
    const int playerId = session.playerId;
    // The old player is removed under the reason "joined again", and the request is then handled
    // as a fresh join from the same endpoint.
    Remove(playerId, "leave", "joined again", now);
    Join(from, header.sendId, join, now);
    return;
  }
  // The SendID is recorded only once the message is known to be whole and is not a join.
  session.received.Add(header.sendId);

  // An online-only type from a session still in Joined is ignored. From any other phase short of
  // Playing, it first starts play, so a loaded client's first chat, position or shot moves it to
  // Playing.
  if (IsOnline(type)) {
    if (session.phase == Phase::Joined)
      return Ignore(from, "sent a message of type " + std::to_string(type) + " before asking for the game's state",
                    now);
    if (session.phase != Phase::Playing) BeginPlaying(session);
  }
  switch (type) {
    case wire::kLeave:
      SendAck(from, header.sendId);
      Remove(session.playerId, "leave", "", now);
      return;
    case wire::kChat:
      RelayChat(session, chat);
      return;
    case wire::kKeepAlive:
      SendNow(from, wire::KeepAlive{});
      return;
    case wire::kPosition:
      AnswerPosition(session, position);
      return;
    case wire::kAck:
      // While the info reply is outstanding, an ACK of its SendID marks the map as loaded. Every
      // other ACK goes to the outbox.
      if (session.phase == Phase::Informed && ack.acknowledged == session.infoSendId) {
        session.phase = Phase::Loaded;
      } else {
        session.outbox.Acknowledge(ack.acknowledged);
      }
      return;
    case wire::kShot:
      SendAck(from, header.sendId);
      // RelayShot receives the shot together with the SendID it arrived under.
      shot.sendId = header.sendId;
      RelayShot(session, shot, now);
      return;
    case wire::kDeleteObject:
      SendAck(from, header.sendId);
      HandleDeleteObject(session, deletion, now);
      return;
    case wire::kDeleteTiles:
      SendAck(from, header.sendId);
      HandleDeleteTiles(session, tiles, now);
      return;
    default:
      return;
  }
}

// Returns the counter and advances it, wrapping to 1 after the largest int32. Example: with
// nextSendId_ at 2147483647, that value is returned and the counter becomes 1.
int32_t GameServer::TakeSendId() {
  const int32_t id = nextSendId_;
  // Never 0 (a client's table of recent SendIDs starts as zeros) and never -1 (the
  // SendID of server queries).
  nextSendId_ = nextSendId_ == std::numeric_limits<int32_t>::max() ? 1 : nextSendId_ + 1;
  return id;
}

void GameServer::SendAck(const Endpoint& to, int32_t acknowledged) {
  wire::Ack ack;
  ack.acknowledged = acknowledged;
  SendNow(to, ack);
}

void GameServer::Transmit(const Endpoint& to, const ReliableMessage& message, int32_t sendId) {
  std::visit(
      [&](auto copy) {
        copy.sendId = sendId;
        SendNow(to, copy);
      },
      message);
}

void GameServer::Queue(Session& session, const ReliableMessage& message, uint64_t key) {
  session.outbox.Push(message, key);
}

// Goes out without SendNow, so no SendID is taken from the counter for the answer.
void GameServer::AnswerQuery(const Endpoint& to) {
  wire::QueryAnswer answer;
  answer.mapName = map_.name;
  answer.gameMode = GameModeText(config_.gameMode);
  answer.players = PlayerCount();
  answer.maxPlayers = config_.maxPlayers;
  platform::ByteWriter out;
  wire::Write(out, answer);
  sender_.Send(to, out.Bytes());
}

// Timers run before the outboxes are pumped, so messages queued by timeouts, returns and enemy
// moves go out in this same tick.
void GameServer::Tick(int64_t now) {
  TimeOutSilent(now);
  ReturnAmmo(now);
  RegrowTiles(now);
  ReturnEnemies(now);
  MoveEnemies(now);
  for (auto& session : sessions_) {
    // Sessions that are not yet flowing keep their queue untouched.
    if (!session || !session->Flowing()) continue;
    const Endpoint to = session->endpoint;
    session->outbox.Pump(
        now, [this] { return TakeSendId(); },
        [&](const ReliableMessage& message, int32_t sendId) { Transmit(to, message, sendId); });
  }
}

// Takes the minimum over session timeouts, outbox repeats of flowing sessions, taken pickups,
// regrowing cells, dead enemies and the next enemy frame. Example: with a session last heard at
// 5000 and nothing sooner, NextTimer(9000) is 15000. The final max keeps an overdue timer from
// giving a time in the past.
int64_t GameServer::NextTimer(int64_t now) const {
  int64_t next = std::numeric_limits<int64_t>::max();
  for (const auto& session : sessions_) {
    if (!session) continue;
    next = std::min(next, session->lastHeard + kSilentTimeout);
    if (session->Flowing()) next = std::min(next, session->outbox.NextDue(now));
  }
  for (const Pickup& pickup : pickups_)
    if (pickup.taken) next = std::min(next, pickup.returnsAt);
  for (const auto& [index, cell] : destroyed_) next = std::min(next, cell.growsAt);
  for (const EnemyState& enemy : enemies_)
    if (enemy.dead) next = std::min(next, enemy.returnsAt);
  next = std::min(next, NextEnemyFrame());
  return std::max(next, now);
}

// Each session gets one PlayerLeft naming the host, sent three times under a single SendID. Every
// slot is then emptied without going through Remove.
int GameServer::Shutdown() {
  int told = 0;
  for (auto& session : sessions_) {
    if (!session) continue;
    wire::PlayerLeft hostGone;
    hostGone.sendId = TakeSendId();
    hostGone.playerId = wire::kHostId;
    // Not acknowledged by the client; the copies under one SendID make its loss
    // unlikely, and the client drops all but the first.
    for (int copy = 0; copy < 3; ++copy) SendNow(session->endpoint, hostGone);
    ++told;
  }
  sessions_.fill(std::nullopt);
  return told;
}

}  // namespace server
