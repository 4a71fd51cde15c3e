/*
 * Encodes and decodes little-endian numbers and CR LF lines over byte vectors, and moves whole
 * files into and out of them. ByteReader keeps a cursor that every read advances; reads past the
 * end yield zero bytes and leave the cursor at the end. ByteWriter only appends. The file
 * functions report any open, read or write failure as no value or false.
 */
#include "platform/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/unique_fd.h"

namespace platform {

namespace {

// Assembles `count` little-endian bytes; bytes beyond the data count as zero.
uint32_t ReadLittleEndian(const std::vector<uint8_t>& bytes, size_t& pos, int count) {
  // Example: bytes 34 12 with count 2 give 0x1234; with only 34 left, the missing byte adds 0,
  // giving 0x34.
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    uint32_t byte = 0;
    if (pos < bytes.size()) byte = bytes[pos++];
    value |= byte << (8 * i);
  }
  return value;
}

void WriteLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int count) {
  // Only the low 8*count bits survive, so WriteShort(-1) appends FF FF.
  for (int i = 0; i < count; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

struct FileCloser {
  void operator()(FILE* file) const {
    if (file) std::fclose(file);
  }
};
using FileHandle = std::unique_ptr<FILE, FileCloser>;

bool WriteAllTo(FILE* file, const std::vector<uint8_t>& bytes) {
  // Flushing here makes buffered write errors show before the close.
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
  return std::fflush(file) == 0;
}

}  // namespace

int ByteReader::ReadByte() { return int(ReadLittleEndian(bytes_, pos_, 1)); }

int ByteReader::ReadShort() { return int(ReadLittleEndian(bytes_, pos_, 2)); }

// The four bytes are read as signed, so FF FF FF FF gives -1.
int32_t ByteReader::ReadInt() { return int32_t(ReadLittleEndian(bytes_, pos_, 4)); }

float ByteReader::ReadFloat() { return std::bit_cast<float>(ReadLittleEndian(bytes_, pos_, 4)); }

std::string ReadTextLine(std::string_view text, size_t& pos) {
  std::string line;
  while (pos < text.size()) {
    const char c = text[pos++];
    // The LF or zero byte is consumed, so pos lands on the first byte of the next line; a CR
    // anywhere in the line is dropped, not only before LF.
    if (c == '\n' || c == '\0') break;
    if (c != '\r') line.push_back(c);
  }
  return line;
}

std::string ByteReader::ReadLine() {
  // Reads the bytes as characters without copying, so ReadLine shares ReadTextLine's line rule and
  // advances the reader's own cursor.
  const std::string_view text(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
  return ReadTextLine(text, pos_);
}

void ByteWriter::WriteByte(int value) { WriteLittleEndian(bytes_, uint32_t(value), 1); }

void ByteWriter::WriteShort(int value) { WriteLittleEndian(bytes_, uint32_t(value), 2); }

void ByteWriter::WriteInt(int32_t value) { WriteLittleEndian(bytes_, uint32_t(value), 4); }

void ByteWriter::WriteFloat(float value) { WriteLittleEndian(bytes_, std::bit_cast<uint32_t>(value), 4); }

// A text containing LF, CR or a zero byte will not read back unchanged through ReadLine.
void ByteWriter::WriteLine(const std::string& text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  bytes_.push_back('\r');
  bytes_.push_back('\n');
}

void ByteWriter::WriteBytes(const std::vector<uint8_t>& bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::optional<ByteReader> ReadFile(const std::string& path) {
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  const int fd = file.get();
  if (fd < 0) return std::nullopt;
  // A folder opens too on Linux, and fails only on the first read.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // Read straight into a buffer of the file's size; a file that grows meanwhile
  // is read on to its new end.
  std::vector<uint8_t> bytes(size_t(info.st_size) + 1);
  size_t done = 0;
  for (;;) {
    // Doubling keeps a growing file's total copying linear.
    if (done == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    done += size_t(got);
  }
  // Trims the buffer to the bytes actually read.
  bytes.resize(done);
  return ByteReader(std::move(bytes));
}

bool ReadFileInPieces(const std::string& path, const std::function<void(const uint8_t* bytes, size_t size)>& take) {
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return false;
  // A small piece, used again and again, stays in the processor's cache.
  std::vector<uint8_t> piece(size_t(64) * 1024);
  for (;;) {
    const ssize_t got = ::read(file.get(), piece.data(), piece.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;  // a folder opens too, and fails here
    if (got == 0) return true;
    take(piece.data(), size_t(got));
  }
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FileHandle file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  if (!WriteAllTo(file.get(), bytes)) return false;
  // release hands the stream to fclose so its result is checked; on the earlier returns FileHandle
  // closes it instead.
  return std::fclose(file.release()) == 0;
}

bool AppendToFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // No O_CREAT: appending only ever extends a file that is already there.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  // A path that is not a regular file gets no bytes and returns false once closed.
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, so the loop cannot spin without progress.
    if (wrote <= 0) ok = false;
    else done += size_t(wrote);
  }
  // A failed close also makes the append report false.
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace platform
