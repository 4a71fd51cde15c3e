#pragma once
// Connecting to a game server, leaving it, and filling the server browser. Each
// blocks inside the frame loop's thread while it waits for answers.

struct Game;

namespace net {

// Joins the server at `serverAddress`; ends with `onlineMode` above 0 on success, 0 on failure.
void Join(Game& game);
// Tells the server the player is leaving and goes offline.
void Leave(Game& game);
// Reads the master list and queries each listed server for the browser window.
void FetchServers(Game& game);

}  // namespace net
