#pragma once
// The master list: one game server a line, its name, "||" and its address as
// dotted IPv4 text. The line is split at the first "||"; a line without one is
// skipped.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/stream.h"

namespace net {

// The browser's table holds this many rows.
constexpr size_t kServerRows = 100;

struct ListedServer {
  std::string name;
  std::string address;  // as the list writes it, without white space around it
  uint32_t ip = 0;
};

struct MasterList {
  std::vector<ListedServer> servers;  // at most kServerRows, in the list's order
  // Lines whose address is not dotted IPv4 text: nobody can be asked about them.
  int notDotted = 0;
  std::string firstNotDotted;
  // Usable lines after the table was full.
  int beyondTable = 0;
};

MasterList ReadMasterList(platform::ByteReader body);
// What was left out of the list, for standard error; empty when nothing was.
std::string SkippedLinesReport(const MasterList& list);

}  // namespace net
