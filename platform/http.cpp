#include "platform/http.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <string_view>

#include "platform/bound_socket.h"
#include "platform/text.h"
#include "platform/unique_fd.h"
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
  const sockaddr_in server = SocketAddress(address, port);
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

// The answer as it arrives. Header lines, which follow the stream's own line rule,
// are dropped up to the first empty one after the first line's status is taken; what
// follows is the body, taken line by line, so that the lines a server has sent can be
// read even while it keeps the connection open.
class Answer {
 public:
  // Adds received bytes; false when the answer has grown too large to be a list.
  bool Add(const uint8_t* data, size_t size) {
    bytes_.insert(bytes_.end(), data, data + size);
    if (!bodyStart_) ReadHeaderLines();
    return bytes_.size() <= kMaxResponseBytes;
  }

  // No more bytes come: a last header line the server left unended is read as one.
  void Closed() {
    if (bodyStart_ || headerEnd_ >= bytes_.size()) return;
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
    size_t pos = headerEnd_;
    TakeHeaderLine(ReadTextLine(text, pos));
    headerEnd_ = pos;
  }

  int Status() const { return status_; }
  bool InBody() const { return bodyStart_.has_value(); }
  // A "Content-Length" header says where the body ends without waiting for the close.
  bool Complete() const { return bodyStart_ && contentLength_ && bytes_.size() - *bodyStart_ >= *contentLength_; }

  // The server closed the connection: everything after the headers (none when they never ended).
  ByteReader WholeBody() const { return Body(bytes_.size()); }
  // The server went quiet without closing: the body up to the end of its last whole line.
  ByteReader WholeLines() const {
    size_t end = bytes_.size();
    while (end > *bodyStart_ && bytes_[end - 1] != '\n' && bytes_[end - 1] != 0) --end;
    return Body(end);
  }

 private:
  ByteReader Body(size_t end) const {
    const size_t start = std::min(bodyStart_.value_or(bytes_.size()), end);
    if (contentLength_) end = std::min(end, start + *contentLength_);
    return ByteReader(
        std::vector<uint8_t>(bytes_.begin() + std::ptrdiff_t(start), bytes_.begin() + std::ptrdiff_t(end)));
  }

  // Reads the header lines that have arrived whole; a line still arriving waits for more bytes.
  void ReadHeaderLines() {
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
    while (headerEnd_ < text.size()) {
      if (text.find_first_of(std::string_view("\n\0", 2), headerEnd_) == std::string_view::npos) return;
      size_t pos = headerEnd_;
      const std::string line = ReadTextLine(text, pos);
      headerEnd_ = pos;
      if (line.empty()) {
        bodyStart_ = headerEnd_;
        return;
      }
      TakeHeaderLine(line);
    }
  }

  void TakeHeaderLine(const std::string& line) {
    if (!firstLineRead_) {
      firstLineRead_ = true;
      status_ = StatusOf(line);
    }
    TakeContentLength(line);
  }

  void TakeContentLength(const std::string& line) {
    const std::string name = "content-length:";
    if (line.size() < name.size()) return;
    for (size_t i = 0; i < name.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(line[i])) != name[i]) return;
    size_t at = line.find_first_not_of(" \t", name.size());
    if (at == std::string::npos || line[at] < '0' || line[at] > '9') return;
    size_t length = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
      length = length * 10 + size_t(line[at] - '0');
      if (length > kMaxResponseBytes) return;
    }
    contentLength_ = length;
  }

  std::vector<uint8_t> bytes_;
  size_t headerEnd_ = 0;
  std::optional<size_t> bodyStart_;
  std::optional<size_t> contentLength_;
  bool firstLineRead_ = false;
  int status_ = 0;
};

// Reads the answer until the server closes the connection or the body is complete.
// Each wait for more is limited, and so is the whole read, so that a server trickling
// bytes cannot hold the game for long either; when a wait runs out, the body lines
// that have arrived whole are the answer, and without a body there is none.
std::optional<HttpAnswer> ReceiveAnswer(int fd, int timeoutMilliseconds) {
  Answer answer;
  uint8_t chunk[4096];
  auto finalDeadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds) * kWholeReadTimeouts;
  for (;;) {
    if (answer.Complete()) return HttpAnswer{answer.Status(), answer.WholeBody()};
    auto deadline = std::min(finalDeadline, Clock::now() + std::chrono::milliseconds(timeoutMilliseconds));
    ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got == 0) {
      answer.Closed();
      return HttpAnswer{answer.Status(), answer.WholeBody()};
    }
    if (got > 0) {
      if (!answer.Add(chunk, size_t(got))) return std::nullopt;
      continue;
    }
    if (errno == EINTR) continue;
    const bool waited = (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLIN, deadline);
    if (waited) continue;
    if (!answer.InBody()) return std::nullopt;
    return HttpAnswer{answer.Status(), answer.WholeLines()};
  }
}

}  // namespace

HttpAnswer SplitHttpAnswer(std::vector<uint8_t> bytes) {
  Answer answer;
  answer.Add(bytes.data(), bytes.size());
  answer.Closed();
  return HttpAnswer{answer.Status(), answer.WholeBody()};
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

  const UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (socket.get() < 0) return std::nullopt;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  if (!Connect(socket.get(), ip, target->port, deadline)) return std::nullopt;
  std::string request = "GET " + target->path + " HTTP/1.0\r\n" + "Host: " + target->host + "\r\n" + "\r\n";
  if (!SendAll(socket.get(), request, deadline)) return std::nullopt;
  return ReceiveAnswer(socket.get(), timeoutMilliseconds);
}

}  // namespace platform
