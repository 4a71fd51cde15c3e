// Fuzz entry point for a suit's character data text: any bytes fill the table of
// 140 frames without writing past it, and a text without a comma leaves it empty.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/shell/char_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  shell::CharData table;
  table.table[7] = {1, 1};  // a parse starts from a clear table
  shell::ParseCharData(text, table);
  if (text.find(',') == std::string::npos) {
    for (const auto& row : table.table)
      if (row[0] != 0 || row[1] != 0) std::abort();
  }
  return 0;
}
