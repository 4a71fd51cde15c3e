/*
 * Starts an Xvfb server in a forked child, learns its display number through a pipe, and then runs
 * other programs against that display: openbox as the window manager, the client under test, and
 * shell commands such as xprop, xdotool and import through popen with DISPLAY set in front. Child
 * processes are tracked only by process id: IsRunning checks them without blocking, and Stop ends
 * them with SIGTERM and then SIGKILL. The constructor must have found a display before anything
 * else is useful; if it fails, display_ stays empty and Ready() is false. The destructor stops the
 * window manager before the Xvfb it is connected to.
 */
#include "tests/window/x_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Reads the display number Xvfb writes once it is ready, waiting up to ten seconds.
std::optional<int> ReadDisplayNumber(int fd) {
  std::string text;
  // The loop ends when a newline arrives. Only the 100 ms poll timeouts count toward the ten
  // seconds, so time spent reading is not counted.
  for (int waited = 0; waited < 10000 && text.find('\n') == std::string::npos;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) {
      waited += 100;
      continue;
    }
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // A read of zero or an error means Xvfb closed the pipe or exited, so the loop stops and the
    // text so far is judged below.
    if (n <= 0) break;
    text.append(buffer, size_t(n));
  }
  if (text.find('\n') == std::string::npos) return std::nullopt;
  // std::stoi reads the leading digits, so "3\n" gives 3.
  return std::stoi(text);
}

}  // namespace

// Xvfb picks a free display number itself and reports it through a pipe, so that
// sessions started side by side never share a display.
XSession::XSession(const std::string& screen) {
  int channel[2];
  // If the pipe cannot be made, xvfb_ stays -1 and Ready() reports false.
  if (pipe(channel) != 0) return;
  xvfb_ = fork();
  if (xvfb_ == 0) {
    close(channel[0]);
    const std::string fd = std::to_string(channel[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
    // _exit in the child skips the parent's atexit handlers and stdio buffers that were copied by
    // fork. 127 marks a failed exec.
    _exit(127);
  }
  // The parent closes its copy of the write end. If Xvfb then dies, the read sees end of file
  // instead of waiting on a pipe that is still held open.
  close(channel[1]);
  const std::optional<int> number = xvfb_ > 0 ? ReadDisplayNumber(channel[0]) : std::nullopt;
  close(channel[0]);
  if (!number) {
    if (xvfb_ > 0) Stop(xvfb_);
    xvfb_ = -1;
    return;
  }
  // A display number of 3 gives ":3".
  display_ = ":" + std::to_string(*number);
}

XSession::~XSession() {
  if (windowManager_ > 0) Stop(windowManager_);
  if (xvfb_ > 0) Stop(xvfb_);
}

bool XSession::StartWindowManager() {
  // On a busy machine openbox now and then quits at once, before it has taken over;
  // it is started again then.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Each attempt overwrites windowManager_. An earlier openbox only gets here after IsRunning
    // has seen it exit and reaped it.
    windowManager_ = fork();
    if (windowManager_ == 0) {
      setenv("DISPLAY", display_.c_str(), 1);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      execlp("openbox", "openbox", nullptr);
      _exit(127);
    }
    // It announces itself on the root window once it has taken over.
    for (int i = 0; i < 150 && IsRunning(windowManager_); ++i) {
      if (Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos) return true;
      Sleep(100);
    }
    // An openbox that is still running but never announced itself is not retried; only an early
    // exit leads to another attempt.
    if (IsRunning(windowManager_)) return false;
  }
  return false;
}

pid_t XSession::Launch(const std::string& program, const std::string& folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    // 126 tells a failed chdir apart from the 127 of a failed exec.
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Relative paths, so after chdir the logs land in the program's folder.
    std::freopen("client.log", "w", stdout);
    std::freopen("client.err", "w", stderr);
    execl(program.c_str(), program.c_str(), nullptr);
    _exit(127);
  }
  return pid;
}

bool XSession::IsRunning(pid_t pid) const {
  int status = 0;
  // waitpid returns 0 only for a child that is still running. A child that has exited is reaped
  // here, so later calls for it also report false.
  return waitpid(pid, &status, WNOHANG) == 0;
}

void XSession::Stop(pid_t pid) {
  kill(pid, SIGTERM);
  // 40 checks 50 ms apart give the process about two seconds to end after SIGTERM before SIGKILL
  // is sent.
  for (int i = 0; i < 40; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != 0) return;
    Sleep(50);
  }
  kill(pid, SIGKILL);
  // The blocking wait reaps the killed process.
  waitpid(pid, nullptr, 0);
}

std::string XSession::Run(const std::string& command) const {
  // For display ":3", Run("xprop -root") runs "DISPLAY=:3 xprop -root 2>/dev/null". Only standard
  // output is returned.
  const std::string full = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
  std::string out;
  // If popen fails, the result is the empty string.
  if (FILE* pipe = popen(full.c_str(), "r")) {
    std::array<char, 256> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    pclose(pipe);
  }
  return out;
}

std::optional<std::string> XSession::FindWindow(const std::string& name, int seconds) const {
  for (int i = 0; i < seconds * 10; ++i) {
    // The ^ and $ anchors make xdotool's pattern match the whole window name.
    std::string id = Run("xdotool search --name '^" + name + "$'");
    // Only the first line is kept, so several matching windows give the first id.
    if (const size_t end = id.find('\n'); end != std::string::npos) id.resize(end);
    if (!id.empty()) return id;
    Sleep(100);
  }
  return std::nullopt;
}

std::optional<platform::Pixmap> XSession::Screenshot(const std::string& windowId, const std::string& path) const {
  Run("import -window " + windowId + " " + path);
  return platform::LoadPixmap(path);
}
