#pragma once
// The figure's materials and their tones. Only the suit is recolourable, so only
// the suit uses the template's key colours; every other tone is chosen never to
// equal a key colour nor the mask colour, which the asset tests check.

#include <array>
#include <cstdint>

namespace assetgen::suits {

enum class Material : uint8_t { kEmpty, kSuit, kVisor, kMetal, kGun, kBoot, kGlow };
inline constexpr std::array<Material, 6> kPaintedMaterials = {Material::kSuit, Material::kVisor, Material::kMetal,
                                                            Material::kGun,  Material::kBoot,  Material::kGlow};

// Tones from lit to outline.
enum class Tone : uint8_t { kLight, kMid, kDark, kOutline };

// The ARGB colour of a material in a tone (opaque).
uint32_t ToneColour(Material material, Tone tone);

}  // namespace assetgen::suits
