#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform_test {

namespace {

constexpr uint32_t kLoopback = 0x7F000001;
constexpr int kPollMilliseconds = 20;

int BoundLoopbackSocket(int type, int port) {
  int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(kLoopback);
  local.sin_port = htons(uint16_t(port));
  if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int PortOf(int fd) {
  sockaddr_in local{};
  socklen_t size = sizeof local;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
  return ntohs(local.sin_port);
}

bool Readable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return ::poll(&entry, 1, kPollMilliseconds) > 0;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string response, Behaviour behaviour, int port)
    : response_(std::move(response)), behaviour_(behaviour) {
  listenFd_ = BoundLoopbackSocket(SOCK_STREAM, port);
  if (listenFd_ < 0) return;
  if (::listen(listenFd_, 8) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    return;
  }
  port_ = PortOf(listenFd_);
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
  fd_ = BoundLoopbackSocket(SOCK_STREAM, 0);
  if (fd_ >= 0) port_ = PortOf(fd_);
}

RefusingPort::~RefusingPort() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform_test
