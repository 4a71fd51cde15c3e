#pragma once
// Waiting for the server inside the frame loop: a request sent under one SendID and
// repeated until it is answered, with one status word on a cleared screen, presented
// again and again meanwhile. Joining and leaving are made of these.

#include <functional>

struct Game;

namespace net {

struct RepeatedRequest {
  const char* word = "";  // shown at the top left while waiting
  int interval = 0;       // ms between transmissions
  std::function<void()> send;
  // After each transmission: -1 for the first, then the repeat's number from 0; may be empty.
  std::function<void(int repeat)> afterSend;
  // Reads a datagram of the server from the receive buffer; true when it is the answer.
  std::function<bool()> takeAnswer;
};

// Sends the request and waits frame by frame, at most one datagram per frame. True
// when it was answered; false once five repeats have gone unanswered for an interval.
// Each frame rests a moment through the platform, so the wait runs on the game clock
// and does not spin the processor.
bool SendAndWait(Game& game, const RepeatedRequest& request);

// Reads the datagram in the receive buffer as an ACK and logs it; anything else is
// read no further. True when it confirms `sendId`.
bool IsAckFor(Game& game, int sendId);

}  // namespace net
