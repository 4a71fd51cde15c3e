// Fuzz entry point for what the master reads from strangers: any bytes as an HTTP
// request head get a whole answer, and any bytes as announcement datagrams (split
// at LF, each challenge answered at once so that deeper states are reached) leave
// a list whose every line is a name the browser can show, "||" and a dotted address.
#include <cstdlib>
#include <string>

#include "server/master/http_answer.h"
#include "server/master/master_table.h"

namespace {

void CheckList(const std::string& list) {
  size_t start = 0;
  while (start < list.size()) {
    const size_t end = list.find('\n', start);
    if (end == std::string::npos) std::abort();
    const std::string line = list.substr(start, end - start);
    const size_t separator = line.find("||");
    if (separator == std::string::npos || !master::NameFault(line.substr(0, separator)).empty()) std::abort();
    if (line.substr(separator + 2) != "127.0.0.2") std::abort();
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  master::HeadComplete(bytes);
  const std::string answer = master::AnswerRequest(bytes, "Den||127.0.0.2\n");
  if (answer.rfind("HTTP/1.0 ", 0) != 0 || answer.find("\r\n\r\n") == std::string::npos) std::abort();

  int issued = 0;
  master::MasterTable table(
      master::TableLimits{1000, 100, 4, 4},
      [&] { return std::string(12, '0') + "abc" + char('0' + issued++ % 10); }, [](const std::string&) {});
  const master::Source from{0x7F000002, 40000};
  int64_t now = 0;
  size_t start = 0;
  while (start <= bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::optional<master::AnnounceMessage> reply = table.Take(from, bytes.substr(start, end - start), now);
    if (reply && reply->kind == master::MessageKind::Challenge)
      table.Take(from, master::Format(master::WithToken(master::MessageKind::Confirm, reply->token)), now);
    now += 37;
    table.Expire(now);
    CheckList(table.ListText());
    start = end + 1;
  }
  return 0;
}
