#pragma once
// The connection's process-wide state: the socket, the server, the logs and the
// bookkeeping of sent and received messages.

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "client/net/master_setting.h"
#include "platform/udp.h"

namespace net {

constexpr int kServerPort = 44444;
constexpr int kMessageLogLines = 30;
// The developers' public game server, behind the "zor" shortcut of the join dialog.
// No such server runs yet: this documentation address (TEST-NET-3) reaches nothing
// until a real one is set here or in `NetState::developerServer`.
constexpr const char* kDeveloperServer = "203.0.113.44";

// A shot, a deletion or a tile deletion that is repeated until the server confirms it.
struct ReliableMessage {
  int kind = 0;
  int a = 0;
  int b = 0;
  int c = 0;
  int reserved = 0;
  int e = 0;
  int lastSend = 0;
  int sendId = 0;
  int repeats = 0;
};

struct NetState {
  std::unique_ptr<platform::UdpStream> udpStream;
  uint32_t serverAddress = 0;
  int serverPort = kServerPort;
  std::string developerServer = kDeveloperServer;
  MasterSetting master;
  int playerCount = 0;
  int gameMode = 0;
  int serverChecksum = 0;
  std::array<std::string, 3> welcomeLines;
  float welcomeAlpha = 0;
  int welcomeTime = 0;

  // Index 0 is the newest line.
  std::array<std::string, kMessageLogLines> messageLog;
  std::array<int, 25> recentIds{};
  std::array<int, 20> pingHistory{};
  int pingIndex = 0;
  int pingWrapped = 0;
  std::list<ReliableMessage> pendingMessages;
  // Keep-alives sent since the server was last heard from.
  int keepAlivesUnheard = 0;
  // Set once "net.log" could not be written, so the failure is reported once per log.
  bool netLogFailed = false;
};

}  // namespace net
