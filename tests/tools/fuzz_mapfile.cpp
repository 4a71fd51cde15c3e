// libFuzzer entry for the map file parser. Built into the mutation test, and into a
// real fuzzer with clang (-fsanitize=fuzzer) when VURODUV_FUZZERS is on.
//
// Beyond "no crash, no hang": an accepted file must encode back to exactly its bytes
// (the parser is strict enough that nothing is lost), and a refusal must say why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "client/world/map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  world::MapParseResult result = world::ParseMap(bytes);
  if (result.Ok()) {
    if (world::EncodeMap(*result.map) != bytes) std::abort();
  } else if (result.error.empty() || result.map.has_value()) {
    std::abort();
  }
  return 0;
}
