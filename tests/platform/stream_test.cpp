/*
 * Checks the byte streams and the file helpers. ByteReader reads little-endian numbers and lines
 * from a byte vector, and it reads zeros or empty lines once the data runs out, without moving
 * past the end. ByteWriter builds the same layout, so writing and then reading gives back every
 * value bit for bit. ReadFile, WriteFile and AppendToFile move whole byte vectors between disk and
 * these streams inside a temporary folder. ReadFile returns an optional reader, and the write
 * helpers return success as a bool.
 */
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::ByteReader;
using platform::ByteWriter;
using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Multi-byte values start with the low byte: 34 12 is 0x1234, the four bytes 00 00 C0 3F are the
// float bits 0x3FC00000, which is 1.5, and FE FF FF FF read as a signed int give -2.
TEST(ByteReaderNumbers, AreLittleEndian) {
  ByteReader reader(Bytes{0xAB, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0xC0, 0x3F, 0xFE, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(reader.ReadByte(), 0xAB);
  EXPECT_EQ(reader.ReadShort(), 0x1234);
  EXPECT_EQ(reader.ReadInt(), 0x12345678);
  EXPECT_EQ(reader.ReadFloat(), 1.5f);
  EXPECT_EQ(reader.ReadInt(), -2);
  EXPECT_TRUE(reader.AtEnd());
}

// All three 0xFF bytes come back as positive numbers, 255 and 65535, not as -1.
TEST(ByteReaderNumbers, ByteAndShortAreUnsigned) {
  ByteReader reader(Bytes{0xFF, 0xFF, 0xFF});
  EXPECT_EQ(reader.ReadByte(), 255);
  EXPECT_EQ(reader.ReadShort(), 65535);
}

// Each case reads one value from data that ends inside or before it.
struct PastEndCase {
  const char* name;
  Bytes bytes;
  // Bytes consumed one at a time before the read under test, so that the read starts part way into
  // the data.
  int skip;  // bytes read first with ReadByte
  char kind;  // 'b' byte, 's' short, 'i' int, 'f' float (compared by bits)
  uint32_t expected;
};

void PrintTo(const PastEndCase& c, std::ostream* out) { *out << c.name; }

class ReadPastEnd : public testing::TestWithParam<PastEndCase> {};

// Each case starts a read with fewer bytes left than it needs. The bytes that are there fill the
// low end, the rest are zero, and the reader ends exactly at the end. For example, int_three_bytes
// reads 01 02 83 as 0x00830201.
TEST_P(ReadPastEnd, MissingBytesReadAsZero) {
  const PastEndCase& c = GetParam();
  ByteReader reader(c.bytes);
  for (int i = 0; i < c.skip; ++i) reader.ReadByte();
  uint32_t got = 0;
  switch (c.kind) {
    case 'b': got = uint32_t(reader.ReadByte()); break;
    case 's': got = uint32_t(reader.ReadShort()); break;
    case 'i': got = uint32_t(reader.ReadInt()); break;
    // The float is compared by its bits, so a partial read such as 00 00 80 giving 0x00800000 is
    // checked exactly rather than by float equality.
    case 'f': got = std::bit_cast<uint32_t>(reader.ReadFloat()); break;
  }
  EXPECT_EQ(got, c.expected);
  // The bytes of a partial read are consumed, so nothing is left to read and the position never
  // goes past the size.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Remaining(), 0u);
  EXPECT_LE(reader.Position(), c.bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadPastEnd,
    testing::Values(PastEndCase{"byte_of_nothing", {}, 0, 'b', 0}, PastEndCase{"byte_after_end", {7}, 1, 'b', 0},
                    PastEndCase{"short_of_nothing", {}, 0, 's', 0}, PastEndCase{"short_one_byte", {0x34}, 0, 's', 0x34},
                    PastEndCase{"int_of_nothing", {}, 0, 'i', 0}, PastEndCase{"int_one_byte", {0x9A}, 0, 'i', 0x9A},
                    PastEndCase{"int_three_bytes", {0x01, 0x02, 0x83}, 0, 'i', 0x00830201},
                    PastEndCase{"int_after_skip", {9, 9, 0x11, 0x22}, 2, 'i', 0x2211},
                    PastEndCase{"float_of_nothing", {}, 0, 'f', 0},
                    PastEndCase{"float_three_bytes", {0x00, 0x00, 0x80}, 0, 'f', 0x00800000}),
    [](const testing::TestParamInfo<PastEndCase>& entry) { return std::string(entry.param.name); });

// After the one byte is used, every kind of read keeps giving zero or an empty line, and the
// position stays at 1 however many reads follow.
TEST(ByteReaderPastEnd, KeepsReadingZerosAndEmptyLines) {
  ByteReader reader(Bytes{0x41});
  EXPECT_EQ(reader.ReadLine(), "A");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadInt(), 0);
    EXPECT_EQ(reader.ReadFloat(), 0.0f);
    EXPECT_EQ(reader.ReadShort(), 0);
  }
  EXPECT_EQ(reader.Position(), 1u);
}

// A default-built reader holds no bytes and acts like data already used up.
TEST(ByteReaderPastEnd, EmptyReaderReadsZeros) {
  ByteReader reader;
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadByte(), 0);
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.Position(), 0u);
}

// The lines an input splits into when read until the data is used up.
struct LineCase {
  const char* name;
  Bytes bytes;
  std::vector<std::string> lines;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class ReadLines : public testing::TestWithParam<LineCase> {};

// A line ends at LF or at a zero byte, and every CR is dropped wherever it appears. A final LF
// does not add an empty line at the end, and a last line with no ending is still returned.
TEST_P(ReadLines, SplitAtLineFeedAndZeroDroppingCarriageReturns) {
  const LineCase& c = GetParam();
  ByteReader reader(c.bytes);
  std::vector<std::string> lines;
  while (!reader.AtEnd() && lines.size() < 100) lines.push_back(reader.ReadLine());
  EXPECT_EQ(lines, c.lines);

  // Text parsers that hold their data as text split it by the same rule.
  const std::string_view text(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
  std::vector<std::string> textLines;
  for (size_t pos = 0; pos < text.size() && textLines.size() < 100;)
    textLines.push_back(platform::ReadTextLine(text, pos));
  EXPECT_EQ(textLines, c.lines);
}

// Examples from the table: lf_cr gives "a" and "b" because the CR after the LF is dropped from the
// next line; only_crs gives one empty line; zero_then_zero gives two empty lines.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadLines,
    testing::Values(
        LineCase{"crlf", BytesOf("abc\r\ndef\r\n"), {"abc", "def"}},
        LineCase{"lf_only", BytesOf("abc\ndef\n"), {"abc", "def"}},
        LineCase{"no_end_of_line", BytesOf("abc"), {"abc"}},
        LineCase{"last_line_unterminated", BytesOf("a\r\nb"), {"a", "b"}},
        LineCase{"cr_inside_dropped", BytesOf("a\rb\r\n"), {"ab"}},
        LineCase{"cr_alone_does_not_end", BytesOf("a\rb"), {"ab"}},
        LineCase{"only_crs", BytesOf("\r\r\r\n"), {""}},
        LineCase{"empty_lines", BytesOf("\n\r\n\n"), {"", "", ""}},
        LineCase{"zero_ends_line", Bytes{'a', 0, 'b', '\r', '\n'}, {"a", "b"}},
        LineCase{"zero_then_zero", Bytes{0, 0}, {"", ""}},
        LineCase{"lf_cr", BytesOf("a\n\rb"), {"a", "b"}},
        LineCase{"high_bytes_kept", Bytes{233, 255, 128, '\n'}, {"\xE9\xFF\x80"}}),
    [](const testing::TestParamInfo<LineCase>& entry) { return std::string(entry.param.name); });

// ReadLine consumes the CR LF, so ReadInt starts at the 05 right after them. The zero after 'x'
// ends the next line, which leaves 7 for ReadByte.
TEST(ByteReaderLines, LineThenNumbersContinueAfterTheLineFeed) {
  ByteReader reader(Bytes{'h', 'i', '\r', '\n', 0x05, 0x00, 0x00, 0x00, 'x', 0, 7});
  EXPECT_EQ(reader.ReadLine(), "hi");
  EXPECT_EQ(reader.ReadInt(), 5);
  EXPECT_EQ(reader.ReadLine(), "x");
  EXPECT_EQ(reader.ReadByte(), 7);
}

// Only the low bits of each value are written: 0x1FF and -1 both become FF, 0x12345 becomes 45 23,
// short -2 becomes FE FF, and 1.0f becomes 00 00 80 3F.
TEST(ByteWriter, WritesLittleEndianAndLowBits) {
  ByteWriter writer;
  writer.WriteByte(0x1FF);
  writer.WriteByte(-1);
  writer.WriteShort(0x12345);
  writer.WriteShort(-2);
  writer.WriteInt(-2);
  writer.WriteFloat(1.0f);
  EXPECT_EQ(writer.Bytes(),
            (Bytes{0xFF, 0xFF, 0x45, 0x23, 0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F}));
}

// WriteLine writes the text bytes unchanged, high bytes included, and then CR LF, even for an
// empty line.
TEST(ByteWriter, LineIsItsBytesThenCrLf) {
  ByteWriter writer;
  writer.WriteLine("Kai");
  writer.WriteLine("");
  writer.WriteLine("\xE9");
  EXPECT_EQ(writer.Bytes(), (Bytes{0x4B, 0x61, 0x69, 0x0D, 0x0A, 0x0D, 0x0A, 0xE9, 0x0D, 0x0A}));
}

// A mixed record of int, byte, line and byte is laid out back to back with no padding. Clear then
// empties the writer.
TEST(ByteWriter, JoinRequestLayout) {
  ByteWriter writer;
  writer.WriteInt(1);
  writer.WriteByte(1);
  writer.WriteLine("Kai");
  writer.WriteByte(3);
  EXPECT_EQ(writer.Bytes(), (Bytes{0x01, 0x00, 0x00, 0x00, 0x01, 0x4B, 0x61, 0x69, 0x0D, 0x0A, 0x03}));
  writer.Clear();
  EXPECT_EQ(writer.Size(), 0u);
}

// The values chosen are the edge cases: both int32 limits, a short above the signed 16-bit range
// read back as 40000, a line holding the bytes 0xE9 and 0x01, and floats that include -0.0, the
// smallest denormal and infinity, all compared by bits. The two bytes from WriteBytes read back as
// the short 0x0201.
TEST(ByteStreams, RoundTrip) {
  const float floats[] = {0.0f, -0.0f, 3.25f, -1e-30f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
  ByteWriter writer;
  writer.WriteInt(std::numeric_limits<int32_t>::min());
  writer.WriteInt(std::numeric_limits<int32_t>::max());
  writer.WriteLine("name with spaces \xE9\x01");
  writer.WriteShort(40000);
  for (float f : floats) writer.WriteFloat(f);
  writer.WriteByte(200);
  writer.WriteLine("");
  writer.WriteBytes(Bytes{1, 2});

  ByteReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadInt(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(reader.ReadInt(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(reader.ReadLine(), "name with spaces \xE9\x01");
  EXPECT_EQ(reader.ReadShort(), 40000);
  for (float f : floats) EXPECT_EQ(std::bit_cast<uint32_t>(reader.ReadFloat()), std::bit_cast<uint32_t>(f));
  EXPECT_EQ(reader.ReadByte(), 200);
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadShort(), 0x0201);
  EXPECT_TRUE(reader.AtEnd());
}

// A NaN never compares equal even to itself, so this quiet NaN's payload is checked through its
// bits.
TEST(ByteStreams, NanKeepsItsBits) {
  ByteWriter writer;
  writer.WriteFloat(std::bit_cast<float>(0x7FC01234u));
  ByteReader reader(writer.Bytes());
  EXPECT_EQ(std::bit_cast<uint32_t>(reader.ReadFloat()), 0x7FC01234u);
}

class FileStreams : public testing::Test {
 protected:
  test_support::TempFolder folder;
};

Bytes EveryByte() {
  Bytes bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(uint8_t(i));
  return bytes;
}

TEST_F(FileStreams, WriteThenReadGivesTheSameBytes) {
  Bytes all = EveryByte();
  ASSERT_TRUE(platform::WriteFile(folder / "all.bin", all));
  auto reader = platform::ReadFile(folder / "all.bin");
  ASSERT_TRUE(reader.has_value());
  EXPECT_EQ(reader->Bytes(), all);
  EXPECT_EQ(reader->Position(), 0u);
}

// The formula i * 7 + i / 256 stops the 200000 bytes from repeating with a period of 256, so a
// mixed-up block would show as a mismatch.
TEST_F(FileStreams, LargeFileReadWhole) {
  Bytes big(200000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 7 + i / 256);
  ASSERT_TRUE(platform::WriteFile(folder / "big.bin", big));
  auto reader = platform::ReadFile(folder / "big.bin");
  ASSERT_TRUE(reader.has_value());
  EXPECT_EQ(reader->Bytes(), big);
}

TEST_F(FileStreams, EmptyFileReadsAsEmpty) {
  ASSERT_TRUE(platform::WriteFile(folder / "empty", {}));
  auto reader = platform::ReadFile(folder / "empty");
  ASSERT_TRUE(reader.has_value());
  EXPECT_TRUE(reader->AtEnd());
  EXPECT_EQ(platform::FileType(folder / "empty"), platform::FileKind::File);
}

// A missing file, a folder and an empty path all give no reader rather than an empty one.
TEST_F(FileStreams, MissingFileOrFolderGivesNoValue) {
  EXPECT_FALSE(platform::ReadFile(folder / "missing").has_value());
  EXPECT_FALSE(platform::ReadFile(folder.Path()).has_value());
  EXPECT_FALSE(platform::ReadFile("").has_value());
}

// A second, shorter write must cut the file down, not overwrite only its start.
TEST_F(FileStreams, WriteReplacesTheWholeFile) {
  ASSERT_TRUE(platform::WriteFile(folder / "f", BytesOf("a long first content")));
  ASSERT_TRUE(platform::WriteFile(folder / "f", BytesOf("short")));
  EXPECT_EQ(platform::ReadFile(folder / "f")->Bytes(), BytesOf("short"));
}

// WriteFile does not create missing parent folders, and it cannot write over a folder.
TEST_F(FileStreams, WriteFailsWhereNoFileCanBe) {
  EXPECT_FALSE(platform::WriteFile(folder / "no/such/folder/f", BytesOf("x")));
  EXPECT_FALSE(platform::WriteFile(folder.Path(), BytesOf("x")));
}

TEST_F(FileStreams, AppendExtendsAnExistingFile) {
  ASSERT_TRUE(platform::WriteFile(folder / "log", BytesOf("one\r\n")));
  ASSERT_TRUE(platform::AppendToFile(folder / "log", BytesOf("two\r\n")));
  // Appending nothing still succeeds and leaves the content unchanged.
  ASSERT_TRUE(platform::AppendToFile(folder / "log", {}));
  auto reader = platform::ReadFile(folder / "log");
  ASSERT_TRUE(reader.has_value());
  EXPECT_EQ(reader->ReadLine(), "one");
  EXPECT_EQ(reader->ReadLine(), "two");
  EXPECT_TRUE(reader->AtEnd());
}

// Append only extends a file that already exists; it creates no file.
TEST_F(FileStreams, AppendToMissingFileFailsAndCreatesNothing) {
  EXPECT_FALSE(platform::AppendToFile(folder / "log", BytesOf("x")));
  EXPECT_EQ(platform::FileType(folder / "log"), platform::FileKind::None);
  EXPECT_FALSE(platform::AppendToFile(folder.Path(), BytesOf("x")));
}

}  // namespace
