#pragma once
// UDP datagrams over IPv4. Addresses are 32-bit numbers in host order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/stream.h"

namespace platform {

constexpr size_t kMaxDatagram = 1024;

class UdpStream {
 public:
  // Binds the local address (host order; 0 = every local address) at the port
  // (0 = a port the system chooses). Null on failure.
  static std::unique_ptr<UdpStream> Create(int port, uint32_t address = 0);
  ~UdpStream();
  UdpStream(const UdpStream&) = delete;
  UdpStream& operator=(const UdpStream&) = delete;

  // Takes one waiting datagram, at most 1024 bytes of it, into the receive buffer and
  // returns the sender's address. Returns 0 at once when nothing waits, keeping the
  // previous buffer. A receive error closes the stream for good, except the reports of
  // refused or unreachable earlier sends: those keep it open, so that a server that is
  // down for a moment does not end the stream.
  uint32_t Receive();
  ByteReader& In() { return in_; }
  // The length the last received datagram had on the wire, which is more than the
  // receive buffer holds when the datagram was longer than 1024 bytes.
  size_t DatagramSize() const { return datagramSize_; }
  // Waits up to `milliseconds` (0 = not at all) until a receive has something to
  // take: a datagram, or an error report that the receive clears. False when nothing
  // came, the wait was interrupted by a signal, or the stream is closed.
  bool WaitForDatagram(int milliseconds);
  // Everything written since the last send goes out as one datagram.
  ByteWriter& Out() { return out_; }
  bool Send(uint32_t address, int port);

  uint32_t SenderAddress() const { return senderAddress_; }
  int SenderPort() const { return senderPort_; }
  int LocalPort() const;
  bool IsOpen() const { return fd_ >= 0; }

 private:
  explicit UdpStream(int fd) : fd_(fd) {}
  void Close();

  int fd_ = -1;
  ByteReader in_;
  ByteWriter out_;
  uint32_t senderAddress_ = 0;
  int senderPort_ = 0;
  size_t datagramSize_ = 0;
};

// Dotted IPv4 text or a host name to an address; 0 when it cannot be resolved.
uint32_t ResolveAddress(const std::string& text);
std::string DottedAddress(uint32_t address);
// Exactly four decimal numbers 0 to 255 (at most three digits each) joined by dots;
// nothing else, not even a space. No value for any other text.
std::optional<uint32_t> ParseDottedAddress(const std::string& text);

}  // namespace platform
