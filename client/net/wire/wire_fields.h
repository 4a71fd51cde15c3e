#pragma once
// Field reading and writing shared by every message: reads stop at the datagram
// limit, and texts are written so that the reader gets back exactly what was sent.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/stream.h"

namespace wire {

// Bytes left to read before the end of the datagram or its 1024-byte limit.
size_t BytesLeft(const platform::ByteReader& in);
bool HasBytes(const platform::ByteReader& in, size_t count);

// A field read past the end (or the limit) gives 0, as the stream's reads do.
int ReadByteField(platform::ByteReader& in);
int32_t ReadIntField(platform::ByteReader& in);
float ReadFloatField(platform::ByteReader& in);
// Up to LF, a zero byte, the end or the limit; CR bytes are dropped.
std::string ReadText(platform::ByteReader& in);
// Whether a text field was closed by LF or a zero byte rather than by the end.
struct TextField {
  std::string text;
  bool closed = false;
};
TextField ReadClosedText(platform::ByteReader& in);

// Writes the text as a line (one byte per character, then CR LF). A line break
// or zero byte in the text would end the reader's line early and shift every later
// field, so the text is cut there and CR bytes are left out. The text is also cut
// so that `reserve` more bytes still fit in the datagram after the line.
void WriteText(platform::ByteWriter& out, const std::string& text, size_t reserve);
// The bytes WriteText takes for the text when nothing cuts it for room, CR LF included.
size_t TextBytes(const std::string& text);

bool IsFiniteFloat(float value);
// A shot's power: a finite number, never below 0 (the game marks its own shots
// with a power of -1 before they are sent).
bool IsPower(float value);

}  // namespace wire
