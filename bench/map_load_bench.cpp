// Loading the largest map the tables hold: every cell of both layers written once
// (521 x 381 x 2 records), and the checksum a client takes of such a file.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <ctime>
#include <filesystem>

#include "bench/bench_game.h"
#include "client/world/crc.h"
#include "client/world/map_file.h"
#include "client/world/map_loading.h"
#include "client/world/world_frame.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

namespace {

// A data folder holding a still tile set, made afresh in the system's temporary folder.
class BenchFolder {
 public:
  BenchFolder() : previous_(std::filesystem::current_path()) {
    path_ = std::filesystem::temp_directory_path() / ("vuroduv-map-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_ / "gfx/tiles/rock");
    std::filesystem::current_path(path_);
    platform::SavePixmapPng(platform::Pixmap(144, 336, platform::Argb(80, 80, 80)), "gfx/tiles/rock/rock.png", 1);
    platform::WriteFile("gfx/tiles/rock/rock.cfg", {'1', ',', '3', '\n'});
  }
  ~BenchFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

std::vector<uint8_t> FullMap() {
  world::MapFile map;
  map.tileSetImage = "rock.png";
  map.records.reserve(size_t(world::kMapColumns) * world::kMapRows * world::kMapLayers + 1);
  for (int x = 0; x < world::kMapColumns; ++x)
    for (int y = 0; y < world::kMapRows; ++y)
      for (int layer = 0; layer < world::kMapLayers; ++layer) {
        world::MapRecord record;
        record.x = x;
        record.y = y;
        record.layer = layer;
        record.value = (x * 7 + y * 3 + layer) % 189;
        map.records.push_back(record);
      }
  world::MapRecord start;
  start.x = 30;
  start.y = 25;
  start.layer = 1;
  start.value = world::kStartMarker;
  map.records.push_back(start);
  return world::EncodeMap(map);
}

void BM_LoadFullMap(benchmark::State& state) {
  BenchFolder folder;
  BenchGame bench;
  const std::vector<uint8_t> bytes = FullMap();
  for (auto _ : state) {
    world::LoadMapFromBytes(bench.game, bytes, "full");
    benchmark::DoNotOptimize(bench.game.world.tileMap.At(520, 380, 1));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
  state.counters["records"] = double(world::kMapColumns * world::kMapRows * world::kMapLayers + 1);
}
BENCHMARK(BM_LoadFullMap)->Unit(benchmark::kMillisecond);

void BM_FullMapChecksum(benchmark::State& state) {
  world::CrcTable table;
  world::BuildCrcTable(table);
  const std::vector<uint8_t> bytes = FullMap();
  for (auto _ : state) benchmark::DoNotOptimize(world::Crc32(table, bytes));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_FullMapChecksum)->Unit(benchmark::kMillisecond);

// The processor time this thread has used, in seconds: the machine may be busy with
// other work, which wall-clock time would charge to whichever side it fell on.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// What a client does with a map file it joins with: loads it and checksums it, side by
// side with the floor for that work, reading the same file and running zlib's crc32
// over it. The target is a ratio of 3 or less.
void BM_LoadAndChecksumBesideReadAndZlib(benchmark::State& state) {
  BenchFolder folder;
  BenchGame bench;
  const std::string path = "full.vxm";
  platform::WriteFile(path, FullMap());
  world::CrcTable table;
  world::BuildCrcTable(table);
  double ours = 0;
  double floor = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    world::LoadMap(bench.game, path);
    benchmark::DoNotOptimize(world::MapChecksum(table, path));
    const double loaded = ThreadSeconds();
    const std::optional<platform::ByteReader> file = platform::ReadFile(path);
    benchmark::DoNotOptimize(crc32(0L, file->Bytes().data(), uInt(file->Bytes().size())));
    const double read = ThreadSeconds();
    ours += loaded - start;
    floor += read - loaded;
  }
  const double iterations = double(state.iterations());
  state.counters["load_checksum_ms"] = ours * 1000 / iterations;
  state.counters["read_zlib_ms"] = floor * 1000 / iterations;
  state.counters["ratio"] = ours / floor;
}
BENCHMARK(BM_LoadAndChecksumBesideReadAndZlib)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
