#pragma once
// The real client's networking and the real game server playing through a relay
// that loses a share of the datagrams each way. Client games run headless on one
// manual clock with the server; whenever a client rests between frames, the relay
// and the server take their turn, so a run is the same every time for one seed.
// The test holds the figures to their thresholds, and a benchmark reports them.

#include <cstdint>

namespace lossy {

struct JoinFigures {
  int attempts = 0;
  int joined = 0;
};

// Datagram counts are of distinct messages (by SendID), not of transmissions.
struct ReliableFigures {
  int toServerSent = 0;     // shots and broken tiles the clients queued
  int toServerArrived = 0;  // of those, how many the server received
  int toClientSent = 0;     // messages the server sent to be acknowledged
  int toClientArrived = 0;  // of those, how many reached their client
  // Every datagram each way, repeats and all, and how many the relay dropped.
  int datagramsToServer = 0;
  int droppedToServer = 0;
  int datagramsToClient = 0;
  int droppedToClient = 0;
};

// One client joins and leaves `joins` times in a row.
JoinFigures RunJoins(int joins, int dropPercent, uint32_t seed);
// Two clients join, then each fires `shotsEach` shots, one every 768 ms (the game
// lets a player fire once in 750 ms), each breaking a tile of the floor, while both
// keep up their keep-alives, positions and acknowledgements. The server relays the
// shots and the tiles to the other client, and tells both when tiles grow back.
ReliableFigures RunReliable(int shotsEach, int dropPercent, uint32_t seed);

}  // namespace lossy
