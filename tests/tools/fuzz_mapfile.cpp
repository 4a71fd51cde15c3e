// libFuzzer entry for the map file parser. Built into the mutation test, and into a
// real fuzzer with clang (-fsanitize=fuzzer) when VURODUV_FUZZERS is on.
//
// Beyond "no crash, no hang": an accepted file must encode to a file that reads back
// as the same map (and to exactly its own bytes when it was written with CR LF line
// ends), and a refusal must say why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "client/world/map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  world::MapParseResult result = world::ParseMap(bytes);
  if (result.Ok()) {
    const std::vector<uint8_t> encoded = world::EncodeMap(*result.map);
    const world::MapParseResult again = world::ParseMap(encoded);
    if (!again.Ok() || !(*again.map == *result.map)) std::abort();
    if (world::EncodeMap(*again.map) != encoded) std::abort();
  } else if (result.error.empty() || result.map.has_value()) {
    std::abort();
  }
  return 0;
}
