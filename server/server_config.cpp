/*
 * Names a game mode for display, and builds the three default welcome lines from the server name,
 * map and mode.
 */
#include "server/server_config.h"

namespace server {

std::string GameModeText(int gameMode) { return gameMode == kEnemyMode ? "Co-op" : "Free Play"; }

std::array<std::string, kWelcomeLineCount> DefaultWelcomeLines(const ServerConfig& config) {
  return {"Welcome to " + config.serverName, "Map: " + config.mapName + ", " + GameModeText(config.gameMode),
          "Press T to chat"};
}

}  // namespace server
