// The master's memory of challenges and listed servers, on a clock the test moves.

#include "server/master/master_table.h"

#include <gtest/gtest.h>

#include "platform/udp.h"

namespace {

using master::AnnounceMessage;
using master::MessageKind;
using master::Source;

const Source kDen{0x7F000002, 50000};
const Source kCave{0x7F000003, 50001};

// Every message goes through Take with the fixture's own clock `now`, so a test moves time only by
// adding to `now` before its next call.
class MasterTable : public ::testing::Test {
 protected:
  // The message is formatted to text first, so Take sees what a datagram would carry; its answer,
  // if any, comes back already parsed.
  std::optional<AnnounceMessage> Send(const Source& from, const AnnounceMessage& message) {
    return table.Take(from, master::Format(message), now);
  }
  // Announces and confirms; returns the token the listing holds.
  std::string List(const Source& from, const std::string& name) {
    // 44444 is the only port the table lists (see the refusal cases), so every listing in these
    // tests announces on it.
    std::optional<AnnounceMessage> challenge = Send(from, master::Announce(44444, name));
    EXPECT_TRUE(challenge && challenge->kind == MessageKind::Challenge);
    // Returns early so a failed announce never dereferences an empty optional; the EXPECT above
    // has already recorded the failure.
    if (!challenge) return "";
    // With default limits the confirm is expected to answer Listed(180), the same 180 s after
    // which an unrenewed server is dropped below.
    EXPECT_EQ(Send(from, master::WithToken(MessageKind::Confirm, challenge->token)), master::Listed(180));
    return challenge->token;
  }

  // Counts the tokens handed out; the generator turns it into a predictable token, so the first
  // challenge carries "0000000000000001".
  int issued = 0;
  std::vector<std::string> log;
  // Default limits, a generator that prints ++issued as 16 hex digits, and a logger that keeps
  // each line in `log` for the tests to compare.
  master::MasterTable table{master::TableLimits{},
                            [this] {
                              char token[17];
                              // The buffer holds 16 digits plus the terminating null; %016x of 2
                              // gives "0000000000000002".
                              std::snprintf(token, sizeof token, "%016x", ++issued);
                              return std::string(token);
                            },
                            [this](const std::string& line) { log.push_back(line); }};
  // Milliseconds: the tests add 60000 for a minute, and the 180000 ms limit is reported as 180 s.
  int64_t now = 1000000;
};

TEST_F(MasterTable, AServerIsListedOnlyWhenItConfirmsTheChallengeSentToIt) {
  std::optional<AnnounceMessage> challenge = Send(kDen, master::Announce(44444, "Den"));
  ASSERT_TRUE(challenge.has_value());
  EXPECT_EQ(challenge->kind, MessageKind::Challenge);
  EXPECT_EQ(table.ListText(), "");

  // A wrong token, the right token from another port or another address: nothing, and no answer.
  EXPECT_EQ(Send(kDen, master::WithToken(MessageKind::Confirm, "00000000000000ff")), std::nullopt);
  // Same address but port + 1: the challenge holds for the exact address and port it was sent to.
  EXPECT_EQ(Send({kDen.address, kDen.port + 1}, master::WithToken(MessageKind::Confirm, challenge->token)),
            std::nullopt);
  EXPECT_EQ(Send(kCave, master::WithToken(MessageKind::Confirm, challenge->token)), std::nullopt);
  EXPECT_EQ(table.ListText(), "");

  // The failed confirms did not use up the challenge, so the right sender with the right token is
  // still listed.
  EXPECT_EQ(Send(kDen, master::WithToken(MessageKind::Confirm, challenge->token)), master::Listed(180));
  // One line per server: name, "||", dotted address, newline.
  EXPECT_EQ(table.ListText(), "Den||127.0.0.2\n");
  EXPECT_EQ(log, std::vector<std::string>{"listed 127.0.0.2 \"Den\""});
  // A challenge serves once.
  EXPECT_EQ(Send(kDen, master::WithToken(MessageKind::Confirm, challenge->token)), std::nullopt);
}

TEST_F(MasterTable, ServersAreListedInTheOrderTheyCameAndRenewInPlace) {
  List(kDen, "Den");
  List(kCave, "Cave");
  now += 60000;
  // A minute later Den announces under a new name; its entry is renewed in its first place, ahead
  // of Cave, and only its name changes.
  List(kDen, "Den reborn");
  EXPECT_EQ(table.ListText(), "Den reborn||127.0.0.2\nCave||127.0.0.3\n");
  EXPECT_EQ(table.ListedCount(), 2u);
  EXPECT_EQ(log.back(), "renamed 127.0.0.2 \"Den\" to \"Den reborn\"");
}

TEST_F(MasterTable, AServerThatStopsAnnouncingIsDroppedAfterThreeMinutes) {
  List(kDen, "Den");
  now += 100000;
  List(kCave, "Cave");
  // Den was listed 100000 ms before Cave, so the earliest expiry is Den's listing time plus
  // 180000, i.e. 1180000.
  EXPECT_EQ(table.NextExpiry(), now - 100000 + 180000);
  // 1100000 + 79999 is one millisecond short of Den's expiry, so both entries remain.
  now += 79999;
  table.Expire(now);
  EXPECT_EQ(table.ListText(), "Den||127.0.0.2\nCave||127.0.0.3\n");
  // At exactly listing time + 180000 Den is dropped: an entry goes once the clock reaches its
  // expiry, not only after it.
  now += 1;
  table.Expire(now);
  EXPECT_EQ(table.ListText(), "Cave||127.0.0.3\n");
  EXPECT_EQ(log.back(), "dropped 127.0.0.2 \"Den\": not announced for 180 s");
  // 1280000 is exactly Cave's expiry (1100000 + 180000), so the list empties and nothing is left
  // to expire.
  now += 100000;
  table.Expire(now);
  EXPECT_EQ(table.ListText(), "");
  EXPECT_EQ(table.NextExpiry(), std::nullopt);
}

TEST_F(MasterTable, AnUnconfirmedChallengeIsForgotten) {
  std::optional<AnnounceMessage> challenge = Send(kDen, master::Announce(44444, "Den"));
  ASSERT_TRUE(challenge.has_value());
  // Ten seconds on, the default limits have forgotten the unconfirmed challenge, so its token no
  // longer lists Den.
  now += 10000;
  table.Expire(now);
  EXPECT_EQ(Send(kDen, master::WithToken(MessageKind::Confirm, challenge->token)), std::nullopt);
  // A new announcement replaces an older challenge from the same place.
  std::optional<AnnounceMessage> first = Send(kDen, master::Announce(44444, "Den"));
  std::optional<AnnounceMessage> second = Send(kDen, master::Announce(44444, "Den"));
  // The second announcement from the same address and port replaced the first challenge, so only
  // the second token lists Den.
  EXPECT_EQ(Send(kDen, master::WithToken(MessageKind::Confirm, first->token)), std::nullopt);
  EXPECT_EQ(Send(kDen, master::WithToken(MessageKind::Confirm, second->token)), master::Listed(180));
}

TEST_F(MasterTable, OnlyTheListedServerWithItsLastTokenCanWithdraw) {
  // Each relisting issues a fresh token; the earlier one, kept here, no longer withdraws Den.
  const std::string oldToken = List(kDen, "Den");
  const std::string token = List(kDen, "Den");
  List(kCave, "Cave");
  EXPECT_EQ(Send(kDen, master::WithToken(MessageKind::Withdraw, oldToken)), std::nullopt);
  // Cave holds Den's current token but sends from another address, so the withdrawal is ignored
  // and no answer is given.
  EXPECT_EQ(Send(kCave, master::WithToken(MessageKind::Withdraw, token)), std::nullopt);
  EXPECT_EQ(table.ListText(), "Den||127.0.0.2\nCave||127.0.0.3\n");
  // From any port of its address: a restarted announcer still holds the token.
  EXPECT_EQ(Send({kDen.address, 1234}, master::WithToken(MessageKind::Withdraw, token)), master::Withdrawn());
  // Only Cave remains, in its place.
  EXPECT_EQ(table.ListText(), "Cave||127.0.0.3\n");
  EXPECT_EQ(log.back(), "withdrawn 127.0.0.2 \"Den\"");
}

TEST_F(MasterTable, RefusesWhatCannotBeListedAndSaysWhy) {
  struct Case {
    AnnounceMessage message;
    const char* reason;
  };
  // A wrong port, a name holding the column separator, and a name of 41 characters, one over the
  // 40 allowed; each is refused with its own exact reason.
  const Case cases[] = {
      {master::Announce(5000, "Den"), "only servers on port 44444 can be listed"},
      {master::Announce(44444, "A||B"), "the name holds \"||\", which separates the list's columns"},
      {master::Announce(44444, std::string(41, 'n')), "the name is longer than 40 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(Send(kDen, c.message), master::Refused(c.reason));
  }
  // None of the refused announcements left a challenge that could list anything.
  EXPECT_EQ(table.ListText(), "");
}

TEST_F(MasterTable, MessagesThatAreNotForItGetNoAnswer) {
  // Plain text, answers only a master would send, a challenge, and a single NUL byte: none of them
  // is an announce, confirm or withdraw, so Take answers nothing.
  for (const std::string& text : {std::string("hello"), master::Format(master::Listed(180)),
                                  master::Format(master::WithToken(MessageKind::Challenge, "0123456789abcdef")),
                                  master::Format(master::Withdrawn()), std::string(1, '\0')}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(table.Take(kDen, text, now), std::nullopt);
  }
}

TEST(MasterTableLimits, AFullListRefusesNewcomersButRenewsItsOwn) {
  int issued = 0;
  // The third limit, 2, is the most servers this table will list; the second generator below
  // reuses tokens after six issues.
  master::MasterTable table(master::TableLimits{180000, 10000, 2, 256},
                            [&] { return std::string(15, '0') + char('a' + issued++ % 6); }, [](const std::string&) {});
  // Announces and confirms from the address at time 0; if the announce does not bring a challenge,
  // that answer (such as a refusal) is returned instead.
  auto list = [&](uint32_t address) {
    const Source from{address, 40000};
    std::optional<AnnounceMessage> challenge = table.Take(from, master::Format(master::Announce(44444, "S")), 0);
    if (!challenge || challenge->kind != MessageKind::Challenge) return challenge;
    return table.Take(from, master::Format(master::WithToken(MessageKind::Confirm, challenge->token)), 0);
  };
  EXPECT_EQ(list(0x7F000001), master::Listed(180));
  EXPECT_EQ(list(0x7F000002), master::Listed(180));
  // With two servers listed, a third address is refused before it gets a challenge.
  EXPECT_EQ(list(0x7F000003), master::Refused("the list is full"));
  // An address already listed still renews when the list is full, and the count stays at two.
  EXPECT_EQ(list(0x7F000001), master::Listed(180));
  EXPECT_EQ(table.ListedCount(), 2u);
}

TEST(MasterTableLimits, ChallengesPastTheLimitForgetTheOldest) {
  int issued = 0;
  // The fourth limit, 3, is how many pending challenges are kept; announcing from a fourth address
  // forgets the oldest.
  master::MasterTable table(master::TableLimits{180000, 10000, 1000, 3},
                            [&] {
                              char token[17];
                              std::snprintf(token, sizeof token, "%016x", ++issued);
                              return std::string(token);
                            },
                            [](const std::string&) {});
  std::vector<std::string> tokens;
  for (uint32_t i = 0; i < 4; ++i)
    tokens.push_back(table.Take({0x7F000001 + i, 1}, master::Format(master::Announce(44444, "S")), 0)->token);
  const std::string confirmFirst = master::Format(master::WithToken(MessageKind::Confirm, tokens[0]));
  const std::string confirmLast = master::Format(master::WithToken(MessageKind::Confirm, tokens[3]));
  // The first challenge was pushed out by the fourth, so its confirm gets no answer.
  EXPECT_EQ(table.Take({0x7F000001, 1}, confirmFirst, 0), std::nullopt);
  // The newest challenge is still held and lists 127.0.0.4.
  EXPECT_EQ(table.Take({0x7F000004, 1}, confirmLast, 0), master::Listed(180));
}

TEST(RandomToken, IsSixteenHexDigitsAndDiffersEachTime) {
  const std::string a = master::RandomToken();
  const std::string b = master::RandomToken();
  // IsToken must accept what RandomToken makes, and two calls in a row must differ.
  EXPECT_TRUE(master::IsToken(a)) << a;
  EXPECT_TRUE(master::IsToken(b)) << b;
  EXPECT_NE(a, b);
}

}  // namespace
