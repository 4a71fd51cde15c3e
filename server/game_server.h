#pragma once
// The game server's core: everything it does with the datagrams of its clients and
// with time. It owns no socket and reads no clock: the caller hands in each
// datagram with the time, calls Tick for the timers, and gets the answers through
// a DatagramSender, so a test steps it one datagram and one millisecond at a time.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/message_header.h"
#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"
#include "client/world/enemy.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "server/endpoint.h"
#include "server/rate_limit.h"
#include "server/server_config.h"
#include "server/server_log.h"
#include "server/server_map.h"
#include "server/session.h"

namespace server {

class DatagramSender {
 public:
  virtual ~DatagramSender() = default;
  virtual void Send(const Endpoint& to, const std::vector<uint8_t>& bytes) = 0;
};

// A client silent this long is removed and announced as gone.
constexpr int64_t kSilentTimeout = 10000;
// Taken ammunition and destroyed tiles come back after these times.
constexpr int64_t kAmmoReturn = 30000;
constexpr int64_t kTileRegrowth = 30000;
// A killed enemy is back this long after its death on every client (after its
// return it materialises and falls to the ground before it can jump again).
constexpr int64_t kEnemyReturn = 30000 + 3000;
// How long a report that a shot hit can come after the shot.
constexpr int64_t kShotMemory = 10000;
// What one address may make the server handle: joined clients (up to a full server
// behind one address, each sending positions every frame) and anyone else (server
// queries, join requests).
constexpr double kSessionRate = 2000;
constexpr double kSessionBurst = 1000;
constexpr double kStrangerRate = 10;
constexpr double kStrangerBurst = 20;

class GameServer {
 public:
  // `firstSendId` starts the SendIDs of the datagrams this server sends; a program
  // starts it somewhere new each run, so that a client that played on an earlier
  // run does not take new datagrams for repeats of old ones. `randomSeed` seeds
  // the enemies' decisions.
  GameServer(const ServerConfig& config, ServerMap map, DatagramSender& sender, LogSink log,
             int32_t firstSendId = 1, int randomSeed = 1);

  // One received datagram: the bytes kept (at most 1024) and its length on the wire.
  void HandleDatagram(const Endpoint& from, const std::vector<uint8_t>& bytes, size_t wireSize, int64_t now);
  // Timeouts, repeats of unacknowledged messages, returning ammunition and tiles.
  void Tick(int64_t now);
  // The time at which Tick next has something to do.
  int64_t NextTimer(int64_t now) const;
  // Tells every client the host has gone; returns how many were told.
  int Shutdown();

  int PlayerCount() const;
  const ServerConfig& Config() const { return config_; }
  const ServerMap& Map() const { return map_; }

 private:
  struct Pickup {
    bool taken = false;
    int64_t returnsAt = 0;
  };
  struct EnemyState {
    world::Enemy body;
    bool dead = false;
    int64_t returnsAt = 0;
    // While it winds up for a jump: when it leaves the ground; 0 otherwise.
    int64_t leavesGroundAt = 0;
  };
  struct DestroyedCell {
    int x = 0;
    int y = 0;
    int32_t tile = 0;
    int64_t growsAt = 0;
  };

  // Intake (game_server.cpp).
  Session* FindSession(const Endpoint& from);
  void HandleFromStranger(const Endpoint& from, const wire::Header& header, platform::ByteReader& in, int64_t now);
  void HandleFromSession(Session& session, const wire::Header& header, platform::ByteReader& in, int64_t now);
  void Ignore(const Endpoint& from, const std::string& why, int64_t now);

  // Sending (game_server.cpp).
  int32_t TakeSendId();
  template <typename Message>
  void SendNow(const Endpoint& to, Message message);
  void SendAck(const Endpoint& to, int32_t acknowledged);
  void Transmit(const Endpoint& to, const ReliableMessage& message, int32_t sendId);
  void Queue(Session& session, const ReliableMessage& message, uint64_t key = kNoKey);
  void AnswerQuery(const Endpoint& to);

  // Joining and leaving (sessions.cpp).
  void Join(const Endpoint& from, int32_t sendId, const wire::JoinRequest& request, int64_t now);
  std::optional<int> FreePlayerId() const;
  void AnswerInfoRequest(Session& session);
  void BeginPlaying(Session& session);
  void Remove(int playerId, const std::string& event, const std::string& detail, int64_t now);
  void TimeOutSilent(int64_t now);
  std::string PlayersText() const;

  // Relays (relays.cpp).
  void RelayChat(const Session& session, const wire::ChatLine& chat);
  void AnswerPosition(Session& session, const wire::PositionUpdate& update);
  void RelayShot(Session& session, const wire::Shot& shot, int64_t now);
  void HandleDeleteObject(const Session& session, const wire::DeleteObject& message, int64_t now);
  void HandleDeleteTiles(const Session& session, const wire::DeleteTiles& message, int64_t now);

  // Enemies (enemies.cpp).
  static world::Enemy EnemyAtHome(const MapEnemy& marker);
  void KillEnemy(const Session& session, int32_t enemyId, int64_t now);
  void ReturnEnemies(int64_t now);
  // Runs the enemies' frames that are due, 60 a second, while someone is in play.
  void MoveEnemies(int64_t now);
  int64_t NextEnemyFrame() const;
  void StepEnemy(EnemyState& enemy, int64_t now);
  void StartJump(EnemyState& enemy, float playerX, int64_t now);
  // The player in play nearest across among those near enough to see the enemy.
  const wire::PositionEntry* NearestPlayer(const world::Enemy& body) const;
  bool AnyoneInPlay() const;

  // The world's shared state (world_state.cpp).
  void QueueWorldState(Session& session);
  void ReturnAmmo(int64_t now);
  void RegrowTiles(int64_t now);
  // Queues the message for every client that holds the map's state (its info reply
  // has gone out), except `exceptId`.
  void QueueForInformed(const ReliableMessage& message, uint64_t key, int exceptId);
  // Queues the message for every client past loading, except `exceptId`: what
  // matters only at the moment it happens.
  void QueueForFlowing(const ReliableMessage& message, int exceptId, uint64_t key = kNoKey);

  ServerConfig config_;
  ServerMap map_;
  DatagramSender& sender_;
  LogSink log_;
  int32_t nextSendId_;
  std::array<std::optional<Session>, wire::kPlayerIds> sessions_;
  // When each ID was last given up; a new player gets the ID free the longest.
  std::array<int64_t, wire::kPlayerIds> freedAt_{};
  RateLimiter sessionLimit_{kSessionRate, kSessionBurst};
  RateLimiter strangerLimit_{kStrangerRate, kStrangerBurst};
  IgnoreLog ignoreLog_;
  // The last refused join requests, so that a client's repeats make one log line.
  std::array<std::pair<Endpoint, int32_t>, 16> refused_{};
  size_t nextRefused_ = 0;
  std::vector<Pickup> pickups_;  // pickup n at index n - 1
  std::vector<EnemyState> enemies_;  // enemy n at index n - 1
  platform::Random random_;
  // The enemies' frames: when the first was due, and how many have run.
  int64_t enemyClockStart_ = -1;
  int64_t enemyFrames_ = 0;
  std::map<int, DestroyedCell> destroyed_;
};

template <typename Message>
void GameServer::SendNow(const Endpoint& to, Message message) {
  if (message.sendId == 0) message.sendId = TakeSendId();
  platform::ByteWriter out;
  wire::Write(out, message);
  sender_.Send(to, out.Bytes());
}

}  // namespace server
