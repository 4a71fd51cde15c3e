// Fuzz entry point for the picture decoders: any bytes must be refused or decoded into
// a consistent pixmap, never crash or read out of bounds. Built by libFuzzer builds and
// replayed by the test suite.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/pixmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  std::string error;
  const auto pixmap = platform::DecodePixmap(bytes, error);
  if (pixmap) {
    const bool consistent = pixmap->width > 0 && pixmap->height > 0 &&
                            pixmap->pixels.size() == size_t(pixmap->width) * size_t(pixmap->height);
    if (!consistent) std::abort();
  } else if (error.empty()) {
    std::abort();  // every refusal says why
  }
  return 0;
}
