#pragma once
// The master's memory: the challenges it has sent and the game servers it lists.
// A server is listed once it confirms a challenge that went to the address it
// announced from, stays listed while it confirms again within the expiry time,
// and leaves the list when it withdraws with its last token or falls silent.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/master/announce_protocol.h"

namespace master {

struct Source {
  uint32_t address = 0;  // host order
  int port = 0;
  bool operator==(const Source&) const = default;
};

struct TableLimits {
  int64_t expiryMs = 180000;     // a listed server not confirmed for this long is dropped
  int64_t challengeMs = 10000;   // a challenge not confirmed within this is forgotten
  size_t maxListed = 1000;
  size_t maxChallenges = 256;    // the oldest is forgotten to make room
};

using TokenSource = std::function<std::string()>;
using LogSink = std::function<void(const std::string&)>;

class MasterTable {
 public:
  MasterTable(TableLimits limits, TokenSource tokens, LogSink log);

  // Handles one datagram; the answer to send back to `from`, if any.
  std::optional<AnnounceMessage> Take(const Source& from, const std::string& datagram, int64_t now);
  // Forgets old challenges and drops servers that stopped confirming.
  void Expire(int64_t now);
  // When Expire next has something to do; no value when nothing waits.
  std::optional<int64_t> NextExpiry() const;

  // The list as the browser reads it: one "name||address" line each, LF ended, in
  // the order the servers were first listed.
  std::string ListText() const;
  size_t ListedCount() const { return listed_.size(); }

 private:
  struct Challenge {
    Source from;
    std::string token;
    std::string name;
    int64_t sentAt = 0;
  };
  struct Listing {
    uint32_t address = 0;
    std::string name;
    std::string token;
    int64_t confirmedAt = 0;
  };

  std::optional<AnnounceMessage> TakeAnnounce(const Source& from, const AnnounceMessage& message, int64_t now);
  std::optional<AnnounceMessage> TakeConfirm(const Source& from, const std::string& token, int64_t now);
  std::optional<AnnounceMessage> TakeWithdraw(const Source& from, const std::string& token);
  Listing* Find(uint32_t address);

  TableLimits limits_;
  TokenSource tokens_;
  LogSink log_;
  std::vector<Challenge> challenges_;  // oldest first
  std::vector<Listing> listed_;
};

// Sixteen hex digits from the system's source of randomness.
std::string RandomToken();

}  // namespace master
