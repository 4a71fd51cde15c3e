// The real vuroduv-master on loopback: the game's own HTTP read of its list, game
// servers announcing themselves from 127.0.0.2 and 127.0.0.3, others trying to
// list what did not announce, and requests that are broken, oversized, slow or
// many at once.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <thread>

#include "platform/bound_socket.h"
#include "platform/http.h"
#include "server/master/announce_protocol.h"
#include "tests/master/running_master.h"
#include "tests/support/child_program.h"
#include "tests/support/program_refusals.h"

namespace {

using master::AnnounceMessage;
using master::MessageKind;
using Clock = std::chrono::steady_clock;
using master_test::RunningMaster;

constexpr uint32_t kMasterAddress = 0x7F000001;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class Program : public test_support::ChildProgram {
 public:
  explicit Program(const std::vector<std::string>& args) : ChildProgram(".", VURODUV_MASTER_PROGRAM, args) {}
};

// A game server's announcer: a UDP socket on its own loopback address.
class Announcer {
 public:
  Announcer(uint32_t address, int masterPort) : masterPort_(masterPort) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in local = platform::SocketAddress(address, 0);
    bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
  }
  ~Announcer() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ready() const { return bound_; }
  void SendText(const std::string& text) {
    const sockaddr_in to = platform::SocketAddress(kMasterAddress, masterPort_);
    ::sendto(fd_, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }
  void Send(const AnnounceMessage& message) { SendText(master::Format(message)); }
  // The master's next answer, waiting up to `ms`.
  std::optional<AnnounceMessage> Answer(int ms = 2000) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return std::nullopt;
    char buffer[1024];
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    if (got < 0) return std::nullopt;
    return master::ParseMessage(std::string(buffer, size_t(got)));
  }
  // Announces and confirms; the token of the listing, or "" when it did not work.
  std::string Announce(const std::string& name) {
    Send(master::Announce(44444, name));
    std::optional<AnnounceMessage> challenge = Answer();
    if (!challenge || challenge->kind != MessageKind::Challenge) return "";
    Send(master::WithToken(MessageKind::Confirm, challenge->token));
    std::optional<AnnounceMessage> listed = Answer();
    return listed && listed->kind == MessageKind::Listed ? challenge->token : "";
  }

 private:
  int fd_ = -1;
  bool bound_ = false;
  int masterPort_;
};

// A TCP connection to the master that the test drives by hand.
class RawConnection {
 public:
  explicit RawConnection(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in to = platform::SocketAddress(kMasterAddress, port);
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
  }
  ~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Connected() const { return connected_; }
  // Sends what it can; false once the master has closed the connection.
  bool Send(const std::string& bytes) {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }
  // Everything until the master closes, or what came within `ms`.
  std::string ReadToClose(int ms = 5000) {
    std::string got;
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) {
        closed_ = true;
        break;
      }
      got.append(buffer, size_t(n));
    }
    return got;
  }
  bool Closed() const { return closed_; }

 private:
  int fd_ = -1;
  bool connected_ = false;
  bool closed_ = false;
};

std::string StatusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

TEST(MasterProgram, HelpAndRefusals) {
  Program help({"--help"});
  EXPECT_EQ(help.Finish(), 0);
  for (const char* option : {"Usage: vuroduv-master", "--address", "--port", "--expiry", "/master/servers.txt"})
    EXPECT_NE(help.Output().find(option), std::string::npos) << option;

  test_support::ExpectRefusals<Program>({
      {{"--bogus"}, 2, "Unknown option \"--bogus\""},
      {{"--port", "70000"}, 2, "--port must be a number"},
      {{"--port"}, 2, "--port needs a value"},
      {{"--expiry", "0"}, 2, "--expiry must be a number of seconds"},
      // A name the resolver refuses without asking a name server off this machine.
      {{"--address", "no such host"}, 2, "cannot be resolved"},
  });
}

TEST(MasterProgram, APortThatIsTakenIsRefused) {
  RunningMaster first;
  ASSERT_TRUE(first.Ready()) << first.program.errors;
  Program second({"--address", "127.0.0.1", "--port", std::to_string(first.port)});
  EXPECT_EQ(second.Finish(), 1);
  EXPECT_NE(second.errors.find("cannot listen for HTTP on 127.0.0.1:" + std::to_string(first.port)),
            std::string::npos)
      << second.errors;
}

TEST(MasterProgram, ListsOnlyServersThatAnnouncedThemselvesAndWithdrawsThem) {
  RunningMaster master;
  ASSERT_TRUE(master.Ready()) << master.program.errors;
  EXPECT_EQ(master.List(), "");

  Announcer den(0x7F000002, master.port);
  Announcer cave(0x7F000003, master.port);
  ASSERT_TRUE(den.Ready() && cave.Ready());
  const std::string token = den.Announce("Kai's den");
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(master.List(), "Kai's den||127.0.0.2\n");

  // From 127.0.0.3: confirming the den's token, or a guess, lists nothing and gets no answer.
  cave.Send(master::WithToken(MessageKind::Confirm, token));
  cave.Send(master::WithToken(MessageKind::Confirm, "0123456789abcdef"));
  EXPECT_EQ(cave.Answer(300), std::nullopt);
  // An announcement whose challenge is never confirmed lists nothing either.
  cave.Send(master::Announce(44444, "Cave"));
  ASSERT_EQ(cave.Answer()->kind, MessageKind::Challenge);
  // Nor does withdrawing someone else.
  cave.Send(master::WithToken(MessageKind::Withdraw, token));
  EXPECT_EQ(cave.Answer(300), std::nullopt);
  cave.Send(master::Announce(5000, "Cave"));
  EXPECT_EQ(cave.Answer(), master::Refused("only servers on port 44444 can be listed"));
  EXPECT_EQ(master.List(), "Kai's den||127.0.0.2\n");

  ASSERT_FALSE(cave.Announce("Cave").empty());
  EXPECT_EQ(master.List(), "Kai's den||127.0.0.2\nCave||127.0.0.3\n");
  den.Send(master::WithToken(MessageKind::Withdraw, token));
  EXPECT_EQ(den.Answer(), master::Withdrawn());
  EXPECT_EQ(master.List(), "Cave||127.0.0.3\n");

  master.program.Signal(SIGTERM);
  EXPECT_EQ(master.program.Finish(), 0);
  const std::string out = master.program.Output();
  for (const char* line : {"listed 127.0.0.2 \"Kai's den\"", "listed 127.0.0.3 \"Cave\"",
                           "withdrawn 127.0.0.2 \"Kai's den\"", " stop"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

TEST(MasterProgram, DropsAServerThatStopsAnnouncing) {
  RunningMaster master(1);
  ASSERT_TRUE(master.Ready()) << master.program.errors;
  Announcer den(0x7F000002, master.port);
  Announcer cave(0x7F000003, master.port);
  ASSERT_FALSE(den.Announce("Den").empty());
  ASSERT_FALSE(cave.Announce("Cave").empty());
  // The cave goes on announcing; the den falls silent.
  const auto end = Clock::now() + std::chrono::milliseconds(2500);
  while (Clock::now() < end) {
    Sleep(300);
    ASSERT_FALSE(cave.Announce("Cave").empty());
  }
  EXPECT_EQ(master.List(), "Cave||127.0.0.3\n");
  EXPECT_TRUE(master.program.WaitForLine(std::regex("dropped 127\\.0\\.0\\.2 \"Den\": not announced for 1 s"), 1));
}

TEST(MasterProgram, AnswersBrokenAndOversizedRequestsAndGoesOn) {
  RunningMaster master;
  ASSERT_TRUE(master.Ready()) << master.program.errors;
  const struct {
    const char* name;
    std::string request;
    const char* status;
  } cases[] = {
      {"noise", std::string("\0\xFF\x13garbage\x7F", 11) + "\r\n\r\n", "HTTP/1.0 400 Bad Request"},
      {"post", "POST /master/servers.txt HTTP/1.0\r\nContent-Length: 5\r\n\r\nhello", "HTTP/1.0 405 Method Not Allowed"},
      {"elsewhere", "GET /secret HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.0 404 Not Found"},
      {"endless head", "GET / HTTP/1.0\r\n" + std::string(20000, 'x'), "HTTP/1.0 431 Request Header Fields Too Large"},
      {"many header lines", "GET / HTTP/1.0\r\n" + [] {
         std::string lines;
         for (int i = 0; i < 1000; ++i) lines += "X-Pad: " + std::to_string(i) + "\r\n";
         return lines;
       }(), "HTTP/1.0 431 Request Header Fields Too Large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RawConnection connection(master.port);
    ASSERT_TRUE(connection.Connected());
    connection.Send(c.request);
    EXPECT_EQ(StatusLine(connection.ReadToClose()), c.status);
    EXPECT_TRUE(connection.Closed());
  }
  {
    // Half a request and gone, and gone at once.
    RawConnection half(master.port);
    half.Send("GET /master/serv");
    RawConnection none(master.port);
  }
  // Announcements that are noise, cut short or too long get no answer.
  Announcer noisy(0x7F000004, master.port);
  for (const std::string& text : {std::string(2000, 'A'), std::string("VURODUV"), std::string("\0\0\0\0", 4),
                                  std::string("VURODUV ANNOUNCE 44444 ") + std::string(600, 'n')})
    noisy.SendText(text);
  EXPECT_EQ(noisy.Answer(300), std::nullopt);
  EXPECT_EQ(master.List(), "");
  EXPECT_FALSE(noisy.Announce("Still here").empty());
  EXPECT_EQ(master.List(), "Still here||127.0.0.4\n");
}

TEST(MasterProgram, ServesManyRequestsAtOnce) {
  RunningMaster master;
  ASSERT_TRUE(master.Ready()) << master.program.errors;
  Announcer den(0x7F000002, master.port);
  ASSERT_FALSE(den.Announce("Den").empty());
  // More connections than the master serves at once: the rest wait their turn.
  std::vector<std::unique_ptr<RawConnection>> connections;
  for (int i = 0; i < 200; ++i) {
    connections.push_back(std::make_unique<RawConnection>(master.port));
    ASSERT_TRUE(connections.back()->Connected()) << i;
    connections.back()->Send("GET /master/servers.txt HTTP/1.0\r\nHost: m\r\n\r\n");
  }
  int whole = 0;
  for (auto& c : connections) {
    const std::string answer = c->ReadToClose();
    whole += StatusLine(answer) == "HTTP/1.0 200 OK" && answer.ends_with("\r\n\r\nDen||127.0.0.2\n") ? 1 : 0;
  }
  EXPECT_EQ(whole, 200);
  // And a flood of datagrams from one place changes nothing.
  Announcer flood(0x7F000003, master.port);
  for (int i = 0; i < 3000; ++i) flood.Send(master::Announce(44444, "Flood " + std::to_string(i)));
  EXPECT_EQ(master.List(), "Den||127.0.0.2\n");
}

TEST(MasterProgram, SilentConnectionsAreClosedAndDoNotKeepOthersOut) {
  RunningMaster master;
  ASSERT_TRUE(master.Ready()) << master.program.errors;
  // As many silent connections as the master serves at once.
  std::vector<std::unique_ptr<RawConnection>> silent;
  for (int i = 0; i < 64; ++i) silent.push_back(std::make_unique<RawConnection>(master.port));
  // The game's read gets its answer once the silent ones have had their five seconds.
  std::optional<platform::HttpAnswer> answer = master.Get("/master/servers.txt", 9000);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->status, 200);
  int closed = 0;
  for (auto& c : silent) {
    c->ReadToClose(2000);
    closed += c->Closed() ? 1 : 0;
  }
  EXPECT_EQ(closed, 64);
}

}  // namespace
