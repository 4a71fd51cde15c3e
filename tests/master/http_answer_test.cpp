// What the master answers to each kind of request head.

#include "server/master/http_answer.h"

#include <gtest/gtest.h>

namespace {

// If there is no CRLF, find gives npos and substr returns the whole answer.
std::string StatusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }
std::string Body(const std::string& answer) {
  const size_t end = answer.find("\r\n\r\n");
  // A marker is returned when no blank line ends the head, so a missing end fails the comparison
  // instead of producing a misleading body.
  return end == std::string::npos ? "<no end of head>" : answer.substr(end + 4);
}

TEST(HttpAnswer, TheListIsServedToTheGamesRequest) {
  const std::string answer =
      master::AnswerRequest("GET /master/servers.txt HTTP/1.0\r\nHost: master:8080\r\n\r\n", "Den||127.0.0.2\n");
  EXPECT_EQ(answer,
            "HTTP/1.0 200 OK\r\nContent-Type: text/plain; charset=ISO-8859-1\r\nContent-Length: 15\r\n"
            "Cache-Control: no-cache\r\nConnection: close\r\n\r\nDen||127.0.0.2\n");
}

TEST(HttpAnswer, EachRequestGetsItsStatus) {
  struct Case {
    std::string head;
    const char* status;
    const char* body;
  };
  // The answer is HTTP/1.0 whatever the request's version. LF-only heads and a query string are
  // accepted, and HEAD gets an empty body. A trailing slash or any other path is 404, and methods
  // other than GET and HEAD are 405. A lowercase method, a missing or extra part, a doubled space,
  // a relative path, a bad version, a control byte, binary noise or an empty request line is 400.
  const Case cases[] = {
      {"GET /master/servers.txt HTTP/1.1\nHost: x\n\n", "HTTP/1.0 200 OK", "L\n"},
      {"GET /master/servers.txt?fresh=1 HTTP/1.0\r\n\r\n", "HTTP/1.0 200 OK", "L\n"},
      {"HEAD /master/servers.txt HTTP/1.0\r\n\r\n", "HTTP/1.0 200 OK", ""},
      {"GET / HTTP/1.0\r\n\r\n", "HTTP/1.0 200 OK",
       "Vuroduv master server. The list of game servers is at /master/servers.txt\n"},
      {"GET /master/servers.txt/ HTTP/1.0\r\n\r\n", "HTTP/1.0 404 Not Found", "Not found\n"},
      {"GET /../etc/passwd HTTP/1.0\r\n\r\n", "HTTP/1.0 404 Not Found", "Not found\n"},
      {"HEAD /nothing HTTP/1.0\r\n\r\n", "HTTP/1.0 404 Not Found", ""},
      {"POST /master/servers.txt HTTP/1.0\r\n\r\n", "HTTP/1.0 405 Method Not Allowed", "Only GET and HEAD are served\n"},
      {"get /master/servers.txt HTTP/1.0\r\n\r\n", "HTTP/1.0 400 Bad Request", "Bad request\n"},
      {"GET /master/servers.txt\r\n\r\n", "HTTP/1.0 400 Bad Request", "Bad request\n"},
      {"GET /master/servers.txt HTTP/1.0 extra\r\n\r\n", "HTTP/1.0 400 Bad Request", "Bad request\n"},
      {"GET  /master/servers.txt HTTP/1.0\r\n\r\n", "HTTP/1.0 400 Bad Request", "Bad request\n"},
      {"GET master/servers.txt HTTP/1.0\r\n\r\n", "HTTP/1.0 400 Bad Request", "Bad request\n"},
      {"GET /master/servers.txt HTTP/x\r\n\r\n", "HTTP/1.0 400 Bad Request", "Bad request\n"},
      {"GET /a\x01z HTTP/1.0\r\n\r\n", "HTTP/1.0 400 Bad Request", "Bad request\n"},
      {std::string("\0\xFF\xFE\r\n\r\n", 7), "HTTP/1.0 400 Bad Request", "Bad request\n"},
      {"\r\n\r\n", "HTTP/1.0 400 Bad Request", "Bad request\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    // Every case is given the list "L\n", so a 200 answer to GET carries exactly that as its body.
    const std::string answer = master::AnswerRequest(c.head, "L\n");
    EXPECT_EQ(StatusLine(answer), c.status);
    EXPECT_EQ(Body(answer), c.body);
  }
  // A 405 answer names the allowed methods in an Allow header.
  EXPECT_NE(master::AnswerRequest("PUT / HTTP/1.0\r\n\r\n", "").find("\r\nAllow: GET, HEAD\r\n"), std::string::npos);
  // The oversized answer is built without any request, for heads that never end within the size
  // limit.
  EXPECT_EQ(StatusLine(master::AnswerOversized()), "HTTP/1.0 431 Request Header Fields Too Large");
}

TEST(HttpAnswer, AHeadEndsAtItsFirstEmptyLine) {
  // A head is complete at its first empty line, whether the line ends are CRLF, LF or a mix, and
  // "\n\n" alone counts as a complete head.
  for (const char* whole : {"GET / HTTP/1.0\r\n\r\n", "GET / HTTP/1.0\n\n", "GET / HTTP/1.0\r\nA: b\n\r\n", "\n\n"}) {
    SCOPED_TRACE(whole);
    EXPECT_TRUE(master::HeadComplete(whole));
  }
  // Incomplete cases include a head that ends in a bare "\r" before its final "\n".
  for (const char* part : {"", "GET / HTTP/1.0\r\n", "GET / HTTP/1.0\r\nA: b\r\n\r", "GET / HTTP/1.0\r\n\r"}) {
    SCOPED_TRACE(part);
    EXPECT_FALSE(master::HeadComplete(part));
  }
}

}  // namespace
