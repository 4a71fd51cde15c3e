/*
 * Starts a program in a folder with its standard output and error on pipes, and reads them back.
 * The constructor forks and executes the program. WaitForLine and Finish pull output through
 * ReadSome into `pending_`, and TakeLines splits that into `lines`. Finish also drains standard
 * error into `errors` and reaps the child within a deadline. `exited_` stops Signal and the
 * destructor from acting on a reaped process.
 */
#include "tests/support/child_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace test_support {

namespace {

enum class Read { Got, Nothing, Closed };

// Gives Nothing when poll times out or fails, and Closed at end of stream or on a read error.
Read ReadSome(int fd, std::string& into, int waitMs) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, waitMs) <= 0) return Read::Nothing;
  char buffer[4096];
  const ssize_t got = ::read(fd, buffer, sizeof buffer);
  if (got <= 0) return Read::Closed;
  into.append(buffer, size_t(got));
  return Read::Got;
}

// Reads until the stream closes or stays silent for `waitMs`.
void ReadAll(int fd, std::string& into, int waitMs) {
  while (ReadSome(fd, into, waitMs) == Read::Got) {
  }
}

}  // namespace

ChildProgram::ChildProgram(const std::string& folder, const std::string& program,
                           const std::vector<std::string>& args) {
  int out[2], err[2];
  // When a pipe fails, `pid_` stays -1, so Started() reports false.
  if (::pipe(out) != 0) return;
  if (::pipe(err) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    ::close(out[0]);
    ::close(err[0]);
    // The chdir comes before execv, so a relative program path is resolved inside `folder`.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers point into `words`, which lives until execv runs.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  // The parent keeps only the read ends; once its own write ends are closed, the end of stream
  // comes when the child closes its output.
  out_ = out[0];
  err_ = err[0];
}

ChildProgram::~ChildProgram() {
  if (pid_ > 0 && !exited_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) ::close(out_);
  if (err_ >= 0) ::close(err_);
}

void ChildProgram::TakeLines() {
  // A trailing piece with no newline stays in `pending_`; for example, "ab\ncd" yields "ab" and
  // keeps "cd".
  for (size_t at; (at = pending_.find('\n')) != std::string::npos;) {
    lines.push_back(pending_.substr(0, at));
    pending_.erase(0, at + 1);
  }
}

std::optional<std::string> ChildProgram::WaitForLine(const std::regex& pattern, int seconds) {
  // Starting at 0 means lines read by earlier calls are also checked against the pattern.
  size_t checked = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    TakeLines();
    for (; checked < lines.size(); ++checked)
      if (std::regex_search(lines[checked], pattern)) return lines[checked];
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    // Once output closes, the last buffered lines are still matched before giving up.
    if (ReadSome(out_, pending_, 100) == Read::Closed) {
      TakeLines();
      for (; checked < lines.size(); ++checked)
        if (std::regex_search(lines[checked], pattern)) return lines[checked];
      return std::nullopt;
    }
  }
}

void ChildProgram::Signal(int signal) {
  if (pid_ > 0 && !exited_) ::kill(pid_, signal);
}

int ChildProgram::Finish() {
  if (pid_ <= 0) return -1;
  // Standard output is drained before standard error, each until it closes or stays silent for 10
  // seconds.
  ReadAll(out_, pending_, 10000);
  TakeLines();
  ReadAll(err_, errors, 10000);
  // A program that closed its output but hangs on is killed after a while, so that
  // a fault in it fails the test instead of holding the whole run.
  int status = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      exited_ = true;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  exited_ = true;
  // An end by signal also reports -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProgram::Output() const {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

}  // namespace test_support
