/*
 * Brings the client up once: it reads the settings, opens the 640 x 480 display, and loads sounds,
 * music, the skin, character data and the local player. It then runs the title screen until the
 * welcome window closes or a quit is requested. On leaving the title screen it swaps the title
 * images for game images and, offline only, loads a map. The shell's `started` flag makes any
 * later call return true at once.
 */
#include "client/shell/startup.h"

#include <cstdio>

#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/world/crc.h"
#include "client/world/world_frame.h"
#include "platform/files.h"

namespace shell {

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr const char* kWindowTitle = "Vuroduv";
constexpr const char* kWindowIcon = "gfx/misc/icon1.ico";

platform::GraphicsMode ChooseGraphicsMode(const Settings& settings) {
  platform::GraphicsMode mode;
  mode.width = kScreenWidth;
  mode.height = kScreenHeight;
  // A driverChoice of 1 selects OpenGL; every other value selects Direct3D.
  mode.driver = settings.driverChoice == 1 ? platform::Driver::OpenGL : platform::Driver::Direct3D;
  // A displayMode of 2, the windowed mode that gets DressWindow below, asks for depth 0; every
  // other mode asks for 16.
  mode.depth = settings.displayMode == 2 ? 0 : 16;
  // A rateMode of 1 asks for 60; any other value passes -1.
  mode.refreshRate = settings.rateMode == 1 ? 60 : -1;
  return mode;
}

// Title, icon, no close command, and centred on the desktop.
void DressWindow(Game& game) {
  auto& graphics = game.graphics();
  graphics.RemoveCloseCommand();
  graphics.SetWindowTitle(kWindowTitle);
  graphics.SetWindowIcon(kWindowIcon);
  int desktopW = 0, desktopH = 0;
  graphics.DesktopSize(&desktopW, &desktopH);
  // On a 1920 x 1080 desktop: 960 - 320 = 640 and 540 - 240 = 300.
  graphics.PlaceWindow(desktopW / 2 - kScreenWidth / 2, desktopH / 2 - kScreenHeight / 2);
}

void ShowLoading(Game& game) {
  auto& graphics = game.graphics();
  graphics.Clear();
  graphics.DrawText(5, 5, "Loading...");
  graphics.Flip();
}

void LeaveTitleScreen(Game& game) {
  game.input().FlushKeys();
  for (int slot = 0; slot <= 31; ++slot) game.ui.windows[size_t(slot)].reset();
  ShowLoading(game);
  ReleaseTitleImages(game);
  game.ui.windows[ui::kWelcomeSlot].reset();
  game.ui.focusedWindow = ui::kNoWindow;
  game.ui.uiActive = 0;
  // Only the title asteroids are dropped; projectiles of other kinds stay in the list.
  game.world.projectiles.remove_if([](const world::Projectile& p) { return p.kind == world::kTitleAsteroid; });
}

}  // namespace

bool Startup(Game& game) {
  ShellState& s = game.shell;
  // The flag is set before anything can fail, so a failed open is not tried again by a later call.
  if (s.started) return true;
  s.started = true;

  LoadSettings(game.settings);
  auto& graphics = game.graphics();
  if (!graphics.Open(ChooseGraphicsMode(game.settings))) {
    std::fprintf(stderr, "The 640 x 480 graphics could not be opened\n");
    return false;
  }
  // Seeding from the tick count makes the title asteroids differ from run to run.
  game.platform.random.Seed(int(game.platform.ticks.Ticks()));
  graphics.State().blend = platform::BlendMode::Alpha;
  if (game.settings.displayMode == 2) {
    DressWindow(game);
  } else {
    // Full screen keeps the close command refused, and its title and icon too:
    // desktops show them in their task lists and window switchers.
    graphics.RemoveCloseCommand();
    graphics.SetWindowTitle(kWindowTitle);
    graphics.SetWindowIcon(kWindowIcon);
  }
  s.fpsNextSecond = game.Clock() + 1;

  // The mask colour is set before the skin, suit sheet and images below are loaded.
  graphics.State().maskColour = {255, 0, 255};
  LoadSounds(game);
  StartMusic(game);
  if (!ui::LoadStartSkin(game, game.settings.skinName))
    std::fprintf(stderr, "No skin under gfx/skins/ can be used; the windows are drawn without one\n");
  s.control.lastShot = game.Clock() - 750;
  LoadCharData(game.charData, kSuitName);

  game.players.Create(s.spawnX, s.spawnY, game.settings.playerName, game.settings.suitColour);
  ui::LoadSuitSheet(game, kSuitName, game.settings.suitColour, kLocalSlot);

  world::BuildCrcTable(game.world.crcTable);
  game.ui.skinChanged = 1;
  game.input().ShowPointer(false);
  // RunTitleScreen reads this timer for its frame deltas, so it must exist before the title loop
  // starts.
  s.timer = DeltaTimer::Create(60);

  LoadTitleImages(game);
  ShowLoading(game);
  LoadTitleAnimation(game);
  // Eight asteroids start anywhere from 0 to 740, on and past the 640-pixel screen; later ones
  // enter at 740.
  for (int i = 0; i < 8; ++i) AddTitleAsteroid(game, game.platform.random.Int(0, 740));
  ui::OpenWindow(game, 0, 0, 130, 200, "Welcome", ui::kWelcomeSlot);
  RunTitleScreen(game);
  // After a quit, the title images stay loaded and no game images or map are loaded.
  if (s.quitRequested == 1) return true;
  LeaveTitleScreen(game);

  LoadGameImages(game);
  if (s.onlineMode == 0) world::LoadMap(game, platform::CurrentFolder() + "/maps/new.vxm");
  game.platform.audio.PlaySong(game.resources.song.get());
  return true;
}

}  // namespace shell
