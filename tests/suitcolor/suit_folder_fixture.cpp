/*
 * Builds small suit sheets and writes them into a test folder, and records the external programs a
 * test runs. SmallTemplate draws a fresh 14-cell sheet on each call. WriteSuit saves that sheet as
 * variant 1 and a grey MakeVariant recolouring of a new copy for each later variant, through
 * SavePicture. RecordingRunner logs each call, then hands it to `standIn` when set, otherwise to a
 * real SystemProcessRunner.
 */
#include "tests/suitcolor/suit_folder_fixture.h"

#include <filesystem>

#include "platform/files.h"

namespace suitcolor_test {

using platform::Argb;

platform::Pixmap SmallTemplate() {
  // 14 cells of 48 pixels give the 672 width; anything not drawn stays mask colour.
  platform::Pixmap sheet(672, 64, suitcolor::kMaskArgb);
  for (int cell = 0; cell < 14; ++cell) {
    const int left = cell * 48;
    for (int k = 0; k < 4; ++k) {
      const platform::Rgb key = suitcolor::kKeyColours[size_t(k)];
      // Key colour k fills rows 8+10k to 17+10k, e.g. k = 3 covers rows 38 to 47.
      for (int y = 8 + 10 * k; y < 18 + 10 * k; ++y)
        for (int x = left + 10; x < left + 38; ++x) sheet.Set(x, y, Argb(key.r, key.g, key.b));
    }
    // The blue of 40 + cell gives each cell a distinct extra colour, e.g. cell 13 gets 53.
    for (int x = left + 20; x < left + 28; ++x) sheet.Set(x, 52, Argb(200, 180, 40 + cell));
  }
  return sheet;
}

void SavePicture(const test_support::TempFolder& folder, const std::string& name, const platform::Pixmap& picture) {
  // The name may hold a subfolder such as "male/", which must exist before the PNG is written.
  std::filesystem::create_directories(std::filesystem::path(folder / name).parent_path());
  platform::SavePixmapPng(picture, folder / name, 6);
}

void WriteSuit(const test_support::TempFolder& folder, const std::string& suit, int lastVariant) {
  SavePicture(folder, suit + "/suit_c1.png", SmallTemplate());
  for (int n = 2; n <= lastVariant; ++n) {
    // For example, variant 5 gets grey 50 for all four colours.
    const int grey = n * 10;
    SavePicture(folder, suit + "/suit_c" + std::to_string(n) + ".png",
                suitcolor::MakeVariant(SmallTemplate(), {{{{grey, grey, grey}, {grey, grey, grey},
                                                           {grey, grey, grey}, {grey, grey, grey}}}}));
  }
}

platform::ProcessOutcome RecordingRunner::Run(const std::vector<std::string>& arguments) {
  // "tmp.png" is looked up relative to the working directory, before the program runs.
  calls.push_back({arguments, platform::FileType("tmp.png") == platform::FileKind::File});
  if (standIn) return standIn(arguments);
  platform::SystemProcessRunner real;
  return real.Run(arguments);
}

}  // namespace suitcolor_test
