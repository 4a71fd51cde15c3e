#pragma once
// The real client in a real window under Xvfb: starting it, driving it as a
// person does (a press held over a few frames, keys one at a time), and looking at
// its screenshots.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/support/temp_folder.h"
#include "tests/window/x_session.h"

namespace window_test {

extern const char* const kClient;
extern const char* const kDataDir;

std::string ReadText(const std::string& path);
void Wait(int milliseconds);
// Where a screenshot is kept for a person to look at.
std::string ShotPath(const std::string& name);

int CountMatching(const platform::Pixmap& shot, int x0, int y0, int x1, int y1, bool (*match)(uint32_t));
// Pixels of exactly this colour in the box.
int CountColour(const platform::Pixmap& shot, int x0, int y0, int x1, int y1, platform::Rgb colour);
bool IsWhite(uint32_t p);
bool IsBlack(uint32_t p);
bool IsRed(uint32_t p);
bool IsBlue(uint32_t p);
// The suit's blues, even where the scaled picture blends them; the map's bluish
// metal and the purple sky are far less blue than red or green.
bool IsSuitBlue(uint32_t p);

// The play area: below the overlay's two text lines, above the status bar and
// its blue energy bar.
constexpr int kPlayTop = 40;
constexpr int kPlayBottom = 430;

struct Box {
  int x0 = 640, y0 = 480, x1 = 0, y1 = 0;
  bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  bool Empty() const { return x1 <= x0; }
};

// Where the suit's blues are in the play area, grown by `pad` on every side.
Box SuitBox(const platform::Pixmap& shot, int pad);
// Pixels of the play area that differ, outside `skip`.
int CountChanged(const platform::Pixmap& a, const platform::Pixmap& b, const Box& skip);

// A data folder of the test's own: the generated art, sounds and maps linked in,
// a copy of the default settings and an empty "snaps" folder, so that what the
// client writes stays here.
class PlayFolder {
 public:
  PlayFolder();
  const std::string& Path() const { return folder_.Path(); }
  std::string File(const std::string& name) const { return folder_.File(name); }
  // Replaces the linked maps by a folder of the test's own holding only this map
  // file, under each of the names given ("new.vxm" is where Solo play starts).
  void UseOwnMap(const std::vector<uint8_t>& mapFile, const std::vector<std::string>& names) const;

 private:
  test_support::TempFolder folder_;
};

// The generated steel skin's palette rows 4 and 5: window frames and panels, window bodies and selection bars.
constexpr platform::Rgb kSteelFrame{22, 28, 42};
constexpr platform::Rgb kSteelBody{48, 60, 82};

// The windows open centred: a w x h window has its title bar's corner here.
struct Place {
  int x, y, w, h;
};
constexpr Place Centred(int w, int h) { return {320 - w / 2, 240 - (h + 15) / 2, w, h}; }

// The title menu's buttons, as the 130 x 200 window opens centred.
constexpr int kMenuButtonX = 319;
constexpr int kSoloY = 169;
// The 130 x 250 main menu (Escape) opens centred; the middle of its "Join" button,
// which reads "Leave" while connected.
constexpr int kJoinX = 320 - 130 / 2 + 64;
constexpr int kJoinY = 240 - (250 + 15) / 2 + 85 + 11;

// Driving a client on a display as a person does; each works on any session, so a
// test may run several clients, each on a display of its own.
// Starts the client in `folder` and waits for its window; the window's id, or "".
std::string StartClient(XSession& x, const std::string& folder, pid_t& pid);
// Leaves the title menu through "Solo".
void ChooseSolo(const XSession& x, const std::string& id);
// Moves there, holds mouse button 1 down for 150 ms and lets go.
void Press(const XSession& x, const std::string& id, int px, int py);
void Key(const XSession& x, const std::string& id, const std::string& key);
// T opens the chat line; the text is typed a key at a time, as a person types.
void OpenChatAndType(const XSession& x, const std::string& id, const std::string& text);

class ClientWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the client and waits for its window; returns the window's id.
  std::string Start(const std::string& folder);
  // Starts it and leaves the title menu through "Solo".
  std::string StartSolo(const std::string& folder);
  // Moves there, holds mouse button 1 down for 150 ms and lets go.
  void Press(const std::string& id, int x, int y);
  void Key(const std::string& id, const std::string& key);
  // Waits up to `seconds` for the client to end by itself.
  bool Ends(int seconds);
  // T opens the chat line; the text is typed a key at a time, as a person types.
  void OpenChatAndType(const std::string& id, const std::string& text);

  XSession x;
  pid_t client = -1;
};

}  // namespace window_test
