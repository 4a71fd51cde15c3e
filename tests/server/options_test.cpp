// The server's command line: defaults, each option, and what it refuses.
#include "server/options.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

using server::ParsedOptions;
using Outcome = ParsedOptions::Outcome;

// Takes the arguments by value, so brace lists of literals can be passed straight in.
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
  // The second welcome line is built from the map name and the mode, and mode 2 reads as Co-op.
  EXPECT_EQ(c.welcomeLines[0], "Welcome to Vuroduv server");
  EXPECT_EQ(c.welcomeLines[1], "Map: arena, Co-op");
}

TEST(Options, EachOptionSetsItsValueInEitherForm) {
  // Mixes the "--opt value" and "--opt=value" forms; "--welcome3=" passes an empty value on
  // purpose.
  const ParsedOptions parsed =
      Parse({"--address", "127.0.0.1", "--port=5000", "--map", "cave.vxm", "--mode", "1", "--name=Den",
             "--welcome1", "Hi", "--welcome3=", "--max-players", "4"});
  ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.message;
  const server::ServerConfig& c = parsed.config;
  EXPECT_EQ(c.address, 0x7F000001u);
  EXPECT_EQ(c.port, 5000);
  // The .vxm ending given on the command line is dropped from the map name.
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
    // The outcome is Help even with an unknown option after the help word.
    const ParsedOptions parsed = Parse({"--port", "1", word, "--bogus"});
    ASSERT_EQ(parsed.outcome, Outcome::Help);
    for (const char* option :
         {"--address", "--port", "--map", "--mode", "--name", "--welcome1", "--welcome2", "--welcome3", "--max-players"})
      EXPECT_NE(parsed.message.find(option), std::string::npos) << option;
    // The help text also names the default port.
    EXPECT_NE(parsed.message.find("44444"), std::string::npos);
  }
}

// Messages are matched by substring, and each must also mention --help. "-1" is refused as not a
// number rather than as out of range, and a bare word counts as an unknown option.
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

// The options file an operator edits (the service reads /etc/vuroduv/server.cfg).
TEST(OptionsFile, EachLineIsAnOptionAndTheCommandLineStillOverrides) {
  // The file is read where --config stands among the arguments, so it overrides the --port before
  // it and is overridden by the --max-players after it.
  test_support::TempFolder folder;
  // Covers comments, blank lines, CRLF endings, leading spaces and tabs, an optional -- prefix, a
  // tab between key and value, a key with no value, and a last line with no newline.
  folder.Write("server.cfg",
               "# A den for friends\r\n"
               "\n"
               "  port 5000\r\n"
               "map cave.vxm\n"
               "--mode 1\n"
               "name   Kai's den  \n"
               "welcome1 Hello, all of you!\n"
               "welcome3\n"
               "max-players\t6\n"
               "\tmaster http://127.0.0.1:8080");
  const ParsedOptions parsed = Parse({"--port", "6000", "--config", folder.File("server.cfg"), "--max-players", "4"});
  ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.message;
  const server::ServerConfig& c = parsed.config;
  EXPECT_EQ(c.port, 5000) << "the file comes after the --port before it";
  EXPECT_EQ(c.mapName, "cave");
  EXPECT_EQ(c.gameMode, 1);
  // Spaces around a value are trimmed, but those inside it are kept.
  EXPECT_EQ(c.serverName, "Kai's den");
  EXPECT_EQ(c.welcomeLines[0], "Hello, all of you!");
  EXPECT_EQ(c.welcomeLines[1], "Map: cave, Free Play");
  EXPECT_EQ(c.welcomeLines[2], "");
  EXPECT_EQ(c.maxPlayers, 4) << "the command line after the file wins";
  EXPECT_EQ(c.masterUrl, "http://127.0.0.1:8080");

  folder.Write("empty.cfg", "# nothing set\n");
  // A file holding only a comment leaves every default in place.
  const ParsedOptions empty = Parse({"--config=" + folder.File("empty.cfg")});
  ASSERT_EQ(empty.outcome, Outcome::Run) << empty.message;
  EXPECT_EQ(empty.config.port, 44444);
}

TEST(OptionsFile, WrongFilesAreRefusedWithTheLineThatIsWrong) {
  test_support::TempFolder folder;
  const struct {
    const char* file;
    std::string text;
    const char* says;
  } cases[] = {
      {"port.cfg", "# ok\nport 99999\n", "port.cfg line 2: port must be a number from 0 to 65535"},
      {"unknown.cfg", "map arena\nplayers 4\n", "unknown.cfg line 2: \"players\" is not an option"},
      {"nested.cfg", "config other.cfg\n", "nested.cfg line 1: \"config\" is not an option"},
      {"help.cfg", "help\n", "help.cfg line 1: \"help\" is not an option"},
      {"novalue.cfg", "mode\n", "novalue.cfg line 1: mode must be 1"},
      {"control.cfg", std::string("name Den\x01\n"), "control.cfg line 1: name holds a control character"},
      {"huge.cfg", std::string(70000, '#'), "is longer than 65536 bytes"},
  };
  // Inside a file, config and help are refused, a mode with no value fails its range check, and a
  // file over 65536 bytes is refused for its size.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    folder.Write(c.file, c.text);
    const ParsedOptions parsed = Parse({"--config", folder.File(c.file)});
    ASSERT_EQ(parsed.outcome, Outcome::Error);
    EXPECT_NE(parsed.message.find(c.says), std::string::npos) << parsed.message;
  }
  // A missing file and a folder fail the same way, quoting the path as given.
  for (const std::string& path : {folder.File("missing.cfg"), folder.Path()}) {
    SCOPED_TRACE(path);
    const ParsedOptions parsed = Parse({"--config", path});
    ASSERT_EQ(parsed.outcome, Outcome::Error);
    EXPECT_NE(parsed.message.find("--config: \"" + path + "\" cannot be read"), std::string::npos) << parsed.message;
  }
}

}  // namespace
