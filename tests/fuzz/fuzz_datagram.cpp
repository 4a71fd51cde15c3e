// Fuzz entry point for datagrams: the header and the position message are read
// from any bytes without reading past them, and what is read writes back the same.
#include <algorithm>
#include <cstdlib>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/message_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  platform::ByteReader in(bytes);
  wire::Header header;
  if (!wire::ReadHeader(in, header)) {
    if (size >= 5) std::abort();
    return 0;
  }
  if (header.type != wire::kPosition) return 0;
  wire::PositionUpdate position;
  if (!wire::ReadPosition(in, position)) {
    if (size >= 15) std::abort();
    return 0;
  }
  position.sendId = header.sendId;
  platform::ByteWriter out;
  wire::WritePosition(out, position);
  if (!std::equal(out.Bytes().begin(), out.Bytes().end(), bytes.begin())) std::abort();
  return 0;
}
