#pragma once
// What an operator chooses when starting a server, with the defaults that let it
// start with no option at all.

#include <array>
#include <cstdint>
#include <string>

#include "client/net/wire/player_entries.h"

namespace server {

constexpr int kDefaultPort = 44444;
// Every client keeps itself in slot 0 of its player table, and ID 1 stands for the
// host, whose leaving ends everyone's game: players get the IDs from 2 on.
constexpr int kFirstPlayerId = 2;
constexpr int kMaxPlayers = wire::kPlayerIds - kFirstPlayerId;
// The game mode in which clients create the map's enemies and the server makes them jump.
constexpr int kEnemyMode = 2;
constexpr int kFreePlayMode = 1;
constexpr int kWelcomeLineCount = 3;

struct ServerConfig {
  uint32_t address = 0;  // host order; 0 listens on every local address
  int port = kDefaultPort;
  std::string mapName = "arena";  // the map file is "maps/" + mapName + ".vxm"
  int gameMode = kEnemyMode;
  std::string serverName = "Vuroduv server";
  std::array<std::string, kWelcomeLineCount> welcomeLines;
  int maxPlayers = kMaxPlayers;
  std::string masterUrl;  // the master server that lists this one; empty: not listed
};

// The name of a game mode as the server browser shows it.
std::string GameModeText(int gameMode);
// The welcome lines a server shows when the operator names none.
std::array<std::string, kWelcomeLineCount> DefaultWelcomeLines(const ServerConfig& config);

}  // namespace server
