// The two widget skins: complete, with the frame counts the toolkit cuts them by, a
// palette whose text colours read on the fills they are drawn on, and clearly
// different looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tests/assets/art_test_support.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/art/art_parts.h"

namespace {

using art_test::ArtPixels;
using art_test::CellArtPixels;
using art_test::kMagenta;
using art_test::LoadArt;
using art_test::SameColour;
using platform::Pixmap;
using test_support::TempFolder;

// Both skin folder names under gfx/skins; every test loops over them, and TheTwoSkinsLookDifferent
// names them directly.
const char* const kSkins[] = {"steel", "moss"};

// Size of one frame and the number of frames; the frames sit side by side in a single row, so the
// file must be width * frames wide and height tall.
struct Strip {
  const char* file;
  int width, height, frames;
};

const Strip kStrips[] = {
    {"x.png", 19, 15, 3}, {"buttons.png", 16, 15, 6}, {"check.png", 13, 13, 5}, {"button.png", 55, 22, 3},
};

class SkinArt : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(assetgen::art::WriteSkins(folder_.Path())); }
  Pixmap Load(const std::string& skin, const std::string& file) {
    return LoadArt(folder_.Path(), "gfx/skins/" + skin + "/" + file);
  }
  // Samples the centre of each of the seven 16-pixel swatches in colors.png, at x = 8, 24, ...,
  // 104 and y = 8; SwatchesAreSolidAroundTheSampledCentres checks that each centre lies in a solid
  // 7 x 7 patch, so a soft swatch edge cannot shift the sample.
  std::array<uint32_t, 7> Palette(const std::string& skin) {
    const Pixmap colours = Load(skin, "colors.png");
    std::array<uint32_t, 7> rows{};
    for (int i = 0; i < 7; ++i) rows[size_t(i)] = colours.Get(8 + 16 * i, 8);
    return rows;
  }
  TempFolder folder_;
};

// Relative luminance and contrast ratio as used for text legibility.
double RelativeLuminance(uint32_t c) {
  // Converts one 0..255 channel to linear light: values up to 0.03928 (about 10 of 255) scale
  // linearly, brighter ones follow the 2.4 power curve.
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  // Green weighs most; pure white gives 1.0 and pure black 0.0.
  return 0.2126 * channel(platform::RedOf(c)) + 0.7152 * channel(platform::GreenOf(c)) + 0.0722 * channel(platform::BlueOf(c));
}

double Contrast(uint32_t a, uint32_t b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The 0.05 offsets keep the ratio finite for black: white on black gives 1.05 / 0.05 = 21, the
  // largest ratio possible, and two equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The average colour of the non-mask pixels of a rectangle.
uint32_t MeanColour(const Pixmap& p, int x0, int y0, int w, int h) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const uint32_t c = p.Get(x, y);
      if (SameColour(c, kMagenta)) continue;
      r += platform::RedOf(c), g += platform::GreenOf(c), b += platform::BlueOf(c), ++n;
    }
  // A rectangle that is all mask yields 0, which SameColour treats as black and Contrast scores as
  // luminance 0.
  if (n == 0) return 0;
  // Integer division truncates each channel of the mean.
  return platform::Argb(int(r / n), int(g / n), int(b / n));
}

TEST_F(SkinArt, EveryFrameOfEveryPictureHasArt) {
  for (const char* skin : kSkins) {
    SCOPED_TRACE(skin);
    for (const Strip& strip : kStrips) {
      SCOPED_TRACE(strip.file);
      const Pixmap p = Load(skin, strip.file);
      ASSERT_EQ(p.width, strip.width * strip.frames);
      ASSERT_EQ(p.height, strip.height);
      // Each frame needs more than 20 non-magenta pixels; because the strip is one row,
      // CellArtPixels finds frame f at x = f * width.
      for (int f = 0; f < strip.frames; ++f) EXPECT_GT(CellArtPixels(p, f, strip.width, strip.height, kMagenta), 20);
      // Hover and pressed look different from idle (frames 0, 1, 2 and, for the
      // title buttons, 3, 4, 5).
      for (int group = 0; group + 2 < strip.frames && group < 6; group += 3) {
        // group takes 0 and then 3: a 3-frame strip and the 5-frame check.png get one group (3 + 2
        // is not below 5), the 6-frame buttons.png gets two, and group < 6 caps the count at two.
        const uint32_t idle = MeanColour(p, group * strip.width, 0, strip.width, strip.height);
        const uint32_t hover = MeanColour(p, (group + 1) * strip.width, 0, strip.width, strip.height);
        const uint32_t pressed = MeanColour(p, (group + 2) * strip.width, 0, strip.width, strip.height);
        EXPECT_FALSE(SameColour(idle, hover));
        EXPECT_FALSE(SameColour(idle, pressed));
      }
    }
    // The check mark: "on" frames carry more bright pixels than "off" ones.
    const Pixmap check = Load(skin, "check.png");
    // Counts pixels brighter than relative luminance 0.25 in columns 2..10 of a 13-pixel check
    // frame, leaving out two border columns on each side.
    auto bright = [&](int frame) {
      int n = 0;
      for (int y = 0; y < 13; ++y)
        for (int x = frame * 13 + 2; x < frame * 13 + 11; ++x)
          if (RelativeLuminance(check.Get(x, y)) > 0.25) ++n;
      return n;
    };
    // Frames 3 and 4 are paired with 0 and 1 and must each have at least 9 more bright pixels than
    // their partner.
    EXPECT_GT(bright(3), bright(0) + 8);
    EXPECT_GT(bright(4), bright(1) + 8);
    // The pointer's hot spot is the picture's top-left pixel.
    const Pixmap cursor = Load(skin, "cursor.png");
    EXPECT_FALSE(SameColour(cursor.Get(0, 0), kMagenta));
    EXPECT_TRUE(SameColour(cursor.Get(cursor.width - 1, 0), kMagenta));
    // The tab and the title bar are solid where the text goes.
    EXPECT_EQ(ArtPixels(Load(skin, "bar.png"), 0, 0, 64, 15, kMagenta), 64 * 15);
    // tab.png is 110 x 26, so this 96 x 16 block spans x 6..101 and y 8..23 and must be entirely
    // non-magenta.
    EXPECT_EQ(ArtPixels(Load(skin, "tab.png"), 6, 8, 96, 16, kMagenta), 96 * 16);
  }
}

TEST_F(SkinArt, SwatchesAreSolidAroundTheSampledCentres) {
  for (const char* skin : kSkins) {
    SCOPED_TRACE(skin);
    const Pixmap colours = Load(skin, "colors.png");
    ASSERT_EQ(colours.width, 112);
    for (int i = 0; i < 7; ++i)
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
          EXPECT_TRUE(SameColour(colours.Get(8 + 16 * i + dx, 8 + dy), colours.Get(8 + 16 * i, 8))) << "swatch " << i;
  }
}

TEST_F(SkinArt, TextColoursReadOnTheFillsTheyAreDrawnOn) {
  for (const char* skin : kSkins) {
    SCOPED_TRACE(skin);
    const auto row = Palette(skin);
    // The failure messages give the palette roles: 0 window title, 1 headings and labels, 2
    // ordinary text, 3 typed and system text, 4 filled panel, 5 window body, 6 text box; text on a
    // plain fill needs a ratio of 4.5, labels on drawn art below need 3.0.
    EXPECT_GE(Contrast(row[2], row[5]), 4.5) << "ordinary text on the window body";
    EXPECT_GE(Contrast(row[2], row[4]), 4.5) << "list text on a filled panel";
    EXPECT_GE(Contrast(row[3], row[6]), 4.5) << "typed text in a text box";
    EXPECT_GE(Contrast(row[3], row[5]), 4.5) << "system message lines on the body";
    EXPECT_GE(Contrast(row[1], row[5]), 4.5) << "column heads on the body";
    const Pixmap button = Load(skin, "button.png");
    for (int f = 0; f < 3; ++f)
      EXPECT_GE(Contrast(row[1], MeanColour(button, f * 55 + 3, 3, 49, 16)), 3.0) << "label on button frame " << f;
    EXPECT_GE(Contrast(row[1], MeanColour(Load(skin, "tab.png"), 6, 10, 90, 14)), 3.0) << "tab caption";
    EXPECT_GE(Contrast(row[0], MeanColour(Load(skin, "bar.png"), 0, 1, 64, 12)), 3.0) << "window title";
  }
}

TEST_F(SkinArt, TheTwoSkinsLookDifferent) {
  // Sum of absolute RGB channel differences, from 0 to 765; passing 40 needs, for example, about
  // 14 per channel.
  auto distance = [](uint32_t a, uint32_t b) {
    return std::abs(platform::RedOf(a) - platform::RedOf(b)) + std::abs(platform::GreenOf(a) - platform::GreenOf(b)) +
           std::abs(platform::BlueOf(a) - platform::BlueOf(b));
  };
  for (const char* file : {"bar.png", "button.png", "tab.png"}) {
    const Pixmap a = Load("steel", file), b = Load("moss", file);
    EXPECT_GT(distance(MeanColour(a, 0, 0, a.width, a.height), MeanColour(b, 0, 0, b.width, b.height)), 40) << file;
  }
  // The window body swatch, index 5, must also differ clearly between the two skins.
  EXPECT_GT(distance(Palette("steel")[5], Palette("moss")[5]), 40);
}

}  // namespace
