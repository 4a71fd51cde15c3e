/*
 * Escapes names for log lines, and rate-limits "ignore:" lines per sender address in a table of 64
 * entries.
 */
#include "server/server_log.h"

#include <cstdio>

namespace server {

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += char(c);
    } else if (c < 32 || c > 126) {
      char escape[5];
      // Byte 0x1b becomes the four characters \x1b; five bytes hold them and the terminator.
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      quoted += escape;
    } else {
      quoted += char(c);
    }
  }
  return quoted + "\"";
}

void IgnoreLog::Ignore(const LogSink& log, const Endpoint& from, const std::string& why, int64_t now) {
  Entry* entry = nullptr;
  for (Entry& e : entries_)
    if (e.used && e.address == from.address) entry = &e;
  if (!entry) {
    // Takes the first unused entry; if every entry is used, it takes the one whose last line is
    // oldest.
    entry = &entries_[0];
    for (Entry& e : entries_) {
      if (!e.used) {
        entry = &e;
        break;
      }
      if (e.lastLine < entry->lastLine) entry = &e;
    }
    *entry = {from.address, true, now - kQuietInterval, 0};
  }
  if (now - entry->lastLine < kQuietInterval) {
    ++entry->suppressed;
    return;
  }
  std::string line = "ignore: " + EndpointText(from) + " " + why;
  if (entry->suppressed > 0)
    line += " (and " + std::to_string(entry->suppressed) + " more from this address since the last such line)";
  log(line);
  entry->lastLine = now;
  entry->suppressed = 0;
}

}  // namespace server
