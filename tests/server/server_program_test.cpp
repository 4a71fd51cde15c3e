// The real vuroduv-server program, started in the data folder as a player starts
// it: its help, its refusals, and a run that a client joins and Ctrl-C ends.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

#include "tests/server/loopback_server.h"

namespace server_test {
namespace {

// The program, running with its standard output and error read through pipes.
class Program {
 public:
  explicit Program(const std::vector<std::string>& args) {
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::dup2(err[1], 2);
      ::close(out[0]);
      ::close(err[0]);
      if (::chdir(VURODUV_DATA_DIR) != 0) ::_exit(127);
      std::vector<char*> argv;
      std::string program = "./vuroduv-server";
      argv.push_back(program.data());
      std::vector<std::string> copies = args;
      for (std::string& a : copies) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  ~Program() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
    if (err_ >= 0) ::close(err_);
  }

  // Reads standard output until a line matches, for up to ten seconds.
  std::optional<std::string> WaitForLine(const std::regex& pattern) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      for (size_t at; (at = pending_.find('\n')) != std::string::npos;) {
        std::string line = pending_.substr(0, at);
        pending_.erase(0, at + 1);
        lines.push_back(line);
        if (std::regex_search(line, pattern)) return line;
      }
      if (!ReadSome(out_, pending_, 100)) break;
    }
    return std::nullopt;
  }
  // Waits for the program to end, reading the rest of its output; its exit status.
  int Finish() {
    std::string rest;
    while (ReadSome(out_, rest, 10000)) {
    }
    pending_ += rest;
    for (size_t at; (at = pending_.find('\n')) != std::string::npos;) {
      lines.push_back(pending_.substr(0, at));
      pending_.erase(0, at + 1);
    }
    while (ReadSome(err_, errors, 10000)) {
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Signal(int signal) { ::kill(pid_, signal); }
  bool Started() const { return pid_ > 0; }

  std::vector<std::string> lines;
  std::string errors;

 private:
  // False at the end of the stream or when nothing came in time.
  static bool ReadSome(int fd, std::string& into, int waitMs) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return false;
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    into.append(buffer, size_t(got));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  bool exited_ = false;
  std::string pending_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

TEST(Program, HelpListsTheOptionsAndExitsCleanly) {
  Program program({"--help"});
  ASSERT_TRUE(program.Started());
  EXPECT_EQ(program.Finish(), 0);
  const std::string out = Joined(program.lines);
  EXPECT_NE(out.find("Usage: vuroduv-server"), std::string::npos) << out;
  for (const char* option : {"--address", "--port", "--map", "--mode", "--name", "--welcome1", "--max-players"})
    EXPECT_NE(out.find(option), std::string::npos) << option;
}

TEST(Program, RefusesWhatItCannotRunWithAReason) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{"--bogus"}, 2, "Unknown option \"--bogus\""},
      {{"--max-players", "99"}, 2, "--max-players"},
      {{"--map", "no-such-map", "--port", "0"}, 1, "maps/no-such-map.vxm\" cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    Program program(c.args);
    EXPECT_EQ(program.Finish(), c.status);
    EXPECT_NE(program.errors.find(c.says), std::string::npos) << program.errors;
  }
}

TEST(Program, ServesAClientAndTellsItTheHostHasGoneOnCtrlC) {
  Program program({"--address", "127.0.0.1", "--port", "0", "--name", "Test Den"});
  const std::optional<std::string> start = program.WaitForLine(std::regex("start: \"Test Den\" listening on 127\\.0\\.0\\.1:([0-9]+)"));
  ASSERT_TRUE(start) << program.errors;
  std::smatch port;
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
  EXPECT_EQ(reply[0].As<wire::InfoReply>().mapName, "arena.vxm");
  client.Send(wire::Ack{0, reply[0].header.sendId});

  program.Signal(SIGINT);
  EXPECT_EQ(program.Finish(), 0);
  EXPECT_NE(Joined(program.lines).find("stop: told 1 player the host has gone"), std::string::npos)
      << Joined(program.lines);
  std::vector<Datagram> gone = OfType(client.Receive(5000), wire::kLeave);
  ASSERT_FALSE(gone.empty());
  EXPECT_EQ(gone[0].As<wire::PlayerLeft>().playerId, wire::kHostId);
}

TEST(Program, SigtermStopsItCleanlyToo) {
  Program program({"--address", "127.0.0.1", "--port", "0"});
  ASSERT_TRUE(program.WaitForLine(std::regex("start: ")));
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Finish(), 0);
  EXPECT_NE(Joined(program.lines).find("stop: told 0 players the host has gone"), std::string::npos);
}

}  // namespace
}  // namespace server_test
