#pragma once
// The one-shot HTTP read of a text file: "http::" + host + path.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/stream.h"

namespace platform {

// A server's whole answer: the status of its first line and the body after the header lines.
struct HttpAnswer {
  // The three digits after "HTTP/<version> " on the first line; 0 when the first
  // line is not a status line.
  int status = 0;
  ByteReader body;
  bool Succeeded() const { return status >= 200 && status <= 299; }
};

// Splits the bytes a server sent into the status and the body: the header lines are
// read by the stream's line rule and dropped up to the first empty one (or the end),
// and a "Content-Length" header ends the body there.
HttpAnswer SplitHttpAnswer(std::vector<uint8_t> bytes);

// Connects to the host on port 80 (a ":port" after the host picks another port),
// sends "GET <path> HTTP/1.0", "Host: <host>" and an empty line, drops the header
// lines and returns the body. No value when the address is not of that form or the
// connection fails.
// Waits at most 5 seconds for the connection and for each part of the answer. The
// body ends where the server closes the connection or where its "Content-Length"
// says; a server that goes quiet and keeps the connection open gives the lines that
// arrived whole, and one that never ends its header lines gives no value.
std::optional<ByteReader> HttpRead(const std::string& address);
// The same with another limit for each wait; the whole answer must come within four of them.
std::optional<ByteReader> HttpRead(const std::string& address, int timeoutMilliseconds);
// The same read, keeping the answer's status so that callers can refuse an error page.
std::optional<HttpAnswer> HttpGet(const std::string& address, int timeoutMilliseconds);

}  // namespace platform
