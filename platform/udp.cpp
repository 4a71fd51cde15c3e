#include "platform/udp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/bound_socket.h"

namespace platform {

namespace {

bool ValidPort(int port) { return port >= 0 && port <= 65535; }

// Linux hands an unconnected socket the ICMP reports of earlier sends as receive
// errors. They say something about a datagram already gone, not about this socket,
// so they must not close it.
bool IsIcmpReport(int error) {
  return error == ECONNREFUSED || error == EHOSTUNREACH || error == ENETUNREACH;
}

}  // namespace

std::unique_ptr<UdpStream> UdpStream::Create(int port, uint32_t address) {
  if (!ValidPort(port)) return nullptr;
  const int fd = BindSocket(SOCK_DGRAM, address, port);
  if (fd < 0) return nullptr;
  return std::unique_ptr<UdpStream>(new UdpStream(fd));
}

UdpStream::~UdpStream() { Close(); }

void UdpStream::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

uint32_t UdpStream::Receive() {
  if (fd_ < 0) return 0;
  uint8_t buffer[kMaxDatagram];
  sockaddr_in sender{};
  socklen_t senderSize = sizeof sender;
  ssize_t got;
  do {
    senderSize = sizeof sender;
    // A longer datagram is cut to the buffer's size; the kernel drops the rest and,
    // asked with MSG_TRUNC, still tells its whole length.
    got = ::recvfrom(fd_, buffer, sizeof buffer, MSG_TRUNC, reinterpret_cast<sockaddr*>(&sender), &senderSize);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    if (errno != EAGAIN && errno != EWOULDBLOCK && !IsIcmpReport(errno)) Close();
    return 0;
  }
  datagramSize_ = size_t(got);
  const size_t kept = datagramSize_ < sizeof buffer ? datagramSize_ : sizeof buffer;
  in_ = ByteReader(std::vector<uint8_t>(buffer, buffer + kept));
  senderAddress_ = ntohl(sender.sin_addr.s_addr);
  senderPort_ = ntohs(sender.sin_port);
  return senderAddress_;
}

bool UdpStream::WaitForDatagram(int milliseconds) {
  if (fd_ < 0) return false;
  pollfd waiting{fd_, POLLIN, 0};
  // An error report waiting (POLLERR) counts too: only a receive takes it away.
  return ::poll(&waiting, 1, milliseconds < 0 ? 0 : milliseconds) > 0 && waiting.revents != 0;
}

bool UdpStream::Send(uint32_t address, int port) {
  bool sent = false;
  if (fd_ >= 0 && ValidPort(port)) {
    const sockaddr_in target = SocketAddress(address, port);
    const std::vector<uint8_t>& bytes = out_.Bytes();
    ssize_t wrote;
    do {
      wrote = ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    } while (wrote < 0 && errno == EINTR);
    sent = wrote >= 0 && size_t(wrote) == bytes.size();
  }
  // A datagram that could not go out is lost like any other; the next message starts clean.
  out_.Clear();
  return sent;
}

int UdpStream::LocalPort() const { return platform::LocalPort(fd_); }

uint32_t ResolveAddress(const std::string& text) {
  if (text.empty() || text.find('\0') != std::string::npos) return 0;
  in_addr dotted{};
  if (::inet_pton(AF_INET, text.c_str(), &dotted) == 1) return ntohl(dotted.s_addr);
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || !found) return 0;
  uint32_t address = 0;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    if (entry->ai_family == AF_INET && entry->ai_addr) {
      address = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
      break;
    }
  }
  ::freeaddrinfo(found);
  return address;
}

std::string DottedAddress(uint32_t address) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", (address >> 24) & 255, (address >> 16) & 255, (address >> 8) & 255,
                address & 255);
  return text;
}

std::optional<uint32_t> ParseDottedAddress(const std::string& text) {
  uint32_t address = 0;
  size_t at = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (at >= text.size() || text[at] != '.') return std::nullopt;
      ++at;
    }
    int value = 0;
    size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4) {
      value = value * 10 + (text[at] - '0');
      ++at;
      ++digits;
    }
    if (digits == 0 || digits > 3 || value > 255) return std::nullopt;
    address = (address << 8) | uint32_t(value);
  }
  if (at != text.size()) return std::nullopt;
  return address;
}

}  // namespace platform
