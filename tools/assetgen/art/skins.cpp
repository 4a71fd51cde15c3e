// The two widget skins, "steel" (cool brushed metal with cyan accents) and "moss"
// (green, mossy and rounded with amber accents). Each has the eight files the toolkit
// loads: bar, x, buttons, check, tab, button, cursor and colors.

#include <array>
#include <string>

#include "tools/assetgen/art/art_files.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/skin_style.h"
#include "tools/assetgen/art/skin_painters.h"

namespace assetgen::art {

namespace {

bool WriteSkin(const SkinStyle& style, const std::string& dataDir) {
  const std::string folder = "gfx/skins/" + style.name + "/";
  bool ok = SavePng(PaintTitleBarTile(style), dataDir, folder + "bar.png");
  ok = SavePng(PaintCloseButton(style), dataDir, folder + "x.png") && ok;
  ok = SavePng(PaintTitleButtons(style), dataDir, folder + "buttons.png") && ok;
  ok = SavePng(PaintCheckBox(style), dataDir, folder + "check.png") && ok;
  ok = SavePng(PaintTab(style), dataDir, folder + "tab.png") && ok;
  ok = SavePng(PaintPushButton(style), dataDir, folder + "button.png") && ok;
  ok = SavePng(PaintCursor(style), dataDir, folder + "cursor.png") && ok;
  ok = SavePng(PaintSwatches(style), dataDir, folder + "colors.png") && ok;
  return ok;
}

}  // namespace

bool WriteSkins(const std::string& dataDir) {
  bool ok = true;
  for (const SkinStyle& style : SkinStyles()) ok = WriteSkin(style, dataDir) && ok;
  return ok;
}

}  // namespace assetgen::art
