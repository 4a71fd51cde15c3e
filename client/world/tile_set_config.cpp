#include "client/world/tile_set_config.h"

#include <algorithm>

#include "platform/stream.h"
#include "platform/text.h"

namespace world {

namespace {

// A file full of bad tile numbers would otherwise flood standard error.
constexpr int kMaxRefusalMessages = 20;

// Headers are told apart by their first ten characters only, so ".Particles:" and
// ".Animations" count too.
bool IsHeader(std::string_view line, std::string_view word) { return line.substr(0, 10) == word; }

// The integer that starts right after the nth comma (0 = the start of the line).
// Reading stops at the next character that does not fit, so the following comma ends it.
int FieldAfterComma(std::string_view line, int commas) {
  size_t at = 0;
  for (int n = 0; n < commas; ++n) at = line.find(',', at) + 1;
  return platform::TextToInt(std::string(line.substr(at)));
}

int CommaCount(std::string_view line) { return int(std::count(line.begin(), line.end(), ',')); }

class ConfigReader {
 public:
  ConfigReader(int tileCount, const std::string& setName) : tileCount_(std::max(0, tileCount)), setName_(setName) {
    result_.tables.kinds.assign(size_t(tileCount_), 0);
    result_.tables.anims.assign(size_t(tileCount_), std::string());
    result_.tables.particleColours.assign(size_t(tileCount_), {0, 0, 0});
  }

  void Read(std::string_view text) {
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) ReadLine(platform::ReadTextLine(text, pos), ++lineNumber);
    if (refused_ > kMaxRefusalMessages) {
      result_.refusals.push_back("Tile set \"" + setName_ + "\": " + platform::IntText(refused_ - kMaxRefusalMessages) +
                                 " more lines with tiles outside the set ignored");
    }
  }

  TileSetConfig Take() { return std::move(result_); }

 private:
  void ReadLine(const std::string& line, int lineNumber) {
    if (line.empty() || line[0] == '#') return;
    const bool particlesHeader = IsHeader(line, ".Particles");
    const bool animationHeader = IsHeader(line, ".Animation");
    inParticles_ = inParticles_ || particlesHeader;
    inAnimations_ = inAnimations_ || animationHeader;
    // Whatever follows a header word is ignored, so a header is never a data line.
    if (particlesHeader || animationHeader) return;

    const int commas = CommaCount(line);
    const bool kindLine = !inParticles_ && commas >= 1;
    // The particle rule stays on in the animation section: a line with three
    // commas there sets a debris colour as well.
    const bool particleLine = inParticles_ && commas >= 3;
    const bool animationLine = inAnimations_ && commas >= 2;
    if (!kindLine && !particleLine && !animationLine) return;

    const int tile = FieldAfterComma(line, 0);
    if (tile < 0 || tile >= tileCount_) return Refuse(lineNumber, tile);
    const size_t at = size_t(tile);
    if (kindLine) result_.tables.kinds[at] = FieldAfterComma(line, 1);
    if (particleLine) {
      result_.tables.particleColours[at] = {FieldAfterComma(line, 1), FieldAfterComma(line, 2),
                                            FieldAfterComma(line, 3)};
    }
    if (animationLine) {
      const std::string frames = platform::IntText(FieldAfterComma(line, 1));
      const std::string delay = platform::IntText(FieldAfterComma(line, 2));
      result_.animLines.push_back("Anim: " + platform::IntText(tile) + "," + frames + "," + delay);
      result_.tables.anims[at] = frames + "," + delay;
    }
  }

  void Refuse(int lineNumber, int tile) {
    if (++refused_ > kMaxRefusalMessages) return;
    const std::string where = "Tile set \"" + setName_ + "\", line " + platform::IntText(lineNumber) + ": tile " +
                              platform::IntText(tile);
    result_.refusals.push_back(tileCount_ == 0
                                   ? where + " refused, the set has no tiles; line ignored"
                                   : where + " lies outside 0 to " + platform::IntText(tileCount_ - 1) +
                                         "; line ignored");
  }

  int tileCount_;
  const std::string& setName_;
  bool inParticles_ = false;
  bool inAnimations_ = false;
  int refused_ = 0;
  TileSetConfig result_;
};

}  // namespace

TileSetConfig ParseTileSetConfig(std::string_view text, int tileCount, const std::string& setName) {
  ConfigReader reader(tileCount, setName);
  reader.Read(text);
  return reader.Take();
}

}  // namespace world
