#include "platform/sdl/typed_text.h"

namespace platform::sdl {
namespace {

// The length of a sequence from its lead byte, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::vector<int> TypedCodes(std::string_view utf8) {
  std::vector<int> codes;
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    int length = SequenceLength(lead);
    if (length == 0 || i + size_t(length) > utf8.size()) {
      ++i;  // skip a stray byte and resynchronise on the next one
      continue;
    }
    unsigned codePoint = length == 1 ? lead : (lead & (0x7Fu >> length));
    bool broken = false;
    for (int k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + size_t(k)]);
      if ((next & 0xC0) != 0x80) {
        broken = true;
        break;
      }
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // Overlong forms are refused so that no disguised control code gets through.
    constexpr unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (broken || codePoint < kSmallest[length]) {
      ++i;
      continue;
    }
    i += size_t(length);
    if (codePoint >= 32 && codePoint <= 255 && codePoint != 127) codes.push_back(int(codePoint));
  }
  return codes;
}

}  // namespace platform::sdl
