/*
 * Checks and applies the master server setting. MasterHostFault splits the text at its first colon
 * into a host and an optional port, and returns the first problem it finds.
 * TakeMasterFromEnvironment overwrites the host only when that check returns empty; otherwise it
 * keeps the old host and reports the refused value.
 */
#include "client/net/master_setting.h"

#include <iostream>

#include "platform/text.h"

namespace net {

namespace {

// The host part is refused when it is longer than this; the port after the colon does not count
// towards it.
constexpr size_t kLongestHost = 253;

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

std::string PortFault(const std::string& digits) {
  return platform::WholeNumber(digits, 1, 65535) ? "" : "the port must be a number from 1 to 65535";
}

}  // namespace

std::string MasterHostFault(const std::string& text) {
  // With no colon, find gives npos and substr takes the whole text as the host. For
  // "example.org:8080" the host is "example.org" and "8080" goes to PortFault.
  const size_t colon = text.find(':');
  const std::string host = text.substr(0, colon);
  if (host.empty()) return "no host is named";
  if (host.size() > kLongestHost) return "the host name is too long";
  for (char c : host)
    if (!IsHostCharacter(c)) return "a host name holds only letters, digits, '-' and '.'";
  if (colon != std::string::npos) return PortFault(text.substr(colon + 1));
  return "";
}

std::string MasterListAddress(const MasterSetting& master) { return "http::" + master.host + kMasterListPath; }

void TakeMasterFromEnvironment(MasterSetting& master, const char* value) {
  if (value == nullptr) return;
  const std::string text = value;
  const std::string fault = MasterHostFault(text);
  if (!fault.empty()) {
    std::cerr << kMasterVariable << "=\"" << text << "\" is not a host or host:port (" << fault
              << "); the server list comes from " << master.host << "\n";
    return;
  }
  master.host = text;
}

}  // namespace net
