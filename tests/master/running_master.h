#pragma once
// The real vuroduv-master, started by a test on 127.0.0.1 at a port of the
// system's choosing, and read the way the game reads it.

#include <optional>
#include <string>

#include "platform/http.h"
#include "tests/support/child_program.h"

namespace master_test {

class RunningMaster {
 public:
  explicit RunningMaster(int expirySeconds = 180);

  // True once the master has said where it listens.
  bool Ready() const { return port != 0; }
  // "127.0.0.1:PORT", as VURODUV_MASTER names it.
  std::string Host() const;
  // "http://127.0.0.1:PORT", as vuroduv-server --master names it.
  std::string Url() const;
  std::optional<platform::HttpAnswer> Get(const std::string& path, int timeoutMs = 5000) const;
  // The list's text; "<no answer>" when the read failed.
  std::string List() const;
  // Reads the list until it is `text`, for up to `seconds`; the list as last read.
  std::string WaitForList(const std::string& text, int seconds = 10) const;

  test_support::ChildProgram program;
  int port = 0;
};

}  // namespace master_test
