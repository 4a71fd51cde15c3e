/*
 * Helpers for tests that run the real client in an X session: paths from build macros, pixel
 * counts over screenshots, a play folder wired to the shared game data, and xdotool commands that
 * click, press keys and type into the client's window. ClientWindow keeps the client's process id
 * in client, set by Start and cleared by Ends, so TearDown stops only a client that is still
 * running.
 */
#include "tests/window/client_window.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace window_test {

const char* const kClient = VURODUV_CLIENT;
const char* const kDataDir = VURODUV_DATA_DIR;

std::string ReadText(const std::string& path) {
  // A path that cannot be opened yields an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::string ShotPath(const std::string& name) {
  std::filesystem::create_directories(VURODUV_SCREENSHOT_DIR);
  return std::string(VURODUV_SCREENSHOT_DIR) + "/" + name;
}

int CountMatching(const platform::Pixmap& shot, int x0, int y0, int x1, int y1, bool (*match)(uint32_t)) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += match(shot.Get(x, y)) ? 1 : 0;
  return count;
}

int CountColour(const platform::Pixmap& shot, int x0, int y0, int x1, int y1, platform::Rgb colour) {
  const uint32_t want = platform::Argb(colour.r, colour.g, colour.b);
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += (shot.Get(x, y) | 0xFF000000u) == want ? 1 : 0;
  return count;
}

bool IsWhite(uint32_t p) { return platform::RedOf(p) > 200 && platform::GreenOf(p) > 200 && platform::BlueOf(p) > 200; }
bool IsBlack(uint32_t p) { return platform::RedOf(p) < 16 && platform::GreenOf(p) < 16 && platform::BlueOf(p) < 16; }
bool IsRed(uint32_t p) { return platform::RedOf(p) > 90 && platform::GreenOf(p) < 40 && platform::BlueOf(p) < 40; }
bool IsBlue(uint32_t p) { return platform::BlueOf(p) > 90 && platform::RedOf(p) < 40; }

bool IsSuitBlue(uint32_t p) {
  // Blue above 120 and more than 70 above the larger of red and green: (30, 40, 200) qualifies,
  // (100, 100, 150) does not.
  return platform::BlueOf(p) > 120 && platform::BlueOf(p) - std::max(platform::RedOf(p), platform::GreenOf(p)) > 70;
}

Box SuitBox(const platform::Pixmap& shot, int pad) {
  Box box;
  for (int y = kPlayTop; y < kPlayBottom; ++y)
    for (int x = 0; x < 640; ++x)
      if (IsSuitBlue(shot.Get(x, y))) {
        // Each matching pixel in the play rows widens the box to pad pixels around it.
        box.x0 = std::min(box.x0, x - pad);
        box.y0 = std::min(box.y0, y - pad);
        box.x1 = std::max(box.x1, x + pad);
        box.y1 = std::max(box.y1, y + pad);
      }
  return box;
}

int CountChanged(const platform::Pixmap& a, const platform::Pixmap& b, const Box& skip) {
  int changed = 0;
  for (int y = kPlayTop; y < kPlayBottom; ++y)
    for (int x = 0; x < 640; ++x) changed += !skip.Holds(x, y) && a.Get(x, y) != b.Get(x, y) ? 1 : 0;
  return changed;
}

PlayFolder::PlayFolder() {
  for (const char* shared : {"gfx", "sfx", "maps"})
    std::filesystem::create_directory_symlink(std::string(kDataDir) + "/" + shared, folder_.File(shared));
  std::filesystem::copy_file(std::string(kDataDir) + "/user.cfg", folder_.File("user.cfg"));
  std::filesystem::create_directory(folder_.File("snaps"));
}

void PlayFolder::UseOwnMap(const std::vector<uint8_t>& mapFile, const std::vector<std::string>& names) const {
  // Removes the maps link itself, then writes the same map bytes under every name given.
  std::filesystem::remove(File("maps"));
  std::filesystem::create_directory(File("maps"));
  for (const std::string& name : names)
    std::ofstream(File("maps/" + name), std::ios::binary)
        .write(reinterpret_cast<const char*>(mapFile.data()), std::streamsize(mapFile.size()));
}

void ClientWindow::SetUp() { ASSERT_TRUE(x.Ready()) << "Xvfb did not start"; }

void ClientWindow::TearDown() {
  // A client still running is stopped here; Ends sets client to -1 once it has gone.
  if (client > 0 && x.IsRunning(client)) x.Stop(client);
}

std::string StartClient(XSession& x, const std::string& folder, pid_t& pid) {
  pid = x.Launch(kClient, folder);
  auto id = x.FindWindow("Vuroduv", kWindowOpenSeconds);
  // On failure the message tells whether the client still runs, lists every window name and adds
  // client.err; the returned id is then empty.
  EXPECT_TRUE(id.has_value()) << "no window titled Vuroduv; the client is "
                              << (x.IsRunning(pid) ? "running" : "gone") << "; windows: "
                              << x.Run("xdotool search --name '.*' getwindowname %@") << "; its errors: "
                              << ReadText(folder + "/client.err");
  return id.value_or("");
}

void ChooseSolo(const XSession& x, const std::string& id) {
  Wait(1000);
  Press(x, id, kMenuButtonX, kSoloY);
  Wait(800);
}

void Press(const XSession& x, const std::string& id, int px, int py) {
  // The pointer rests 0.1 s before the press and the button stays down 0.15 s, so the press is
  // held over a span of time rather than in an instant.
  x.Run("xdotool mousemove --window " + id + " " + std::to_string(px) + " " + std::to_string(py) +
        " sleep 0.1 mousedown 1 sleep 0.15 mouseup 1");
  Wait(150);
}

void Key(const XSession& x, const std::string& id, const std::string& key) {
  x.Run("xdotool key --window " + id + " " + key);
  Wait(200);
}

void OpenChatAndType(const XSession& x, const std::string& id, const std::string& text) {
  // The window gets the focus and the t key opens the chat line before the text is typed, one
  // character every 60 ms.
  x.Run("xdotool windowfocus --sync " + id + " key --window " + id + " t");
  Wait(300);
  x.Run("xdotool type --window " + id + " --delay 60 '" + text + "'");
}

std::string ClientWindow::Start(const std::string& folder) { return StartClient(x, folder, client); }

std::string ClientWindow::StartSolo(const std::string& folder) {
  const std::string id = Start(folder);
  if (!id.empty()) ChooseSolo(x, id);
  return id;
}

void ClientWindow::Press(const std::string& id, int px, int py) { window_test::Press(x, id, px, py); }

void ClientWindow::Key(const std::string& id, const std::string& key) { window_test::Key(x, id, key); }

bool ClientWindow::Ends(int seconds) {
  // Polls every 100 ms, seconds * 10 times, so 3 waits about 3 s before returning false.
  for (int i = 0; i < seconds * 10; ++i) {
    if (!x.IsRunning(client)) {
      client = -1;
      return true;
    }
    Wait(100);
  }
  return false;
}

void ClientWindow::OpenChatAndType(const std::string& id, const std::string& text) {
  window_test::OpenChatAndType(x, id, text);
}

}  // namespace window_test
