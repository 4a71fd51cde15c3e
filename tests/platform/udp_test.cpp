// UDP streams on real sockets. Every datagram goes to 127.0.0.1 only.
#include "platform/udp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using platform::UdpStream;

constexpr uint32_t kLoopback = 0x7F000001;

// Loopback delivery is all but immediate, but not promised to be; poll a while.
uint32_t ReceiveSoon(UdpStream& stream) {
  // Up to 2000 tries a millisecond apart, so a datagram has at least two seconds to arrive before
  // the caller sees 0.
  for (int attempt = 0; attempt < 2000; ++attempt) {
    // Receive returns the sender's address, which is never 0 for a loopback sender, so a nonzero
    // value means a datagram was taken.
    if (uint32_t from = stream.Receive()) return from;
    // A closed stream only ever returns 0 from Receive, so waiting on would only burn the
    // remaining tries.
    if (!stream.IsOpen()) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return 0;
}

// Bytes that change from one 256-byte block to the next, so a cut or shifted buffer cannot compare
// equal by chance. The term i*31 alone repeats every 256 bytes, and i/256 shifts each block: byte
// 0 is 1 and byte 256 is 2.
std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 31 + i / 256 + 1);
  return bytes;
}

// A loopback port that was just bound and let go, so nothing listens there.
int ClosedPort() {
  // Create(0) lets the kernel pick a free port. The stream is destroyed on return, which lets the
  // port go, and 0 stands for failure, which callers assert against.
  auto gone = UdpStream::Create(0);
  return gone ? gone->LocalPort() : 0;
}

class Udp : public testing::Test {
 protected:
  void SetUp() override {
    client = UdpStream::Create(0);
    server = UdpStream::Create(0);
    ASSERT_TRUE(client && server);
    ASSERT_NE(client->LocalPort(), 0);
    ASSERT_NE(server->LocalPort(), 0);
  }
  bool SendToServer() { return client->Send(kLoopback, server->LocalPort()); }

  // Made fresh for every test, so no test sees another test's datagrams or ports.
  std::unique_ptr<UdpStream> client;
  std::unique_ptr<UdpStream> server;
};

// Every write goes into the one datagram that Send flushes. The reads after the data runs out show
// that reading past the end yields 0 and an empty line instead of failing.
TEST_F(Udp, DatagramArrivesWithSenderAddressAndPort) {
  client->Out().WriteInt(-1);
  client->Out().WriteByte(12);
  client->Out().WriteLine("Kai");
  client->Out().WriteFloat(2.5f);
  ASSERT_TRUE(SendToServer());

  EXPECT_EQ(ReceiveSoon(*server), kLoopback);
  EXPECT_EQ(server->SenderAddress(), kLoopback);
  EXPECT_EQ(server->SenderPort(), client->LocalPort());
  EXPECT_EQ(server->In().Remaining(), 4u + 1u + 5u + 4u);
  EXPECT_EQ(server->In().ReadInt(), -1);
  EXPECT_EQ(server->In().ReadByte(), 12);
  EXPECT_EQ(server->In().ReadLine(), "Kai");
  EXPECT_EQ(server->In().ReadFloat(), 2.5f);
  EXPECT_EQ(server->In().ReadInt(), 0);
  EXPECT_EQ(server->In().ReadLine(), "");
}

TEST_F(Udp, AnswerGoesBackToTheSender) {
  client->Out().WriteByte(1);
  ASSERT_TRUE(SendToServer());
  ASSERT_EQ(ReceiveSoon(*server), kLoopback);
  server->Out().WriteByte(2);
  ASSERT_TRUE(server->Send(server->SenderAddress(), server->SenderPort()));
  ASSERT_EQ(ReceiveSoon(*client), kLoopback);
  EXPECT_EQ(client->SenderPort(), server->LocalPort());
  EXPECT_EQ(client->In().ReadByte(), 2);
}

// A Receive with nothing waiting must leave the receive buffer and the sender fields alone: the
// second int of the earlier datagram is still readable after two empty receives.
TEST_F(Udp, NothingWaitingReturnsZeroAndKeepsThePreviousBuffer) {
  EXPECT_EQ(server->Receive(), 0u);
  EXPECT_TRUE(server->In().AtEnd());

  client->Out().WriteInt(111);
  client->Out().WriteInt(222);
  ASSERT_TRUE(SendToServer());
  ASSERT_EQ(ReceiveSoon(*server), kLoopback);
  EXPECT_EQ(server->In().ReadInt(), 111);

  EXPECT_EQ(server->Receive(), 0u);
  EXPECT_EQ(server->Receive(), 0u);
  EXPECT_TRUE(server->IsOpen());
  EXPECT_EQ(server->SenderAddress(), kLoopback);
  EXPECT_EQ(server->SenderPort(), client->LocalPort());
  EXPECT_EQ(server->In().ReadInt(), 222);
}

// All three are sent before any is received, so this checks that datagrams are kept apart: each
// Receive replaces the buffer with exactly one 4-byte datagram, in the order they were sent.
TEST_F(Udp, EachReceiveTakesOneDatagram) {
  for (int i = 1; i <= 3; ++i) {
    client->Out().WriteInt(i);
    ASSERT_TRUE(SendToServer());
  }
  for (int i = 1; i <= 3; ++i) {
    ASSERT_EQ(ReceiveSoon(*server), kLoopback);
    EXPECT_EQ(server->In().Remaining(), 4u);
    EXPECT_EQ(server->In().ReadInt(), i);
  }
  EXPECT_EQ(server->Receive(), 0u);
}

TEST_F(Udp, LongDatagramIsCutTo1024Bytes) {
  // The first 1024 of these 1500 bytes survive, and the rest must not turn up as the start of the
  // next receive.
  std::vector<uint8_t> longOne = Pattern(1500);
  client->Out().WriteBytes(longOne);
  ASSERT_TRUE(SendToServer());
  client->Out().WriteLine("next");
  ASSERT_TRUE(SendToServer());

  ASSERT_EQ(ReceiveSoon(*server), kLoopback);
  EXPECT_EQ(server->In().Bytes(), std::vector<uint8_t>(longOne.begin(), longOne.begin() + 1024));
  // 256 reads of 4 bytes use up exactly the 1024 kept bytes.
  for (int i = 0; i < 256; ++i) server->In().ReadInt();
  EXPECT_TRUE(server->In().AtEnd());
  EXPECT_EQ(server->In().ReadInt(), 0);
  // The cut-off rest is gone: the next receive is the next datagram.
  ASSERT_EQ(ReceiveSoon(*server), kLoopback);
  EXPECT_EQ(server->In().ReadLine(), "next");
}

TEST_F(Udp, DatagramOfExactly1024BytesArrivesWhole) {
  // The limit is inclusive: 1024 bytes arrive whole.
  std::vector<uint8_t> full = Pattern(1024);
  client->Out().WriteBytes(full);
  ASSERT_TRUE(SendToServer());
  ASSERT_EQ(ReceiveSoon(*server), kLoopback);
  EXPECT_EQ(server->In().Bytes(), full);
}

// DatagramSize reports what was on the wire and Remaining what was kept, so 4000 sent gives 4000
// and 1024. An empty datagram still makes Receive return the sender, which tells 0 bytes apart
// from no datagram.
TEST_F(Udp, DatagramSizeTellsTheLengthOnTheWireEvenWhenCut) {
  const struct {
    size_t sent;
    size_t kept;
  } cases[] = {{0, 0}, {5, 5}, {1024, 1024}, {1025, 1024}, {4000, 1024}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    client->Out().WriteBytes(Pattern(c.sent));
    ASSERT_TRUE(SendToServer());
    ASSERT_EQ(ReceiveSoon(*server), kLoopback);
    EXPECT_EQ(server->DatagramSize(), c.sent);
    EXPECT_EQ(server->In().Remaining(), c.kept);
  }
}

// WaitForDatagram only waits. It returns true when a datagram is waiting but leaves it for Receive
// to take, and it returns false on timeout, at once for a wait of 0 ms.
TEST_F(Udp, WaitForDatagramReturnsWhenOneArrivesAndNotBefore) {
  EXPECT_FALSE(server->WaitForDatagram(0));
  EXPECT_FALSE(server->WaitForDatagram(20));
  // The sender waits 30 ms, past the 20 ms wait above. The main thread touches only the server
  // until the join, so the client is used from one thread at a time.
  std::thread sender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    client->Out().WriteByte(3);
    client->Send(kLoopback, server->LocalPort());
  });
  // Far longer than the sender needs: the wait ends when the datagram comes.
  const bool arrived = server->WaitForDatagram(10000);
  sender.join();
  EXPECT_TRUE(arrived);
  ASSERT_EQ(server->Receive(), kLoopback);
  EXPECT_EQ(server->In().ReadByte(), 3);
  // Once Receive has taken the only datagram, nothing is waiting again.
  EXPECT_FALSE(server->WaitForDatagram(0));
}

TEST_F(Udp, SendEmptiesTheSendBuffer) {
  client->Out().WriteInt(5);
  ASSERT_TRUE(SendToServer());
  EXPECT_EQ(client->Out().Size(), 0u);
  // Nothing written since: the next datagram is empty, not a repeat.
  ASSERT_TRUE(SendToServer());
  ASSERT_EQ(ReceiveSoon(*server), kLoopback);
  EXPECT_EQ(server->In().ReadInt(), 5);
  ASSERT_EQ(ReceiveSoon(*server), kLoopback);
  EXPECT_EQ(server->In().Remaining(), 0u);
}

TEST_F(Udp, FailedSendStillEmptiesTheSendBuffer) {
  // Larger than any UDP datagram can be: the kernel refuses it.
  client->Out().WriteBytes(std::vector<uint8_t>(70000, 7));
  // Send reports false and Out is empty anyway, so the refused bytes cannot leak into the next
  // datagram.
  EXPECT_FALSE(SendToServer());
  EXPECT_EQ(client->Out().Size(), 0u);
  client->Out().WriteByte(1);
  // Port 70000 is above 65535, a second way for Send to fail; the one byte written is dropped as
  // well.
  EXPECT_FALSE(client->Send(kLoopback, 70000));
  EXPECT_EQ(client->Out().Size(), 0u);

  client->Out().WriteByte(9);
  ASSERT_TRUE(SendToServer());
  ASSERT_EQ(ReceiveSoon(*server), kLoopback);
  // Only the 9 arrives, as a single byte, so neither failed buffer was carried over.
  EXPECT_EQ(server->In().Remaining(), 1u);
  EXPECT_EQ(server->In().ReadByte(), 9);
}

TEST_F(Udp, SendToAClosedPortLeavesTheStreamOpen) {
  const int deadPort = ClosedPort();
  ASSERT_NE(deadPort, 0);
  client->Out().WriteByte(1);
  // The result is ignored: with no listener the send can still succeed, since any refusal comes
  // back only later.
  client->Send(kLoopback, deadPort);
  // Gives a refusal from the closed port time to come back before Receive is tried.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(client->Receive(), 0u);
  EXPECT_TRUE(client->IsOpen());
  // After the refusal the stream still both receives and sends.
  server->Out().WriteByte(4);
  ASSERT_TRUE(server->Send(kLoopback, client->LocalPort()));
  ASSERT_EQ(ReceiveSoon(*client), kLoopback);
  EXPECT_EQ(client->In().ReadByte(), 4);
}

// The descriptor number behind a stream, found by its bound port.
int SocketOfPort(int port) {
  // Starts at 3 to skip standard input, output and error. getsockname fails on anything that is
  // not a socket, so only a bound IPv4 datagram socket on the port matches; -1 means none of the
  // first 1024 descriptors did.
  for (int fd = 3; fd < 1024; ++fd) {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    int type = 0;
    socklen_t typeSize = sizeof type;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) == 0 && local.sin_family == AF_INET &&
        ntohs(local.sin_port) == port && ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeSize) == 0 &&
        type == SOCK_DGRAM)
      return fd;
  }
  return -1;
}

// Whether the kernel holds an error report for the socket, waiting up to `ms` for one.
bool ErrorReported(int fd, int ms) {
  // No events are asked for, because poll reports POLLERR whatever events are requested; a
  // positive count with POLLERR set means an error is pending.
  pollfd entry{fd, 0, 0};
  return ::poll(&entry, 1, ms) > 0 && (entry.revents & POLLERR) != 0;
}

// A datagram refused by a closed port comes back to the sender as a receive error.
// It speaks of a datagram already gone, so the stream takes it and stays open: a
// server that is down for a moment must not end the game's networking for good.
TEST_F(Udp, ARefusalReportedToTheReceiveLeavesTheStreamOpen) {
  // The client's descriptor is found by its bound port so that socket options can be set on it
  // directly.
  const int fd = SocketOfPort(client->LocalPort());
  ASSERT_GE(fd, 0);
  // Linux hands an unconnected socket its refusals only when asked to.
  const int on = 1;
  ASSERT_EQ(::setsockopt(fd, IPPROTO_IP, IP_RECVERR, &on, sizeof on), 0);
  const int deadPort = ClosedPort();
  ASSERT_NE(deadPort, 0);
  client->Out().WriteByte(1);
  client->Send(kLoopback, deadPort);
  // Waits until the refusal is queued on the socket, so the Receive below is sure to meet it.
  ASSERT_TRUE(ErrorReported(fd, 2000));

  // Receive meets the error, returns 0 as it does for no datagram, and keeps the stream open.
  EXPECT_EQ(client->Receive(), 0u);
  EXPECT_TRUE(client->IsOpen());
  int pending = -1;
  socklen_t size = sizeof pending;
  // Reading SO_ERROR also clears it; 0 shows the receive already took the refusal, so it cannot
  // surface again later.
  ASSERT_EQ(::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size), 0);
  EXPECT_EQ(pending, 0) << "the receive took the refusal";

  // Both directions still work afterwards.
  server->Out().WriteByte(4);
  ASSERT_TRUE(server->Send(kLoopback, client->LocalPort()));
  ASSERT_EQ(ReceiveSoon(*client), kLoopback);
  EXPECT_EQ(client->In().ReadByte(), 4);
  client->Out().WriteByte(5);
  ASSERT_TRUE(SendToServer());
  ASSERT_EQ(ReceiveSoon(*server), kLoopback);
  EXPECT_EQ(server->In().ReadByte(), 5);
}

TEST_F(Udp, ReceiveErrorClosesTheStreamForGood) {
  client->Out().WriteInt(77);
  ASSERT_TRUE(SendToServer());
  ASSERT_EQ(ReceiveSoon(*server), kLoopback);

  // Put a non-socket in the socket's place: the next receive fails with ENOTSOCK.
  int fd = SocketOfPort(server->LocalPort());
  ASSERT_GE(fd, 0);
  // This descriptor only serves as the source for dup2 and is closed right after.
  int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(devNull, 0);
  // dup2 closes the socket and puts /dev/null under the same number, so the stream, still holding
  // that number, now reads a file that is not a socket.
  ASSERT_EQ(::dup2(devNull, fd), fd);
  ::close(devNull);

  EXPECT_EQ(server->Receive(), 0u);
  // Unlike a refusal, this error closes the stream, and every later Receive returns 0.
  EXPECT_FALSE(server->IsOpen());
  EXPECT_EQ(server->Receive(), 0u);
  server->Out().WriteByte(1);
  // A closed stream sends nothing yet still clears Out, and the client receiving nothing confirms
  // that no datagram left.
  EXPECT_FALSE(server->Send(kLoopback, client->LocalPort()));
  EXPECT_EQ(server->Out().Size(), 0u);
  EXPECT_EQ(client->Receive(), 0u);
  // What was received before the error is still there to read.
  EXPECT_EQ(server->In().ReadInt(), 77);
}

TEST(UdpCreate, RefusesAPortInUseAndImpossiblePorts) {
  auto first = UdpStream::Create(0);
  ASSERT_TRUE(first);
  // A second stream on a port a live stream holds is refused, and -1 and 65536 lie outside 0 to
  // 65535.
  EXPECT_EQ(UdpStream::Create(first->LocalPort()), nullptr);
  EXPECT_EQ(UdpStream::Create(-1), nullptr);
  EXPECT_EQ(UdpStream::Create(65536), nullptr);
}

TEST(UdpCreate, BindsOneLocalAddressWhenAsked) {
  auto bound = UdpStream::Create(0, kLoopback);
  ASSERT_TRUE(bound);
  // Another loopback address is a different local address: nothing bound there.
  auto client = UdpStream::Create(0);
  ASSERT_TRUE(client);
  client->Out().WriteByte(7);
  ASSERT_TRUE(client->Send(0x7F000002, bound->LocalPort()));
  client->Out().WriteByte(8);
  ASSERT_TRUE(client->Send(kLoopback, bound->LocalPort()));
  ASSERT_EQ(ReceiveSoon(*bound), kLoopback);
  EXPECT_EQ(bound->In().ReadByte(), 8);
  EXPECT_EQ(bound->Receive(), 0u);
}

TEST(UdpCreate, BindsTheAskedPort) {
  int port;
  {
    auto probe = UdpStream::Create(0);
    ASSERT_TRUE(probe);
    // The probe is destroyed at the end of this block, which frees the port for the Create below.
    port = probe->LocalPort();
  }
  auto stream = UdpStream::Create(port);
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->LocalPort(), port);
}

TEST(UdpAddresses, DottedTextBothWays) {
  EXPECT_EQ(platform::ResolveAddress("127.0.0.1"), kLoopback);
  EXPECT_EQ(platform::ResolveAddress("10.20.30.40"), 0x0A141E28u);
  EXPECT_EQ(platform::DottedAddress(kLoopback), "127.0.0.1");
  EXPECT_EQ(platform::DottedAddress(0xFFFFFFFFu), "255.255.255.255");
  EXPECT_EQ(platform::DottedAddress(0), "0.0.0.0");
  // Printing an address and parsing the text back gives the same value.
  for (uint32_t address : {0x01020304u, 0xC0A80001u, 0x7F0000FEu})
    EXPECT_EQ(platform::ResolveAddress(platform::DottedAddress(address)), address);
}

TEST(UdpAddresses, LocalHostNameResolvesToLoopback) {
  // Only the top byte is checked, so any 127.x.x.x answer passes.
  EXPECT_EQ(platform::ResolveAddress("localhost") >> 24, 127u);
}

TEST(UdpAddresses, UnusableTextGivesZero) {
  EXPECT_EQ(platform::ResolveAddress(""), 0u);
  // A 14-byte string with a NUL after a valid address: the whole text counts, not only the part
  // before the NUL.
  EXPECT_EQ(platform::ResolveAddress(std::string("127.0.0.1\0junk", 14)), 0u);
}

TEST(DottedAddress, OnlyFourDecimalNumbersUpTo255AreAnAddress) {
  struct Case {
    const char* text;
    std::optional<uint32_t> address;
  };
  // Leading zeros are read as decimal, so 010 is 10, but a part holds at most three digits. Hex,
  // signs, spaces, empty parts, any count of parts but four, and parts over 255 all give no
  // address.
  const Case cases[] = {
      {"127.0.0.2", 0x7F000002u},   {"255.255.255.255", 0xFFFFFFFFu}, {"0.0.0.0", 0u},
      {"010.000.0.1", 0x0A000001u}, {"1.2.3", std::nullopt},          {"1.2.3.4.5", std::nullopt},
      {"256.1.1.1", std::nullopt},  {"1.2.3.-4", std::nullopt},       {"1..2.3", std::nullopt},
      {".1.2.3", std::nullopt},     {"1.2.3.4.", std::nullopt},       {"0x7f.0.0.1", std::nullopt},
      {"1.2.3.0004", std::nullopt}, {"1 .2.3.4", std::nullopt},       {" 1.2.3.4", std::nullopt},
      {"+1.2.3.4", std::nullopt},   {"example.org", std::nullopt},    {"", std::nullopt},
      {"99999999999.1.1.1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::ParseDottedAddress(c.text), c.address);
  }
}

}  // namespace
