/*
 * Fixed lines are const char* constants. The others are functions that build text from words and
 * numbers through Num, Address and Named, so a player's name and ID keep one layout in every line
 * that mentions them.
 */
#pragma once
// Every line the network code writes to "net.log" and to the message log, in one
// place, word for word. Addresses are written as signed decimal numbers.

#include <cstdint>
#include <string>

namespace net::lines {

inline std::string Num(int value) { return std::to_string(value); }
// The address is converted to int32_t, so one with the top bit set prints as negative: 2147483648
// prints as -2147483648.
inline std::string Address(uint32_t address) { return std::to_string(int32_t(address)); }
// ("Pilot", 3) gives "Pilot (ID: 3)".
inline std::string Named(const std::string& name, int id) { return name + " (ID: " + Num(id) + ")"; }

// Joining and leaving.
inline std::string SendingJoinRequest(int id) { return "*** Sending Join Request, SendID: " + Num(id) + " ***"; }
// Written by HandleAck with the acknowledged SendID.
inline std::string ReceivedAck(int id) { return "Received ACK for SendID: " + Num(id); }
inline std::string ResendingJoinRequest(int retry) {
  return "*** Resending initial join request, retry " + Num(retry) + " ***";
}
inline std::string SendingInfoRequest(int id) { return "*** Sending Basic Info Request, SendID: " + Num(id) + " ***"; }
inline std::string ReceivedPlayer(const std::string& name, int id) {
  return "Received basic player list for " + Named(name, id);
}
// Join's player intake writes this for each entry it does not add.
inline const char* kEmptyPlayerList = "*** Received empty player list ***";
inline std::string ResendingInfoRequest(int retry) {
  return "*** Resending request for basic list, retry " + Num(retry) + " ***";
}
inline const char* kMapCheckFailed = "*** Map check failed! ***";
inline std::string ConnectedTo(uint32_t address, int port) {
  return "Connected to " + Address(address) + ":" + Num(port);
}
inline std::string ServerMap(const std::string& map) { return "Server is running map " + map; }
inline std::string NoPlayerList(uint32_t address, int port) {
  return "*** Failed to receive basic player list from " + Address(address) + ":" + Num(port);
}
inline std::string FailedToConnect(uint32_t address, int port) {
  return "*** Failed to connect to " + Address(address) + ":" + Num(port);
}
// Leave writes this same text both to net.log and to the message log.
inline const char* kDisconnected = "You have disconnected";

// Messages received during play.
inline const char* kLostHost = "Lost connection to host";
// The version with the ID goes to net.log. Joined below, without the ID, goes to the message log,
// and HandlePlayerList writes both for one new player.
inline std::string PlayerConnected(const std::string& name, int id) { return Named(name, id) + " has connected"; }
inline std::string PlayerListResent(const std::string& name, int id) {
  return "*** Received resend of basic player list for " + Named(name, id) + " ***";
}
inline std::string PlayerDisconnected(const std::string& name, int id) {
  return Named(name, id) + " has disconnected";
}
// The coordinates are tile cells, not pixels. DeleteTile writes this only after a cell was
// actually emptied.
inline std::string TileDeleted(int x, int y) { return "Received delete tile msg for " + Num(x) + ", " + Num(y); }
inline std::string DeleteBulletReceived(int id) { return "*** Received delete bullet, ID: " + Num(id) + " ***"; }
// Written only after a matching shot was erased, so it follows DeleteBulletReceived only when the
// shot existed.
inline std::string StrayBulletDeleted(int id) { return "*** Deleted stray bullet ID: " + Num(id) + " ***"; }
inline std::string EnemyDeleted(int id) { return "*** Delete enemy ID: " + Num(id) + " ***"; }
inline std::string AmmoDeleted(int id) { return "*** Deleted ammo ID: " + Num(id) + " ***"; }
inline std::string AmmoRespawned(int id) { return "*** Respawn ammo ID: " + Num(id) + " ***"; }
// HandleEnemyJump writes this whether or not the enemy was found.
inline std::string EnemyJumped(int id) { return "Received Zarizoziriz jump for ID: " + Num(id); }
// Written by IsDuplicate after any needed ACK has gone out again.
inline std::string DuplicateDropped(int id) { return "*** Dropped duplicate packet " + Num(id) + " ***"; }

// Reliable messages.
inline std::string SendingShot(int sendId) { return "*** Sending Bullet, SendID: " + Num(sendId) + " ***"; }
inline std::string SendingDelete(int objectId) { return "*** Sending Delete Message, ID: " + Num(objectId) + " ***"; }
inline std::string SendingDeleteTiles(int sendId) {
  return "*** Sending Delete Tile Message, ID: " + Num(sendId) + " ***";
}
// The count of attempts is part of the fixed text, not a parameter.
inline std::string GaveUp(int sendId) { return "*** Dropped Packet " + Num(sendId) + " after 3 resend attempts ***"; }

// The message log.
inline const char* kNoUdpStream = "Failed to create UDP stream on port 44444";
// Join writes this when the local checksum of the named map differs from the server's.
inline std::string MapMismatch(const std::string& map) { return "Map " + map + " does not match server's version!"; }
inline const char* kConnected = "Connection established";
inline const char* kNoServerData = "Failed to receive server data";
inline const char* kTimedOut = "Connect attempt timed out";
// HandleChat passes the sender's name as it is stored in its player slot.
inline std::string Chat(const std::string& name, const std::string& text) { return name + ": " + text; }
inline std::string Joined(const std::string& name) { return name + " has connected"; }
inline std::string Left(const std::string& name) { return name + " has disconnected"; }

}  // namespace net::lines
