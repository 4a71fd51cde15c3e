// A full game server (14 players) on loopback UDP: every player sends its position
// every 50 ms and a keep-alive every 3 s, and with shots also fires twice a second;
// with enemies, a dozen of them hop around the players. Every player acknowledges
// what it must. The server runs in this thread on a
// scripted clock; the time it takes is measured as the CPU time of its own calls
// (handling datagrams, running timers, sending answers), not of the clients.
//
// Each iteration is one second of play. The reported time is the server's CPU
// time per second of one full server; the counters give the datagrams the server
// handles per CPU second and the full servers one core could carry.

#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>
#include <vector>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/message_header.h"
#include "client/net/wire/shared_messages.h"
#include "client/world/map_file.h"
#include "platform/ticks.h"
#include "platform/udp.h"
#include "server/server_loop.h"

namespace {

constexpr uint32_t kLoopback = 0x7F000001;
constexpr int kStepMs = 50;
constexpr int kStepsPerSecond = 1000 / kStepMs;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

server::ServerMap BenchMap(bool enemies) {
  world::MapFile file;
  file.tileSetImage = "rock.png";
  for (int x = 0; x < 100; ++x) {
    world::MapRecord floor;
    floor.x = x;
    floor.y = 15;
    floor.layer = 1;
    floor.value = 0;
    file.records.push_back(floor);
  }
  for (int i = 0; enemies && i < 12; ++i) {
    world::MapRecord enemy;
    enemy.x = 2 + 6 * i;
    enemy.y = 12;
    enemy.layer = 1;
    enemy.value = world::kEnemyMarker;
    file.records.push_back(enemy);
  }
  return *server::ReadServerMap("bench", world::EncodeMap(file), 1).map;
}

struct Client {
  std::unique_ptr<platform::UdpStream> stream;
  int32_t sequence = 1;
  template <typename Message>
  void Send(Message message, int port) {
    message.sendId = sequence++;
    wire::Write(stream->Out(), message);
    stream->Send(kLoopback, port);
  }
  // Reads what arrived and acknowledges what a client acknowledges.
  void Drain(int port) {
    while (stream->Receive() != 0) {
      platform::ByteReader in(stream->In().Bytes());
      wire::Header header;
      if (!wire::ReadHeader(in, header)) continue;
      const int t = header.type;
      if (t == wire::kLeave || t == wire::kInfo || t == wire::kShot || t == wire::kDeleteObject ||
          t == wire::kDeleteTiles || t == wire::kEnemyJump)
        Send(wire::Ack{0, header.sendId}, port);
    }
  }
};

class FullServer {
 public:
  explicit FullServer(bool enemies) {
    std::string error;
    server::ServerConfig config;
    config.address = kLoopback;
    config.port = 0;
    loop_ = server::ServerLoop::Open(config, BenchMap(enemies), ticks_, [](const std::string&) {}, 1, error);
    port_ = loop_->LocalPort();
    for (int i = 0; i < server::kMaxPlayers; ++i) Join(i);
  }

  // One second of play; returns the server's CPU seconds and adds up what it handled.
  double PlaySecond(bool shots, int64_t& handled) {
    double cpu = 0;
    for (int step = 0; step < kStepsPerSecond; ++step) {
      ++steps_;
      for (size_t i = 0; i < clients_.size(); ++i) {
        Client& c = clients_[i];
        c.Send(wire::PositionUpdate{0, int32_t(steps_ % 500), 300, 13, 0}, port_);
        if (steps_ % 60 == int64_t(i)) c.Send(wire::KeepAlive{}, port_);
        if (shots && (steps_ + int64_t(i)) % 10 == 0) c.Send(wire::Shot{0, 10, 20, 0, 1, 1.0f}, port_);
      }
      ticks_.Advance(kStepMs);
      const double start = ThreadCpuSeconds();
      handled += loop_->HandleWaiting(0);
      loop_->RunTimers();
      cpu += ThreadCpuSeconds() - start;
      for (Client& c : clients_) c.Drain(port_);
      // The acknowledgements, handled like any datagram.
      const double again = ThreadCpuSeconds();
      handled += loop_->HandleWaiting(0);
      cpu += ThreadCpuSeconds() - again;
    }
    return cpu;
  }
  bool Full() const { return loop_->Core().PlayerCount() == server::kMaxPlayers; }

 private:
  void Join(int i) {
    Client c;
    c.stream = platform::UdpStream::Create(0, kLoopback);
    c.Send(wire::JoinRequest{0, "Player" + std::to_string(i), 1 + i % 16}, port_);
    loop_->HandleWaiting(1000);
    c.stream->WaitForDatagram(1000);
    c.Drain(port_);
    c.Send(wire::InfoRequest{}, port_);
    loop_->HandleWaiting(1000);
    c.stream->WaitForDatagram(1000);
    c.Drain(port_);  // acknowledges the info reply
    loop_->HandleWaiting(1000);
    clients_.push_back(std::move(c));
  }

  platform::ManualTicks ticks_{1000};
  std::unique_ptr<server::ServerLoop> loop_;
  int port_ = 0;
  std::vector<Client> clients_;
  int64_t steps_ = 0;
};

void Run(benchmark::State& state, bool shots, bool enemies = false) {
  FullServer full(enemies);
  if (!full.Full()) {
    state.SkipWithError("the server did not fill");
    return;
  }
  int64_t handled = 0;
  double cpu = 0;
  for (auto _ : state) {
    const double second = full.PlaySecond(shots, handled);
    cpu += second;
    state.SetIterationTime(second);
  }
  state.counters["datagrams_per_core_second"] = double(handled) / cpu;
  state.counters["full_servers_per_core"] = double(state.iterations()) / cpu;
}

void BM_FullServerPositions(benchmark::State& state) { Run(state, false); }
void BM_FullServerPositionsAndShots(benchmark::State& state) { Run(state, true); }
void BM_FullServerPositionsShotsAndEnemies(benchmark::State& state) { Run(state, true, true); }

BENCHMARK(BM_FullServerPositions)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FullServerPositionsAndShots)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FullServerPositionsShotsAndEnemies)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
