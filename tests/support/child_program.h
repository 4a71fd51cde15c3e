#pragma once
// A program started by a test, with its standard output and error read through
// pipes, so that the test can wait for its lines, signal it and see how it ended.

#include <sys/types.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace test_support {

class ChildProgram {
 public:
  // Runs `program` (a path, relative to `folder` or absolute) in `folder`.
  ChildProgram(const std::string& folder, const std::string& program, const std::vector<std::string>& args);
  ~ChildProgram();  // kills it if it still runs
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool Started() const { return pid_ > 0; }
  // Reads standard output until a line matches, for up to `seconds`.
  std::optional<std::string> WaitForLine(const std::regex& pattern, int seconds = 10);
  void Signal(int signal);
  // Waits for the program to end, reading the rest of its output; its exit status,
  // or -1 when it did not exit by itself (killed, or still running 10 seconds after
  // its output ended, when it is killed).
  int Finish();

  // Every line of standard output read so far, and all of standard error once finished.
  std::vector<std::string> lines;
  std::string errors;
  // The lines as one text, for messages.
  std::string Output() const;

 private:
  void TakeLines();

  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  bool exited_ = false;
  std::string pending_;
};

}  // namespace test_support
