#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: it records each request exactly as it
// arrived and answers with fixed bytes, then closes the connection (or keeps it open).

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform_test {

class LoopbackHttpServer {
 public:
  enum class Behaviour {
    Answer,  // send the response after the request's empty line, then close
    Silent,  // read the request and never answer until the server stops
    Hold,    // send the response, then keep the connection open until the server stops
  };

  explicit LoopbackHttpServer(std::string response, Behaviour behaviour = Behaviour::Answer, int port = 0);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool Listening() const { return listenFd_ >= 0; }
  int Port() const { return port_; }
  std::vector<std::string> Requests() const;

 private:
  void Serve();
  void Handle(int connection);

  std::string response_;
  Behaviour behaviour_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// A loopback port that is taken but not listening, so every connection to it is
// refused, for as long as this lives.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace platform_test
