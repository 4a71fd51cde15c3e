#pragma once
// Where a datagram came from or goes to: an IPv4 address in host order and a port.

#include <cstdint>
#include <string>

namespace server {

struct Endpoint {
  uint32_t address = 0;
  int port = 0;
  bool operator==(const Endpoint&) const = default;
};

// "127.0.0.1:44444"
std::string EndpointText(const Endpoint& endpoint);

}  // namespace server
