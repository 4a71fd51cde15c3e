/*
 * Builds the master's whole HTTP/1.0 answer to a request's head. AnswerRequest reads only the
 * head's first line and never looks at the header lines. That line must be three parts split by
 * single spaces: an uppercase method, a target starting with "/" in printable ASCII, and
 * "HTTP/d.d"; anything else gets 400. GET and HEAD are served and other methods get 405, and the
 * path with its query cut off selects the list, the about text or 404.
 */
#include "server/master/http_answer.h"

namespace master {

namespace {

constexpr const char* kAbout = "Vuroduv master server. The list of game servers is at /master/servers.txt\n";

struct Request {
  std::string method;
  std::string path;  // without the query
};

std::string FirstLine(const std::string& head) {
  // With no LF the whole head is taken as the line.
  std::string line = head.substr(0, head.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Methods in lowercase, such as "get", fail and get a 400.
bool IsTokenCharacter(char c) { return c >= 'A' && c <= 'Z'; }

bool IsVersion(const std::string& text) {
  // "HTTP/" then a digit, a dot and a digit.
  return text.size() == 8 && text.compare(0, 5, "HTTP/") == 0 && text[5] >= '0' && text[5] <= '9' &&
         text[6] == '.' && text[7] >= '0' && text[7] <= '9';
}

bool ParseRequestLine(const std::string& line, Request& request) {
  const size_t first = line.find(' ');
  const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
  // Exactly two spaces: "GET /" without a version and "GET / HTTP/1.1 x" both fail.
  if (second == std::string::npos || line.find(' ', second + 1) != std::string::npos) return false;
  request.method = line.substr(0, first);
  const std::string target = line.substr(first + 1, second - first - 1);
  if (request.method.empty() || request.method.size() > 16) return false;
  for (char c : request.method)
    if (!IsTokenCharacter(c)) return false;
  if (target.empty() || target[0] != '/' || !IsVersion(line.substr(second + 1))) return false;
  for (unsigned char c : target)
    if (c <= 32 || c >= 127) return false;
  // "/master/servers.txt?x=1" gives the path "/master/servers.txt"; only the query is cut off.
  request.path = target.substr(0, target.find('?'));
  return true;
}

std::string Answer(const std::string& status, const std::string& body, bool withBody,
                   const std::string& extraHeader = "") {
  std::string answer = "HTTP/1.0 " + status + "\r\n";
  answer += "Content-Type: text/plain; charset=ISO-8859-1\r\n";
  // The length is the body's even when withBody is false, so a HEAD answer states the length GET
  // would send.
  answer += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  answer += "Cache-Control: no-cache\r\n";
  answer += extraHeader;
  answer += "Connection: close\r\n\r\n";
  if (withBody) answer += body;
  return answer;
}

}  // namespace

bool HeadComplete(const std::string& received) {
  // The third form catches an LF line end followed by an empty CR LF line.
  return received.find("\r\n\r\n") != std::string::npos || received.find("\n\n") != std::string::npos ||
         received.find("\n\r\n") != std::string::npos;
}

std::string AnswerRequest(const std::string& head, const std::string& list) {
  Request request;
  // A bad line gets a body even for HEAD, since the method is not known yet.
  if (!ParseRequestLine(FirstLine(head), request)) return Answer("400 Bad Request", "Bad request\n", true);
  const bool withBody = request.method != "HEAD";
  if (request.method != "GET" && request.method != "HEAD")
    return Answer("405 Method Not Allowed", "Only GET and HEAD are served\n", true, "Allow: GET, HEAD\r\n");
  // The match is exact: "/master/servers.txt/" gets 404.
  if (request.path == kListPath) return Answer("200 OK", list, withBody);
  if (request.path == "/") return Answer("200 OK", kAbout, withBody);
  return Answer("404 Not Found", "Not found\n", withBody);
}

std::string AnswerOversized() {
  return Answer("431 Request Header Fields Too Large", "The request is too large\n", true);
}

}  // namespace master
