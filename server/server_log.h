#pragma once
// The server's log: one plain line per event, starting with the event's word
// ("join:", "leave:", "timeout:", "refuse:", "ignore:", ...), so that an operator
// can grep for it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "server/endpoint.h"

namespace server {

using LogSink = std::function<void(const std::string& line)>;

// A player's name as the log shows it: quoted, with quotes, backslashes and bytes
// outside printable ASCII written as escapes, so that no name can forge a line.
std::string Quoted(const std::string& text);

// Lines about bad datagrams are limited per address: the first one is written, the
// next ones within kQuietInterval are counted and the count goes with the next line.
class IgnoreLog {
 public:
  static constexpr int64_t kQuietInterval = 10000;
  void Ignore(const LogSink& log, const Endpoint& from, const std::string& why, int64_t now);

 private:
  struct Entry {
    uint32_t address = 0;
    bool used = false;
    int64_t lastLine = 0;
    int suppressed = 0;
  };
  std::array<Entry, 64> entries_{};
};

}  // namespace server
