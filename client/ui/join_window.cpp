// The join-by-address dialog: a typed address, three shortcuts, and Enter to join.

#include <iostream>

#include "client/net/message_log.h"
#include "client/net/net_session.h"
#include "client/shell/game.h"
#include "client/ui/join_address.h"
#include "client/ui/text_field.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"
#include "platform/udp.h"

namespace ui {

namespace {

constexpr int kEnter = 13;

bool AddressCharacter(int code) { return code >= 32 && code <= 122; }

// Resolves the typed address and joins it; an address that does not resolve is
// refused with a line in the message log instead of joining nowhere.
void JoinTyped(Game& game, const std::string& typed) {
  const std::string address = ExpandShortcut(game, typed);
  const uint32_t resolved = platform::ResolveAddress(address);
  if (resolved == 0) {
    const std::string message = "Cannot find the server \"" + address + "\"";
    std::cerr << message << "\n";
    net::AddMessage(game, message);
    return;
  }
  game.net.serverAddress = resolved;
  net::Join(game);
}

}  // namespace

std::string ExpandShortcut(const Game& game, const std::string& text) {
  if (text == "l") return "127.0.0.1";
  if (text == "zor") return game.net.developerServer;
  if (text == "h") return "192.168.1.100";
  return text;
}

void JoinServerContent(WindowContext& c) {
  Game& game = c.game;
  std::string& address = c.window.texts[0];
  PaletteText(game, kPlainText, c.X() + 10, c.Y() + 48, "Host IP: ");
  DrawTextBox(game, c.X() + 82, c.Y() + 40, 135, 20);
  PaletteText(game, kTypedText, c.X() + 86, c.Y() + 43, address);
  DrawCaret(c, c.X() + platform::Graphics::TextWidth(address) + 88, c.Y() + 54);
  if (!c.focused) return;
  if (TypeIntoField(game, address, AddressCharacter) == kEnter) {
    if (game.shell.onlineMode == 0) JoinTyped(game, address);
    c.close = true;
  }
}

}  // namespace ui
