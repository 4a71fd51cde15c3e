// "net.log": started afresh by "activate", one time-stamped line per event after
// that, and never a reason for the game to stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "client/net/net_log.h"
#include "platform/files.h"
#include "tests/net/fake_server.h"

namespace {

using net_test::OnlineTest;

class NetLogFile : public OnlineTest {};

TEST_F(NetLogFile, ActivationStartsTheFileWithTimeAndDate) {
  net::NetLog(h.game, "activate");
  const std::string all = folder.Read("net.log");
  const std::regex shape(
      "Log activated \\| [0-2][0-9]:[0-5][0-9]:[0-6][0-9] \\| [0-3][0-9] "
      "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4}\r\n");
  EXPECT_TRUE(std::regex_match(all, shape)) << all;
}

TEST_F(NetLogFile, LinesFollowWithTheirTimeInEightBitText) {
  net::NetLog(h.game, "activate");
  net::NetLog(h.game, "Received ACK for SendID: 5");
  net::NetLog(h.game, std::string("caf") + char(233));
  const std::string all = folder.Read("net.log");
  const size_t first = all.find("\r\n") + 2;
  const std::string rest = all.substr(first);
  const std::regex shape("[0-2][0-9]:[0-5][0-9]:[0-6][0-9] - Received ACK for SendID: 5\r\n"
                         "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] - caf\xE9\r\n");
  EXPECT_TRUE(std::regex_match(rest, shape)) << rest;
}

TEST_F(NetLogFile, ActivatingAgainEmptiesTheFile) {
  net::NetLog(h.game, "activate");
  net::NetLog(h.game, "first game");
  net::NetLog(h.game, "activate");
  net::NetLog(h.game, "second game");
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("Log activated | ", 0), 0u);
  EXPECT_EQ(lines[1], "second game");
}

TEST_F(NetLogFile, LineWithoutAnActivatedLogIsDropped) {
  net::NetLog(h.game, "nobody started the log");
  EXPECT_EQ(platform::FileType(folder / "net.log"), platform::FileKind::None);
  // The game carries on: a frame runs and a later activation works.
  h.Frame();
  net::NetLog(h.game, "activate");
  EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(NetLogFile, LogThatCannotBeWrittenNeverStopsTheGame) {
  // A folder where the file should be: it can be neither created nor appended to.
  std::filesystem::create_directory(folder / "net.log");
  testing::internal::CaptureStderr();
  net::NetLog(h.game, "activate");
  net::NetLog(h.game, "a line");
  net::NetLog(h.game, "another line");
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("net.log"), std::string::npos);
  // Said once, not once per line.
  EXPECT_EQ(errors.find("net.log"), errors.rfind("net.log"));
  h.Frame();
  EXPECT_EQ(platform::FileType(folder / "net.log"), platform::FileKind::Folder);
}

}  // namespace
