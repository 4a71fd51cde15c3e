// maptool: turns map sources into .vxm map files and back, and draws maps as pictures.
//   maptool compile <map.txt> <out.vxm>
//   maptool dump <in.vxm> <out.txt>
//   maptool render <in.vxm> <data folder> <out.png>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "client/world/map_file.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tools/maptool/map_render.h"
#include "tools/maptool/map_text.h"
#include "tools/maptool/tileset_info.h"

namespace {

// Prints the message to standard error with the tool's prefix and returns 1, the exit status of
// every failed command, so each step can end with return Fail(...).
int Fail(const std::string& message) {
  std::fprintf(stderr, "maptool: %s\n", message.c_str());
  return 1;
}

// Fills bytes with the whole file. Returns false and leaves bytes untouched when the file cannot
// be opened.
bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes) {
  auto reader = platform::ReadFile(path);
  if (!reader) return false;
  bytes = reader->Bytes();
  return true;
}

bool WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code ignored;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // Missing parent folders are created first. A failure here is ignored, and only the result of
  // the write decides success.
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  return platform::WriteFile(path, bytes);
}

// Reads the source text, compiles it and writes the encoded map. Compiling also checks that the
// encoded map parses back. Any step that fails stops the command with a message naming the file.
int Compile(const std::string& source, const std::string& target) {
  std::vector<uint8_t> bytes;
  if (!ReadAll(source, bytes)) return Fail(source + ": cannot be read");
  maptool::MapTextResult result = maptool::CompileMapText(std::string(bytes.begin(), bytes.end()));
  if (!result.map) return Fail(source + ": " + result.error);
  if (!WriteAll(target, world::EncodeMap(*result.map))) return Fail(target + ": cannot be written");
  return 0;
}

// Does the reverse of Compile: parses a .vxm file with the game's parser and writes it out as map
// source text.
int Dump(const std::string& source, const std::string& target) {
  std::vector<uint8_t> bytes;
  if (!ReadAll(source, bytes)) return Fail(source + ": cannot be read");
  world::MapParseResult parsed = world::ParseMap(bytes);
  if (!parsed.Ok()) return Fail(source + ": " + parsed.error);
  std::string text = maptool::FormatMapText(*parsed.map);
  if (!WriteAll(target, std::vector<uint8_t>(text.begin(), text.end()))) return Fail(target + ": cannot be written");
  return 0;
}

int Render(const std::string& source, const std::string& dataFolder, const std::string& target) {
  std::vector<uint8_t> bytes;
  if (!ReadAll(source, bytes)) return Fail(source + ": cannot be read");
  world::MapParseResult parsed = world::ParseMap(bytes);
  if (!parsed.Ok()) return Fail(source + ": " + parsed.error);
  maptool::TileSetInfo tiles = maptool::LoadTileSetInfo(dataFolder, parsed.map->tileSetImage);
  maptool::MapPicture picture = maptool::RenderMap(*parsed.map, tiles, dataFolder);
  for (const std::string& note : picture.notes) std::fprintf(stderr, "maptool: note: %s\n", note.c_str());
  std::error_code ignored;
  std::filesystem::path parent = std::filesystem::path(target).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  // Compression level 6 is the same level the suit generator passes to SavePixmapPng.
  if (!platform::SavePixmapPng(picture.pixmap, target, 6)) return Fail(target + ": cannot be written");
  return 0;
}

// Exit status 2 marks a wrong command line, apart from status 1 for a command that failed.
int Usage() {
  std::fprintf(stderr,
               "usage: maptool compile <map.txt> <out.vxm>\n"
               "       maptool dump <in.vxm> <out.txt>\n"
               "       maptool render <in.vxm> <data folder> <out.png>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // These are the arguments after the program name. Each command needs its exact count, so an
  // extra or missing argument falls through to the usage text.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "compile") return Compile(args[1], args[2]);
  if (args.size() == 3 && args[0] == "dump") return Dump(args[1], args[2]);
  if (args.size() == 4 && args[0] == "render") return Render(args[1], args[2], args[3]);
  return Usage();
}
