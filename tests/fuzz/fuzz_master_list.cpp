// Fuzz entry point for the master list as it comes over HTTP: any answer splits
// into a status and a body, and any body reads into at most 100 rows whose
// addresses are dotted IPv4 text that reads back as the same address.
#include <cstdlib>

#include "client/net/server_list.h"
#include "platform/http.h"
#include "platform/udp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::HttpAnswer answer = platform::SplitHttpAnswer(std::vector<uint8_t>(data, data + size));
  if (answer.status < 0 || answer.status > 999) std::abort();
  if (answer.body.Bytes().size() > size) std::abort();
  const net::MasterList list = net::ReadMasterList(std::move(answer.body));
  if (list.servers.size() > net::kServerRows) std::abort();
  for (const net::ListedServer& server : list.servers)
    if (platform::ParseDottedAddress(server.address) != server.ip) std::abort();
  net::SkippedLinesReport(list);
  return 0;
}
