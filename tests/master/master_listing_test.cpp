// A game server keeping itself on the master's list: the master's address as an
// operator writes it, the announcer's messages and schedule against a scripted
// master on loopback with a clock the test moves, and the real vuroduv-server
// started with --master beside the real vuroduv-master.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <regex>
#include <thread>

#include "platform/udp.h"
#include "server/master_announcer.h"
#include "tests/master/running_master.h"

namespace {

using master::AnnounceMessage;
using master::MessageKind;

constexpr uint32_t kMasterAddress = 0x7F000001;
// Master and server use different loopback addresses so the scripted master can check who sent
// each datagram.
constexpr uint32_t kServerAddress = 0x7F000002;
const std::string kToken = "00000000000000a1";

TEST(MasterUrl, NamesAHostAndAPort) {
  const struct {
    const char* url;
    uint32_t address;
    int port;
  } good[] = {
      {"http://127.0.0.1:8080", kMasterAddress, 8080},
      {"http://127.0.0.1:8080/master/servers.txt", kMasterAddress, 8080},
      {"http::127.0.0.1/master/servers.txt", kMasterAddress, 80},
      {"127.0.0.3", 0x7F000003, 80},
      {"localhost:81", kMasterAddress, 81},
  };
  for (const auto& c : good) {
    SCOPED_TRACE(c.url);
    std::string error;
    const std::optional<server::MasterAddress> master = server::ParseMasterUrl(c.url, error);
    ASSERT_TRUE(master) << error;
    EXPECT_EQ(master->address, c.address);
    EXPECT_EQ(master->port, c.port);
  }
  const struct {
    const char* url;
    const char* says;
  } bad[] = {
      {"http://", "names no host"},
      {"http://:8080", "names no host"},
      {"http://127.0.0.1:0", "the port must be a number from 1 to 65535"},
      {"http://127.0.0.1:65536", "the port must be a number from 1 to 65535"},
      {"http://127.0.0.1:80x", "the port must be a number from 1 to 65535"},
      // A name the resolver refuses on its own, without asking a name server: tests
      // send nothing beyond this machine.
      {"http://no such host", "cannot be resolved"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.url);
    std::string error;
    EXPECT_FALSE(server::ParseMasterUrl(c.url, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// A master the test plays by hand on a loopback socket.
class ScriptedMaster : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(socket, nullptr);
    std::string error;
    announcer = server::MasterAnnouncer::Open({kMasterAddress, socket->LocalPort(), "127.0.0.1"}, kServerAddress,
                                              44444, "Den", [this](const std::string& line) { log.push_back(line); },
                                              error);
    ASSERT_NE(announcer, nullptr) << error;
  }

  // The next message the announcer sent, waiting a moment for it.
  std::optional<AnnounceMessage> Heard() {
    // Waits up to 500 ms. It records the sender's port in from so that Say answers that port, and
    // checks that the sender is the server's address.
    if (!socket->WaitForDatagram(500) || socket->Receive() == 0) return std::nullopt;
    from = socket->SenderPort();
    EXPECT_EQ(socket->SenderAddress(), kServerAddress);
    const std::vector<uint8_t>& bytes = socket->In().Bytes();
    return master::ParseMessage(std::string(bytes.begin(), bytes.end()));
  }
  bool HeardNothing() { return !socket->WaitForDatagram(100); }
  // from starts at 0, so Heard must run before the first Say.
  void Say(const AnnounceMessage& message) {
    const std::string text = master::Format(message);
    socket->Out().WriteBytes(std::vector<uint8_t>(text.begin(), text.end()));
    socket->Send(kServerAddress, from);
  }
  // Gives the answer time to arrive, then lets the announcer take it.
  void PollAfterAnswer(int64_t at) {
    // Up to 50 polls 10 ms apart, stopping once listed. Each poll passes the same time at, so the
    // announcer's schedule stays still while real time passes for the datagram to arrive.
    for (int i = 0; i < 50 && !announcer->Listed(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      announcer->Poll(at);
    }
  }
  // Walks the whole handshake: ANNOUNCE, CHALLENGE with kToken, CONFIRM with the same token, and
  // LISTED.
  void GetListed(int64_t at) {
    announcer->Poll(at);
    ASSERT_EQ(Heard(), master::Announce(44444, "Den"));
    Say(master::WithToken(MessageKind::Challenge, kToken));
    for (int i = 0; i < 50; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      announcer->Poll(at);
      // A zero wait only checks whether the confirm has already arrived, which ends the polling
      // early.
      if (socket->WaitForDatagram(0)) break;
    }
    ASSERT_EQ(Heard(), master::WithToken(MessageKind::Confirm, kToken));
    Say(master::Listed(180));
    PollAfterAnswer(at);
    ASSERT_TRUE(announcer->Listed());
  }

  std::unique_ptr<platform::UdpStream> socket = platform::UdpStream::Create(0, kMasterAddress);
  std::unique_ptr<server::MasterAnnouncer> announcer;
  std::vector<std::string> log;
  int from = 0;
};

// Listed at time 0, the next announcement is due at 60000, so WaitBefore(1000) gives 59000.
// Nothing is sent at 59999, and the announcement goes out at 60000.
TEST_F(ScriptedMaster, AnnouncesAtStartUpAndEverySixtySecondsAndWithdrawsWithItsToken) {
  GetListed(0);
  EXPECT_EQ(log, std::vector<std::string>{"master: listed on 127.0.0.1 as \"Den\""});
  EXPECT_EQ(announcer->WaitBefore(1000), 59000);

  announcer->Poll(59999);
  EXPECT_TRUE(HeardNothing());
  announcer->Poll(60000);
  EXPECT_EQ(Heard(), master::Announce(44444, "Den"));
  // Still listed while the master takes the new announcement.
  EXPECT_TRUE(announcer->Listed());

  // The test never answers here, so the announcer sends the withdrawal with its token and then
  // logs that no answer came.
  announcer->Withdraw(300);
  EXPECT_EQ(Heard(), master::WithToken(MessageKind::Withdraw, kToken));
  EXPECT_EQ(log.back(), "master: no answer to the withdrawal from 127.0.0.1; it drops this server in time");
}

TEST_F(ScriptedMaster, AWithdrawalTheMasterConfirmsIsLogged) {
  GetListed(0);
  // Withdraw runs on the test's thread, and the log checked after it shows the answer arrived
  // within that call, so the master's part has to run on another thread.
  std::thread master([this] {
    if (Heard() == master::WithToken(MessageKind::Withdraw, kToken)) Say(master::Withdrawn());
  });
  announcer->Withdraw(2000);
  master.join();
  EXPECT_FALSE(announcer->Listed());
  EXPECT_EQ(log.back(), "master: withdrawn from 127.0.0.1");
}

// Five seconds after an unanswered announcement, one line is logged. WaitBefore(5000) = 55000
// keeps the next announcement at 60000, and the second silence at 65000 adds no further line.
TEST_F(ScriptedMaster, AMasterThatStaysSilentIsReportedOnceAndAskedAgainOnSchedule) {
  announcer->Poll(0);
  ASSERT_EQ(Heard(), master::Announce(44444, "Den"));
  announcer->Poll(4999);
  EXPECT_TRUE(log.empty());
  announcer->Poll(5000);
  EXPECT_EQ(log, std::vector<std::string>{"master: no answer from 127.0.0.1; announcing again every 60 s"});
  EXPECT_EQ(announcer->WaitBefore(5000), 55000);
  announcer->Poll(60000);
  ASSERT_EQ(Heard(), master::Announce(44444, "Den"));
  announcer->Poll(65000);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FALSE(announcer->Listed());
  // Nothing to withdraw: nothing is sent.
  announcer->Withdraw(100);
  EXPECT_TRUE(HeardNothing());
}

TEST_F(ScriptedMaster, OnlyTheMastersOwnAnswersCount) {
  announcer->Poll(0);
  ASSERT_EQ(Heard(), master::Announce(44444, "Den"));
  // A challenge from another port of the master's address is not the master's.
  std::unique_ptr<platform::UdpStream> stranger = platform::UdpStream::Create(0, kMasterAddress);
  ASSERT_NE(stranger, nullptr);
  const std::string text = master::Format(master::WithToken(MessageKind::Challenge, kToken));
  stranger->Out().WriteBytes(std::vector<uint8_t>(text.begin(), text.end()));
  stranger->Send(kServerAddress, from);
  // Nor is a LISTED that answers no confirm.
  Say(master::Listed(180));
  PollAfterAnswer(10);
  // The stranger's challenge drew no CONFIRM, and the LISTED that answered no confirm did not list
  // the server.
  EXPECT_TRUE(HeardNothing());
  EXPECT_FALSE(announcer->Listed());

  // REFUSED from the master's own port is taken and logged with its reason, after a short pause to
  // let it arrive.
  Say(master::Refused("the list is full"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  announcer->Poll(20);
  EXPECT_EQ(log, std::vector<std::string>{"master: 127.0.0.1 refused to list this server: the list is full"});
}

TEST(MasterAnnouncerOpen, RefusesWhatTheMasterCouldNeverList) {
  const server::MasterAddress master{kMasterAddress, 8080, "127.0.0.1:8080"};
  const struct {
    int gamePort;
    std::string name;
    const char* says;
  } cases[] = {
      {5000, "Den", "the master lists only servers on port 44444"},
      {44444, "A||B", "the master cannot list the server's name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    std::string error;
    // Open returns null with an error for a game port other than 44444 or a name containing "||";
    // no log callback is needed.
    EXPECT_EQ(server::MasterAnnouncer::Open(master, kServerAddress, c.gamePort, c.name, nullptr, error), nullptr);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// The real programs, as an operator starts them: the game server in the data folder
// on 127.0.0.2 at the game's port 44444, told where the master is.
class ServerProgram : public test_support::ChildProgram {
 public:
  // Starts ./vuroduv-server with the data folder as its working directory.
  explicit ServerProgram(const std::vector<std::string>& args)
      : ChildProgram(VURODUV_DATA_DIR, "./vuroduv-server", args) {}
};

// Runs the real programs together: the server announces itself to a running master, shows up on
// its list, and withdraws on SIGINT, leaving the list empty.
TEST(ListedServer, AGameServerStartedWithMasterIsListedUntilItStops) {
  master_test::RunningMaster master;
  ASSERT_TRUE(master.Ready()) << master.program.errors;
  ServerProgram game({"--address", "127.0.0.2", "--name", "Kai's den", "--master", master.Url()});
  if (!game.WaitForLine(std::regex("start: "), 10)) {
    const int status = game.Finish();
    // When the game port is already taken on the machine, the test is skipped rather than failed.
    if (game.errors.find("cannot listen") != std::string::npos)
      GTEST_SKIP() << "127.0.0.2:44444 is taken on this machine: " << game.errors;
    FAIL() << "the server did not start (status " << status << "): " << game.errors;
  }
  EXPECT_TRUE(game.WaitForLine(std::regex("master: listed on 127\\.0\\.0\\.1:[0-9]+ as \"Kai's den\""), 10))
      << game.Output();
  // WaitForList keeps reading the master's list until it shows this text, and the test compares
  // the text it returns.
  EXPECT_EQ(master.WaitForList("Kai's den||127.0.0.2\n"), "Kai's den||127.0.0.2\n");

  // SIGINT must lead to exit status 0, a logged withdrawal, and an empty list.
  game.Signal(SIGINT);
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_NE(game.Output().find("master: withdrawn from 127.0.0.1:"), std::string::npos) << game.Output();
  EXPECT_EQ(master.List(), "");
}

// Exit status 1 covers a server the master could never list, because of its port or its name.
// Status 2 covers an unusable --master URL.
TEST(ListedServer, AServerTheMasterCannotListDoesNotStart) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{"--port", "0", "--master", "http://127.0.0.1:8080"}, 1, "the master lists only servers on port 44444"},
      {{"--address", "127.0.0.2", "--name", "A||B", "--master", "http://127.0.0.1:8080"}, 1, "\"||\""},
      {{"--master", "http://:8080"}, 2, "--master: \"http://:8080\" names no host"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    ServerProgram game(c.args);
    EXPECT_EQ(game.Finish(), c.status);
    EXPECT_NE(game.errors.find(c.says), std::string::npos) << game.errors;
  }
}

}  // namespace
