#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/bound_socket.h"

namespace platform_test {

namespace {

constexpr uint32_t kLoopback = 0x7F000001;
constexpr int kPollMilliseconds = 20;

bool Readable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return ::poll(&entry, 1, kPollMilliseconds) > 0;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string response, Behaviour behaviour, int port)
    : response_(std::move(response)), behaviour_(behaviour) {
  listenFd_ = platform::BindSocket(SOCK_STREAM, kLoopback, port, platform::Blocking::Yes);
  if (listenFd_ < 0) return;
  if (::listen(listenFd_, 8) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    return;
  }
  port_ = platform::LocalPort(listenFd_);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) ::close(listenFd_);
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::Serve() {
  while (!stop_) {
    if (!Readable(listenFd_)) continue;
    int connection = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Handle(connection);
    ::close(connection);
  }
}

void LoopbackHttpServer::Handle(int connection) {
  // The request ends at its empty line; reading it all before answering keeps the
  // close clean (unread bytes would turn the close into a reset).
  std::string request;
  char chunk[512];
  while (!stop_ && request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    if (!Readable(connection)) continue;
    ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) break;
    request.append(chunk, size_t(got));
  }
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  if (behaviour_ == Behaviour::Silent) {
    while (!stop_) Readable(connection);
    return;
  }
  size_t sent = 0;
  while (sent < response_.size()) {
    ssize_t wrote = ::send(connection, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) break;
    sent += size_t(wrote);
  }
  if (behaviour_ == Behaviour::Hold) {
    while (!stop_) Readable(connection);
    return;
  }
  ::shutdown(connection, SHUT_WR);
}

RefusingPort::RefusingPort() {
  fd_ = platform::BindSocket(SOCK_STREAM, kLoopback, 0, platform::Blocking::Yes);
  if (fd_ >= 0) port_ = platform::LocalPort(fd_);
}

RefusingPort::~RefusingPort() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform_test
