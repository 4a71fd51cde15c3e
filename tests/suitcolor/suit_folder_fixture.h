#pragma once
// Small suit folders for the tool's tests, and a process runner that records what
// it is asked to run and can stand in for the optimiser in the ways it can fail.

#include <functional>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "platform/process.h"
#include "suitcolor/recolour.h"
#include "tests/support/temp_folder.h"

namespace suitcolor_test {

// One row of 14 cells (672 x 64): enough to hold cell 13, the preview pose. Each
// cell shows the four key colours, one other colour, and mask colour.
platform::Pixmap SmallTemplate();

// Writes `picture` as a plain PNG (no optimiser) into the folder.
void SavePicture(const test_support::TempFolder& folder, const std::string& name, const platform::Pixmap& picture);

// Writes "<suit>/suit_c1.png" and, up to `lastVariant`, variants in colours of
// their own (variant n all in grey n * 10).
void WriteSuit(const test_support::TempFolder& folder, const std::string& suit, int lastVariant);

// Colours 1 to 4 of the variants the tests make.
inline constexpr suitcolor::SuitColours kGreens{{{{90, 250, 90}, {40, 200, 50}, {20, 130, 30}, {5, 50, 10}}}};

class RecordingRunner : public platform::ProcessRunner {
 public:
  struct Call {
    std::vector<std::string> arguments;
    bool scratchPresent;  // whether "tmp.png" was there when it ran
  };
  // What runs instead of the real program; the real one when empty.
  std::function<platform::ProcessOutcome(const std::vector<std::string>&)> standIn;
  std::vector<Call> calls;

  platform::ProcessOutcome Run(const std::vector<std::string>& arguments) override;
};

}  // namespace suitcolor_test
