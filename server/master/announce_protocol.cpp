/*
 * Turns announce-protocol messages into datagram text and back. Format writes the magic word, the
 * kind's word from kKinds and the one field that kind carries. ParseMessage strips one trailing
 * line end, splits off the magic word and the kind word at single spaces, then checks the argument
 * by kind and rejects anything left over. NameFault and IsToken are the checks applied to names
 * and tokens, and the builder functions fill only the fields their kind uses, leaving the rest at
 * defaults so that operator== compares cleanly.
 */
#include "server/master/announce_protocol.h"

#include <array>

#include "platform/text.h"

namespace master {

namespace {

// Every message's first word; a datagram whose first word differs is dropped before its kind is
// read.
constexpr const char* kMagic = "VURODUV";

struct KindName {
  MessageKind kind;
  const char* word;
};

// One entry per kind; WordOf and KindOf scan it both ways, so a new kind needs an entry here and a
// case in Format and in ParseMessage.
constexpr std::array<KindName, 7> kKinds = {{
    {MessageKind::Announce, "ANNOUNCE"},
    {MessageKind::Challenge, "CHALLENGE"},
    {MessageKind::Confirm, "CONFIRM"},
    {MessageKind::Listed, "LISTED"},
    {MessageKind::Withdraw, "WITHDRAW"},
    {MessageKind::Withdrawn, "WITHDRAWN"},
    {MessageKind::Refused, "REFUSED"},
}};

// The empty string is returned only for a kind missing from kKinds.
const char* WordOf(MessageKind kind) {
  for (const KindName& k : kKinds)
    if (k.kind == kind) return k.word;
  return "";
}

// The match is exact and case-sensitive, so "announce" is not a kind.
std::optional<MessageKind> KindOf(const std::string& word) {
  for (const KindName& k : kKinds)
    if (word == k.word) return k.kind;
  return std::nullopt;
}

// A decimal number from `low` to `high`, written without a leading zero: each value
// has one spelling.
std::optional<int> Number(const std::string& text, int low, int high) {
  // "080" is refused here; a lone "0" passes this test and the range is left to
  // platform::WholeNumber, which refuses it for a port of 1 to 65535.
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  return platform::WholeNumber(text, low, high);
}

// Splits off the first word; the rest follows a single space. False when there is no space.
bool SplitWord(const std::string& text, std::string& word, std::string& rest) {
  // Only the first space splits, so "a  b" gives the word "a" and the rest " b"; with a doubled
  // space after the magic the kind word comes out empty and KindOf refuses it.
  const size_t space = text.find(' ');
  if (space == std::string::npos) return false;
  word = text.substr(0, space);
  rest = text.substr(space + 1);
  return true;
}

// Bytes from 128 up are not control characters here, so a name in a non-ASCII encoding passes.
bool HasControlCharacter(const std::string& text) {
  for (unsigned char c : text)
    if (c < 32 || c == 127) return true;
  return false;
}

}  // namespace

// The first failing check gives the reason. Length is counted in bytes, so a character of several
// bytes counts several times.
std::string NameFault(const std::string& name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > kMaxNameLength) return "the name is longer than " + std::to_string(kMaxNameLength) + " characters";
  if (HasControlCharacter(name)) return "the name holds a control character";
  if (name.find("||") != std::string::npos) return "the name holds \"||\", which separates the list's columns";
  return "";
}

// Lowercase only: a token in uppercase hex fails.
bool IsToken(const std::string& text) {
  if (text.size() != kTokenLength) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string Format(const AnnounceMessage& message) {
  std::string text = std::string(kMagic) + " " + WordOf(message.kind);
  switch (message.kind) {
    case MessageKind::Announce: return text + " " + std::to_string(message.gamePort) + " " + message.name;
    case MessageKind::Challenge:
    case MessageKind::Confirm:
    case MessageKind::Withdraw: return text + " " + message.token;
    case MessageKind::Listed: return text + " " + std::to_string(message.seconds);
    case MessageKind::Withdrawn: return text;
    case MessageKind::Refused: return text + " " + message.reason;
  }
  return text;
}

std::optional<AnnounceMessage> ParseMessage(const std::string& datagram) {
  if (datagram.size() > kMaxMessageBytes) return std::nullopt;
  std::string text = datagram;
  // The LF is stripped before the CR, so "\r\n", "\n" and "\r" alone each end cleanly, but only
  // one of each.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  std::string magic, rest;
  if (!SplitWord(text, magic, rest) || magic != kMagic) return std::nullopt;
  std::string word, argument;
  // With no space after the kind word the whole rest is the word, so "VURODUV WITHDRAWN" parses
  // with no argument.
  const bool hasArgument = SplitWord(rest, word, argument);
  if (!hasArgument) word = rest;
  const std::optional<MessageKind> kind = KindOf(word);
  if (!kind) return std::nullopt;
  AnnounceMessage message;
  message.kind = *kind;
  switch (*kind) {
    case MessageKind::Announce: {
      std::string port, name;
      // Everything after the port's space is the name, spaces included; "VURODUV ANNOUNCE 5000 "
      // yields an empty name, left for NameFault.
      if (!hasArgument || !SplitWord(argument, port, name)) return std::nullopt;
      const std::optional<int> number = Number(port, 1, 65535);
      // The name is the master's to judge, so that it can say what is wrong with it.
      if (!number) return std::nullopt;
      message.gamePort = *number;
      message.name = name;
      return message;
    }
    case MessageKind::Challenge:
    case MessageKind::Confirm:
    case MessageKind::Withdraw:
      if (!hasArgument || !IsToken(argument)) return std::nullopt;
      message.token = argument;
      return message;
    case MessageKind::Listed: {
      // A missing argument gives no value here, and so does a count outside 1 to 86400.
      const std::optional<int> seconds = hasArgument ? Number(argument, 1, 86400) : std::nullopt;
      if (!seconds) return std::nullopt;
      message.seconds = *seconds;
      return message;
    }
    case MessageKind::Withdrawn:
      // Even a trailing space counts as an argument, so "VURODUV WITHDRAWN " is refused.
      if (hasArgument) return std::nullopt;
      return message;
    case MessageKind::Refused:
      // The reason may hold spaces, since it is everything after the kind word.
      if (!hasArgument || argument.empty() || HasControlCharacter(argument)) return std::nullopt;
      message.reason = argument;
      return message;
  }
  return std::nullopt;
}

AnnounceMessage Announce(int gamePort, const std::string& name) {
  AnnounceMessage m;
  m.kind = MessageKind::Announce;
  m.gamePort = gamePort;
  m.name = name;
  return m;
}

// The kind is not checked; a kind without a token keeps the token, and Format leaves it out.
AnnounceMessage WithToken(MessageKind kind, const std::string& token) {
  AnnounceMessage m;
  m.kind = kind;
  m.token = token;
  return m;
}

AnnounceMessage Listed(int seconds) {
  AnnounceMessage m;
  m.kind = MessageKind::Listed;
  m.seconds = seconds;
  return m;
}

AnnounceMessage Withdrawn() {
  AnnounceMessage m;
  m.kind = MessageKind::Withdrawn;
  return m;
}

AnnounceMessage Refused(const std::string& reason) {
  AnnounceMessage m;
  m.kind = MessageKind::Refused;
  m.reason = reason;
  return m;
}

}  // namespace master
