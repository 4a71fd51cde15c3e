#include "client/shell/settings.h"

#include <cstdio>

#include "platform/stream.h"

namespace shell {

std::vector<uint8_t> EncodeSettings(const Settings& settings) {
  platform::ByteWriter out;
  out.WriteByte(settings.displayMode);
  out.WriteByte(settings.driverChoice);
  out.WriteByte(settings.rateMode);
  out.WriteByte(settings.reservedA);
  out.WriteByte(settings.reservedB);
  out.WriteByte(settings.soundOn);
  out.WriteLine(settings.playerName);
  out.WriteByte(settings.suitColour);
  out.WriteLine(settings.skinName);
  out.WriteByte(settings.soundOn);
  return out.Bytes();
}

namespace {

// Reads one byte item unless the data has run out.
void ReadByteItem(platform::ByteReader& in, int& item) {
  if (!in.AtEnd()) item = in.ReadByte();
}

void ReadLineItem(platform::ByteReader& in, std::string& item) {
  if (!in.AtEnd()) item = in.ReadLine();
}

}  // namespace

void DecodeSettings(const std::vector<uint8_t>& bytes, Settings& settings) {
  platform::ByteReader in(bytes);
  ReadByteItem(in, settings.displayMode);
  ReadByteItem(in, settings.driverChoice);
  ReadByteItem(in, settings.rateMode);
  ReadByteItem(in, settings.reservedA);
  ReadByteItem(in, settings.reservedB);
  ReadByteItem(in, settings.soundOn);
  ReadLineItem(in, settings.playerName);
  ReadByteItem(in, settings.suitColour);
  ReadLineItem(in, settings.skinName);
  // The second copy of the sound byte is the one that stays in effect.
  ReadByteItem(in, settings.soundOn);

  if (settings.playerName.size() > size_t(kMaxPlayerName)) settings.playerName.resize(kMaxPlayerName);
  // The colour picks one of sixteen suit sheets; any other number would index
  // past the sheet table.
  if (settings.suitColour < 1 || settings.suitColour > kSuitColours) {
    std::fprintf(stderr, "user.cfg: suit colour %d is not 1 to %d; colour 1 is used\n", settings.suitColour,
                 kSuitColours);
    settings.suitColour = 1;
  }
}

void LoadSettings(Settings& settings, const std::string& path) {
  auto file = platform::ReadFile(path);
  if (!file) return;
  DecodeSettings(file->Bytes(), settings);
}

bool SaveSettings(const Settings& settings, const std::string& path) {
  if (platform::WriteFile(path, EncodeSettings(settings))) return true;
  std::fprintf(stderr, "Cannot write the settings file %s\n", path.c_str());
  return false;
}

}  // namespace shell
