#pragma once
// Keeps a game server on a master server's list: it announces itself at start-up
// and every 60 seconds, answers the master's challenge, and withdraws when it
// stops. The messages are those of server/master/announce_protocol.h; they go from
// a socket of their own on the server's address, so the master sees the address
// that clients will be given.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/udp.h"
#include "server/master/announce_protocol.h"

namespace server {

constexpr int64_t kAnnounceIntervalMs = 60000;
// How long an announcement waits for the master before the next one is left to the schedule.
constexpr int64_t kMasterAnswerMs = 5000;

struct MasterAddress {
  uint32_t address = 0;  // host order
  int port = 80;
  std::string text;  // host:port, for messages
};

// "http://HOST[:PORT][/...]", the game's own "http::HOST[:PORT]/..." or "HOST[:PORT]";
// the port is 80 unless given. No value, with `error` set, when it is none of these
// or the host cannot be resolved.
std::optional<MasterAddress> ParseMasterUrl(const std::string& url, std::string& error);

class MasterAnnouncer {
 public:
  using LogSink = std::function<void(const std::string&)>;

  // Opens the announcer's socket on `localAddress` (0 = every address). Null, with
  // `error` set, when it cannot or when the master could never list this server.
  static std::unique_ptr<MasterAnnouncer> Open(const MasterAddress& master, uint32_t localAddress, int gamePort,
                                               const std::string& name, LogSink log, std::string& error);

  // Takes the master's answers and sends what is due; call it often.
  void Poll(int64_t now);
  // Milliseconds until Poll next has something to send.
  int64_t WaitBefore(int64_t now) const;
  // Whether the master has confirmed the listing and not dropped it since.
  bool Listed() const { return !token_.empty(); }
  // Takes this server off the list, waiting up to `waitMs` for the master to confirm.
  void Withdraw(int waitMs);

 private:
  enum class Waiting { Nothing, Challenge, Listed };

  MasterAnnouncer(const MasterAddress& master, std::unique_ptr<platform::UdpStream> socket, int gamePort,
                  std::string name, LogSink log);
  void Send(const master::AnnounceMessage& message);
  // The next message from the master, ignoring everything from anyone else.
  std::optional<master::AnnounceMessage> Receive();
  void Take(const master::AnnounceMessage& message);
  // Logs a line only when it differs from the last one, so that a master that stays
  // away is reported once, not every minute.
  void Report(const std::string& line);

  MasterAddress master_;
  std::unique_ptr<platform::UdpStream> socket_;
  int gamePort_;
  std::string name_;
  LogSink log_;
  Waiting waiting_ = Waiting::Nothing;
  int64_t nextAnnounce_ = 0;
  bool started_ = false;
  int64_t sentAt_ = 0;
  std::string offered_;  // the token of the confirm in flight
  std::string token_;    // the token of the listing
  std::string lastReport_;
};

}  // namespace server
