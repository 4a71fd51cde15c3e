#pragma once
// Starting an outside program and waiting for it to end.

#include <string>
#include <vector>

namespace platform {

struct ProcessOutcome {
  bool started = false;  // false: the program could not be started; `error` says why
  bool exited = false;   // it ended by itself rather than by a signal
  int exitCode = -1;     // its exit code when it ended by itself
  std::string error;
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Runs arguments[0] (looked up on PATH when it holds no "/") with the arguments
  // exactly as given, no shell in between, in the current folder and with this
  // program's standard handles, and waits until it has ended.
  virtual ProcessOutcome Run(const std::vector<std::string>& arguments) = 0;
};

// The operating system's processes.
class SystemProcessRunner : public ProcessRunner {
 public:
  ProcessOutcome Run(const std::vector<std::string>& arguments) override;
};

}  // namespace platform
