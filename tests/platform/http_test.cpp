// The one-shot HTTP read against a real server on 127.0.0.1.
#include "platform/http.h"

#include <gtest/gtest.h>

#include "loopback_http_server.h"

namespace {

using platform_test::LoopbackHttpServer;

// Builds the address form HttpRead takes: "http::", then host:port, then the path, with no slashes
// after the colons.
std::string Address(const LoopbackHttpServer& server, const std::string& path) {
  return "http::127.0.0.1:" + std::to_string(server.Port()) + path;
}

// Gives the whole buffer, whatever the reader's current position.
std::string BodyText(const platform::ByteReader& body) {
  return std::string(body.Bytes().begin(), body.Bytes().end());
}

// Takes the reader by value, so reading lines here does not move the caller's position; the tables
// below show ReadLine dropping the CR and LF endings.
std::vector<std::string> AllLines(platform::ByteReader body) {
  std::vector<std::string> lines;
  while (!body.AtEnd()) lines.push_back(body.ReadLine());
  return lines;
}

// The request is HTTP/1.0 with a single Host header carrying host:port as written, ended by an
// empty line, and nothing else.
TEST(HttpRead, SendsExactlyTheThreeRequestLines) {
  LoopbackHttpServer server("HTTP/1.0 200 OK\r\n\r\nx");
  ASSERT_TRUE(server.Listening());
  auto body = platform::HttpRead(Address(server, "/servers/list.txt"));
  ASSERT_TRUE(body.has_value());
  std::string host = "127.0.0.1:" + std::to_string(server.Port());
  EXPECT_EQ(server.Requests(),
            std::vector<std::string>{"GET /servers/list.txt HTTP/1.0\r\nHost: " + host + "\r\n\r\n"});
}

// An address that ends right after the port asks for the root path.
TEST(HttpRead, MissingPathAsksForRoot) {
  LoopbackHttpServer server("HTTP/1.0 200 OK\r\n\r\n");
  ASSERT_TRUE(server.Listening());
  ASSERT_TRUE(platform::HttpRead(Address(server, "")).has_value());
  std::string host = "127.0.0.1:" + std::to_string(server.Port());
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET / HTTP/1.0\r\nHost: " + host + "\r\n\r\n"});
}

// A host name goes into the Host header as written, and the query string after ? stays in the
// request path.
TEST(HttpRead, HostNameIsSentAsWritten) {
  LoopbackHttpServer server("HTTP/1.0 200 OK\r\n\r\n");
  ASSERT_TRUE(server.Listening());
  std::string host = "localhost:" + std::to_string(server.Port());
  ASSERT_TRUE(platform::HttpRead("http::" + host + "/a/b?c=d").has_value());
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /a/b?c=d HTTP/1.0\r\nHost: " + host + "\r\n\r\n"});
}

// What the body reads as, for each shape of answer.
struct AnswerCase {
  // response is what the server sends, body is the bytes HttpRead keeps, and lines is what
  // ReadLine yields from them.
  const char* name;
  std::string response;
  std::string body;
  std::vector<std::string> lines;
};

// Lets gtest name a failing case instead of dumping its bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class HttpAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(HttpAnswers, HeaderLinesAreDroppedUpToTheFirstEmptyLine) {
  const AnswerCase& c = GetParam();
  LoopbackHttpServer server(c.response);
  ASSERT_TRUE(server.Listening());
  auto body = platform::HttpRead(Address(server, "/list.txt"));
  ASSERT_TRUE(body.has_value());
  // The returned reader starts at the first byte of the body.
  EXPECT_EQ(body->Position(), 0u);
  EXPECT_EQ(BodyText(*body), c.body);
  EXPECT_EQ(AllLines(*body), c.lines);
}

// Headers end at the first empty line, whether it ends in CRLF or LF alone. With no such line, the
// body is empty, and a non-2xx status still gives its body. A zero byte ends a header line.
// Content-Length, in any letter case, cuts the body short but never pads it, and is ignored when
// it is not a number.
INSTANTIATE_TEST_SUITE_P(
    Table, HttpAnswers,
    testing::Values(
        AnswerCase{"crlf",
                   "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nX-Other: 1\r\n\r\n127.0.0.1\r\nhost.example\r\n",
                   "127.0.0.1\r\nhost.example\r\n",
                   {"127.0.0.1", "host.example"}},
        AnswerCase{"lf_only", "HTTP/1.0 200 OK\nServer: t\n\nfirst\nsecond", "first\nsecond", {"first", "second"}},
        AnswerCase{"mixed_endings", "HTTP/1.0 200 OK\r\nA: b\n\r\nline\n", "line\n", {"line"}},
        AnswerCase{"only_first_empty_line_dropped", "HTTP/1.0 200 OK\r\n\r\n\r\nafter\r\n", "\r\nafter\r\n",
                   {"", "after"}},
        AnswerCase{"headers_without_end", "HTTP/1.0 200 OK\r\nA: b\r\n", "", {}},
        AnswerCase{"nothing_at_all", "", "", {}},
        AnswerCase{"error_status_body_still_returned", "HTTP/1.0 404 Not Found\r\n\r\nmissing", "missing",
                   {"missing"}},
        AnswerCase{"high_bytes", "HTTP/1.0 200 OK\r\n\r\n\xE9t\xE9\r\n", "\xE9t\xE9\r\n", {"\xE9t\xE9"}},
        AnswerCase{"zero_byte_ends_a_header_line", std::string("HTTP/1.0 200 OK\0\r\nbody", 22), "body", {"body"}},
        AnswerCase{"content_length_ends_the_body", "HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\na\r\nbcdef", "a\r\nb",
                   {"a", "b"}},
        AnswerCase{"content_length_any_case", "HTTP/1.0 200 OK\r\ncontent-LENGTH:3\r\n\r\nabcdef", "abc", {"abc"}},
        AnswerCase{"content_length_longer_than_the_body", "HTTP/1.0 200 OK\r\nContent-Length: 99\r\n\r\nab",
                   "ab", {"ab"}},
        AnswerCase{"content_length_not_a_number", "HTTP/1.0 200 OK\r\nContent-Length: x\r\n\r\nab", "ab", {"ab"}}),
    [](const testing::TestParamInfo<AnswerCase>& entry) { return std::string(entry.param.name); });

// The body runs past 300000 bytes and has a zero byte before its tail; unlike in a header line,
// the zero must not end the body.
TEST(HttpRead, LargeBodyArrivesWhole) {
  std::string body;
  for (int i = 0; body.size() < 300000; ++i) body += "server " + std::to_string(i) + "\r\n";
  body.push_back('\0');
  body += "tail";
  LoopbackHttpServer server("HTTP/1.0 200 OK\r\n\r\n" + body);
  ASSERT_TRUE(server.Listening());
  auto got = platform::HttpRead(Address(server, "/big"));
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(BodyText(*got), body);
}

// A port with nothing accepting gives no value rather than an exception or a partial body.
TEST(HttpRead, RefusedConnectionGivesNoValue) {
  platform_test::RefusingPort refusing;
  ASSERT_NE(refusing.Port(), 0);
  EXPECT_FALSE(platform::HttpRead("http::127.0.0.1:" + std::to_string(refusing.Port()) + "/list.txt").has_value());
}

TEST(HttpRead, SilentServerGivesNoValueAfterTheTimeLimit) {
  LoopbackHttpServer server("", LoopbackHttpServer::Behaviour::Silent);
  ASSERT_TRUE(server.Listening());
  // The server takes the request but never answers, so the read gives up once the limit of 200
  // runs out.
  EXPECT_FALSE(platform::HttpRead(Address(server, "/list.txt"), 200).has_value());
  EXPECT_EQ(server.Requests().size(), 1u);
}

// A server that sends its lines and keeps the connection open: once a wait runs
// out, the lines that arrived whole are the body; a line cut short is left out.
struct HeldCase {
  const char* name;
  std::string response;
  std::vector<std::string> lines;  // none: no value
  bool value;
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class HttpHeldOpen : public testing::TestWithParam<HeldCase> {};

TEST_P(HttpHeldOpen, GivesTheLinesThatArrivedWhole) {
  const HeldCase& c = GetParam();
  LoopbackHttpServer server(c.response, LoopbackHttpServer::Behaviour::Hold);
  ASSERT_TRUE(server.Listening());
  // With the connection held open, only the limit of 200 ends the read; whether the headers were
  // completed decides if any value comes back.
  auto body = platform::HttpRead(Address(server, "/list.txt"), 200);
  ASSERT_EQ(body.has_value(), c.value);
  if (body) {
    EXPECT_EQ(AllLines(*body), c.lines);
  }
}

// A line cut short is dropped, and a zero byte ends a line, dropping what follows it.
// Content-Length 7 covers exactly "first\r\n", so "next" is left out. Headers without an empty
// line give no value.
INSTANTIATE_TEST_SUITE_P(
    Table, HttpHeldOpen,
    testing::Values(HeldCase{"whole_lines", "HTTP/1.0 200 OK\r\nA: b\r\n\r\n127.0.0.1\r\nhost.example\r\n",
                             {"127.0.0.1", "host.example"}, true},
                    HeldCase{"last_line_cut_short", "HTTP/1.0 200 OK\r\n\r\nfirst\nsecond\nthi", {"first", "second"},
                             true},
                    HeldCase{"zero_byte_ends_a_line", std::string("HTTP/1.0 200 OK\r\n\r\nfirst\0sec", 28), {"first"},
                             true},
                    HeldCase{"empty_body", "HTTP/1.0 200 OK\r\n\r\n", {}, true},
                    HeldCase{"content_length_reached", "HTTP/1.0 200 OK\r\nContent-Length: 7\r\n\r\nfirst\r\nnext\r\n",
                             {"first"}, true},
                    HeldCase{"headers_never_end", "HTTP/1.0 200 OK\r\nA: b\r\n", {}, false}),
    [](const testing::TestParamInfo<HeldCase>& entry) { return std::string(entry.param.name); });

class HttpBadAddress : public testing::TestWithParam<std::string> {};

// PORT is replaced by the live server's port, so an address accepted by mistake would reach the
// server and show up in Requests().
TEST_P(HttpBadAddress, GivesNoValueWithoutConnecting) {
  LoopbackHttpServer server("HTTP/1.0 200 OK\r\n\r\nx");
  ASSERT_TRUE(server.Listening());
  std::string address = GetParam();
  const std::string portMark = "PORT";
  if (size_t at = address.find(portMark); at != std::string::npos)
    address.replace(at, portMark.size(), std::to_string(server.Port()));
  EXPECT_FALSE(platform::HttpRead(address).has_value()) << address;
  EXPECT_TRUE(server.Requests().empty());
}

// Refused: a wrong separator after http, another scheme, no scheme, no host, an empty, zero,
// out-of-range or non-numeric port, and a path with a CR LF that would add a header line.
INSTANTIATE_TEST_SUITE_P(Table, HttpBadAddress,
                         testing::Values("", "http", "http::", "http:/127.0.0.1:PORT/", "http:127.0.0.1:PORT/",
                                         "ftp::127.0.0.1:PORT/", "127.0.0.1:PORT/", "http::/list.txt",
                                         "http:://127.0.0.1:PORT/", "http:::PORT/", "http::127.0.0.1:/",
                                         "http::127.0.0.1:0/", "http::127.0.0.1:65536/", "http::127.0.0.1:12ab/",
                                         "http::127.0.0.1:PORT/a\r\nX-Evil: 1"));

// With no port in the address the request goes to 80, and the Host header carries the bare host;
// the test is skipped where port 80 cannot be bound.
TEST(HttpRead, DefaultPortIs80) {
  LoopbackHttpServer server("HTTP/1.0 200 OK\r\n\r\non port 80", LoopbackHttpServer::Behaviour::Answer, 80);
  if (!server.Listening()) GTEST_SKIP() << "port 80 on 127.0.0.1 cannot be taken here";
  auto body = platform::HttpRead("http::127.0.0.1/list.txt");
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(BodyText(*body), "on port 80");
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /list.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"});
}

// The status comes only from a first line starting with upper-case HTTP/ followed by exactly three
// digits, extra spaces allowed; anything else gives 0. The body is split off at the first empty
// line either way.
TEST(HttpAnswer, TheStatusIsTheThreeDigitsOfAStatusLine) {
  struct Case {
    std::string response;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"HTTP/1.0 200 OK\r\n\r\nlist", 200, "list"},
      {"HTTP/1.1 404 Not Found\r\nA: b\r\n\r\nmissing", 404, "missing"},
      {"HTTP/1.0 204\r\n\r\n", 204, ""},
      {"HTTP/1.0  500  Busy\n\nlater", 500, "later"},
      {"HTTP/1.0 2000 OK\r\n\r\nx", 0, "x"},
      {"HTTP/1.0 20 OK\r\n\r\nx", 0, "x"},
      {"HTTP/1.0 abc OK\r\n\r\nx", 0, "x"},
      {"HTTP/1.0\r\n\r\nx", 0, "x"},
      {"http/1.0 200 OK\r\n\r\nx", 0, "x"},
      {"Alpha||10.0.0.5\r\n\r\nBeta||10.0.0.6", 0, "Beta||10.0.0.6"},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.response);
    platform::HttpAnswer answer = platform::SplitHttpAnswer(std::vector<uint8_t>(c.response.begin(), c.response.end()));
    EXPECT_EQ(answer.status, c.status);
    // Succeeded means 200 to 299, so 204 counts and 404 or 0 do not.
    EXPECT_EQ(answer.Succeeded(), c.status >= 200 && c.status < 300);
    EXPECT_EQ(BodyText(answer.body), c.body);
  }
}

// HttpGet returns the status along with the body, so an error page can be told apart from a list.
TEST(HttpGet, KeepsTheStatusOfAnErrorPage) {
  LoopbackHttpServer server("HTTP/1.0 404 Not Found\r\nContent-Type: text/plain\r\n\r\nno such list");
  ASSERT_TRUE(server.Listening());
  std::optional<platform::HttpAnswer> answer = platform::HttpGet(Address(server, "/list.txt"), 1000);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->status, 404);
  EXPECT_FALSE(answer->Succeeded());
  EXPECT_EQ(BodyText(answer->body), "no such list");
}

}  // namespace
