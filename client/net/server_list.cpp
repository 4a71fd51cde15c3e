#include "client/net/server_list.h"

#include "platform/text.h"
#include "platform/udp.h"

namespace net {

namespace {

constexpr const char* kSeparator = "||";
// Enough of a bad address to recognise it in a report.
constexpr size_t kReportedLength = 60;

}  // namespace

MasterList ReadMasterList(platform::ByteReader body) {
  MasterList list;
  while (!body.AtEnd()) {
    const std::string line = body.ReadLine();
    const size_t separator = line.find(kSeparator);
    if (separator == std::string::npos) continue;
    // A hand-written list may carry spaces or a tab around the address.
    const std::string address = platform::Trim(line.substr(separator + 2));
    // The plain reading queried whatever the text parsed to and wrote rows past the
    // table's end; a row nobody can ask about, or that has no room, is left out.
    const std::optional<uint32_t> ip = platform::ParseDottedAddress(address);
    if (!ip) {
      if (list.notDotted++ == 0) list.firstNotDotted = address.substr(0, kReportedLength);
      continue;
    }
    if (list.servers.size() >= kServerRows) {
      list.beyondTable += 1;
      continue;
    }
    list.servers.push_back({line.substr(0, separator), address, *ip});
  }
  return list;
}

std::string SkippedLinesReport(const MasterList& list) {
  std::string report;
  if (list.notDotted > 0)
    report += "Master server list: " + std::to_string(list.notDotted) +
              (list.notDotted == 1 ? " line" : " lines") + " skipped, the address is not dotted IPv4 text (first: \"" +
              list.firstNotDotted + "\")";
  if (list.beyondTable > 0) {
    if (!report.empty()) report += "\n";
    report += "Master server list: " + std::to_string(list.beyondTable) +
              (list.beyondTable == 1 ? " server" : " servers") + " past the first " + std::to_string(kServerRows) +
              " left out";
  }
  return report;
}

}  // namespace net
