// The master server on loopback, in a thread of its own as the real program runs
// it: how many list requests (a fresh HTTP connection each, as browsers make them)
// it answers a second with 0, 100 and 1000 game servers listed, and how many
// announce-and-confirm exchanges it takes a second. Each game server announces
// from an address of its own (127.0.x.y), as the master lists only the address an
// announcement came from.

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/bound_socket.h"
#include "server/master/announce_protocol.h"
#include "server/master/master_server.h"

namespace {

constexpr uint32_t kMasterAddress = 0x7F000001;

// The n-th game server's own loopback address, from 127.0.1.1 on.
uint32_t GameServerAddress(int n) { return 0x7F000000u | uint32_t((1 + n / 250) << 8) | uint32_t(1 + n % 250); }

// The master running in a thread until the bench is done with it.
class RunningMaster {
 public:
  RunningMaster() {
    master::MasterConfig config;
    config.address = kMasterAddress;
    config.port = 0;
    std::string error;
    server_ = master::MasterServer::Open(config, [](const std::string&) {}, error);
    if (!server_) throw std::runtime_error("the master did not start: " + error);
    thread_ = std::thread([this] {
      while (!stop_) server_->RunOnce(20);
    });
  }
  ~RunningMaster() {
    stop_ = true;
    thread_.join();
  }
  int Port() const { return server_->Port(); }

 private:
  std::unique_ptr<master::MasterServer> server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A game server's announcement socket, bound to its own address.
class Announcer {
 public:
  Announcer(int n, int masterPort)
      : fd_(platform::BindSocket(SOCK_DGRAM, GameServerAddress(n), 0, platform::Blocking::Yes)),
        master_(platform::SocketAddress(kMasterAddress, masterPort)),
        name_("Server " + std::to_string(n)) {
    if (fd_ < 0) throw std::runtime_error("cannot bind a game server's address");
    timeval wait{2, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }
  ~Announcer() { ::close(fd_); }
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  // One whole exchange: announce, take the challenge, confirm it, take the listing.
  bool AnnounceAndConfirm() {
    Say(master::Announce(master::kListedGamePort, name_));
    const auto challenge = Hear();
    if (!challenge || challenge->kind != master::MessageKind::Challenge) return false;
    Say(master::WithToken(master::MessageKind::Confirm, challenge->token));
    const auto listed = Hear();
    return listed && listed->kind == master::MessageKind::Listed;
  }

 private:
  void Say(const master::AnnounceMessage& message) {
    const std::string text = master::Format(message);
    ::sendto(fd_, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&master_), sizeof master_);
  }
  std::optional<master::AnnounceMessage> Hear() {
    char buffer[master::kMaxMessageBytes];
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    if (got <= 0) return std::nullopt;
    return master::ParseMessage(std::string(buffer, size_t(got)));
  }

  int fd_;
  sockaddr_in master_;
  std::string name_;
};

// One list request on a fresh connection, read to its end; the bytes of the answer.
size_t FetchList(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in to = platform::SocketAddress(kMasterAddress, port);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    ::close(fd);
    return 0;
  }
  const std::string request = "GET /master/servers.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  size_t total = 0;
  char buffer[16384];
  for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) total += size_t(got);
  ::close(fd);
  return total;
}

void BM_ListRequests(benchmark::State& state) {
  RunningMaster master;
  const int listed = int(state.range(0));
  for (int n = 0; n < listed; ++n) {
    Announcer server(n, master.Port());
    if (!server.AnnounceAndConfirm()) {
      state.SkipWithError("a game server was not listed");
      return;
    }
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const size_t answer = FetchList(master.Port());
    if (answer == 0) {
      state.SkipWithError("no answer to a list request");
      return;
    }
    bytes += answer;
  }
  state.SetBytesProcessed(int64_t(bytes));
  state.counters["requests_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["answer_bytes"] = double(bytes) / double(state.iterations());
}
BENCHMARK(BM_ListRequests)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_AnnounceAndConfirm(benchmark::State& state) {
  RunningMaster master;
  std::vector<std::unique_ptr<Announcer>> servers;
  for (int n = 0; n < 200; ++n) servers.push_back(std::make_unique<Announcer>(n, master.Port()));
  size_t next = 0;
  for (auto _ : state) {
    if (!servers[next]->AnnounceAndConfirm()) {
      state.SkipWithError("an exchange was not answered");
      return;
    }
    next = (next + 1) % servers.size();
  }
  state.counters["exchanges_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnnounceAndConfirm)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
