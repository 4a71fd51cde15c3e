#pragma once
// A real X display (Xvfb) and the real client binary in a window on it, driven
// and photographed the way a person would see it.

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/pixmap.h"

// How long a test waits for a program's window: a loaded machine (a whole test
// run on few cores) can take many seconds to start one.
constexpr int kWindowOpenSeconds = 30;

class XSession {
 public:
  // Starts Xvfb on a free display number with one screen of this size
  // ("WIDTHxHEIGHTxDEPTH").
  explicit XSession(const std::string& screen = "1024x768x24");
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool Ready() const { return xvfb_ > 0; }
  // Starts openbox on this display and waits until it manages windows.
  bool StartWindowManager();
  const std::string& Display() const { return display_; }

  // Starts a program in `folder` with DISPLAY set; returns its process id.
  pid_t Launch(const std::string& program, const std::string& folder);
  bool IsRunning(pid_t pid) const;
  void Stop(pid_t pid);

  // Runs a command on this display and returns what it printed.
  std::string Run(const std::string& command) const;
  // The id of the first window with exactly this name, waiting up to `seconds`.
  std::optional<std::string> FindWindow(const std::string& name, int seconds) const;
  // A screenshot of one window, kept at `path` for a person to look at.
  std::optional<platform::Pixmap> Screenshot(const std::string& windowId, const std::string& path) const;

 private:
  std::string display_;
  pid_t xvfb_ = -1;
  pid_t windowManager_ = -1;
};
