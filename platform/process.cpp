#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

ProcessOutcome SystemProcessRunner::Run(const std::vector<std::string>& arguments) {
  ProcessOutcome outcome;
  if (arguments.empty() || arguments[0].empty()) {
    outcome.error = "no program was named";
    return outcome;
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // posix_spawnp reports a program that cannot be found or run as its own result,
  // so a missing program is told apart from one that ran and failed.
  pid_t pid = -1;
  const int spawnError = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (spawnError != 0) {
    outcome.error = std::strerror(spawnError);
    return outcome;
  }
  outcome.started = true;
  int status = 0;
  pid_t waited = -1;
  do {
    waited = waitpid(pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  if (waited != pid) {
    outcome.error = std::string("lost track of the program: ") + std::strerror(errno);
    return outcome;
  }
  if (WIFEXITED(status)) {
    outcome.exited = true;
    outcome.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.error = std::string("ended by signal ") + std::to_string(WTERMSIG(status));
  }
  return outcome;
}

}  // namespace platform
