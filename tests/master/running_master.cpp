#include "tests/master/running_master.h"

#include <chrono>
#include <regex>
#include <thread>

namespace master_test {

RunningMaster::RunningMaster(int expirySeconds)
    : program(".", VURODUV_MASTER_PROGRAM,
              {"--address", "127.0.0.1", "--port", "0", "--expiry", std::to_string(expirySeconds)}) {
  // With port 0 the system picks the port, and the start line is the only place it is shown, so
  // the regex captures it.
  const std::regex start("start: listening on 127\\.0\\.0\\.1:([0-9]+) ");
  const std::optional<std::string> line = program.WaitForLine(start);
  std::smatch found;
  // Without that line or a match, port stays 0 and Ready() reports false.
  if (line && std::regex_search(*line, found, start)) port = std::stoi(found[1]);
}

std::string RunningMaster::Host() const { return "127.0.0.1:" + std::to_string(port); }

std::string RunningMaster::Url() const { return "http://" + Host(); }

std::optional<platform::HttpAnswer> RunningMaster::Get(const std::string& path, int timeoutMs) const {
  return platform::HttpGet("http::" + Host() + path, timeoutMs);
}

std::string RunningMaster::List() const {
  std::optional<platform::HttpAnswer> answer = Get("/master/servers.txt");
  // A failed or non-200 read becomes "<no answer>", which never equals a real list, so WaitForList
  // keeps polling.
  if (!answer || answer->status != 200) return "<no answer>";
  return std::string(answer->body.Bytes().begin(), answer->body.Bytes().end());
}

std::string RunningMaster::WaitForList(const std::string& text, int seconds) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::string list = List();
  // Polls every 50 ms and returns the last read even on timeout, so the caller can compare it and
  // show what the list was.
  while (list != text && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    list = List();
  }
  return list;
}

}  // namespace master_test
