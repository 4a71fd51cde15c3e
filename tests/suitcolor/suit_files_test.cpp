// The files the tool writes, through the real pngcrush on real files: what it
// writes matches the recolouring core, and every way of failing is told, leaving
// neither "tmp.png" nor a half-written file behind.

#include "suitcolor/suit_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pixmap.h"
#include "tests/suitcolor/suit_folder_fixture.h"
#include "tools/assetgen/suits/suit_template.h"

namespace {

using platform::Pixmap;
using platform::ProcessOutcome;
using suitcolor::WriteStrip;
using suitcolor::WriteVariant;
using suitcolor_test::kGreens;
using suitcolor_test::RecordingRunner;
using test_support::TempFolder;

namespace fs = std::filesystem;

bool Exists(const TempFolder& folder, const std::string& name) { return fs::exists(folder / name); }

Pixmap Load(const TempFolder& folder, const std::string& name) {
  // A missing or unreadable file loads as an empty Pixmap, so comparisons fail instead of
  // dereferencing an empty optional.
  return platform::LoadPixmap(folder / name).value_or(Pixmap());
}

class SuitFiles : public ::testing::Test {
 protected:
  // Each test runs inside its own temporary folder.
  void SetUp() override { folder.Enter(); }
  TempFolder folder;
  RecordingRunner runner;
};

TEST_F(SuitFiles, TheVariantOfTheRealTemplateMatchesTheRecolouringCorePixelForPixel) {
  // The full 672 x 640 template is saved as variant 1, the file WriteVariant reads.
  suitcolor_test::SavePicture(folder, "male/suit_c1.png", assetgen::suits::DrawTemplateSheet());
  // WriteVariant returns nothing on success and a message on failure.
  const std::optional<std::string> failure = WriteVariant("male", 2, kGreens, runner);
  ASSERT_FALSE(failure) << *failure;

  ASSERT_EQ(runner.calls.size(), 1u);
  // pngcrush gets tmp.png as input and the variant path as output, tmp.png must exist while it
  // runs, and it must be removed afterwards.
  EXPECT_EQ(runner.calls[0].arguments, (std::vector<std::string>{"pngcrush", "tmp.png", "male/suit_c2.png"}));
  EXPECT_TRUE(runner.calls[0].scratchPresent);
  EXPECT_FALSE(Exists(folder, "tmp.png"));

  const Pixmap written = Load(folder, "male/suit_c2.png");
  const Pixmap expected = suitcolor::MakeVariant(Load(folder, "male/suit_c1.png"), kGreens);
  ASSERT_EQ(written.width, 672);
  ASSERT_EQ(written.height, 640);
  // The comparison uses MakeVariant on the template as loaded back from disk, so any change made
  // by saving shows up.
  EXPECT_TRUE(written.pixels == expected.pixels);
  // pngcrush packs the uncompressed scratch file far smaller.
  EXPECT_LT(fs::file_size(folder / "male/suit_c2.png"), size_t(672) * 640);
}

TEST_F(SuitFiles, AVariantIsWrittenOverAnOlderOneAndNamedByItsNumber) {
  suitcolor_test::WriteSuit(folder, "male", 16);
  // Each number overwrites the suit_c<n>.png that WriteSuit already made, and the output path is
  // the last argument.
  for (int number : {2, 9, 16}) {
    SCOPED_TRACE(number);
    ASSERT_FALSE(WriteVariant("male", number, kGreens, runner));
    const std::string name = "male/suit_c" + std::to_string(number) + ".png";
    EXPECT_EQ(runner.calls.back().arguments.back(), name);
    EXPECT_TRUE(Load(folder, name).pixels == suitcolor::MakeVariant(suitcolor_test::SmallTemplate(), kGreens).pixels);
  }
}

TEST_F(SuitFiles, AFolderThatLooksLikeAnOptionReachesPngcrushAsAPath) {
  suitcolor_test::WriteSuit(folder, "-brute", 1);
  ASSERT_FALSE(WriteVariant("-brute", 3, kGreens, runner));
  // A folder starting with a dash is prefixed with ./ so pngcrush cannot take it for an option,
  // and the file still lands in -brute.
  EXPECT_EQ(runner.calls.at(0).arguments.back(), "./-brute/suit_c3.png");
  EXPECT_FALSE(Load(folder, "-brute/suit_c3.png").Empty());
}

// Stand-ins for pngcrush failing in its different ways.
ProcessOutcome Missing(const std::vector<std::string>&) { return {false, false, -1, "No such file or directory"}; }
ProcessOutcome WritesNothing(const std::vector<std::string>&) { return {true, true, 0, ""}; }
// Copies the first 60 bytes of tmp.png to the output with a real shell, then reports the process
// as killed.
ProcessOutcome Killed(const std::vector<std::string>& arguments) {
  platform::SystemProcessRunner real;
  // The output path is passed as $1 instead of being spliced into the command string.
  real.Run({"sh", "-c", "head -c 60 tmp.png > \"$1\"", "sh", arguments.back()});
  return {true, false, -1, "ended by signal 9"};
}
ProcessOutcome WritesHalf(const std::vector<std::string>& arguments) {
  platform::SystemProcessRunner real;
  // Copies 300 bytes, a truncated PNG, and returns the real shell's own outcome.
  return real.Run({"sh", "-c", "head -c 300 tmp.png > \"$1\"", "sh", arguments.back()});
}

// Each failure runs twice, on a clean folder and over an existing suit_c3.png. Each run checks the
// message, whether pngcrush was started, that no tmp.png file remains, and that the output is
// absent or untouched.
TEST_F(SuitFiles, EveryFailureIsToldAndLeavesTheFolderAsItWas) {
  struct Case {
    const char* what;
    void (*prepare)(const TempFolder&);
    std::function<ProcessOutcome(const std::vector<std::string>&)> standIn;
    const char* told;
    bool optimiserRuns;
  };
  // The setup for every case that gets as far as pngcrush: WriteSuit for male with a count of 1.
  const auto suit = [](const TempFolder& f) { suitcolor_test::WriteSuit(f, "male", 1); };
  // The first four cases and the last fail before pngcrush could run, so it is never started,
  // while the five in between run it once.
  const Case cases[] = {
      {"no suit folder", [](const TempFolder&) {}, nullptr, "male/suit_c1.png could not be read", false},
      {"no template", [](const TempFolder& f) { fs::create_directories(f / "male"); }, nullptr,
       "male/suit_c1.png could not be read", false},
      {"a template that is no picture", [](const TempFolder& f) { f.Write("male/suit_c1.png", "\x89PNG junk"); },
       nullptr, "male/suit_c1.png could not be read", false},
      {"a template too large for the window",
       [](const TempFolder& f) { suitcolor_test::SavePicture(f, "male/suit_c1.png", Pixmap(769, 64)); }, nullptr,
       "male/suit_c1.png is larger than 768 x 640", false},
      {"pngcrush missing", suit, Missing, "pngcrush could not be started (No such file or directory)", true},
      {"pngcrush writing nothing", suit, WritesNothing, "pngcrush did not write male/suit_c3.png", true},
      {"pngcrush writing half a file", suit, WritesHalf, "pngcrush did not write male/suit_c3.png", true},
      {"pngcrush killed half-way", suit, Killed, "pngcrush did not finish (ended by signal 9)", true},
      {"an output that cannot be written",
       [](const TempFolder& f) {
         // A directory at the output path means pngcrush cannot write the file there.
         suitcolor_test::WriteSuit(f, "male", 1);
         fs::create_directories(f / "male/suit_c3.png");
       },
       nullptr, "pngcrush did not write male/suit_c3.png", true},
      {"no room for tmp.png",
       [](const TempFolder& f) {
         suitcolor_test::WriteSuit(f, "male", 1);
         // A directory named tmp.png blocks the file pngcrush reads, so the failure comes before
         // pngcrush.
         fs::create_directories(f / "tmp.png");
       },
       nullptr, "tmp.png could not be written in the tool's folder", false},
  };
  for (const Case& c : cases) {
    for (bool older : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (older ? ", over an older variant" : ""));
      // A fresh folder for each run keeps the cases apart from each other and from the test's own
      // folder.
      TempFolder scratch;
      scratch.Enter();
      c.prepare(scratch);
      // When the output is a directory no older file can be placed there, so that case only checks
      // the directory survives.
      const bool outputIsFolder = fs::is_directory(scratch / "male/suit_c3.png");
      if (older && !outputIsFolder) scratch.Write("male/suit_c3.png", "the older variant");
      RecordingRunner stand;
      stand.standIn = c.standIn;

      const std::optional<std::string> failure = WriteVariant("male", 3, kGreens, stand);
      ASSERT_TRUE(failure);
      EXPECT_EQ(*failure, c.told);
      EXPECT_EQ(stand.calls.size(), c.optimiserRuns ? 1u : 0u);
      // is_regular_file is used instead of exists because the tmp.png case leaves its directory in
      // place.
      EXPECT_FALSE(fs::is_regular_file(scratch / "tmp.png"));
      if (outputIsFolder) {
        EXPECT_TRUE(fs::is_directory(scratch / "male/suit_c3.png"));
      } else if (older) {
        // A failed write must not replace or truncate an older variant.
        EXPECT_EQ(scratch.Read("male/suit_c3.png"), "the older variant");
      } else {
        EXPECT_FALSE(Exists(scratch, "male/suit_c3.png"));
      }
    }
  }
}

TEST_F(SuitFiles, TheStripHoldsCell13OfEveryVariant) {
  suitcolor_test::WriteSuit(folder, "male", 16);
  // WriteSuit with 16 gives every variant, and the strip goes through pngcrush like a variant.
  const std::optional<std::string> failure = WriteStrip("male", runner);
  ASSERT_FALSE(failure) << *failure;
  ASSERT_EQ(runner.calls.size(), 1u);
  EXPECT_EQ(runner.calls[0].arguments, (std::vector<std::string>{"pngcrush", "tmp.png", "male/suit_full.png"}));
  EXPECT_TRUE(runner.calls[0].scratchPresent);
  EXPECT_FALSE(Exists(folder, "tmp.png"));

  std::vector<Pixmap> variants;
  for (int n = 1; n <= 16; ++n) variants.push_back(Load(folder, "male/suit_c" + std::to_string(n) + ".png"));
  const Pixmap strip = Load(folder, "male/suit_full.png");
  ASSERT_EQ(strip.width, 768);
  ASSERT_EQ(strip.height, 64);
  // The saved strip must equal MakePreviewStrip of the sixteen files as read back.
  EXPECT_TRUE(strip.pixels == suitcolor::MakePreviewStrip(variants).pixels);
  // Variant 16's grey sits in the last cell, where the template had key 1.
  EXPECT_EQ(strip.Get(15 * 48 + 12, 10), platform::Argb(160, 160, 160));
}

TEST_F(SuitFiles, NoStripIsMadeWhileAVariantIsMissingOrTooSmall) {
  struct Case {
    const char* what;
    void (*damage)(const TempFolder&);
    const char* told;
  };
  // Each of these failures is found while reading the variants, so pngcrush is never run and
  // neither suit_full.png nor tmp.png appears.
  const Case cases[] = {
      {"variant 7 missing", [](const TempFolder& f) { fs::remove(f / "male/suit_c7.png"); },
       "male/suit_c7.png could not be read"},
      {"variant 16 missing", [](const TempFolder& f) { fs::remove(f / "male/suit_c16.png"); },
       "male/suit_c16.png could not be read"},
      {"variant 4 no picture", [](const TempFolder& f) { f.Write("male/suit_c4.png", "not a picture"); },
       "male/suit_c4.png could not be read"},
      {"variant 9 one cell wide",
       [](const TempFolder& f) { suitcolor_test::SavePicture(f, "male/suit_c9.png", Pixmap(48, 640)); },
       "male/suit_c9.png is too small to hold the preview pose"},
  };
  // A 48 x 640 picture holds cells 0 to 9 in a single column, so cell 13 lies outside it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder scratch;
    scratch.Enter();
    suitcolor_test::WriteSuit(scratch, "male", 16);
    c.damage(scratch);
    RecordingRunner stand;
    const std::optional<std::string> failure = WriteStrip("male", stand);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, c.told);
    EXPECT_TRUE(stand.calls.empty());
    EXPECT_FALSE(Exists(scratch, "male/suit_full.png"));
    EXPECT_FALSE(Exists(scratch, "tmp.png"));
  }
}

// A truncated pngcrush output leaves the existing suit_full.png exactly as it was, and tmp.png is
// still removed.
TEST_F(SuitFiles, AFailedStripKeepsTheOlderStrip) {
  suitcolor_test::WriteSuit(folder, "male", 16);
  folder.Write("male/suit_full.png", "the older strip");
  runner.standIn = WritesHalf;
  const std::optional<std::string> failure = WriteStrip("male", runner);
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, "pngcrush did not write male/suit_full.png");
  EXPECT_EQ(folder.Read("male/suit_full.png"), "the older strip");
  EXPECT_FALSE(Exists(folder, "tmp.png"));
}

}  // namespace
