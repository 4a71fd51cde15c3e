/*
 * Maps a material and tone to one opaque ARGB colour through fixed four-entry tables, with the
 * suit's entries copied from the recolour tool's key colours and empty mapped to the mask colour.
 */
#include "tools/assetgen/suits/suit_palette.h"

#include "platform/pixmap.h"
#include "suitcolor/recolour.h"

namespace assetgen::suits {

namespace {

using Tones = std::array<uint32_t, 4>;

uint32_t FromRgb(platform::Rgb rgb) { return platform::Argb(rgb.r, rgb.g, rgb.b); }

// The tables are function-local statics, built once on first use.
const Tones& TonesOf(Material material) {
  // The suit's tones are exactly the keys, so the suit colour tool finds them.
  static const Tones suit = {FromRgb(suitcolor::kKeyColours[0]), FromRgb(suitcolor::kKeyColours[1]),
                             FromRgb(suitcolor::kKeyColours[2]), FromRgb(suitcolor::kKeyColours[3])};
  static const Tones visor = {platform::Argb(208, 255, 246), platform::Argb(86, 216, 204),
                              platform::Argb(28, 132, 146), platform::Argb(12, 46, 58)};
  static const Tones metal = {platform::Argb(230, 232, 236), platform::Argb(168, 172, 180),
                              platform::Argb(108, 112, 122), platform::Argb(36, 38, 46)};
  static const Tones gun = {platform::Argb(206, 208, 212), platform::Argb(132, 136, 146),
                            platform::Argb(74, 76, 86), platform::Argb(20, 20, 26)};
  static const Tones boot = {platform::Argb(176, 170, 162), platform::Argb(124, 118, 112),
                             platform::Argb(80, 76, 72), platform::Argb(28, 26, 26)};
  static const Tones glow = {platform::Argb(255, 248, 196), platform::Argb(255, 204, 72),
                             platform::Argb(224, 124, 32), platform::Argb(92, 42, 12)};
  switch (material) {
    case Material::kSuit: return suit;
    case Material::kVisor: return visor;
    case Material::kMetal: return metal;
    case Material::kGun: return gun;
    case Material::kBoot: return boot;
    // Glow shares the fallback return; empty never reaches here through ToneColour.
    case Material::kGlow:
    case Material::kEmpty: break;
  }
  return glow;
}

}  // namespace

uint32_t ToneColour(Material material, Tone tone) {
  if (material == Material::kEmpty) return suitcolor::kMaskArgb;
  // Tone's enum order is the table index: kLight 0 through kOutline 3.
  return TonesOf(material)[size_t(tone)];
}

}  // namespace assetgen::suits
