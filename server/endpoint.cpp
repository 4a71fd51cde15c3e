/*
 * Formats an endpoint as its dotted address, a colon and the port.
 */
#include "server/endpoint.h"

#include "platform/udp.h"

namespace server {

std::string EndpointText(const Endpoint& endpoint) {
  return platform::DottedAddress(endpoint.address) + ":" + std::to_string(endpoint.port);
}

}  // namespace server
