/*
 * Finds the master's address and keeps this server on its list from a UDP socket of its own. Poll
 * reads replies through Receive, which drops anything not from the master's address and port or
 * not parseable. It hands each reply to Take, which moves waiting_ along: after an Announce it
 * waits for a Challenge, echoes that token in a Confirm, then waits for Listed, which makes the
 * offered token the listing's token. A Refused reply, or kMasterAnswerMs with no reply, stops the
 * wait, and the next announcement comes on schedule. WaitBefore tells the caller's loop how long
 * it may sleep, and Withdraw blocks briefly while it takes the listing down.
 */
#include "server/master_announcer.h"

#include <chrono>
#include <thread>

#include "platform/text.h"

namespace server {

namespace {

// Withdraw sleeps this long between checks for the master's answer.
constexpr int kWithdrawPollMs = 5;
// The longest WaitBefore returns while an answer is awaited.
constexpr int64_t kAnswerPollMs = 20;

}  // namespace

std::optional<MasterAddress> ParseMasterUrl(const std::string& url, std::string& error) {
  std::string rest = url;
  // A prefix test: rfind from position 0 matches only at the start; the break strips at most one
  // scheme.
  for (const char* scheme : {"http://", "http::"})
    if (rest.rfind(scheme, 0) == 0) {
      rest = rest.substr(std::string(scheme).size());
      break;
    }
  const std::string hostPort = rest.substr(0, rest.find('/'));
  const size_t colon = hostPort.find(':');
  MasterAddress master;
  const std::string host = hostPort.substr(0, colon);
  if (host.empty()) {
    error = "\"" + url + "\" names no host; write http://HOST or http://HOST:PORT";
    return std::nullopt;
  }
  if (colon != std::string::npos) {
    // A trailing colon with no digits fails here, not falling back to 80.
    const std::optional<int> port = platform::WholeNumber(hostPort.substr(colon + 1), 1, 65535);
    if (!port) {
      error = "\"" + url + "\": the port must be a number from 1 to 65535";
      return std::nullopt;
    }
    master.port = *port;
  }
  master.address = platform::ResolveAddress(host);
  // ResolveAddress returning 0 is taken as failure, so an all-zero address can never be a master.
  if (master.address == 0) {
    error = "\"" + host + "\" cannot be resolved to an IPv4 address";
    return std::nullopt;
  }
  // Without a port the default 80 from MasterAddress appears in the text.
  master.text = host + ":" + std::to_string(master.port);
  return master;
}

std::unique_ptr<MasterAnnouncer> MasterAnnouncer::Open(const MasterAddress& master, uint32_t localAddress,
                                                       int gamePort, const std::string& name, LogSink log,
                                                       std::string& error) {
  // Both checks repeat the master's own tests on an announcement, so a server it would always
  // refuse fails at start-up instead of being refused every minute.
  if (gamePort != master::kListedGamePort) {
    error = "the master lists only servers on port " + std::to_string(master::kListedGamePort) +
            ", which is where the browser asks them; this one is on " + std::to_string(gamePort);
    return nullptr;
  }
  if (std::string fault = master::NameFault(name); !fault.empty()) {
    error = "the master cannot list the server's name: " + fault;
    return nullptr;
  }
  std::unique_ptr<platform::UdpStream> socket = platform::UdpStream::Create(0, localAddress);
  if (!socket) {
    error = "cannot open a socket to reach the master on " + platform::DottedAddress(localAddress);
    return nullptr;
  }
  // Plain new, because the constructor is private and std::make_unique could not reach it.
  return std::unique_ptr<MasterAnnouncer>(new MasterAnnouncer(master, std::move(socket), gamePort, name, log));
}

MasterAnnouncer::MasterAnnouncer(const MasterAddress& master, std::unique_ptr<platform::UdpStream> socket,
                                 int gamePort, std::string name, LogSink log)
    : master_(master), socket_(std::move(socket)), gamePort_(gamePort), name_(std::move(name)), log_(std::move(log)) {}

void MasterAnnouncer::Send(const master::AnnounceMessage& message) {
  const std::string text = master::Format(message);
  socket_->Out().WriteBytes(std::vector<uint8_t>(text.begin(), text.end()));
  socket_->Send(master_.address, master_.port);
}

std::optional<master::AnnounceMessage> MasterAnnouncer::Receive() {
  // Keeps reading until socket_->Receive() returns 0, skipping foreign and unparseable datagrams,
  // and returns the first usable message.
  while (socket_->Receive() != 0) {
    if (socket_->SenderAddress() != master_.address || socket_->SenderPort() != master_.port) continue;
    const std::vector<uint8_t>& bytes = socket_->In().Bytes();
    if (std::optional<master::AnnounceMessage> message = master::ParseMessage(std::string(bytes.begin(), bytes.end())))
      return message;
  }
  return std::nullopt;
}

void MasterAnnouncer::Report(const std::string& line) {
  if (line == lastReport_) return;
  lastReport_ = line;
  log_(line);
}

// A message that does not fit the current wait is ignored, such as a late Listed after a timeout.
// token_ changes only on Listed, so a lost Listed or a Refused leaves the earlier token in place
// for Withdraw.
void MasterAnnouncer::Take(const master::AnnounceMessage& message) {
  using master::MessageKind;
  if (message.kind == MessageKind::Challenge && waiting_ == Waiting::Challenge) {
    offered_ = message.token;
    Send(master::WithToken(MessageKind::Confirm, offered_));
    waiting_ = Waiting::Listed;
  } else if (message.kind == MessageKind::Listed && waiting_ == Waiting::Listed) {
    token_ = offered_;
    waiting_ = Waiting::Nothing;
    Report("master: listed on " + master_.text + " as \"" + name_ + "\"");
  } else if (message.kind == MessageKind::Refused && waiting_ != Waiting::Nothing) {
    waiting_ = Waiting::Nothing;
    Report("master: " + master_.text + " refused to list this server: " + message.reason);
  }
}

void MasterAnnouncer::Poll(int64_t now) {
  while (std::optional<master::AnnounceMessage> message = Receive()) Take(*message);
  if (waiting_ != Waiting::Nothing && now - sentAt_ >= kMasterAnswerMs) {
    waiting_ = Waiting::Nothing;
    Report("master: no answer from " + master_.text + "; announcing again every " +
           std::to_string(kAnnounceIntervalMs / 1000) + " s");
  }
  // A fresh announcement restarts the handshake even while listed; token_ keeps the old listing
  // until a new Listed arrives. With a first Poll at 1000 and no Challenge back, the wait ends at
  // Poll 6000 and the next announcement goes at 61000.
  if (!started_ || now >= nextAnnounce_) {
    started_ = true;
    Send(master::Announce(gamePort_, name_));
    waiting_ = Waiting::Challenge;
    sentAt_ = now;
    nextAnnounce_ = now + kAnnounceIntervalMs;
  }
}

int64_t MasterAnnouncer::WaitBefore(int64_t now) const {
  if (!started_) return 0;
  // The master answers within moments; its answers are looked for often meanwhile.
  if (waiting_ != Waiting::Nothing) return std::min<int64_t>(kAnswerPollMs, std::max<int64_t>(sentAt_ + kMasterAnswerMs - now, 0));
  // After a first announcement, nextAnnounce_ is always set, so this counts down to the next
  // scheduled one.
  return std::max<int64_t>(nextAnnounce_ - now, 0);
}

void MasterAnnouncer::Withdraw(int waitMs) {
  // An empty token means there is no confirmed listing to withdraw.
  if (token_.empty()) return;
  Send(master::WithToken(master::MessageKind::Withdraw, token_));
  // The loop counts only the sleeps, not the time spent receiving. Any other message kind that
  // arrives meanwhile is read and dropped.
  for (int waited = 0; waited < waitMs; waited += kWithdrawPollMs) {
    while (std::optional<master::AnnounceMessage> message = Receive())
      if (message->kind == master::MessageKind::Withdrawn) {
        token_.clear();
        log_("master: withdrawn from " + master_.text);
        return;
      }
    std::this_thread::sleep_for(std::chrono::milliseconds(kWithdrawPollMs));
  }
  // token_ is left set, so Listed() stays true after a withdrawal that went unanswered.
  log_("master: no answer to the withdrawal from " + master_.text + "; it drops this server in time");
}

}  // namespace server
