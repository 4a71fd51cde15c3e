// Fuzz entry point for the client's handling of server datagrams: any bytes, taken
// as a datagram of the joined server, change the game without crashing, without
// reading or writing past a table, and without touching the local player's slot.
#include <cstdlib>
#include <memory>

#include "client/net/dispatch_handlers.h"
#include "client/world/effect.h"
#include "tests/shell/headless_game.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

int Occupied(const Game& game) {
  int n = 0;
  for (int slot = 0; slot < shell::kPlayerSlots; ++slot) n += !game.players.IsEmptySlot(slot);
  return n;
}

// One online game for every input, with a little of everything to act on.
struct FuzzedGame {
  FuzzedGame() {
    h.AddLocalPlayer("Kai");
    sink = platform::UdpStream::Create(0);
    h.game.net.udpStream = platform::UdpStream::Create(0);
    // ACKs go to a loopback socket that never reads them.
    h.game.net.serverAddress = platform::ResolveAddress("127.0.0.1");
    h.game.net.serverPort = sink ? sink->LocalPort() : 9;
    Refill();
  }

  void Refill() {
    auto& g = h.game;
    g.shell.onlineMode = 1;
    for (int slot : {1, 3, 15})
      if (g.players.IsEmptySlot(slot)) g.players.CreateAt(slot, 10, 10, "P" + std::to_string(slot), slot);
    g.world.effects.clear();
    g.world.projectiles.clear();
    g.world.enemies.clear();
    for (int id = 0; id < 3; ++id) {
      world::Enemy e;
      e.enemyId = id;
      g.world.enemies.push_back(e);
      world::Projectile p;
      p.kind = id == 0 ? world::kBeamShot : world::kAmmoPickup;
      p.netId = id;
      g.world.projectiles.push_back(p);
    }
    g.net.playerCount = Occupied(g);
    g.world.tileSet.TileParticleColour.assign(4, {1, 2, 3});
    for (int x = 0; x < 8; ++x) g.world.tileMap.Set(x, 2, 1, x % 6);
  }

  HeadlessGame h;
  std::unique_ptr<platform::UdpStream> sink;
  int runs = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzedGame fuzzed;
  Game& game = fuzzed.h.game;
  if (!game.net.udpStream) return 0;
  if (++fuzzed.runs % 64 == 0 || game.world.effects.size() > 5000) fuzzed.Refill();
  const shell::Player* local = game.players.Local();
  const float localX = local->x;
  game.net.udpStream->In() = platform::ByteReader(std::vector<uint8_t>(data, data + std::min<size_t>(size, 1024)));
  net::DispatchReceived(game);
  Require(game.players.Local() == local);
  Require(local->x == localX);
  // The count follows the table: one up for each player added, one down for each gone.
  Require(game.net.playerCount == Occupied(game));
  game.shell.onlineMode = 1;
  return 0;
}
