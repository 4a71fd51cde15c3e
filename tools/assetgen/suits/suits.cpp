// The suit image set "male": template, sixteen colour variants, preview strip and
// character data.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/pixmap.h"
#include "suitcolor/recolour.h"
#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/suits/chardata_writer.h"
#include "tools/assetgen/suits/suit_schemes.h"
#include "tools/assetgen/suits/suit_template.h"

namespace assetgen {

bool WriteSuits(const std::string& dataDir) {
  const std::string folder = dataDir + "/gfx/suits/male";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "assetgen: cannot create " << folder << ": " << error.message() << "\n";
    return false;
  }
  // Every variant, the first included, is made the way the suit colour tool makes
  // them, so the files carry the colour square the game samples.
  const platform::Pixmap templateSheet = suits::DrawTemplateSheet();
  std::vector<platform::Pixmap> variants;
  bool ok = true;
  // zlib's default level: level 9 takes five times as long for a few per cent less.
  constexpr int kCompression = 6;
  for (const suits::SuitScheme& scheme : suits::SuitSchemes()) {
    variants.push_back(suitcolor::MakeVariant(templateSheet, scheme.colours));
    const std::string path = folder + "/suit_c" + std::to_string(variants.size()) + ".png";
    ok = platform::SavePixmapPng(variants.back(), path, kCompression) && ok;
  }
  ok = platform::SavePixmapPng(suitcolor::MakePreviewStrip(variants), folder + "/suit_full.png", kCompression) && ok;
  ok = suits::WriteCharData(folder + "/chardata.cfg") && ok;
  return ok;
}

}  // namespace assetgen
