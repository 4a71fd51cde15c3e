#pragma once
// A growing little-endian byte buffer for the file writers; fields whose value
// is known only later (offsets, lengths) are patched in place.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::sound {

class ByteWriter {
 public:
  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

  void U8(uint32_t value) { bytes_.push_back(static_cast<uint8_t>(value & 0xFF)); }
  void U16(uint32_t value) {
    U8(value);
    U8(value >> 8);
  }
  void U32(uint32_t value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }
  // Exactly `width` bytes: the text cut to fit, then zero bytes.
  void Text(const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) U8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
  }
  void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  void Append(const std::vector<uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }

  void PatchU16(size_t at, uint32_t value) {
    bytes_.at(at) = static_cast<uint8_t>(value & 0xFF);
    bytes_.at(at + 1) = static_cast<uint8_t>((value >> 8) & 0xFF);
  }
  void PatchU32(size_t at, uint32_t value) {
    PatchU16(at, value & 0xFFFF);
    PatchU16(at + 2, value >> 16);
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace assetgen::sound
