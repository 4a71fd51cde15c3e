#pragma once
// The SendIDs last received from one client, so that a repeated message is applied
// once: a client repeats a reliable message under its first SendID for about 600 ms,
// and sends at most a few dozen other datagrams meanwhile.

#include <array>
#include <cstddef>
#include <cstdint>

namespace server {

class RecentIds {
 public:
  bool Contains(int32_t sendId) const {
    for (size_t i = 0; i < count_; ++i)
      if (ids_[i] == sendId) return true;
    return false;
  }
  void Add(int32_t sendId) {
    ids_[next_] = sendId;
    next_ = (next_ + 1) % ids_.size();
    if (count_ < ids_.size()) ++count_;
  }

 private:
  std::array<int32_t, 128> ids_{};
  size_t next_ = 0;
  size_t count_ = 0;
};

}  // namespace server
