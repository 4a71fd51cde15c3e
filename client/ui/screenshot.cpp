// Screenshots: the whole screen as "snaps/snapNNN.png", numbered from 000 on.

#include <iostream>

#include "client/net/message_log.h"
#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "platform/files.h"

namespace ui {

namespace {

constexpr const char* kSnapFolder = "snaps";
constexpr int kCompression = 5;
// Far more than anyone keeps; past it the search gives up instead of running on.
constexpr int kLastNumber = 999999;

std::string SnapName(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return "snap" + digits + ".png";
}

void Refuse(Game& game, const std::string& message) {
  std::cerr << message << "\n";
  net::AddMessage(game, message);
}

}  // namespace

void TakeScreenshot(Game& game) {
  const std::string folder = kSnapFolder;
  // The folder is not made here; without it the picture is not lost silently.
  if (platform::FileType(folder) != platform::FileKind::Folder) {
    Refuse(game, "Screenshot not saved: there is no folder \"" + folder + "\"");
    return;
  }
  int number = 0;
  while (number <= kLastNumber && platform::FileType(folder + "/" + SnapName(number)) != platform::FileKind::None)
    ++number;
  if (number > kLastNumber) {
    Refuse(game, "Screenshot not saved: \"" + folder + "\" is full");
    return;
  }
  const std::string path = folder + "/" + SnapName(number);
  auto& graphics = game.graphics();
  const platform::Pixmap screen = graphics.GrabPixmap(0, 0, graphics.Width(), graphics.Height());
  if (!platform::SavePixmapPng(screen, path, kCompression)) Refuse(game, "Screenshot not saved: cannot write " + path);
}

}  // namespace ui
