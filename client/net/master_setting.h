#pragma once
// Where the server browser reads its list of game servers: the master server, a
// host name or dotted IPv4 address with ":port" when it is not 80. Players on a
// private network, and tests, name their own in the environment variable
// VURODUV_MASTER.

#include <string>

namespace net {

// No public master server runs yet. This name stands in for it and, being under the
// reserved ".example", never reaches anyone else's machine; set the real host here
// once one runs.
constexpr const char* kMasterServer = "master.vuroduv.example";
constexpr const char* kMasterListPath = "/master/servers.txt";
constexpr const char* kMasterVariable = "VURODUV_MASTER";
// Each wait of the list's read; the browser shows nothing new while it waits.
constexpr int kMasterTimeout = 3000;

struct MasterSetting {
  std::string host = kMasterServer;
  int timeoutMilliseconds = kMasterTimeout;
};

// Empty when the text is a host or host:port (port 1 to 65535), otherwise what is wrong with it.
std::string MasterHostFault(const std::string& text);
// The list's address for the HTTP read: "http::" + host + "/master/servers.txt".
std::string MasterListAddress(const MasterSetting& master);
// Takes the value of VURODUV_MASTER (null when it is not set). A value that is not
// a host or host:port is refused on standard error and the setting stays.
void TakeMasterFromEnvironment(MasterSetting& master, const char* value);

}  // namespace net
