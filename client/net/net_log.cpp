/*
 * Writes net.log through the platform file calls. "activate" replaces the file, and any other text
 * is appended with the current time. The failure flag in NetState keeps a file that cannot be
 * written to one report on standard error.
 */
#include "client/net/net_log.h"

#include <iostream>

#include "client/shell/game.h"
#include "platform/diagnostics.h"

namespace net {

namespace {

constexpr const char* kLogFile = "net.log";

std::vector<uint8_t> AsLine(const std::string& text) {
  platform::ByteWriter out;
  out.WriteLine(text);
  return out.Bytes();
}

void ReportFailure(Game& game) {
  // Only the first failure since the last activation is printed, because activation clears the
  // flag again.
  if (game.net.netLogFailed) return;
  game.net.netLogFailed = true;
  std::cerr << "net.log cannot be written in the current folder; network events are not logged" << std::endl;
}

}  // namespace

void NetLog(Game& game, const std::string& text) {
  const std::string time = platform::CurrentTime();
  if (text == "activate") {
    game.net.netLogFailed = false;
    const std::string line = "Log activated | " + time + " | " + platform::CurrentDate();
    if (!platform::WriteFile(kLogFile, AsLine(line))) ReportFailure(game);
    return;
  }
  if (!platform::AppendToFile(kLogFile, AsLine(time + " - " + text))) ReportFailure(game);
}

}  // namespace net
