#pragma once
// Typed byte streams: little-endian numbers and CR LF lines, one byte per character.
// A read past the end never fails: the missing bytes read as zero.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one line rule of every text the system reads: a line ends at a LF byte, a zero
// byte or the end of the data, and CR bytes are dropped. Reads the line that starts
// at `pos` and moves `pos` past its end.
std::string ReadTextLine(std::string_view text, size_t& pos);

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  int ReadByte();          // 0 to 255
  int ReadShort();         // 0 to 65535
  int32_t ReadInt();
  float ReadFloat();
  // Up to LF, a zero byte or the end; CR bytes are dropped.
  std::string ReadLine();

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Remaining() const { return AtEnd() ? 0 : bytes_.size() - pos_; }
  size_t Position() const { return pos_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

class ByteWriter {
 public:
  void WriteByte(int value);  // low 8 bits
  void WriteShort(int value);
  void WriteInt(int32_t value);
  void WriteFloat(float value);
  // The characters (low 8 bits each), then CR LF.
  void WriteLine(const std::string& text);
  void WriteBytes(const std::vector<uint8_t>& bytes);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  size_t Size() const { return bytes_.size(); }
  void Clear() { bytes_.clear(); }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads a whole file. No value when it cannot be opened.
std::optional<ByteReader> ReadFile(const std::string& path);
// Hands a file to `take` a piece at a time, in order, without holding all of it: for
// work such as a checksum, which need not keep the bytes. False when the file cannot
// be opened or read to its end (then some pieces may have been handed on).
bool ReadFileInPieces(const std::string& path, const std::function<void(const uint8_t* bytes, size_t size)>& take);
// Creates or replaces the file with the bytes. False when it cannot be written.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
// Adds the bytes at the end of an existing file. False when it does not exist or cannot be written.
bool AppendToFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace platform
