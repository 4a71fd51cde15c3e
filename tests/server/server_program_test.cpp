// The real vuroduv-server program, started in the data folder as a player starts
// it: its help, its refusals, and a run that a client joins and Ctrl-C ends.
#include <signal.h>

#include <regex>

#include "tests/server/loopback_server.h"
#include "tests/support/child_program.h"
#include "tests/support/program_refusals.h"

namespace server_test {
namespace {

// The real program, started in the data folder as a player starts it.
class Program : public test_support::ChildProgram {
 public:
  // The child runs with the data folder as its working directory, so "./vuroduv-server" and
  // relative map paths resolve there.
  explicit Program(const std::vector<std::string>& args)
      : ChildProgram(VURODUV_DATA_DIR, "./vuroduv-server", args) {}
};

TEST(Program, HelpListsTheOptionsAndExitsCleanly) {
  Program program({"--help"});
  ASSERT_TRUE(program.Started());
  EXPECT_EQ(program.Finish(), 0);
  const std::string out = program.Output();
  EXPECT_NE(out.find("Usage: vuroduv-server"), std::string::npos) << out;
  // Each listed option name must appear somewhere in the help text.
  for (const char* option : {"--address", "--port", "--map", "--mode", "--name", "--welcome1", "--max-players"})
    EXPECT_NE(out.find(option), std::string::npos) << option;
}

TEST(Program, RefusesWhatItCannotRunWithAReason) {
  // Bad options and an out-of-range player count exit with 2, and an unreadable map exits with 1;
  // the given text must appear in what the program prints.
  test_support::ExpectRefusals<Program>({
      {{"--bogus"}, 2, "Unknown option \"--bogus\""},
      {{"--max-players", "99"}, 2, "--max-players"},
      {{"--map", "no-such-map", "--port", "0"}, 1, "maps/no-such-map.vxm\" cannot be read"},
  });
}

TEST(Program, ServesAClientAndTellsItTheHostHasGoneOnCtrlC) {
  // Port 0 lets the system choose a free port, which the test then reads from the start line.
  Program program({"--address", "127.0.0.1", "--port", "0", "--name", "Test Den"});
  const std::optional<std::string> start = program.WaitForLine(std::regex("start: \"Test Den\" listening on 127\\.0\\.0\\.1:([0-9]+)"));
  ASSERT_TRUE(start) << program.errors;
  std::smatch port;
  // The digits between a colon and a comma are the listening port, so the start line must put a
  // comma right after it.
  ASSERT_TRUE(std::regex_search(*start, port, std::regex(":([0-9]+),")));
  EXPECT_NE(start->find("map \"arena\""), std::string::npos) << *start;

  TestClient client(std::stoi(port[1]));
  client.Send(wire::ServerQuery{});
  std::vector<Datagram> answer = client.Receive(5000);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].As<wire::QueryAnswer>().mapName, "arena");

  client.Send(wire::JoinRequest{0, "Kai", 3});
  ASSERT_EQ(OfType(client.Receive(5000), wire::kAck).size(), 1u);
  EXPECT_TRUE(program.WaitForLine(std::regex("join: id 2 \"Kai\"")));
  client.Send(wire::InfoRequest{});
  std::vector<Datagram> reply = client.Receive(5000);
  ASSERT_EQ(reply.size(), 1u);
  // The info reply names the map with ".vxm", while the query answer above gives it without.
  EXPECT_EQ(reply[0].As<wire::InfoReply>().mapName, "arena.vxm");
  client.Send(wire::Ack{0, reply[0].header.sendId});

  // SIGINT is what Ctrl-C sends; the program must still exit with 0 and tell the joined client.
  program.Signal(SIGINT);
  EXPECT_EQ(program.Finish(), 0);
  EXPECT_NE(program.Output().find("stop: told 1 player the host has gone"), std::string::npos)
      << program.Output();
  std::vector<Datagram> gone = OfType(client.Receive(5000), wire::kLeave);
  ASSERT_FALSE(gone.empty());
  EXPECT_EQ(gone[0].As<wire::PlayerLeft>().playerId, wire::kHostId);
}

TEST(Program, SigtermStopsItCleanlyToo) {
  Program program({"--address", "127.0.0.1", "--port", "0"});
  ASSERT_TRUE(program.WaitForLine(std::regex("start: ")));
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Finish(), 0);
  // With nobody joined the line still appears, with "players" in the plural for 0.
  EXPECT_NE(program.Output().find("stop: told 0 players the host has gone"), std::string::npos);
}

}  // namespace
}  // namespace server_test
