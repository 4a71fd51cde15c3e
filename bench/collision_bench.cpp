// Speed of pixel-exact collision for game-sized frames.
#include <benchmark/benchmark.h>

#include "platform/collision.h"

namespace {

using platform::Argb;
using platform::Image;
using platform::Placement;

// A 48 x 64 character frame: an opaque ellipse in a clear cell, like a suit frame.
Image SuitLikeFrame() {
  Image image;
  image.width = 48;
  image.height = 64;
  image.handleX = 24;
  image.handleY = 32;
  platform::Pixmap frame(48, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 48; ++x) {
      const double dx = (x - 23.5) / 20, dy = (y - 31.5) / 30;
      if (dx * dx + dy * dy <= 1) frame.Set(x, y, Argb(90, 120, 200));
    }
  }
  image.frames.push_back(frame);
  return image;
}

Placement At(const Image& image, float x, float y, float rotation, float scale) {
  Placement p;
  p.image = &image;
  p.x = x;
  p.y = y;
  p.rotation = rotation;
  p.scaleX = scale;
  p.scaleY = scale;
  return p;
}

// Boxes overlap at the corners but the ellipses do not: the worst case, every
// shared pixel is tested.
void BM_ImagesCollideNearMiss(benchmark::State& state) {
  const Image image = SuitLikeFrame();
  const float rotation = float(state.range(0));
  const float scale = float(state.range(1)) / 2;
  const Placement a = At(image, 100, 100, rotation, scale);
  const Placement b = At(image, 100 + 40 * scale, 100 + 56 * scale, rotation, scale);
  for (auto _ : state) benchmark::DoNotOptimize(platform::ImagesCollide(a, b));
}
BENCHMARK(BM_ImagesCollideNearMiss)->Args({0, 2})->Args({30, 2})->Args({0, 4})->Args({45, 3});

void BM_FrameTouchesCell(benchmark::State& state) {
  const Image image = SuitLikeFrame();
  const Placement a = At(image, 100, 100, 0, 1);
  for (auto _ : state) {
    for (int cell = 0; cell < 12; ++cell) benchmark::DoNotOptimize(platform::FrameTouchesRect(a, 60 + cell * 8, 70, 24, 24));
  }
}
BENCHMARK(BM_FrameTouchesCell);

// A frame's worth of layer use: sixteen players written, then a shot tested against them.
void BM_CollisionLayersSixteenPlayers(benchmark::State& state) {
  const Image image = SuitLikeFrame();
  platform::CollisionLayers layers;
  for (auto _ : state) {
    layers.Reset();
    for (int id = 0; id < 16; ++id) layers.WriteImage(At(image, float(40 * id), 200, 0, 1), 0, 1, id);
    benchmark::DoNotOptimize(layers.WriteRect(300, 190, 9, 9, 1, 0, 99));
  }
}
BENCHMARK(BM_CollisionLayersSixteenPlayers);

}  // namespace
