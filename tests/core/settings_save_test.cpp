/*
 * Takes settings from the in-memory blocks to VKTZ2.INI and back, and checks that the path
 * builders join folder and name within their buffer. LoadSettings fills the blocks, the tests
 * change them through setters or raw offsets, and SaveSettings writes the file. The fixture's two
 * helpers then read the file's text directly, so what was written is judged apart from the loader.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/field.h"
#include "core/options.h"
#include "core/settings.h"
#include "settings_test_env.h"

namespace settings_save_test_cases {

class SettingsSaveTest : public ProgramFolderTest {
 protected:
  // The key names of the file's lines, in file order.
  std::vector<std::string> FileKeys() {
    // A last line without a CRLF is still taken before the loop breaks, and a line without '=' is
    // returned whole, so stray text shows up as an unexpected key.
    std::vector<std::string> keys;
    std::string text = dir_.Get("VKTZ2.INI");
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find("\r\n", pos);
      std::string line = text.substr(pos, end - pos);
      if (!line.empty() && line[0] != '[') keys.push_back(line.substr(0, line.find('=')));
      if (end == std::string::npos) break;
      pos = end + 2;
    }
    return keys;
  }
  std::string Line(const std::string& key) {
    std::string text = dir_.Get("VKTZ2.INI");
    // The leading CRLF ties the match to the start of a line, so a key that is the tail of another
    // is not found inside it. The section header before the keys supplies it for the first one.
    size_t at = text.find("\r\n" + key + "=");
    if (at == std::string::npos) return "";
    at += 2;
    return text.substr(at, text.find("\r\n", at) - at);
  }
};

TEST_F(SettingsSaveTest, WritesTheKeysInIndexOrderWithSiteWndOnce) {
  ASSERT_EQ(LoadSettings(), 1);
  // Both entries are stored under SiteWnd, so they get different values to show which one the file
  // keeps.
  SetWindowPlacementEntry(23, {1, 1, 1, 1, 1, 3});
  SetWindowPlacementEntry(24, {1, 2, 2, 2, 2, 3});
  ASSERT_EQ(SaveSettings(), 1);
  std::vector<std::string> want;
  for (int i = 0; i < kSettingsKeyCount; ++i)
    if (i != 24) want.push_back(GetSettingsKeyName(i));
  want.push_back("WndScreen");  // the screen the placements belong to, after the 72
  EXPECT_EQ(FileKeys(), want);
  EXPECT_EQ(
      dir_.Get("VKTZ2.INI").rfind("[ヴァルコン Terzane2]\r\nVersion=Version 1.01 R0.1\r\n", 0), 0u);
  // Entry 24 is written after entry 23 into the same line; both read back from it.
  EXPECT_EQ(Line("SiteWnd"), "SiteWnd=1,2,2,2,2,3");
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(GetWindowPlacementEntry(23).x, 2);
  EXPECT_EQ(GetWindowPlacementEntry(24).x, 2);
}

TEST_F(SettingsSaveTest, EveryKeyRoundTrips) {
  ASSERT_EQ(LoadSettings(), 1);
  // Kept across the reload below, which must fill this same block in place.
  uint8_t* b = GetAppSettings();
  for (int f = 0; f < SETTINGS_FOLDER_COUNT; ++f) {
    std::string text = "Z:\\フォルダ" + std::to_string(f) + "\\";  // CP932 with 0x5C trail bytes
    model::SetText(b, SettingsFolderOffset(f), kSettingsTextBytes - 1, text);
  }
  // The program path names a folder that is there (one that is gone is taken for a moved
  // program folder and replaced).
  dir_.Put("表示/keep", "");
  model::SetText(b, kSettingsExepath, kSettingsTextBytes - 1, Program() + "表示/");
  model::SetText(b, kSettingsCdDrive, kSettingsTextBytes - 1, "K:\\TZ2\\");
  for (int n = kFirstPlacement; n <= kLastPlacement; ++n)
    if (n != 24)
      SetWindowPlacementEntry(n, {n, -n, n * 3, n * 5, n * 7, static_cast<uint16_t>(n % 4)});
  // The shared line brings one value back into both entries; were they different here, the byte
  // comparison would fail at entry 23.
  SetWindowPlacementEntry(24, GetWindowPlacementEntry(23));
  Options opt;
  for (int i = 0; i < kOptionCount; ++i) opt.SetByte(i, i == 27 ? 0 : 200 + i);
  // 65535 and the 40000 below would turn negative if read as signed 16-bit numbers, and -123456
  // would lose its sign if read as unsigned.
  model::SetU16(b, kSettingsTroopIn, 65535);
  model::SetS32(b, kSettingsUnitIn, -123456);
  model::SetU32(b, kSettingsHqDisp, 77);
  model::SetU16(b, kSettingsHqRow, 3);
  SetRunningCamp(1);
  model::SetU16(b, kSettingsRunningMap, 40000);
  SetDispHex(1);
  SetDispSimpleHex(1);
  SetBigSize(1680, 1680);
  model::SetU32(b, kSettingsSmallSize, 0xFFFFFFFFu);
  WriteHexSizeField(1);
  std::vector<uint8_t> options(GetOptionsBlock(), GetOptionsBlock() + kOptionCount);

  ASSERT_EQ(SaveSettings(), 1);
  std::vector<uint8_t> before(b, b + kSettingsEnd);  // with the option bytes copied in
  EXPECT_EQ(std::memcmp(b + kSettingsOptions, options.data(), kOptionCount), 0);
  // Both blocks are wiped so that a match afterwards can only come from the file.
  std::memset(b, 0, kSettingsEnd);
  std::memset(GetOptionsBlock(), 0, kOptionCount);
  ASSERT_EQ(LoadSettings(), 1);
  for (size_t i = 0; i < kSettingsEnd; ++i) ASSERT_EQ(b[i], before[i]) << "byte " << i;
  EXPECT_EQ(std::vector<uint8_t>(GetOptionsBlock(), GetOptionsBlock() + kOptionCount), options);
  EXPECT_FALSE(IsCampaignNotRunning());
  // One number holds both sizes, 1680 in the low 16 bits and 1680 in the high 16.
  EXPECT_EQ(GetBigSize(), 1680u | (1680u << 16));
  EXPECT_EQ(Line("TroopIn"), "TroopIn=65535");
  EXPECT_EQ(Line("Bgm"), "Bgm=200");
}

TEST_F(SettingsSaveTest, AVersionKeyHoldingAnythingIsRewritten) {
  dir_.Put("VKTZ2.INI", "[ヴァルコン Terzane2]\r\nVersion=おかしな版 9.99\r\nBgm=0\r\n");
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(GetAppSettings() + kSettingsVersion),
               GetVersionText());
  ASSERT_EQ(SaveSettings(), 1);
  EXPECT_EQ(Line("Version"), "Version=Version 1.01 R0.1");
  EXPECT_EQ(Line("Bgm"), "Bgm=0");
}

TEST_F(SettingsSaveTest, WriteSettingIntWritesOneKey) {
  // No load comes first: the single key goes straight to the file. Indexes run from 0 to 71, so 72
  // adds nothing and the count stays at 1.
  WriteSettingInt(62, -4);
  EXPECT_EQ(Line("HQRow"), "HQRow=-4");
  WriteSettingInt(72, 1);  // no such key
  EXPECT_EQ(FileKeys().size(), 1u);
}

TEST_F(SettingsSaveTest, PathBuildersJoinTheFolderAndRefuseWhatDoesNotFit) {
  ASSERT_EQ(LoadSettings(), 1);
  char out[kPathBytes];
  EXPECT_EQ(std::string(MakeMapPath("map101.map", out)),
            std::string(GetMapFolder()) + "map101.map");
  EXPECT_EQ(std::string(MakeProgramPath("VKTZ2.INI", out)), Program() + "VKTZ2.INI");
  EXPECT_EQ(std::string(MakeCGamePath("AUTOSAVE.VKG", out)), Program() + "GData\\AUTOSAVE.VKG");
  // The join adds no separator: 250 + 9 = 259 characters, and the terminating null makes 260
  // bytes. One character more gives an empty string, not a shortened path.
  std::string long_folder(250, 'f');
  SetCGameFolder(long_folder.c_str());
  EXPECT_EQ(std::string(MakeCGamePath("123456789", out)), long_folder + "123456789");  // 259 bytes
  EXPECT_STREQ(MakeCGamePath("1234567890", out), "");  // 260: refused
  std::string huge(5000, 'n');
  EXPECT_STREQ(MakeDataPath(huge.c_str(), out), "");
  // Source and destination are one buffer, so the name must be read before the folder is written
  // over it.
  char buf[kPathBytes] = "Pic.mbm";
  EXPECT_EQ(std::string(MakeWallPath(buf, buf)),
            std::string(GetWallFolder()) + "Pic.mbm");  // in place
  char copy[kPathBytes];
  EXPECT_EQ(GetBDataFolder(copy), copy);
  EXPECT_STREQ(copy, GetBDataFolder());
}

}  // namespace settings_save_test_cases
