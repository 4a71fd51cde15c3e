#include "suitcolor/crushed_png.h"

#include <fstream>
#include <iterator>

#include "platform/files.h"

namespace suitcolor {

namespace {

std::optional<std::string> ReadBytes(const std::string& path) {
  if (platform::FileType(path) != platform::FileKind::File) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out.flush());
}

// The optimiser's exit code says nothing (it is 0 even when it could not write its
// output), so its work is judged by what it leaves: a picture of the very pixels
// that were given to it.
bool HoldsPicture(const std::string& path, const platform::Pixmap& picture) {
  const std::optional<platform::Pixmap> written = platform::LoadPixmap(path);
  return written && written->width == picture.width && written->height == picture.height &&
         written->pixels == picture.pixels;
}

// Puts back what was at `path` before the optimiser ran: the old bytes, or no file.
void Restore(const std::string& path, const std::optional<std::string>& before) {
  if (platform::FileType(path) != platform::FileKind::File) return;
  if (!before) {
    platform::DeleteFile(path);
    return;
  }
  if (ReadBytes(path) != before) WriteBytes(path, *before);
}

}  // namespace

std::optional<std::string> SaveOptimised(const platform::Pixmap& picture, int compressionLevel,
                                         const std::string& output, platform::ProcessRunner& runner) {
  if (!platform::SavePixmapPng(picture, kScratchFile, compressionLevel)) {
    platform::DeleteFile(kScratchFile);
    return std::string(kScratchFile) + " could not be written in the tool's folder";
  }
  const std::optional<std::string> before = ReadBytes(output);
  // A typed folder such as "-brute" must reach the optimiser as a path, not as one of its options.
  const std::string outputArgument = output.starts_with('-') ? "./" + output : output;
  const platform::ProcessOutcome run = runner.Run({kOptimiser, kScratchFile, outputArgument});
  platform::DeleteFile(kScratchFile);

  std::optional<std::string> failure;
  if (!run.started) {
    failure = std::string(kOptimiser) + " could not be started (" + run.error + ")";
  } else if (!run.exited) {
    failure = std::string(kOptimiser) + " did not finish (" + run.error + ")";
  } else if (!HoldsPicture(output, picture)) {
    failure = std::string(kOptimiser) + " did not write " + output;
  }
  if (failure) Restore(output, before);
  return failure;
}

}  // namespace suitcolor
