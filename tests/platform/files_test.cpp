/*
 * Exercises the file helpers against a fresh temporary folder for each test: FileType
 * classification, CurrentFolder across a chdir, DeleteFile, ReadDirectory listings and
 * CanOpenForUpdate. Fixtures are built with WriteFile through the Files fixture and with mkdir and
 * chmod directly. Results are then checked with FileType, so the helpers also check one another.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/stream.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::FileKind;

class Files : public testing::Test {
 protected:
  // Writes the text, one byte "x" by default, as the file's bytes; an ASSERT inside this void
  // helper ends only the helper, not the test.
  void MakeFile(const std::string& name, const std::string& text = "x") {
    ASSERT_TRUE(platform::WriteFile(folder / name, std::vector<uint8_t>(text.begin(), text.end())));
  }
  test_support::TempFolder folder;
};

TEST_F(Files, FileTypeTellsNothingFileAndFolderApart) {
  MakeFile("a.txt");
  ASSERT_EQ(::mkdir((folder / "sub").c_str(), 0755), 0);
  EXPECT_EQ(platform::FileType(folder / "a.txt"), FileKind::File);
  EXPECT_EQ(platform::FileType(folder / "sub"), FileKind::Folder);
  EXPECT_EQ(platform::FileType(folder / "none"), FileKind::None);
  EXPECT_EQ(platform::FileType(""), FileKind::None);
  // Pins the numeric values of FileKind: File is 1 and Folder is 2, for any code that stores or
  // compares them as integers.
  EXPECT_EQ(int(platform::FileType(folder / "a.txt")), 1);
  EXPECT_EQ(int(platform::FileType(folder / "sub")), 2);
}

TEST_F(Files, CurrentFolderIsTheWorkingFolder) {
  std::string before = platform::CurrentFolder();
  ASSERT_FALSE(before.empty());
  // The working folder is process-wide, so it is put back before any expectation can fail and
  // leave later tests running inside the temporary folder.
  ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
  std::string inside = platform::CurrentFolder();
  ASSERT_EQ(::chdir(before.c_str()), 0);
  // canonical resolves links and dots on both sides, so two spellings of the same folder still
  // compare equal.
  EXPECT_EQ(std::filesystem::canonical(inside), std::filesystem::canonical(folder.Path()));
  EXPECT_EQ(platform::CurrentFolder(), before);
}

TEST_F(Files, DeleteFileRemovesOnlyFiles) {
  MakeFile("gone");
  ASSERT_EQ(::mkdir((folder / "sub").c_str(), 0755), 0);
  EXPECT_TRUE(platform::DeleteFile(folder / "gone"));
  EXPECT_EQ(platform::FileType(folder / "gone"), FileKind::None);
  // A second delete of the same name fails, and so does deleting a folder, which is left in place.
  EXPECT_FALSE(platform::DeleteFile(folder / "gone"));
  EXPECT_FALSE(platform::DeleteFile(folder / "sub"));
  EXPECT_EQ(platform::FileType(folder / "sub"), FileKind::Folder);
}

TEST_F(Files, ReadDirectoryListsEveryEntryWithDots) {
  MakeFile("b.vxm");
  MakeFile("a.vxm");
  ASSERT_EQ(::mkdir((folder / "tiles").c_str(), 0755), 0);
  // The files were made as b, then a, yet the listing comes out in name order, with . and ..
  // first.
  EXPECT_EQ(platform::ReadDirectory(folder.Path()), (std::vector<std::string>{".", "..", "a.vxm", "b.vxm", "tiles"}));
}

TEST_F(Files, ReadDirectoryOfEmptyFolderHasOnlyDots) {
  EXPECT_EQ(platform::ReadDirectory(folder.Path()), (std::vector<std::string>{".", ".."}));
}

TEST_F(Files, ReadDirectoryOfMissingFolderOrFileIsEmpty) {
  MakeFile("plain");
  EXPECT_TRUE(platform::ReadDirectory(folder / "missing").empty());
  EXPECT_TRUE(platform::ReadDirectory(folder / "plain").empty());
  // A missing path, a plain file and an empty path all give an empty list, not even the dot
  // entries.
  EXPECT_TRUE(platform::ReadDirectory("").empty());
}

TEST_F(Files, CanOpenForUpdateNeedsAWritableRegularFile) {
  MakeFile("user.cfg");
  MakeFile("readonly.cfg");
  // 0444 removes write permission for every user.
  ASSERT_EQ(::chmod((folder / "readonly.cfg").c_str(), 0444), 0);
  ASSERT_EQ(::mkdir((folder / "sub").c_str(), 0755), 0);
  EXPECT_TRUE(platform::CanOpenForUpdate(folder / "user.cfg"));
  EXPECT_FALSE(platform::CanOpenForUpdate(folder / "missing.cfg"));
  EXPECT_FALSE(platform::CanOpenForUpdate(folder / "sub"));
  // root may write anything, so the read-only case only shows for other users.
  if (::geteuid() != 0) {
    EXPECT_FALSE(platform::CanOpenForUpdate(folder / "readonly.cfg"));
  }
  // The failed check must not have created the missing file.
  EXPECT_EQ(platform::FileType(folder / "missing.cfg"), FileKind::None);
}

}  // namespace
