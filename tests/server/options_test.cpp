// The server's command line: defaults, each option, and what it refuses.
#include "server/options.h"

#include <gtest/gtest.h>

namespace {

using server::ParsedOptions;
using Outcome = ParsedOptions::Outcome;

ParsedOptions Parse(std::vector<std::string> args) { return server::ParseOptions(args); }

TEST(Options, NoOptionAtAllGivesAServerReadyToPlay) {
  const ParsedOptions parsed = Parse({});
  ASSERT_EQ(parsed.outcome, Outcome::Run);
  const server::ServerConfig& c = parsed.config;
  EXPECT_EQ(c.address, 0u);
  EXPECT_EQ(c.port, 44444);
  EXPECT_EQ(c.mapName, "arena");
  EXPECT_EQ(c.gameMode, 2);
  EXPECT_EQ(c.maxPlayers, 14);
  EXPECT_EQ(c.serverName, "Vuroduv server");
  EXPECT_EQ(c.welcomeLines[0], "Welcome to Vuroduv server");
  EXPECT_EQ(c.welcomeLines[1], "Map: arena, Co-op");
}

TEST(Options, EachOptionSetsItsValueInEitherForm) {
  const ParsedOptions parsed =
      Parse({"--address", "127.0.0.1", "--port=5000", "--map", "cave.vxm", "--mode", "1", "--name=Den",
             "--welcome1", "Hi", "--welcome3=", "--max-players", "4"});
  ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.message;
  const server::ServerConfig& c = parsed.config;
  EXPECT_EQ(c.address, 0x7F000001u);
  EXPECT_EQ(c.port, 5000);
  EXPECT_EQ(c.mapName, "cave");
  EXPECT_EQ(c.gameMode, 1);
  EXPECT_EQ(c.serverName, "Den");
  EXPECT_EQ(c.welcomeLines[0], "Hi");
  EXPECT_EQ(c.welcomeLines[1], "Map: cave, Free Play") << "a line not given follows the other choices";
  EXPECT_EQ(c.welcomeLines[2], "") << "a line given empty stays empty";
  EXPECT_EQ(c.maxPlayers, 4);
}

TEST(Options, HelpNamesEveryOption) {
  for (const char* word : {"--help", "-h"}) {
    const ParsedOptions parsed = Parse({"--port", "1", word, "--bogus"});
    ASSERT_EQ(parsed.outcome, Outcome::Help);
    for (const char* option :
         {"--address", "--port", "--map", "--mode", "--name", "--welcome1", "--welcome2", "--welcome3", "--max-players"})
      EXPECT_NE(parsed.message.find(option), std::string::npos) << option;
    EXPECT_NE(parsed.message.find("44444"), std::string::npos);
  }
}

TEST(Options, WrongCommandLinesAreRefusedWithAReason) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--bogus"}, "Unknown option \"--bogus\""},
      {{"arena"}, "Unknown option \"arena\""},
      {{"--port"}, "--port needs a value"},
      {{"--port", "65536"}, "--port: must be a number from 0 to 65535"},
      {{"--port", "-1"}, "--port: must be a number"},
      {{"--port", "12ab"}, "--port: must be a number"},
      {{"--mode", "3"}, "--mode: must be 1"},
      {{"--max-players", "0"}, "--max-players: must be a number from 1 to 14"},
      {{"--max-players", "15"}, "--max-players: must be a number from 1 to 14"},
      {{"--map", "../secret"}, "--map: \"../secret\""},
      {{"--map", ""}, "--map: must not be empty"},
      {{"--map", ".vxm"}, "--map: \".vxm\""},
      {{"--name", ""}, "--name: must not be empty"},
      {{"--name", "tab\there"}, "--name: holds a control character"},
      {{"--welcome2", std::string(81, 'w')}, "--welcome2: is longer than 80 characters"},
      {{"--help=yes"}, "--help takes no value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const ParsedOptions parsed = Parse(c.args);
    ASSERT_EQ(parsed.outcome, Outcome::Error);
    EXPECT_NE(parsed.message.find(c.says), std::string::npos) << parsed.message;
    EXPECT_NE(parsed.message.find("--help"), std::string::npos);
  }
}

}  // namespace
