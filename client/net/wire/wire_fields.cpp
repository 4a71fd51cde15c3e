/*
 * Implements field access bounded by the datagram limit. BytesLeft caps the stream at 1024 bytes
 * and every field reader goes through HasBytes, so anything past the limit reads as zero without
 * touching the stream. WriteText cuts a text with LineOf the same way ReadClosedText stops, so
 * what is read back equals what was written.
 */
#include "client/net/wire/wire_fields.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "client/net/wire/message_header.h"

namespace wire {

size_t BytesLeft(const platform::ByteReader& in) {
  // A 1500-byte buffer read up to position 1000 gives 24 left.
  const size_t end = std::min(in.Bytes().size(), kMaxDatagramBytes);
  // A position past the end gives 0 rather than wrapping the unsigned subtraction.
  return in.Position() >= end ? 0 : end - in.Position();
}

bool HasBytes(const platform::ByteReader& in, size_t count) { return BytesLeft(in) >= count; }

int ReadByteField(platform::ByteReader& in) { return HasBytes(in, 1) ? in.ReadByte() : 0; }

int32_t ReadIntField(platform::ByteReader& in) {
  // Bytes before the limit still count; those past it read as zero.
  uint32_t value = 0;
  // Little-endian: bytes 01 02 00 00 read as 0x0201 = 513.
  for (int i = 0; i < 4; ++i) value |= uint32_t(ReadByteField(in)) << (8 * i);
  return int32_t(value);
}

float ReadFloatField(platform::ByteReader& in) {
  // The same four bytes taken as the float's bit pattern; no finite check here.
  return std::bit_cast<float>(ReadIntField(in));
}

TextField ReadClosedText(platform::ByteReader& in) {
  TextField field;
  while (HasBytes(in, 1)) {
    const int byte = in.ReadByte();
    // Either ender is consumed but not kept; a CR before LF is dropped by the next line.
    if (byte == '\n' || byte == 0) {
      field.closed = true;
      break;
    }
    if (byte != '\r') field.text.push_back(char(byte));
  }
  return field;
}

std::string ReadText(platform::ByteReader& in) { return ReadClosedText(in).text; }

namespace {

// What a reader gets back of the text: up to a line break or zero byte, without CR.
std::string LineOf(const std::string& text, size_t room) {
  std::string line;
  for (char c : text) {
    // Cut at a line break, a zero byte, or once room characters are kept.
    if (c == '\n' || c == '\0' || line.size() >= room) break;
    if (c != '\r') line.push_back(c);
  }
  return line;
}

}  // namespace

void WriteText(platform::ByteWriter& out, const std::string& text, size_t reserve) {
  // 2 for CR LF: with 1000 bytes written and a reserve of 11, used is 1013 and 11 characters fit.
  const size_t used = out.Size() + 2 + reserve;
  const size_t room = used >= kMaxDatagramBytes ? 0 : kMaxDatagramBytes - used;
  out.WriteLine(LineOf(text, room));
}

// A room of the whole length means only a line break or zero byte cuts it.
size_t TextBytes(const std::string& text) { return LineOf(text, text.size()).size() + 2; }

bool IsFiniteFloat(float value) { return std::isfinite(value); }

bool IsPower(float value) { return IsFiniteFloat(value) && value >= 0; }

}  // namespace wire
