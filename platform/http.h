#pragma once
// The one-shot HTTP read of a text file: "http::" + host + path.

#include <optional>
#include <string>

#include "platform/stream.h"

namespace platform {

// Connects to the host on port 80 (a ":port" after the host picks another port),
// sends "GET <path> HTTP/1.0", "Host: <host>" and an empty line, drops the header
// lines and returns the body. No value when the address is not of that form or the
// connection fails.
// Waits at most 5 seconds for the connection and for each part of the answer.
std::optional<ByteReader> HttpRead(const std::string& address);
// The same with another limit for each wait; the whole answer must come within four of them.
std::optional<ByteReader> HttpRead(const std::string& address, int timeoutMilliseconds);

}  // namespace platform
