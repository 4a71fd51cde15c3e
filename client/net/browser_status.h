#pragma once
// The server browser's status, kept in ws[0] of its window: what the window shows
// and when the list is fetched.

namespace net {

enum BrowserStatus {
  kWaitingToFetch = -1,  // "Connecting..." for a moment, then the fetch
  kFetchNow = 0,
  kNoMasterList = 1,  // "Unable to retrieve master server list"
  kListShown = 2,
  kNoUdpStream = 3,  // "Failed to create UDP stream on port 44444"
};

}  // namespace net
