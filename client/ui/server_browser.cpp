// The server browser's window: the list read from the master server, its status,
// and the buttons that refresh it and join the chosen server. The list itself is
// filled by the network code (`net::FetchServers`).

#include <algorithm>
#include <iostream>

#include "client/net/browser_status.h"
#include "client/net/message_log.h"
#include "client/net/net_session.h"
#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"
#include "client/ui/window_content.h"
#include "platform/udp.h"

namespace ui {

namespace {

using net::kFetchNow;
using net::kListShown;
using net::kNoMasterList;
using net::kNoUdpStream;
using net::kWaitingToFetch;

constexpr int kFetchDelay = 100;
constexpr int kRowHeight = 16;
constexpr int kPanelHeight = 370;
// Rows below the panel's foot are neither drawn nor clickable.
constexpr int kRowsThatFit = (kPanelHeight - 4) / kRowHeight;
constexpr int kTableRows = 100;

// The last row shown: the last filled row, within the table and the panel.
int LastShownRow(const Window& w) { return std::min({w.widgetStates[7], kTableRows - 1, kRowsThatFit - 1}); }

std::string StatusText(int status) {
  switch (status) {
    case kWaitingToFetch:
    case kFetchNow: return "Connecting...";
    case kNoMasterList: return "Unable to retrieve master server list";
    case kNoUdpStream: return "Failed to create UDP stream on port 44444";
    default: return "";
  }
}

void DrawHeads(WindowContext& c) {
  Game& game = c.game;
  game.graphics().DrawImage(game.ui.skin.tab.get(), float(c.X() + 6), float(c.Y() + 22), 0);
  PaletteText(game, kButtonText, c.X() + 12, c.Y() + 32, "All Servers");
  const int y = c.Y() + 54;
  PaletteText(game, kButtonText, c.X() + 12, y, "Server Name");
  PaletteText(game, kButtonText, c.X() + 200, y, "Map");
  PaletteText(game, kButtonText, c.X() + 300, y, "Game Mode");
  PaletteText(game, kButtonText, c.X() + 450, y, "Players");
  PaletteText(game, kButtonText, c.X() + 580, y, "Ping");
  game.graphics().State().colour = {255, 255, 255};
}

void DrawRows(WindowContext& c) {
  Game& game = c.game;
  const Window& w = c.window;
  const int selection = w.widgetStates[4];
  if (selection >= 0 && selection <= kPanelHeight) {
    UsePalette(game, kBodyColour);
    game.graphics().DrawRect(c.X() + 8, c.Y() + 74 + selection, 624, kRowHeight);
  }
  for (int r = 0; r <= LastShownRow(w); ++r) {
    const auto& row = w.table[size_t(r)];
    const int y = c.Y() + 76 + kRowHeight * r;
    PaletteText(game, kPlainText, c.X() + 12, y, row[0]);
    PaletteText(game, kPlainText, c.X() + 200, y, row[2]);
    PaletteText(game, kPlainText, c.X() + 300, y, row[3]);
    PaletteText(game, kPlainText, c.X() + 450, y, row[4] == "N/A" ? row[4] : row[4] + "/" + row[5]);
    PaletteText(game, kPlainText, c.X() + 580, y, row[6]);
  }
}

// Joins the selected row's server; a selection off the list or an address that
// does not resolve is refused and the window stays.
bool ConnectToSelected(Game& game, const Window& w) {
  const int row = w.widgetStates[4] / kRowHeight;
  if (w.widgetStates[0] != kListShown || row < 0 || row > LastShownRow(w)) return false;
  const std::string& address = w.table[size_t(row)][1];
  const uint32_t resolved = platform::ResolveAddress(address);
  if (resolved == 0) {
    const std::string message = "Cannot find the server \"" + address + "\"";
    std::cerr << message << "\n";
    net::AddMessage(game, message);
    return false;
  }
  game.net.serverAddress = resolved;
  net::Join(game);
  return true;
}

}  // namespace

void ServerBrowserContent(WindowContext& c) {
  Game& game = c.game;
  Window& w = c.window;
  int& status = c.State(0);
  DrawHeads(c);
  ButtonSpec connect{"Connect", c.X() + 464, c.Y() + 449, 82, 22, 1.5f, 1};
  ButtonSpec refresh{"Refresh", c.X() + 552, c.Y() + 449, 82, 22, 1.5f, 1};
  const bool connectFired = PushButton(c, connect, c.State(5));
  const bool refreshFired = PushButton(c, refresh, c.State(3));
  DrawPanel(game, c.X() + 6, c.Y() + 72, 629, kPanelHeight, 1);
  if (status == kListShown) {
    DrawRows(c);
  } else {
    PaletteText(game, kPlainText, c.X() + 12, c.Y() + 76, StatusText(status));
  }
  game.graphics().State().colour = {255, 255, 255};

  // "Connecting..." shows for a moment before the fetch blocks the frame.
  if (status == kWaitingToFetch && game.Clock() >= w.widgetStates[6] + kFetchDelay) {
    status = kFetchNow;
    net::FetchServers(game);
  }
  if (refreshFired) {
    status = kWaitingToFetch;
    w.widgetStates[6] = game.Clock();
  }
  if (connectFired && ConnectToSelected(game, w)) c.close = true;

  const bool overButton = PointerOver(game, connect.x, connect.y, connect.w, connect.h) ||
                          PointerOver(game, refresh.x, refresh.y, refresh.w, refresh.h);
  if (c.focused && game.shell.leftClick == 1 && !overButton && status == kListShown) {
    for (int r = 0; r <= LastShownRow(w); ++r)
      if (PointerOver(game, c.X() + 8, c.Y() + 74 + kRowHeight * r, 624, kRowHeight)) {
        w.widgetStates[4] = kRowHeight * r;
        break;
      }
  }
}

}  // namespace ui
