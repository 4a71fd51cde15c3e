// The announcement messages between game servers and the master.

#include "server/master/announce_protocol.h"

#include <gtest/gtest.h>

namespace {

using master::AnnounceMessage;
using master::MessageKind;

// Sixteen lowercase hex characters. The refusal cases below change its case and length to show
// that the token's form is checked exactly.
const std::string kToken = "0123456789abcdef";

// Each message must parse back to itself as written, and also with a trailing CRLF or LF line end.
TEST(AnnounceProtocol, EveryMessageReadsBackAsWritten) {
  const AnnounceMessage messages[] = {
      master::Announce(44444, "Kai's den"),     master::Announce(1, "x"),
      master::WithToken(MessageKind::Challenge, kToken), master::WithToken(MessageKind::Confirm, kToken),
      master::WithToken(MessageKind::Withdraw, kToken),  master::Listed(180),
      master::Withdrawn(),                      master::Refused("the list is full"),
  };
  for (const AnnounceMessage& m : messages) {
    const std::string text = master::Format(m);
    SCOPED_TRACE(text);
    EXPECT_EQ(master::ParseMessage(text), m);
    EXPECT_EQ(master::ParseMessage(text + "\r\n"), m);
    EXPECT_EQ(master::ParseMessage(text + "\n"), m);
  }
  // Pins the exact wire form: the prefix, the kind in capitals, then fields separated by single
  // spaces.
  EXPECT_EQ(master::Format(master::Announce(44444, "Den")), "VURODUV ANNOUNCE 44444 Den");
  EXPECT_EQ(master::Format(master::WithToken(MessageKind::Confirm, kToken)), "VURODUV CONFIRM " + kToken);
}

TEST(AnnounceProtocol, AnythingElseIsNoMessage) {
  // Refused inputs include a lowercase prefix or kind, missing fields, a port of 0, above 65535,
  // signed or with a leading zero, a doubled space, an uppercase or wrong-length token, a trailing
  // field, LISTED 0, a stray word after WITHDRAWN, an empty or multi-line reason, an unknown kind,
  // an embedded NUL, and a 600-character name.
  const std::string cases[] = {
      "",
      "VURODUV",
      "VURODUV ",
      "vuroduv ANNOUNCE 44444 Den",
      "VURODUV announce 44444 Den",
      "VURODUV ANNOUNCE",
      "VURODUV ANNOUNCE 44444",
      "VURODUV ANNOUNCE 0 Den",
      "VURODUV ANNOUNCE 65536 Den",
      "VURODUV ANNOUNCE 044444 Den",
      "VURODUV ANNOUNCE -1 Den",
      "VURODUV ANNOUNCE  44444 Den",
      "VURODUV CONFIRM",
      "VURODUV CONFIRM 0123456789ABCDEF",
      "VURODUV CONFIRM 0123456789abcde",
      "VURODUV CONFIRM 0123456789abcdef0",
      "VURODUV CONFIRM " + kToken + " extra",
      "VURODUV LISTED 0",
      "VURODUV LISTED x",
      "VURODUV WITHDRAWN now",
      "VURODUV REFUSED ",
      "VURODUV REFUSED a\nb",
      "VURODUV SHOUT hello",
      std::string("VURODUV CONFIRM 0123456789abc\0ef", 32),
      "VURODUV ANNOUNCE 44444 " + std::string(600, 'n'),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(master::ParseMessage(text).has_value());
  }
}

TEST(AnnounceProtocol, ANameMustFitTheListsLine) {
  struct Case {
    std::string name;
    bool fine;
  };
  // Names of 1 to 40 characters pass, including a single "|" and a Latin-1 byte. Empty names, 41
  // characters, "||", tab, newline, NUL and DEL are refused.
  const Case cases[] = {
      {"Den", true},          {"A | B", true},        {"Caf\xE9", true},           {std::string(40, 'n'), true},
      {"", false},            {std::string(41, 'n'), false}, {"A||B", false},      {"tab\there", false},
      {"line\nbreak", false}, {std::string("nul\0", 4), false}, {"del\x7F", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // NameFault is empty for an acceptable name and otherwise holds the reason, which is streamed
    // so a failure shows it.
    EXPECT_EQ(master::NameFault(c.name).empty(), c.fine) << master::NameFault(c.name);
  }
}

}  // namespace
