// Names on disk: the game's CP932 names stored in UTF-8, older CP932 names still found, and the
// folder listing with the names as the game spells them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/os/file.h"
#include "platform/os/folder_list.h"
#include "platform/os/host_names.h"
#include "platform/os/path.h"
#include "tests/support/os_test_folder.h"

namespace os_folder_list_test_cases {

using os_test::TempFolder;

// UTF-8 bytes of a text (this file's literals are compiled to CP932).
std::string U8(const char* cp932) { return plat::Cp932ToUtf8(cp932); }

const std::string kSaveName = "「北部戦線」7ﾀｰﾝ.vkg";  // CP932
const std::string kSaveOnDisk = U8("「北部戦線」7ﾀｰﾝ.vkg");

bool Write(const std::string& path, const std::string& bytes) {
  os::FileHandle h = os::CreateFile(path, os::FileOpen::kCreateTruncate);
  if (h == os::kInvalidFile) return false;
  uint32_t done = 0;
  bool ok = os::WriteFile(h, bytes.data(), static_cast<uint32_t>(bytes.size()), &done);
  os::CloseHandle(h);
  return ok;
}

std::string Read(const std::string& path) {
  os::FileHandle h = os::CreateFile(path, os::FileOpen::kReadExisting);
  if (h == os::kInvalidFile) return "<missing>";
  char buf[64];
  uint32_t done = 0;
  os::ReadFile(h, buf, sizeof buf, &done);
  os::CloseHandle(h);
  return std::string(buf, done);
}

TEST(OsHostNames, GameNamesAndNamesOnDisk) {
  struct Case {
    std::string game;     // CP932
    std::string on_disk;  // what the name becomes on disk
  } cases[] = {
      {"save1.vkg", "save1.vkg"},
      {kSaveName, kSaveOnDisk},
      {"ｱｲｳ", U8("ｱｲｳ")},
      {"\x83\x5C", U8("ソ")},  // the second byte is the backslash's
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::HostNameOfGameName(c.game), c.on_disk) << c.game;
    EXPECT_EQ(os::GameNameOfHostName(c.on_disk), c.game) << c.game;
  }
  // Bytes that are no CP932 text stay as they are on the way to the disk.
  EXPECT_EQ(os::HostNameOfGameName("a\x81"), "a\x81");
  // Names on disk: CP932 bytes of an earlier build are taken as they are; a UTF-8 name with a
  // character CP932 lacks, and bytes that are neither, have no game name.
  EXPECT_EQ(os::GameNameOfHostName("\x96\x6B.vkg"), "\x96\x6B.vkg");  // "北"
  EXPECT_EQ(os::GameNameOfHostName("caf\xC3\xA9.vkg"), std::nullopt);
  EXPECT_EQ(os::GameNameOfHostName("\xF0\x9F\x98\x80"), std::nullopt);
  EXPECT_EQ(os::GameNameOfHostName("\xFF\xFE"), std::nullopt);
  // An overlong UTF-8 '/' is no UTF-8: its bytes are the CP932 text "ﾀｯ".
  EXPECT_EQ(os::GameNameOfHostName("\xC0\xAF"), "ﾀｯ");
  // Two CP932 codes of one character ("≒" twice) are one name on disk.
  EXPECT_EQ(os::HostNameOfGameName("\x87\x90"), os::HostNameOfGameName("\x81\xE0"));
}

class OsFolderListTest : public ::testing::Test {
 protected:
  TempFolder dir_;
};

TEST_F(OsFolderListTest, ASaveIsStoredInUtf8AndFoundByItsGameName) {
  dir_.Put("GData/keep", "");
  std::string path = dir_.Path() + "GData\\" + kSaveName;
  ASSERT_TRUE(Write(path, "turn 7"));
  EXPECT_TRUE(dir_.Has("GData/" + kSaveOnDisk));
  EXPECT_EQ(dir_.Get("GData/" + kSaveOnDisk), "turn 7");
  EXPECT_EQ(Read(path), "turn 7");
  EXPECT_EQ(Read(dir_.Path() + "gdata\\「北部戦線」7ﾀｰﾝ.VKG"), "turn 7");
  // Saved through a temporary file and renamed into place, as the game's writer does.
  ASSERT_TRUE(Write(path + ".tmp", "turn 8"));
  ASSERT_TRUE(os::MoveFileReplacing(path + ".tmp", path));
  EXPECT_EQ(dir_.Get("GData/" + kSaveOnDisk), "turn 8");
  EXPECT_EQ(os::GetPathKind(path), os::PathKind::kFile);
  // The other CP932 spelling of "≒" opens the same file.
  ASSERT_TRUE(Write(dir_.Path() + "GData\\\x87\x90.vkg", "nec"));
  EXPECT_EQ(Read(dir_.Path() + "GData\\\x81\xE0.vkg"), "nec");
}

TEST_F(OsFolderListTest, NamesStoredInCp932AndFoldersTheSystemNamedStayReadable) {
  std::string old_name = "\x96\x6B\x95\x94.vkg";  // "北部.vkg" in CP932 bytes on disk
  dir_.Put("GData/" + old_name, "old");
  EXPECT_EQ(Read(dir_.Path() + "GData\\" + old_name), "old");
  EXPECT_EQ(Read(dir_.Path() + "GDATA\\" + old_name.substr(0, 4) + ".VKG"), "old");
  // A folder named by the system in UTF-8, given as the system spells it (like the program
  // folder) or as the game does.
  dir_.Put(U8("データ/x.txt"), "host");
  EXPECT_EQ(Read(dir_.Path() + U8("データ") + "\\x.txt"), "host");
  EXPECT_EQ(Read(dir_.Path() + "データ\\x.txt"), "host");
}

TEST_F(OsFolderListTest, ListsFilesAndFoldersWithTheirGameNames) {
  dir_.Put("GData/" + kSaveOnDisk, "a");
  dir_.Put("GData/\x96\x6B.vkg", "b");     // CP932 on disk
  dir_.Put("GData/caf\xC3\xA9.vkg", "c");  // UTF-8 with no CP932 name
  dir_.Put("GData/\xFF\xFE.vkg", "d");     // neither UTF-8 nor CP932
  dir_.Put("GData/Old/inside.vkg", "e");
  dir_.Put("GData/b.vkg", "f");
  ASSERT_EQ(mkfifo((dir_.Path() + "GData/pipe.vkg").c_str(), 0600), 0);
  std::optional<std::vector<os::FolderEntry>> list = os::ListFolder(dir_.Path() + "gdata\\");
  ASSERT_TRUE(list);
  std::vector<std::string> names;
  for (const os::FolderEntry& e : *list) names.push_back(e.name + (e.is_folder ? "/" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"Old/", "b.vkg", kSaveName, "\x96\x6B.vkg"}));
  EXPECT_EQ(os::GetPathKind(dir_.Path() + "GData\\pipe.vkg"), os::PathKind::kOther);
  EXPECT_EQ(os::GetPathKind(dir_.Path() + "GData\\OLD"), os::PathKind::kFolder);
  EXPECT_EQ(os::GetPathKind(dir_.Path() + "GData\\none"), os::PathKind::kMissing);
  EXPECT_FALSE(os::ListFolder(dir_.Path() + "GData\\b.vkg"));
  EXPECT_FALSE(os::ListFolder(dir_.Path() + "NoSuch"));
}

}  // namespace os_folder_list_test_cases
