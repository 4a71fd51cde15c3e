// The pointer or crosshair, the chat line, and what a confirmed chat line does.

#include "client/net/message_log.h"
#include "client/net/net_frame.h"
#include "client/shell/frame_parts.h"
#include "client/shell/game.h"
#include "client/ui/input_line.h"
#include "client/world/world_frame.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/text.h"

namespace shell {

using platform::Left;
using platform::Lower;
using platform::Mid;
using platform::Trim;

namespace {

void RenameLocalPlayer(Game& game, const std::string& rest) {
  // Trim runs before Left, so leading spaces do not count toward kMaxPlayerName. The name is also
  // stored in settings, which is the name SayLine puts in front of each line.
  const std::string name = Left(Trim(rest), kMaxPlayerName);
  game.players.Local()->name = name;
  game.settings.playerName = name;
}

void LoadNamedMap(Game& game, const std::string& rest) {
  const std::string path = "maps/" + Trim(rest) + ".vxm";
  platform::PrintLine(path);
  // The path is printed whether or not it exists; the map loads only when the file can be opened
  // for update.
  if (platform::CanOpenForUpdate(path)) world::LoadMap(game, path);
}

void SayLine(Game& game, const std::string& line) {
  const std::string shown = game.settings.playerName + ": " + line;
  net::AddMessage(game, shown);
  Player& local = *game.players.Local();
  // Starts the speech bubble from the current game time with a near-zero alpha and a rising flag.
  // Only the first chatLines slot is set.
  local.bubbleTime = game.Clock();
  local.bubbleAlpha = 0.01f;
  local.bubbleRising = 1;
  local.chatLines[0] = line;
  if (game.shell.onlineMode > 0) {
    net::SendChat(game, line);
    net::NetLog(game, shown);
  }
}

}  // namespace

void HandleChatLine(Game& game, const std::string& line) {
  // Offline a line starting with "/" is a command; online it is ordinary chat.
  if (!line.empty() && line[0] == '/' && game.shell.onlineMode == 0) {
    if (Lower(Left(line, 6)) == "/name ") {
      // Mid is 1-based, so starting at 7 skips the six characters of "/name ". For example, "/name
      // Bob" gives "Bob". The "/map " branch starts at 6 for the same reason.
      RenameLocalPlayer(game, Mid(line, 7));
    } else if (Lower(Left(line, 5)) == "/map ") {
      LoadNamedMap(game, Mid(line, 6));
    }
    // Any other slash line typed offline, including an unknown command, is dropped without being
    // said.
    return;
  }
  // An empty line, or one that starts with a space, is never sent as chat.
  if (!line.empty() && line[0] != ' ') SayLine(game, line);
}

void DrawPointerAndChatLine(Game& game) {
  auto& graphics = game.graphics();
  auto& input = game.input();
  auto& state = graphics.State();
  const int mouseX = input.MouseX();
  const int mouseY = input.MouseY();
  // Over the status bar area (y 456 and below) or while a window is active, the plain cursor is
  // drawn and the chat line is not read.
  if (game.ui.uiActive != 0 || mouseY >= 456) {
    graphics.DrawImage(game.ui.skin.cursor.get(), float(mouseX), float(mouseY), 0);
    return;
  }
  graphics.DrawImage(game.resources.images.crosshair.get(), float(mouseX - 6), float(mouseY - 6), 0);
  if (game.shell.chatTyping != 1) return;
  state.colour = {0, 255, 0};
  const std::string line = ui::InputLine(game.ui.inputLineText, graphics, input, ">", 8, 462);
  // A non-empty result is the confirmed line. chatTyping is cleared before the line is handled, so
  // the rest of the frame already sees typing as finished.
  if (!line.empty()) {
    game.shell.chatTyping = 0;
    HandleChatLine(game, line);
  }
  state.colour = {255, 255, 255};
}

}  // namespace shell
