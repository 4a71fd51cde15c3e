#include "tests/window/x_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

bool DisplayInUse(int number) {
  return std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
         std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number));
}

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace

XSession::XSession() {
  int number = 90 + int(getpid() % 50);
  while (DisplayInUse(number)) ++number;
  display_ = ":" + std::to_string(number);
  xvfb_ = fork();
  if (xvfb_ == 0) {
    execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
  for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) Sleep(50);
  if (!std::filesystem::exists(socket)) {
    Stop(xvfb_);
    xvfb_ = -1;
  }
}

XSession::~XSession() {
  if (xvfb_ > 0) Stop(xvfb_);
}

pid_t XSession::Launch(const std::string& program, const std::string& folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::freopen("client.log", "w", stdout);
    std::freopen("client.err", "w", stderr);
    execl(program.c_str(), program.c_str(), nullptr);
    _exit(127);
  }
  return pid;
}

bool XSession::IsRunning(pid_t pid) const {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == 0;
}

void XSession::Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 40; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != 0) return;
    Sleep(50);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::string XSession::Run(const std::string& command) const {
  const std::string full = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(full.c_str(), "r")) {
    std::array<char, 256> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    pclose(pipe);
  }
  return out;
}

std::optional<std::string> XSession::FindWindow(const std::string& name, int seconds) const {
  for (int i = 0; i < seconds * 10; ++i) {
    std::string id = Run("xdotool search --name '^" + name + "$'");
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
