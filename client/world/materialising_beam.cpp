// The beam that brings a killed enemy back: its picture, cut into strips two pixels
// wide that ride a travelling wave, rises into place and grows opaque; then the
// enemy wakes at its home.

#include "client/shell/game.h"
#include "client/world/projectile_kinds.h"
#include "platform/text.h"

namespace world {

namespace {

using platform::SinDeg;
using platform::Truncate;

constexpr int kStepMs = 100;
constexpr int kWaveSteps = 401;
constexpr int kPictureColumns = 120;
constexpr int kStripWidth = 2;
constexpr int kStripHeight = 96;
constexpr float kPhaseStep = 3.57f;
constexpr float kPhaseWrap = 1075;
constexpr int kWaking = 2;

// Shows the w x h rectangle at (sx, sy) of an image frame with its top-left corner
// at the screen point (x, y), by clipping a whole-frame draw to it.
void DrawPart(platform::Graphics& graphics, const platform::Image* image, int frame, int x, int y, int sx, int sy,
              int w, int h) {
  if (image == nullptr || image->width <= 0 || image->height <= 0) return;
  const platform::Rect kept = graphics.Viewport();
  const int left = image->handleX != 0 ? Truncate(x - double(image->handleX) / image->width * w) : x;
  const int top = image->handleY != 0 ? Truncate(y - double(image->handleY) / image->height * h) : y;
  graphics.SetViewport({left, top, w, h});
  graphics.DrawImage(image, float(x - sx), float(y - sy), frame);
  graphics.SetViewport(kept);
}

void WakeEnemiesAtHome(Game& game, int homeX, int homeY) {
  for (Enemy& enemy : game.world.enemies) {
    if (enemy.homeX == homeX && enemy.homeY == homeY) enemy.life = kWaking;
  }
}

}  // namespace

bool UpdateMaterialisingBeam(Game& game, Projectile& beam) {
  platform::Graphics& graphics = game.graphics();
  platform::DrawState& state = graphics.State();
  const shell::Camera& camera = game.shell.camera;
  const platform::Image* picture = game.resources.images.zarizoziriz.get();
  state.scaleX = state.scaleY = 1.5f;
  state.alpha = beam.alpha;
  state.blend = platform::BlendMode::Alpha;
  // The record's y and a carry the wave from frame to frame.
  for (int i = 0; i < kWaveSteps; ++i) {
    if (i < kPictureColumns && i % 2 == 0) {
      const int x = Truncate(beam.homeX + i - 8 + camera.OffsetX);
      const int y = Truncate(beam.homeY - 20 + beam.y + float(beam.level) + float(camera.OffsetY));
      DrawPart(graphics, picture, 0, x, y, i, 0, kStripWidth, kStripHeight);
    }
    beam.y = float(SinDeg(beam.a) * 7 + SinDeg(SinDeg(beam.a) * 7));
    beam.a += kPhaseStep;
    if (beam.a > kPhaseWrap) beam.a = 0;
  }
  state.scaleX = state.scaleY = 1;
  state.alpha = 1;

  const int now = game.Clock();
  if (now - beam.timer < kStepMs) return true;
  beam.timer = now;
  if (beam.alpha >= 1) {
    WakeEnemiesAtHome(game, beam.homeX, beam.homeY);
    return false;
  }
  beam.alpha += 0.04f;
  beam.level -= 1;
  return true;
}

}  // namespace world
