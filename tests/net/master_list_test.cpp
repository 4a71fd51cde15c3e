// Reading the master list's lines, and where the server browser finds the master.

#include <gtest/gtest.h>

#include "client/net/master_setting.h"
#include "client/net/server_list.h"
#include "platform/udp.h"

namespace {

net::MasterList Read(const std::string& text) {
  // The text is read from memory through a ByteReader, so no network is involved.
  return net::ReadMasterList(platform::ByteReader(std::vector<uint8_t>(text.begin(), text.end())));
}

struct Listed {
  std::string name;
  std::string address;
  // A defaulted equality lets EXPECT_EQ compare whole vectors of rows.
  bool operator==(const Listed&) const = default;
};

std::vector<Listed> Rows(const net::MasterList& list) {
  std::vector<Listed> rows;
  for (const net::ListedServer& s : list.servers) {
    rows.push_back({s.name, s.address});
    // The resolved ip must agree with the address text that was kept for each row.
    EXPECT_EQ(s.ip, platform::ResolveAddress(s.address)) << s.address;
  }
  return rows;
}

TEST(MasterList, EachLineIsANameAndAnAddressSplitAtTheFirstSeparator) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Listed> rows;
    int notDotted;
  };
  // The split is at the first "||". For example "A||B||C" gives the name "A" and the address
  // "B||C", which is not dotted text, so it counts in notDotted and not in rows. Trailing spaces
  // stay in a name, but spaces and tabs around an address are trimmed. Blank lines and lines
  // starting with "#" count nowhere, and a host name such as localhost is counted instead of being
  // resolved.
  const Case cases[] = {
      {"plain", "Alpha||10.0.0.5\n", {{"Alpha", "10.0.0.5"}}, 0},
      {"crlf and no last line end", "Alpha||10.0.0.5\r\nBeta||10.0.0.6", {{"Alpha", "10.0.0.5"}, {"Beta", "10.0.0.6"}}, 0},
      {"single bar is no separator", "Alpha|10.0.0.5\n", {}, 0},
      {"empty name", "||10.0.0.5\n", {{"", "10.0.0.5"}}, 0},
      {"bars inside the name", "A|B |C||10.0.0.5\n", {{"A|B |C", "10.0.0.5"}}, 0},
      {"second separator belongs to the address", "A||B||C\n", {}, 1},
      {"spaces around the address", "Alpha ||  10.0.0.5 \t\n", {{"Alpha ", "10.0.0.5"}}, 0},
      {"blank and comment lines", "\n# servers\n\r\nAlpha||10.0.0.5\n", {{"Alpha", "10.0.0.5"}}, 0},
      {"zero byte ends a line", std::string("Alpha||10.0.0.5\0Beta||10.0.0.6\n", 32), {{"Alpha", "10.0.0.5"}, {"Beta", "10.0.0.6"}}, 0},
      {"high bytes in a name", "Caf\xE9||10.0.0.5\n", {{"Caf\xE9", "10.0.0.5"}}, 0},
      {"host names are not asked about", "Named||localhost\nAlpha||10.0.0.5\n", {{"Alpha", "10.0.0.5"}}, 1},
      {"no address", "Alpha||\n", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const net::MasterList list = Read(c.text);
    EXPECT_EQ(Rows(list), c.rows);
    EXPECT_EQ(list.notDotted, c.notDotted);
    // None of these texts reaches the row limit.
    EXPECT_EQ(list.beyondTable, 0);
  }
}

TEST(MasterList, LinesPastTheHundredthRowAreLeftOutAndCounted) {
  std::string text;
  // This writes S0 to S103, with i % 250 keeping the last part of each address in range. S0 to S99
  // fill the table and S100 to S103 make the four left out.
  for (int i = 0; i < 104; ++i) text += "S" + std::to_string(i) + "||10.0.0." + std::to_string(i % 250) + "\n";
  // This line also lies past the hundredth row, yet it is counted as not dotted and not as beyond
  // the table.
  text += "Named||example.org\n";
  const net::MasterList list = Read(text);
  ASSERT_EQ(list.servers.size(), net::kServerRows);
  EXPECT_EQ(list.servers.back().name, "S99");
  EXPECT_EQ(list.beyondTable, 4);
  EXPECT_EQ(list.notDotted, 1);
  EXPECT_EQ(net::SkippedLinesReport(list),
            "Master server list: 1 line skipped, the address is not dotted IPv4 text (first: \"example.org\")\n"
            "Master server list: 4 servers past the first 100 left out");
  // Nothing skipped gives an empty report.
  EXPECT_EQ(net::SkippedLinesReport(Read("A||10.0.0.1\n")), "");
}

TEST(MasterSetting, TheEnvironmentNamesAHostOrHostAndPort) {
  struct Case {
    const char* value;
    bool taken;
  };
  // Only a host, or a host with a port from 1 to 65535, is taken. An empty host or port, a zero
  // port, a port past 65535, digits mixed with letters, a scheme, a path, a space, a line break
  // and a second colon are all refused.
  const Case cases[] = {
      {"127.0.0.1:8080", true},  {"master.example.org", true}, {"localhost:1", true},   {"host:65535", true},
      {"", false},               {":8080", false},             {"host:", false},        {"host:0", false},
      {"host:65536", false},     {"host:80a", false},          {"host:123456", false},  {"http://host", false},
      {"host/path", false},      {"two words", false},         {"host\r\nX: y", false}, {"host:80:81", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    net::MasterSetting master;
    net::TakeMasterFromEnvironment(master, c.value);
    // A refused value leaves the built-in master server in place.
    EXPECT_EQ(master.host, c.taken ? std::string(c.value) : std::string(net::kMasterServer));
    // MasterHostFault returns an empty string exactly when the value is taken.
    EXPECT_EQ(net::MasterHostFault(c.value).empty(), c.taken);
  }
  net::MasterSetting unset;
  // A null value stands for an unset variable and also keeps the default.
  net::TakeMasterFromEnvironment(unset, nullptr);
  EXPECT_EQ(unset.host, net::kMasterServer);
  EXPECT_EQ(net::MasterListAddress(unset), std::string("http::") + net::kMasterServer + "/master/servers.txt");
}

}  // namespace
