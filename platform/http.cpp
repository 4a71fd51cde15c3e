#include "platform/http.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/text.h"
#include "platform/udp.h"

namespace platform {

namespace {

constexpr int kDefaultTimeoutMilliseconds = 5000;
// A server list is a few kilobytes; anything this large is not one.
constexpr size_t kMaxResponseBytes = 16u << 20;
constexpr int kWholeReadTimeouts = 4;

struct HttpTarget {
  std::string host;  // as written, ":port" included, for the Host line
  std::string name;  // the host without the port, for resolving
  int port = 80;
  std::string path;
};

std::optional<HttpTarget> ParseAddress(const std::string& address) {
  const std::string prefix = "http::";
  if (address.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string rest = address.substr(prefix.size());
  HttpTarget target;
  size_t slash = rest.find('/');
  target.host = rest.substr(0, slash);
  target.path = slash == std::string::npos ? "/" : rest.substr(slash);
  target.name = target.host;
  size_t colon = target.host.rfind(':');
  if (colon != std::string::npos) {
    std::optional<int> port = WholeNumber(target.host.substr(colon + 1), 1, 65535);
    if (!port) return std::nullopt;
    target.port = *port;
    target.name = target.host.substr(0, colon);
  }
  if (target.name.empty()) return std::nullopt;
  // Line breaks inside the host or path would forge extra request lines.
  for (char c : target.host + target.path) {
    if (c == '\r' || c == '\n' || c == '\0') return std::nullopt;
  }
  return target;
}

class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

using Clock = std::chrono::steady_clock;

// Waits for the socket to become ready before the deadline; false on time-out or error.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd entry{fd, events, 0};
    int ready = ::poll(&entry, 1, int(left));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool Connect(int fd, uint32_t address, int port, Clock::time_point deadline) {
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_addr.s_addr = htonl(address);
  server.sin_port = htons(uint16_t(port));
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) return true;
  if (errno != EINPROGRESS) return false;
  if (!WaitFor(fd, POLLOUT, deadline)) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool SendAll(int fd, const std::string& bytes, Clock::time_point deadline) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (wrote > 0) {
      done += size_t(wrote);
    } else if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitFor(fd, POLLOUT, deadline)) return false;
    } else if (!(wrote < 0 && errno == EINTR)) {
      return false;
    }
  }
  return true;
}

// Everything the server sends until it closes the connection. Each wait for more is
// limited, and so is the whole read, so that a server trickling bytes cannot hold the
// game for long either.
std::optional<std::vector<uint8_t>> ReceiveAll(int fd, int timeoutMilliseconds) {
  std::vector<uint8_t> response;
  uint8_t chunk[4096];
  auto finalDeadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds) * kWholeReadTimeouts;
  for (;;) {
    auto deadline = std::min(finalDeadline, Clock::now() + std::chrono::milliseconds(timeoutMilliseconds));
    ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got == 0) return response;
    if (got > 0) {
      response.insert(response.end(), chunk, chunk + got);
      if (response.size() > kMaxResponseBytes) return std::nullopt;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!WaitFor(fd, POLLIN, deadline)) return std::nullopt;
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
}

// "HTTP/" and a version without spaces, one or more spaces, then three digits that
// end the line or are followed by a space.
int StatusOf(const std::string& line) {
  const std::string prefix = "HTTP/";
  if (line.compare(0, prefix.size(), prefix) != 0) return 0;
  size_t at = line.find(' ');
  if (at == std::string::npos) return 0;
  while (at < line.size() && line[at] == ' ') ++at;
  if (line.size() < at + 3) return 0;
  int status = 0;
  for (size_t i = at; i < at + 3; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    status = status * 10 + (line[i] - '0');
  }
  if (line.size() > at + 3 && line[at + 3] != ' ') return 0;
  return status;
}

}  // namespace

HttpAnswer SplitHttpAnswer(std::vector<uint8_t> bytes) {
  ByteReader header(std::move(bytes));
  HttpAnswer answer;
  std::string line = header.AtEnd() ? std::string() : header.ReadLine();
  answer.status = StatusOf(line);
  while (!line.empty() && !header.AtEnd()) line = header.ReadLine();
  const std::vector<uint8_t>& all = header.Bytes();
  answer.body = ByteReader(std::vector<uint8_t>(all.begin() + std::ptrdiff_t(header.Position()), all.end()));
  return answer;
}

std::optional<ByteReader> HttpRead(const std::string& address) {
  return HttpRead(address, kDefaultTimeoutMilliseconds);
}

std::optional<ByteReader> HttpRead(const std::string& address, int timeoutMilliseconds) {
  std::optional<HttpAnswer> answer = HttpGet(address, timeoutMilliseconds);
  if (!answer) return std::nullopt;
  return std::move(answer->body);
}

std::optional<HttpAnswer> HttpGet(const std::string& address, int timeoutMilliseconds) {
  std::optional<HttpTarget> target = ParseAddress(address);
  if (!target) return std::nullopt;
  uint32_t ip = ResolveAddress(target->name);
  if (ip == 0) return std::nullopt;
  if (timeoutMilliseconds < 1) timeoutMilliseconds = 1;

  Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (socket.fd() < 0) return std::nullopt;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  if (!Connect(socket.fd(), ip, target->port, deadline)) return std::nullopt;
  std::string request = "GET " + target->path + " HTTP/1.0\r\n" + "Host: " + target->host + "\r\n" + "\r\n";
  if (!SendAll(socket.fd(), request, deadline)) return std::nullopt;
  std::optional<std::vector<uint8_t>> response = ReceiveAll(socket.fd(), timeoutMilliseconds);
  if (!response) return std::nullopt;
  return SplitHttpAnswer(std::move(*response));
}

}  // namespace platform
