#pragma once
// Writing one message to bytes and reading bytes back as one message.

#include <cstdint>
#include <vector>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/message_header.h"
#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"

namespace wire_test {

using Bytes = std::vector<uint8_t>;

template <typename Message>
Bytes Encode(const Message& message) {
  platform::ByteWriter out;
  wire::Write(out, message);
  return out.Bytes();
}

// Reads the header and the body; false when the header is short, names another
// type, or the body is refused.
template <typename Message>
bool Decode(const Bytes& bytes, Message& message) {
  platform::ByteReader in(bytes);
  wire::Header header;
  if (!wire::ReadHeader(in, header) || header.type != Message::kType) return false;
  message.sendId = header.sendId;
  return wire::Read(in, message);
}

}  // namespace wire_test
