#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/field.h"
#include "core/options.h"
#include "core/settings.h"
#include "platform/os/path.h"
#include "platform/win/win.h"
#include "settings_test_env.h"

namespace settings_load_test_cases {

class SettingsLoadTest : public ProgramFolderTest {
 protected:
  std::string Ini(const std::string& lines) { return "[ヴァルコン Terzane2]\r\n" + lines; }
  uint8_t* Block() { return GetAppSettings(); }
  std::string Text(size_t off, size_t len = kSettingsTextBytes) {
    return std::string(model::GetText(Block(), off, len));
  }
  std::string Folder(int f) { return Text(SettingsFolderOffset(f)); }
};

TEST_F(SettingsLoadTest, FreshStartGivesTheDefaults) {
  ASSERT_EQ(LoadSettings(), 1);
  const std::string p = Program();
  EXPECT_EQ(Text(kSettingsVersion, kSettingsVersionBytes), "Version 1.01 R0.1");
  EXPECT_EQ(Text(kSettingsExepath), p);
  EXPECT_EQ(Text(kSettingsCdDrive), p);  // no CD: the program folder
  const char* subs[SETTINGS_FOLDER_COUNT] = {
      "DATA1\\", "Midi\\",  "Data2\\", "Data3\\", "Terrain\\", "Data4\\", "Data5\\", "Data6\\",
      "Data7\\", "Samap\\", "Data7\\", "",        "GData\\",   "Wall\\",  "Avi\\"};
  for (int f = 0; f < SETTINGS_FOLDER_COUNT; ++f)
    EXPECT_EQ(Folder(f), p + subs[f]) << "folder " << f;

  const int fw = win::GetSystemMetrics(win::SM_CXFULLSCREEN),
            fh = win::GetSystemMetrics(win::SM_CYFULLSCREEN);
  struct Want {
    int n;
    WindowPlacement p;
  } wants[] = {{18, {1, 0, 0, 0, 0, 1}},
               {19, {1, 156, 436, 0, 0, 1}},
               {20, {1, 0, 124, 0, 0, 1}},
               {21, {1, 0, 0, 100, 100, 1}},
               {28, {1, 0, 436, 0, 0, 1}},
               {29, {1, 0, 0, fw, fh, 1}},
               {31, {1, 256, 0, fw - 256, fh - 50, 1}}};
  for (const Want& w : wants) {
    WindowPlacement got = GetWindowPlacementEntry(w.n);
    EXPECT_EQ(got.flag, w.p.flag) << w.n;
    EXPECT_EQ(got.x, w.p.x) << w.n;
    EXPECT_EQ(got.y, w.p.y) << w.n;
    EXPECT_EQ(got.width, w.p.width) << w.n;
    EXPECT_EQ(got.height, w.p.height) << w.n;
    EXPECT_EQ(got.state, w.p.state) << w.n;
  }

  const uint8_t want_options[kOptionCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1,
                                              1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1};
  EXPECT_EQ(std::memcmp(GetOptionsBlock(), want_options, kOptionCount), 0);
  EXPECT_EQ(std::memcmp(Block() + kSettingsOptions, want_options, kOptionCount), 0);
  EXPECT_EQ(Options().GetByte(27), 0);
  // The desktop is 1024 wide: no narrow-screen defaults.
  EXPECT_EQ(model::GetU16(Block(), kSettingsTroopIn), 0);
  EXPECT_EQ(model::GetU32(Block(), kSettingsUnitIn), 0u);
  EXPECT_EQ(model::GetU32(Block(), kSettingsHqDisp), 1u);
  EXPECT_EQ(model::GetU16(Block(), kSettingsHqRow), 1);
  EXPECT_TRUE(IsCampaignNotRunning());
  EXPECT_EQ(GetBigSize(), 0u);
}

TEST_F(SettingsLoadTest, MarkerFilesAndTheCdDecideTheFolders) {
  struct Case {
    const char* what;
    bool cd;
    bool data1_marker;
    bool midi_marker;
    const char* cd_root;  // empty: the program folder
    const char* bdata;    // "P" stands for the program folder
    const char* midi;
    const char* real;
  } cases[] = {
      {"marker, no CD", false, true, false, "", "PDATA1\\", "PMidi\\", "PData2\\"},
      {"CD, no marker", true, false, false, "E:\\TZ2\\", "E:\\TZ2\\DATA1\\", "E:\\TZ2\\Midi\\",
       "E:\\TZ2\\Data2\\"},
      {"CD and markers", true, true, true, "E:\\TZ2\\", "PDATA1\\", "PMidi\\", "E:\\TZ2\\Data2\\"},
  };
  for (const Case& c : cases) {
    os_test::TempFolder folder;
    os::SetProgramFolderOverride(folder.Path());
    InitProgramFolder(nullptr);
    os::ClearDriveMappings();
    os_test::TempFolder cd;
    if (c.cd) {
      cd.Put("setup/vktz2.exe", "MZ");  // found in any case
      os::SetDriveMapping('E', cd.Path());
    }
    if (c.data1_marker) folder.Put("Data1/Data1.dir", "");
    if (c.midi_marker) folder.Put("Midi/Midi.dir", "");
    ASSERT_EQ(LoadSettings(), 1);
    auto expand = [&](std::string s) { return s[0] == 'P' ? folder.Path() + s.substr(1) : s; };
    EXPECT_EQ(Text(kSettingsCdDrive), c.cd_root[0] ? std::string(c.cd_root) : folder.Path())
        << c.what;
    EXPECT_EQ(std::string(GetBDataFolder()), expand(c.bdata)) << c.what;
    EXPECT_EQ(std::string(GetMidiFolder()), expand(c.midi)) << c.what;
    EXPECT_EQ(std::string(GetRealFolder()), expand(c.real)) << c.what;
  }
}

TEST_F(SettingsLoadTest, TheFirstDriveFromBHoldingTheSetupProgramIsTheCd) {
  os_test::TempFolder f, g;
  f.Put("SETUP/VKTZ2.EXE", "");
  g.Put("SETUP/VKTZ2.EXE", "");
  os::SetDriveMapping('G', g.Path());
  os::SetDriveMapping('F', f.Path());
  os::SetDriveMapping('A', f.Path());  // A is never probed
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(Text(kSettingsCdDrive), "F:\\TZ2\\");
}

TEST_F(SettingsLoadTest, FileValuesWinAndPlacementsTakeWhatTheyHold) {
  dir_.Put("VKTZ2.INI",
           Ini("Version=Version 0.99 beta garbage text that is long\r\n"
               "BData=D:\\Mine\\\r\nMap=\r\nCDdrive=Q:\\TZ2\\\r\n"
               "Advice=1,10,20\r\nLand=7,-5,6,300,200,2\r\nStatus=garbage\r\n"
               "SiteWnd=1,1,2,3,4,3\r\nBgm=0\r\nSw=300\r\nUnitIn=-2\r\nTroopIn=70000\r\n"));
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(Text(kSettingsVersion, kSettingsVersionBytes), "Version 1.01 R0.1");
  EXPECT_EQ(Folder(FOLDER_BDATA), "D:\\Mine\\");
  EXPECT_EQ(Folder(FOLDER_MAP),
            "Q:\\TZ2\\Data7\\");  // empty value: the default, on the CD root given
  struct Want {
    int n;
    WindowPlacement p;
  } wants[] = {{18, {1, 10, 20, 0, 0, 0}},
               {21, {7, -5, 6, 300, 200, 2}},
               {22, {0, 0, 0, 0, 0, 0}},
               {23, {1, 1, 2, 3, 4, 3}},
               {24, {1, 1, 2, 3, 4, 3}}};
  for (const Want& w : wants) {
    WindowPlacement got = GetWindowPlacementEntry(w.n);
    EXPECT_EQ(got.flag, w.p.flag) << w.n;
    EXPECT_EQ(got.x, w.p.x) << w.n;
    EXPECT_EQ(got.y, w.p.y) << w.n;
    EXPECT_EQ(got.width, w.p.width) << w.n;
    EXPECT_EQ(got.height, w.p.height) << w.n;
    EXPECT_EQ(got.state, w.p.state) << w.n;
  }
  EXPECT_EQ(Options().GetBgm(), 0);
  EXPECT_EQ(Options().GetSw(), 300 & 0xFF);
  EXPECT_EQ(model::GetS32(Block(), kSettingsUnitIn), -2);
  EXPECT_EQ(model::GetU16(Block(), kSettingsTroopIn), 70000 & 0xFFFF);
}

// The program folder was moved: the settings file still names the data folders where it was.
// Each data folder is found again in the program folder by its marker file, and the game's files
// are found there.
TEST_F(SettingsLoadTest, FoldersOfAMovedProgramFolderAreFoundInItsNewPlace) {
  os_test::TempFolder gone;
  const std::string old = gone.Path() + "old/";  // nothing is there any more
  struct Key {
    const char* key;
    int folder;
    const char* marker;  // the marker file below the program folder
    const char* sub;
  } keys[] = {
      {"BData", FOLDER_BDATA, "Data1/Data1.dir", "DATA1\\"},
      {"Midi", FOLDER_MIDI, "Midi/Midi.dir", "Midi\\"},
      {"Real", FOLDER_REAL, "Data2/Data2.dir", "Data2\\"},
      {"ReakBack", FOLDER_REAKBACK, "Data3/Data3.dir", "Data3\\"},
      {"Terrain", FOLDER_TERRAIN, "Terrain/Terrain.dir", "Terrain\\"},
      {"Unit", FOLDER_UNIT, "Data4/Data4.dir", "Data4\\"},
      {"Weapon", FOLDER_WEAPON, "Data5/Data5.dir", "Data5\\"},
      {"Wave", FOLDER_WAVE, "Data6/Data6.dir", "Data6\\"},
      {"Camp", FOLDER_CAMP, "Data7/Data7.dir", "Data7\\"},
      {"Map", FOLDER_MAP, "Data7/Data7.dir", "Data7\\"},
      {"Wall", FOLDER_WALL, "Wall/Wall.dir", "Wall\\"},
      {"Avi", FOLDER_AVI, "Avi/AVI.dir", "Avi\\"},
  };
  std::string lines = "Exepath=" + old + "\r\nCDdrive=" + old + "\r\n";
  for (const Key& k : keys) {
    dir_.Put(k.marker, "");
    lines += std::string(k.key) + "=" + old + k.sub + "\r\n";
  }
  dir_.Put("Data1/t_menu.mbm", "BM");
  dir_.Put("Data7/map000.map", "MAP");
  dir_.Put("VKTZ2.INI", Ini(lines));
  ASSERT_EQ(LoadSettings(), 1);
  for (const Key& k : keys) EXPECT_EQ(Folder(k.folder), Program() + k.sub) << k.key;
  char path[kPathBytes];
  EXPECT_TRUE(FileExists(MakeDataPath("t_menu.mbm", path))) << path;
  EXPECT_TRUE(FileExists(MakeMapPath("map000.map", path))) << path;
}

// The program folder was moved: the folders without a marker file (the saves, the game's own
// folder, the free maps), the program path and the CD root the file names in the old place are
// gone with it, and are found again at their places in the new one, or are their defaults there
// when nothing is left at that place. A folder that still exists, or one that never lay in the
// program folder, is kept; nothing moves while the named program folder is still there.
TEST_F(SettingsLoadTest, FoldersAndPathsInAMovedProgramFolderAreFoundAgainInItsNewPlace) {
  os_test::TempFolder gone, elsewhere;
  const std::string old = gone.Path() + "old/";  // nothing is there any more
  const std::string kept = elsewhere.Path() + "Saves\\";
  elsewhere.Put("Saves/x.vkg", "");
  struct Case {
    const char* what;
    std::string exepath;  // the program folder the file names
    std::string cgame, game, solo, cd;
    std::string want_exepath, want_cgame, want_game, want_solo, want_cd;
  };
  const std::string p = Program();
  dir_.Put("GData/Mine/a.vkg", "");
  dir_.Put("Samap/s.map", "");
  const Case cases[] = {
      {"moved: each at its place in the new folder", old, old + "GData\\", old, old + "Samap\\",
       old, p, p + "GData\\", p, p + "Samap\\", p},
      {"moved: a folder inside the saves' folder", old, old + "GData\\Mine\\", old, old + "Samap\\",
       old, p, p + "GData\\Mine\\", p, p + "Samap\\", p},
      {"moved: nothing at the place any more, the default", old, old + "GData\\Lost\\",
       old + "Game\\", old + "Nomap\\", old + "CD\\", p, p + "GData\\", p, p + "Samap\\", p},
      {"moved: a folder elsewhere, and a gone one elsewhere, kept", old, kept, old,
       "/nowhere/maps\\", "Q:\\TZ2\\", p, kept, p, "/nowhere/maps\\", "Q:\\TZ2\\"},
      {"not moved: the named folder is still there", elsewhere.Path(), old + "GData\\", old, old,
       old, elsewhere.Path(), old + "GData\\", old, old, old},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Put("VKTZ2.INI", Ini("Exepath=" + c.exepath + "\r\nCDdrive=" + c.cd + "\r\nCGame=" +
                              c.cgame + "\r\nGame=" + c.game + "\r\nSolo=" + c.solo + "\r\n"));
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(Text(kSettingsExepath), c.want_exepath);
    EXPECT_EQ(Text(kSettingsCdDrive), c.want_cd);
    EXPECT_EQ(Folder(FOLDER_CGAME), c.want_cgame);
    EXPECT_EQ(Folder(FOLDER_GAME), c.want_game);
    EXPECT_EQ(Folder(FOLDER_SOLO), c.want_solo);
  }
  // The saves of the new place are where the game saves and loads.
  dir_.Put("VKTZ2.INI", Ini("Exepath=" + old + "\r\nCGame=" + old + "GData\\\r\n"));
  ASSERT_EQ(LoadSettings(), 1);
  char path[kPathBytes];
  EXPECT_TRUE(FileExists(MakeCGamePath("Mine\\a.vkg", path))) << path;
}

// A folder the file names is kept while it holds its marker file, or when its data is found
// nowhere else; without its marker it is looked for under the program folder, then the CD root.
TEST_F(SettingsLoadTest, AStoredFolderWithoutItsMarkerIsLookedForAgain) {
  struct Case {
    const char* what;
    bool stored_marker, program_marker, cd_marker;
    const char* bdata;  // "S" the stored folder, "P" the program folder, "C" the CD root
  } cases[] = {
      {"stored folder holds its marker", true, true, true, "S"},
      {"found under the program folder", false, true, true, "PDATA1\\"},
      {"found under the CD root", false, false, true, "CDATA1\\"},
      {"found nowhere", false, false, false, "S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    os_test::TempFolder folder, cd, chosen;
    os::SetProgramFolderOverride(folder.Path());
    InitProgramFolder(nullptr);
    os::ClearDriveMappings();
    cd.Put("setup/vktz2.exe", "MZ");
    os::SetDriveMapping('E', cd.Path());
    const std::string stored = chosen.Path() + "Mine\\";
    if (c.stored_marker) chosen.Put("Mine/Data1.dir", "");
    if (c.program_marker) folder.Put("Data1/Data1.dir", "");
    if (c.cd_marker) cd.Put("TZ2/Data1/Data1.dir", "");
    folder.Put("VKTZ2.INI", Ini("BData=" + stored + "\r\n"));
    ASSERT_EQ(LoadSettings(), 1);
    const std::string want = c.bdata[0] == 'S'   ? stored
                             : c.bdata[0] == 'P' ? folder.Path() + (c.bdata + 1)
                                                 : std::string("E:\\TZ2\\") + (c.bdata + 1);
    EXPECT_EQ(std::string(GetBDataFolder()), want);
  }
  os::ClearDriveMappings();
}

TEST_F(SettingsLoadTest, GarbledFileNeverOverrunsAField) {
  std::string long_folder(600, 'x');
  std::string garbage("\xff\xfe\x81\0junk\r\n[", 12);
  dir_.Put("VKTZ2.INI", garbage + "\r\n" +
                            Ini("BData=" + long_folder + "\r\nMidi=C:\\" + std::string(256, 'm') +
                                "\r\nReal=C:\\" + std::string(257, 'r') +
                                "\r\nViewWnd=" + std::string(200, '9') + "\r\n"));
  uint8_t* b = Block();
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(Folder(FOLDER_BDATA), Program() + "DATA1\\");  // too long: the default
  EXPECT_EQ(Folder(FOLDER_MIDI),
            "C:\\" + std::string(256, 'm'));              // 259 bytes and the terminator fit
  EXPECT_EQ(Folder(FOLDER_REAL), Program() + "Data2\\");  // 260 bytes do not
  for (int f = 0; f < SETTINGS_FOLDER_COUNT; ++f)
    EXPECT_EQ(b[SettingsFolderOffset(f) + kSettingsTextBytes - 1], 0);
  WindowPlacement view = GetWindowPlacementEntry(31);
  EXPECT_EQ(view.x, 0);  // one piece only: the rest is 0
  EXPECT_EQ(view.state, 0);
  EXPECT_EQ(b[kSettingsPlacements - 1], 0);
}

TEST_F(SettingsLoadTest, OversizedFileGivesTheDefaults) {
  dir_.Put("VKTZ2.INI", Ini("Bgm=0\r\n") + std::string(2u << 20, ';'));
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(Options().GetBgm(), 1);
}

TEST(SettingsParseIntList, SplitsAndConvertsPieces) {
  struct Case {
    const char* text;
    int32_t want[6];
  } cases[] = {
      {"1,10,20", {1, 10, 20, 0, 0, 0}},
      {"1,0,0,5000,5000,1", {1, 0, 0, 5000, 5000, 1}},
      {"-3,+4, 5,x,7y,8,9", {-3, 4, 5, 0, 7, 8}},
      {"", {0, 0, 0, 0, 0, 0}},
      {",,,", {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    int32_t got[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(ParseIntList(6, ',', got, c.text), 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], c.want[i]) << c.text << " value " << i;
  }
  int32_t one = 5;
  ParseIntList(1, ',', &one, nullptr);
  EXPECT_EQ(one, 0);
}

TEST(SettingsWithoutBlocks, GettersAnswerNothing) {
  EXPECT_EQ(LoadSettings(), 0);
  EXPECT_EQ(SaveSettings(), 0);
  EXPECT_STREQ(GetMapFolder(), "");
  EXPECT_EQ(GetBigSize(), 0u);
  EXPECT_EQ(GetDispHex(), 0);
  EXPECT_EQ(Options().GetBgm(), 0);
}

}  // namespace settings_load_test_cases
