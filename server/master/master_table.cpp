/*
 * Keeps the master's state: challenges sent to announcing servers and the servers it lists. Take
 * parses one datagram and passes it on by kind. An Announce stores a challenge with a fresh token
 * for its exact source, address and port. A Confirm carrying that token from that same source
 * creates or renews a listing, which is keyed by address alone. A Withdraw carrying the listing's
 * token removes it. The caller runs Expire to drop entries by age and uses NextExpiry to know when
 * that is next due.
 */
#include "server/master/master_table.h"

#include <algorithm>
#include <random>

#include "platform/udp.h"

namespace master {

namespace {

std::string Described(uint32_t address, const std::string& name) {
  return platform::DottedAddress(address) + " \"" + name + "\"";
}

}  // namespace

MasterTable::MasterTable(TableLimits limits, TokenSource tokens, LogSink log)
    : limits_(limits), tokens_(std::move(tokens)), log_(std::move(log)) {}

// A datagram that does not parse gets no answer, the same as a message kind the master does not
// take.
std::optional<AnnounceMessage> MasterTable::Take(const Source& from, const std::string& datagram, int64_t now) {
  const std::optional<AnnounceMessage> message = ParseMessage(datagram);
  if (!message) return std::nullopt;
  switch (message->kind) {
    case MessageKind::Announce: return TakeAnnounce(from, *message, now);
    case MessageKind::Confirm: return TakeConfirm(from, message->token, now);
    case MessageKind::Withdraw: return TakeWithdraw(from, message->token);
    default: return std::nullopt;  // the master's own messages are not for it
  }
}

std::optional<AnnounceMessage> MasterTable::TakeAnnounce(const Source& from, const AnnounceMessage& message,
                                                         int64_t now) {
  if (message.gamePort != kListedGamePort)
    return Refused("only servers on port " + std::to_string(kListedGamePort) + " can be listed");
  if (std::string fault = NameFault(message.name); !fault.empty()) return Refused(fault);
  // The fullness check is skipped for an address already listed, so a listed server can always
  // renew; TakeConfirm checks again because the list may fill while the challenge is out.
  if (Find(from.address) == nullptr && listed_.size() >= limits_.maxListed) return Refused("the list is full");
  // One challenge per source: a repeated announcement replaces the earlier one.
  std::erase_if(challenges_, [&](const Challenge& c) { return c.from == from; });
  // New challenges are appended, so the front is the oldest; with maxChallenges 256, an
  // announcement from a 257th source forgets that one.
  if (challenges_.size() >= limits_.maxChallenges) challenges_.erase(challenges_.begin());
  // The challenge keeps the announced name, so the name that gets listed is the one sent before
  // the confirm.
  challenges_.push_back({from, tokens_(), message.name, now});
  return WithToken(MessageKind::Challenge, challenges_.back().token);
}

std::optional<AnnounceMessage> MasterTable::TakeConfirm(const Source& from, const std::string& token, int64_t now) {
  // Both address and port must match, so only a sender able to receive at that exact source can
  // confirm.
  auto challenge = std::find_if(challenges_.begin(), challenges_.end(),
                                [&](const Challenge& c) { return c.from == from && c.token == token; });
  // A wrong or stale token gets no answer: the sender learns nothing from guessing.
  if (challenge == challenges_.end()) return std::nullopt;
  // Copied first because erase invalidates the iterator.
  const Challenge confirmed = *challenge;
  challenges_.erase(challenge);
  // A confirm from an address already listed, even from another port, renews that listing; the new
  // token replaces the old, so only the latest token can withdraw it.
  if (Listing* listing = Find(from.address)) {
    if (listing->name != confirmed.name)
      log_("renamed " + Described(from.address, listing->name) + " to \"" + confirmed.name + "\"");
    listing->name = confirmed.name;
    listing->token = confirmed.token;
    listing->confirmedAt = now;
  } else {
    if (listed_.size() >= limits_.maxListed) return Refused("the list is full");
    listed_.push_back({from.address, confirmed.name, confirmed.token, now});
    log_("listed " + Described(from.address, confirmed.name));
  }
  // The expiry is given in whole seconds; with expiryMs 180000 the answer says 180.
  return Listed(int(limits_.expiryMs / 1000));
}

std::optional<AnnounceMessage> MasterTable::TakeWithdraw(const Source& from, const std::string& token) {
  // The port is not compared here, unlike TakeConfirm; an unmatched withdrawal gets no answer.
  auto listing = std::find_if(listed_.begin(), listed_.end(),
                              [&](const Listing& l) { return l.address == from.address && l.token == token; });
  if (listing == listed_.end()) return std::nullopt;
  log_("withdrawn " + Described(listing->address, listing->name));
  listed_.erase(listing);
  return Withdrawn();
}

void MasterTable::Expire(int64_t now) {
  // The tests use >=, so a challenge sent at 0 with challengeMs 10000 is gone when Expire runs at
  // 10000; NextExpiry returns exactly that moment.
  std::erase_if(challenges_, [&](const Challenge& c) { return now - c.sentAt >= limits_.challengeMs; });
  std::erase_if(listed_, [&](const Listing& l) {
    if (now - l.confirmedAt < limits_.expiryMs) return false;
    log_("dropped " + Described(l.address, l.name) + ": not announced for " +
         std::to_string(limits_.expiryMs / 1000) + " s");
    return true;
  });
}

// Gives the earliest deadline over every challenge and listing, using the same sums that Expire
// compares against.
std::optional<int64_t> MasterTable::NextExpiry() const {
  std::optional<int64_t> next;
  auto consider = [&](int64_t at) { next = next ? std::min(*next, at) : at; };
  for (const Challenge& c : challenges_) consider(c.sentAt + limits_.challengeMs);
  for (const Listing& l : listed_) consider(l.confirmedAt + limits_.expiryMs);
  return next;
}

std::string MasterTable::ListText() const {
  std::string text;
  for (const Listing& l : listed_) text += l.name + "||" + platform::DottedAddress(l.address) + "\n";
  return text;
}

// The pointer goes into listed_ and becomes invalid after any push_back or erase on it.
MasterTable::Listing* MasterTable::Find(uint32_t address) {
  for (Listing& l : listed_)
    if (l.address == address) return &l;
  return nullptr;
}

// Two draws are joined into 64 bits. Each character takes the next 4 bits, lowest first, so a
// value ending in nibble 0xa starts the token with 'a'.
std::string RandomToken() {
  std::random_device device;
  const uint64_t value = (uint64_t(device()) << 32) | device();
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string token(kTokenLength, '0');
  for (size_t i = 0; i < kTokenLength; ++i) token[i] = kDigits[(value >> (4 * i)) & 15];
  return token;
}

}  // namespace master
