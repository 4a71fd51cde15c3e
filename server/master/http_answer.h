#pragma once
// The master's side of HTTP: what a request's head asks for, and the whole answer
// to it. Every answer closes the connection (HTTP/1.0), which is how the game's
// one-shot read knows the body is complete.

#include <string>

namespace master {

constexpr const char* kListPath = "/master/servers.txt";
// A request's head (request line and header lines) must fit in this many bytes.
constexpr size_t kMaxRequestHead = 8192;

// Whether the bytes received so far hold a whole head: up to an empty line, its
// lines ended by CR LF or by LF alone.
bool HeadComplete(const std::string& received);

// The answer to a whole head; `list` is the list's text at this moment.
std::string AnswerRequest(const std::string& head, const std::string& list);
// The answer when the head has grown past kMaxRequestHead without ending.
std::string AnswerOversized();

}  // namespace master
