#include "tools/maptool/map_render.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <set>

#include "platform/font.h"
#include "tools/maptool/map_layout.h"

namespace maptool {

using platform::Argb;
using platform::Pixmap;
using world::kScreenColumns;
using world::kScreenRows;

namespace {

constexpr int kGamePixelsPerCell = 24;
constexpr int kTilePixels = 16;
// Large maps are drawn smaller so the picture stays a sensible size.
constexpr long long kMaxPicturePixels = 24LL * 1024 * 1024;

constexpr uint32_t kOutsideRooms = Argb(26, 22, 30);
constexpr uint32_t kOutsideHatch = Argb(70, 30, 40);
constexpr uint32_t kRoomWithoutBackground = Argb(44, 52, 70);
constexpr uint32_t kRoomColours[] = {Argb(255, 200, 40), Argb(80, 200, 255), Argb(255, 110, 200),
                                     Argb(140, 255, 110), Argb(255, 150, 70), Argb(190, 150, 255)};

// Any pure black pixel is masked out whatever its alpha, as is any pixel whose alpha is under
// half.
bool MaskedOut(uint32_t argb) {
  // Black is the tile images' mask colour.
  return platform::AlphaOf(argb) < 128 || (argb & 0xFFFFFF) == 0;
}

// Blends one colour over the picture and ignores points outside it. Fully opaque colours are
// simply set. Example: red 255 at alpha 60 over red 0 gives 255 * 60 / 255 = 60.
void Blend(Pixmap& pic, int x, int y, uint32_t argb) {
  if (!pic.Contains(x, y)) return;
  int a = platform::AlphaOf(argb);
  if (a == 255) {
    pic.Set(x, y, argb);
    return;
  }
  uint32_t under = pic.Get(x, y);
  auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a)) / 255; };
  pic.Set(x, y,
          Argb(mix(platform::RedOf(argb), platform::RedOf(under)), mix(platform::GreenOf(argb), platform::GreenOf(under)),
               mix(platform::BlueOf(argb), platform::BlueOf(under))));
}

// Replaces the alpha byte and keeps the colour. For example, WithAlpha(c, 220) gives a mostly
// opaque c for Blend.
uint32_t WithAlpha(uint32_t argb, int alpha) { return (argb & 0xFFFFFF) | (uint32_t(alpha) << 24); }

// The rectangle is clipped to the picture before blending, so parts lying off the picture are
// skipped.
void FillRect(Pixmap& pic, int x, int y, int w, int h, uint32_t argb) {
  for (int j = std::max(0, y); j < std::min(pic.height, y + h); ++j) {
    for (int i = std::max(0, x); i < std::min(pic.width, x + w); ++i) Blend(pic, i, j, argb);
  }
}

// Draws four bands inside the rectangle: the full-width top and bottom, then the sides between
// them. Each corner is therefore blended once, which matters for translucent colours.
void OutlineRect(Pixmap& pic, int x, int y, int w, int h, int thickness, uint32_t argb) {
  FillRect(pic, x, y, w, thickness, argb);
  FillRect(pic, x, y + h - thickness, w, thickness, argb);
  FillRect(pic, x, y + thickness, thickness, h - 2 * thickness, argb);
  FillRect(pic, x + w - thickness, y + thickness, thickness, h - 2 * thickness, argb);
}

// Text with a dark shadow so it reads over any tile.
void DrawText(Pixmap& pic, int x, int y, const std::string& text, uint32_t argb) {
  // Pass 0 draws the whole string in black one pixel down and right, and pass 1 draws the colour
  // on top. Each glyph row is a byte whose high bit is the leftmost pixel.
  for (int pass = 0; pass < 2; ++pass) {
    int offset = pass == 0 ? 1 : 0;
    uint32_t colour = pass == 0 ? Argb(0, 0, 0) : argb;
    for (size_t n = 0; n < text.size(); ++n) {
      const uint8_t* rows = platform::GlyphRows(uint8_t(text[n]));
      for (int row = 0; row < platform::kGlyphHeight; ++row) {
        for (int bit = 0; bit < platform::kGlyphWidth; ++bit) {
          if (rows[row] & (0x80 >> bit))
            Blend(pic, x + int(n) * platform::kGlyphWidth + bit + offset, y + row + offset, colour);
        }
      }
    }
  }
}

// Flat stand-ins for tiles without a picture, one colour per kind.
uint32_t KindColour(int kind, int tile) {
  switch (kind) {
    case 3: return Argb(170, 110, 50);
    case 5: return Argb(230, 50, 30);
    case 6: return Argb(60, 230, 90);
    default: break;
  }
  // Other kinds get a grey-brown shade that varies with the tile number. Tile 2 gives 110 + 74 =
  // 184, so the colour is (184, 174, 154).
  int shade = 110 + (tile * 37) % 80;
  return Argb(shade, shade - 10, shade - 30);
}

class Painter {
 public:
  Painter(const world::MapFile& map, const TileSetInfo& tiles, const std::string& dataFolder, MapPicture& out)
      : tiles_(tiles), dataFolder_(dataFolder), out_(out), layout_(LayOutMap(map)) {}

  // The call order is the layer order, since each step paints over the one before. ChooseFrame
  // must come first because it sets the frame, the cell size and the picture itself.
  void Run() {
    ChooseFrame();
    for (int sy = firstScreenY_; sy <= lastScreenY_; ++sy) {
      for (int sx = firstScreenX_; sx <= lastScreenX_; ++sx) PaintBackground(sx, sy);
    }
    for (int layer = 0; layer <= 1; ++layer) PaintLayer(layer);
    PaintScreenGrid();
    for (size_t i = 0; i < layout_.rooms.size(); ++i) PaintRoom(layout_.rooms[i], i);
    for (const world::MapRecord& marker : layout_.markers) PaintMarker(marker);
  }

 private:
  void ChooseFrame() {
    // Screens claimed by rooms count alongside used ones, except those past the map's last screen
    // column or row. A map with nothing in it still shows screen (0, 0).
    std::set<ScreenKey> screens = layout_.usedScreens;
    for (const auto& [screen, room] : layout_.roomOfScreen) {
      if (screen.first <= kLastScreenX && screen.second <= kLastScreenY) screens.insert(screen);
    }
    if (screens.empty()) screens.insert({0, 0});
    firstScreenX_ = lastScreenX_ = screens.begin()->first;
    firstScreenY_ = lastScreenY_ = screens.begin()->second;
    for (const ScreenKey& s : screens) {
      firstScreenX_ = std::min(firstScreenX_, s.first);
      lastScreenX_ = std::max(lastScreenX_, s.first);
      firstScreenY_ = std::min(firstScreenY_, s.second);
      lastScreenY_ = std::max(lastScreenY_, s.second);
    }
    long long columns = (lastScreenX_ - firstScreenX_ + 1) * kScreenColumns;
    long long rows = (lastScreenY_ - firstScreenY_ + 1) * kScreenRows;
    cell_ = kGamePixelsPerCell;
    while (cell_ > 3 && columns * rows * cell_ * cell_ > kMaxPicturePixels) cell_ /= 2;
    out_.cellSize = cell_;
    out_.firstScreenX = firstScreenX_;
    out_.firstScreenY = firstScreenY_;
    out_.pixmap = Pixmap(int(columns) * cell_, int(rows) * cell_, kOutsideRooms);
  }

  // Picture pixel of a world pixel (24 per cell).
  int PicX(long long worldX) const {
    // Shifts by the frame's first screen, then scales from 24 world pixels per cell to cell_. With
    // cell_ 12, world x 48 past the frame's left edge lands on picture x 24.
    return int((worldX - firstScreenX_ * kScreenColumns * kGamePixelsPerCell) * cell_ / kGamePixelsPerCell);
  }
  int PicY(long long worldY) const {
    return int((worldY - firstScreenY_ * kScreenRows * kGamePixelsPerCell) * cell_ / kGamePixelsPerCell);
  }

  void Note(const std::string& note) {
    // Each note is kept once, however many cells run into the same gap.
    if (std::find(out_.notes.begin(), out_.notes.end(), note) == out_.notes.end()) out_.notes.push_back(note);
  }

  // A failed load leaves an empty entry in the cache. Later calls treat that entry as missing
  // without trying the file again or repeating the note.
  const Pixmap* Background(const std::string& name) {
    auto cached = backgrounds_.find(name);
    if (cached != backgrounds_.end()) return cached->second.Empty() ? nullptr : &cached->second;
    auto loaded = platform::LoadPixmap(dataFolder_ + "/gfx/misc/backgrounds/" + name);
    if (!loaded) Note("background \"" + name + "\" is missing: drawn as a flat colour");
    Pixmap& slot = backgrounds_[name];
    if (loaded) slot = std::move(*loaded);
    return slot.Empty() ? nullptr : &slot;
  }

  void PaintBackground(int sx, int sy) {
    int x0 = PicX(sx * kScreenColumns * kGamePixelsPerCell);
    int y0 = PicY(sy * kScreenRows * kGamePixelsPerCell);
    int w = kScreenColumns * cell_;
    int h = kScreenRows * cell_;
    auto room = layout_.roomOfScreen.find({sx, sy});
    if (room == layout_.roomOfScreen.end()) {
      // Outside every room: hatched, because the camera has no bounds there.
      for (int j = 0; j < h; ++j) {
        // Draws diagonal stripes 3 pixels wide every 16 pixels; i + j is constant along a
        // diagonal.
        for (int i = 0; i < w; ++i) out_.pixmap.Set(x0 + i, y0 + j, (i + j) % 16 < 3 ? kOutsideHatch : kOutsideRooms);
      }
      return;
    }
    const std::string& name = layout_.rooms[room->second].marker.room.background;
    const Pixmap* image = name.empty() ? nullptr : Background(name);
    if (!image) {
      FillRect(out_.pixmap, x0, y0, w, h, kRoomWithoutBackground);
      return;
    }
    // The game tiles the background over the screen from its top-left corner.
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        // Steps through the image at 24 source pixels per cell whatever cell_ is, wrapping at its
        // edges. The forced alpha byte makes every background pixel opaque.
        int u = (i * kGamePixelsPerCell / cell_) % image->width;
        int v = (j * kGamePixelsPerCell / cell_) % image->height;
        uint32_t argb = image->Get(u, v) | 0xFF000000u;
        out_.pixmap.Set(x0 + i, y0 + j, argb);
      }
    }
  }

  // The 16 x 16 source of a tile: frame 0 of its strip when animated, else its cell.
  bool TileSource(int32_t tile, const Pixmap*& source, int& sx, int& sy) {
    // An animation strip of at least 16 x 16 wins over the tile image, and only its first frame is
    // shown.
    auto strip = tiles_.animationStrips.find(int(tile));
    if (strip != tiles_.animationStrips.end() && strip->second.width >= kTilePixels &&
        strip->second.height >= kTilePixels) {
      source = &strip->second;
      sx = sy = 0;
      return true;
    }
    if (tiles_.animationFrames.count(int(tile))) Note("animation strip of tile " + std::to_string(tile) + " is missing");
    if (!tiles_.image) return false;
    int perRow = tiles_.image->width / kTilePixels;
    int rows = tiles_.image->height / kTilePixels;
    // Tiles are numbered row by row. With an image 128 pixels wide, perRow is 8 and tile 10 comes
    // from (32, 16).
    if (perRow <= 0 || tile >= int32_t(perRow * rows)) {
      Note("tile " + std::to_string(tile) + " lies beyond the tile image");
      return false;
    }
    source = &*tiles_.image;
    sx = int(tile % perRow) * kTilePixels;
    sy = int(tile / perRow) * kTilePixels;
    return true;
  }

  void PaintTile(int x, int y, int32_t tile) {
    int x0 = PicX(x * kGamePixelsPerCell);
    int y0 = PicY(y * kGamePixelsPerCell);
    const Pixmap* source = nullptr;
    int sx = 0, sy = 0;
    if (TileSource(tile, source, sx, sy)) {
      for (int j = 0; j < cell_; ++j) {
        for (int i = 0; i < cell_; ++i) {
          // The 16 x 16 source is scaled to cell_ by nearest neighbour. Masked pixels are left
          // out, so whatever was painted below shows through.
          uint32_t argb = source->Get(sx + i * kTilePixels / cell_, sy + j * kTilePixels / cell_);
          if (!MaskedOut(argb)) out_.pixmap.Set(x0 + i, y0 + j, argb | 0xFF000000u);
        }
      }
      return;
    }
    int kind = tiles_.KindOf(int(tile));
    uint32_t colour = KindColour(kind, int(tile));
    for (int j = 0; j < cell_; ++j) {
      for (int i = 0; i < cell_; ++i) {
        // Slopes keep their diagonal so the ground line still reads.
        bool solid = kind == 1 ? i <= cell_ - 1 - j : kind == 2 ? i >= cell_ - 1 - j : true;
        bool rim = i == 0 || j == 0 || i == cell_ - 1 || j == cell_ - 1;
        if (solid) out_.pixmap.Set(x0 + i, y0 + j, rim ? Argb(40, 40, 40) : colour);
      }
    }
  }

  void PaintLayer(int layer) {
    if (!tiles_.image) Note("tile image is missing: tiles drawn as flat squares by kind");
    // Walks from the frame's first screen to the end of its last screen, clipped to the map table.
    // Empty cells read -1 and are skipped.
    int x1 = std::min((lastScreenX_ + 1) * kScreenColumns, world::kMapColumns);
    int y1 = std::min((lastScreenY_ + 1) * kScreenRows, world::kMapRows);
    for (int y = firstScreenY_ * kScreenRows; y < y1; ++y) {
      for (int x = firstScreenX_ * kScreenColumns; x < x1; ++x) {
        int32_t tile = layout_.Cell(x, y, layer);
        if (tile >= 0) PaintTile(x, y, tile);
      }
    }
  }

  void PaintScreenGrid() {
    Pixmap& pic = out_.pixmap;
    uint32_t line = Argb(255, 255, 255, 110);
    // Lines fall every screen width and height from the picture's edges. Those edges are screen
    // edges because the frame always starts on a screen boundary.
    for (int x = 0; x < pic.width; x += kScreenColumns * cell_) FillRect(pic, x, 0, 1, pic.height, line);
    for (int y = 0; y < pic.height; y += kScreenRows * cell_) FillRect(pic, 0, y, pic.width, 1, line);
    for (int sy = firstScreenY_; sy <= lastScreenY_; ++sy) {
      for (int sx = firstScreenX_; sx <= lastScreenX_; ++sx) {
        DrawText(pic, PicX(sx * kScreenColumns * kGamePixelsPerCell) + 4, PicY(sy * kScreenRows * kGamePixelsPerCell) + 2,
                 "screen " + std::to_string(sx) + "," + std::to_string(sy), Argb(255, 255, 255, 200));
      }
    }
  }

  void PaintRoom(const RoomArea& room, size_t index) {
    // Colours cycle through the six entries by room index, so the seventh room reuses the first
    // colour.
    uint32_t colour = kRoomColours[index % std::size(kRoomColours)];
    const world::MapRecord& m = room.marker;
    if (room.HasArea()) {
      int x = PicX(room.left * kGamePixelsPerCell);
      int y = PicY(room.top * kGamePixelsPerCell);
      int w = PicX(room.right * kGamePixelsPerCell) - x;
      int h = PicY(room.bottom * kGamePixelsPerCell) - y;
      // The outline is inset by 2 picture pixels, so outlines of neighbouring rooms sit side by
      // side instead of on top of each other.
      OutlineRect(out_.pixmap, x + 2, y + 2, w - 4, h - 4, 3, WithAlpha(colour, 220));
    }
    int mx = PicX(m.x * kGamePixelsPerCell);
    int my = PicY(m.y * kGamePixelsPerCell);
    // The marker's own cell is filled even when the room has no area, so a room with an unusable
    // payload still shows with its label.
    FillRect(out_.pixmap, mx, my, cell_, cell_, WithAlpha(colour, 200));
    const world::RoomPayload& p = m.room;
    std::string label = "room " + std::to_string(p.width) + "x" + std::to_string(p.height) + " up " +
                        std::to_string(p.up) + (p.direction == 0 ? " >" : p.direction == 1 ? " <" : " ?") + " " +
                        (p.background.empty() ? "(no background)" : p.background);
    DrawText(out_.pixmap, mx + cell_ + 2, my + (cell_ - platform::kGlyphHeight) / 2, label, colour);
  }

  // The suit as the spawn places it: 72 x 96 pixels from (x * 24 - 18, y * 24 - 48).
  void PaintStart(const world::MapRecord& m, uint32_t colour, const std::string& label) {
    int x = PicX(m.x * kGamePixelsPerCell - 18);
    int y = PicY(m.y * kGamePixelsPerCell - 48);
    // The 72 x 96 world-pixel box is scaled like the cells: at cell_ 12 it becomes 36 x 48.
    int w = 72 * cell_ / kGamePixelsPerCell;
    int h = 96 * cell_ / kGamePixelsPerCell;
    FillRect(out_.pixmap, x, y, w, h, WithAlpha(colour, 60));
    OutlineRect(out_.pixmap, x, y, w, h, 2, colour);
    FillRect(out_.pixmap, x, y + h - 3, w, 3, colour);  // the feet
    DrawText(out_.pixmap, x + 4, y + 4, label, colour);
  }

  void PaintMarker(const world::MapRecord& m) {
    int cx = PicX(m.x * kGamePixelsPerCell);
    int cy = PicY(m.y * kGamePixelsPerCell);
    switch (m.value) {
      case world::kStartMarker:
        PaintStart(m, Argb(60, 255, 90), "S");
        break;
      case world::kOnlineStartMarker:
        PaintStart(m, Argb(60, 230, 255), "O");
        break;
      case world::kEnemyMarker: {
        // The enemy picture: 80 x 64 at scale 1.5, drawn from (x * 24 - 7, y * 24 - 24).
        int x = PicX(m.x * kGamePixelsPerCell - 7);
        int y = PicY(m.y * kGamePixelsPerCell - 24);
        int w = 120 * cell_ / kGamePixelsPerCell;
        int h = 96 * cell_ / kGamePixelsPerCell;
        uint32_t red = Argb(255, 60, 50);
        FillRect(out_.pixmap, x, y, w, h, WithAlpha(red, 60));
        OutlineRect(out_.pixmap, x, y, w, h, 2, red);
        // Frames 18 and above are labelled as facing right, and lower frames as facing left.
        bool facesRight = m.enemyFrame >= 18;
        DrawText(out_.pixmap, x + 4, y + 4, std::string("E") + (facesRight ? ">" : "<") + std::to_string(m.enemyFrame),
                 red);
        break;
      }
      case world::kAmmoMarker: {
        int mx = cx + cell_ / 2;
        int my = cy + cell_ / 2;
        // Draws a diamond, the points where |i| + |j| <= r, centred on the cell. Its radius is at
        // least 3 pixels, so it stays visible in small cells.
        int r = std::max(3, cell_ / 2);
        for (int j = -r; j <= r; ++j) {
          for (int i = -r; i <= r; ++i) {
            if (std::abs(i) + std::abs(j) <= r) Blend(out_.pixmap, mx + i, my + j, Argb(255, 230, 40, 230));
          }
        }
        DrawText(out_.pixmap, mx - 3, my - 8, "A", Argb(40, 20, 0));
        break;
      }
      case world::kMessageMarker: {
        uint32_t magenta = Argb(255, 80, 255);
        FillRect(out_.pixmap, cx, cy, cell_, cell_, WithAlpha(magenta, 150));
        OutlineRect(out_.pixmap, cx, cy, cell_, cell_, 2, magenta);
        // Only the first 40 characters of the first message line are drawn beside the marker.
        std::string first = m.lines[0].substr(0, 40);
        DrawText(out_.pixmap, cx + 4, cy + 4, "M", Argb(255, 255, 255));
        DrawText(out_.pixmap, cx + cell_ + 2, cy + 4, first, magenta);
        break;
      }
      default:
        break;  // rooms are drawn with their outlines
    }
  }

  // These are the highest screen column and row that hold any cell of the map.
  static constexpr int kLastScreenX = (world::kMapColumns - 1) / kScreenColumns;
  static constexpr int kLastScreenY = (world::kMapRows - 1) / kScreenRows;

  const TileSetInfo& tiles_;
  std::string dataFolder_;
  MapPicture& out_;
  // Built once in the constructor from the map; every paint step reads it and none changes it.
  MapLayout layout_;
  std::map<std::string, Pixmap> backgrounds_;
  int firstScreenX_ = 0, lastScreenX_ = 0, firstScreenY_ = 0, lastScreenY_ = 0;
  int cell_ = kGamePixelsPerCell;
};

}  // namespace

MapPicture RenderMap(const world::MapFile& map, const TileSetInfo& tiles, const std::string& dataFolder) {
  MapPicture picture;
  Painter(map, tiles, dataFolder, picture).Run();
  return picture;
}

}  // namespace maptool
