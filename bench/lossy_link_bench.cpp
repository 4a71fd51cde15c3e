// The real client's networking and the real game server through a loopback relay
// that drops 20 % of the datagrams each way (seeded, so each run loses the same
// ones). Reports the share of joins that succeed and the share of messages sent to
// be acknowledged that reach the other side, over every iteration's seed.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "tests/lossy/lossy_play.h"

namespace {

constexpr int kDropPercent = 20;

void BM_JoinsThroughALossyLink(benchmark::State& state) {
  uint32_t seed = 1;
  lossy::JoinFigures total;
  for (auto _ : state) {
    const lossy::JoinFigures run = lossy::RunJoins(100, kDropPercent, seed++);
    total.attempts += run.attempts;
    total.joined += run.joined;
  }
  state.counters["joins"] = total.attempts;
  state.counters["joined_percent"] = 100.0 * total.joined / std::max(1, total.attempts);
}

void BM_ReliableMessagesThroughALossyLink(benchmark::State& state) {
  uint32_t seed = 1;
  lossy::ReliableFigures total;
  for (auto _ : state) {
    const lossy::ReliableFigures run = lossy::RunReliable(500, kDropPercent, seed++);
    total.toServerSent += run.toServerSent;
    total.toServerArrived += run.toServerArrived;
    total.toClientSent += run.toClientSent;
    total.toClientArrived += run.toClientArrived;
  }
  state.counters["to_server_messages"] = total.toServerSent;
  state.counters["to_server_arrived_percent"] = 100.0 * total.toServerArrived / std::max(1, total.toServerSent);
  state.counters["to_client_messages"] = total.toClientSent;
  state.counters["to_client_arrived_percent"] = 100.0 * total.toClientArrived / std::max(1, total.toClientSent);
}

BENCHMARK(BM_JoinsThroughALossyLink)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReliableMessagesThroughALossyLink)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
