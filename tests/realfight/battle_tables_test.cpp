// The battle viewer's text tables: records found by their first number, comments and empty lines
// never matching, command names, route classes and columns, shot offsets, backgrounds, scripts
// and camera files, and tables that are missing, damaged or not regular files.
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "core/data_paths.h"
#include "platform/win/message_box.h"
#include "realfight/battle_tables.h"
#include "realfight/realfight_report.h"
#include "realfight/table_lines.h"
#include "tests/media/media_fixture.h"

namespace battle_tables_test_cases {

class BattleTablesTest : public media_test::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    dir_.Put("Data3/index.xxt",
             "/ model index\n1\tmodel01.ppp\t100\t0\t0\t0\t4\n"
             "2, model02.ppp, 90, 90, 0, 180, 5, 2 1 45, 3 2 -10\n");
    dir_.Put("Data3/anime.xxt", "3 a.bmp 12 32 16 4 1 50 0 0 7 / comment\n");
    dir_.Put("Data3/rfsound.xxt", "0\tRFS00.WAV\n1\n");
  }
  std::string Path(const char* name) const { return Program() + "Data3/" + name; }
  static bool Logged(const char* text) {
    for (const char* line : GetDebugLogLines())
      if (std::strstr(line, text) != nullptr) return true;
    return false;
  }
};

TEST_F(BattleTablesTest, RecordsAreFoundByTheirNumberAndClearedWhenMissing) {
  const std::string index = Path("index.xxt");
  ModelIndexRecord model;
  ASSERT_EQ(ReadIndexRecord(1, index.c_str(), &model), 1);  // the record numbered model + 1
  EXPECT_EQ(model.number, 2);
  EXPECT_EQ(model.spacing, 90);
  EXPECT_EQ(model.sound, 5);
  EXPECT_EQ(std::string(model.model_path), std::string(GetRealFolder()) + "ppp\\model02.ppp");
  EXPECT_EQ(model.base_angles[0], 0x4000);  // degrees to 16-bit angles
  EXPECT_EQ(model.base_angles[2], 0x8000);
  EXPECT_EQ(model.spins[0].part, 2);
  EXPECT_EQ(model.spins[0].axis, 1);
  EXPECT_EQ(model.spins[0].reserved1, -1);
  EXPECT_EQ(model.spins[0].speed, 45 * 65536 / 360);
  EXPECT_EQ(model.spins[1].speed, (-10 * 65536 / 360) & 0xFFFF);
  EXPECT_EQ(model.spins[2].part, 0);
  EXPECT_EQ(ReadIndexRecord(8, index.c_str(), &model), 0);
  EXPECT_EQ(model.number, 0);
  EXPECT_EQ(model.sound, 0);
  EXPECT_TRUE(Logged("ERROR index File End"));

  AnimeRecord anime;
  ASSERT_EQ(ReadAnimeRecord(3, &anime, "anime.xxt"), 1);
  EXPECT_EQ(anime.cells, 12);
  EXPECT_EQ(anime.cell_width, 32);
  EXPECT_EQ(anime.cell_height, 16);
  EXPECT_EQ(anime.columns, 4);
  EXPECT_EQ(anime.bottom_origin, 1);
  EXPECT_EQ(anime.scale, 50);
  EXPECT_EQ(anime.sound, 7);
  EXPECT_EQ(ReadAnimeRecord(3, &anime, "explo.xxt"), 0);  // no such table
  EXPECT_EQ(anime.number, 0);
  EXPECT_TRUE(Logged("File Not Found "));

  char name[260];
  ASSERT_EQ(GetSoundFName(0, name), 1);
  EXPECT_EQ(std::string(name), std::string(GetRealFolder()) + "RFS00.WAV");
  EXPECT_EQ(GetSoundFName(1, name), 0);  // a record without a file name
  EXPECT_STREQ(name, "");
}

TEST_F(BattleTablesTest, CommentAndEmptyLinesNeverMatchAndNumbersSaturate) {
  // Record 0 is asked for: an empty line, a blank line and a comment would all read 0.
  dir_.Put("Data3/weponnum.xxt", "\n   \n/ 0 99\n\t/0 98\n0 7\n99999999999 1\n-99999999999 2\n5");
  int model = -1;
  ASSERT_EQ(ReadWeaponModelNumber(0, &model), 1);
  EXPECT_EQ(model, 7);
  ASSERT_EQ(ReadWeaponModelNumber(2147483647, &model), 1);  // saturated, not wrapped
  EXPECT_EQ(model, 1);
  ASSERT_EQ(ReadWeaponModelNumber(-2147483647 - 1, &model), 1);
  EXPECT_EQ(model, 2);
  EXPECT_EQ(ReadWeaponModelNumber(5, &model), 1);  // the last line without a line feed
  EXPECT_EQ(table_lines::ParseNumber("12abc"), 12);
  EXPECT_EQ(table_lines::ParseNumber("abc"), 0);
  // An index line with more than 16 spin entries keeps the first 16.
  std::string many = "1 m.ppp 10 0 0 0 1";
  for (int k = 0; k < 18; ++k) many += " " + std::to_string(k + 2) + " 1 " + std::to_string(k + 1);
  dir_.Put("Data3/many.xxt", many + "\n");
  ModelIndexRecord record;
  ASSERT_EQ(ReadIndexRecord(0, Path("many.xxt").c_str(), &record), 1);
  EXPECT_EQ(record.spins[15].part, 17);
}

TEST_F(BattleTablesTest, CommandNamesAreExactAndTheLongerOnesComeFirst) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"RF_SETPOS", RF_SETPOS},     {"RF_MOVE", RF_MOVE},       {"RF_WAIT", RF_WAIT},
               {"RF_SHOOT", RF_SHOOT},       {"RF_SHOOTEND", RF_SHOOTEND}, {"RF_EXPENABLE", RF_EXPENABLE},
               {"RF_EXP", RF_EXP},           {"RF_ERASE", RF_ERASE},     {"RF_ROTON", RF_ROTON},
               {"RF_ROTOFF", RF_ROTOFF},     {"RF_END", RF_END},         {"rf_move", -1},
               {"RF_Move", -1},              {"RF_SHOOTEN", -1},         {"RF_EXPENABLED", -1},
               {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(LookupRfCommand(c.name), c.code) << c.name;
  EXPECT_EQ(LookupRfCommand(nullptr), -1);
}

TEST_F(BattleTablesTest, RouteScriptsSkipWhatTheyDoNotKnowAndConvertTheirAngles) {
  dir_.Put("Data3/unitroot/root004.xxt",
           "/ a script\n"
           "RF_SETPOS 1 10 -20 300 900 -900 3700\n"
           "rf_move 5 0 0 0\n"
           "\n"
           "RF_SHOOTEND 4 1 2 3\n"
           "RF_EXPENABLE\n"
           "RF_END\n");
  RfCommand commands[kMaxRouteCommands];
  ASSERT_EQ(ReadTroopRoute(4, commands), 4);
  EXPECT_EQ(commands[0].code, RF_SETPOS);
  EXPECT_EQ(commands[0].z, 300);
  EXPECT_EQ(commands[0].a1, 0x4000);           // 90 degrees
  EXPECT_EQ(commands[0].a2, 2700 * 65536 / 3600);  // -90 degrees, brought into 0..3599
  EXPECT_EQ(commands[0].a3, 100 * 65536 / 3600);   // 370 degrees
  EXPECT_EQ(commands[1].code, RF_SHOOTEND);
  EXPECT_EQ(commands[1].z, 3);
  EXPECT_EQ(commands[2].code, RF_EXPENABLE);
  EXPECT_EQ(commands[2].frames, 0);  // missing numbers are 0
  EXPECT_TRUE(Logged("CommandErrorrf_move"));
  EXPECT_TRUE(Logged("Error in001 行"));
  // A missing route shows its box and gives -1; the default falls back to route 0.
  win::ClearMessageBoxLog();
  EXPECT_EQ(ReadTroopRoute(9, commands), -1);
  ASSERT_EQ(win::MessageBoxLog().size(), 1u);
  EXPECT_EQ(win::MessageBoxLog()[0].text.rfind("File Not Found", 0), 0u);
  EXPECT_EQ(win::MessageBoxLog()[0].caption, "DureZezud 3ZAdir ERROR ");
  dir_.Put("Data3/unitroot/root000.xxt", "RF_SETPOS 1 0 0 0\nRF_END\n");
  EXPECT_EQ(ReadTroopRouteOrDefault(9, commands), 2);
  dir_.Put("Data3/unitroot/root005.xxt", "/ empty\n");
  EXPECT_EQ(ReadTroopRouteOrDefault(5, commands), 2);
}

TEST_F(BattleTablesTest, RouteClassesAndTheTargetsAltitudeChooseTheRoute) {
  struct Class {
    int type, route_class;
  } classes[] = {{-1, -1}, {0, 1},  {1, 1},  {5, 0},  {7, 0},  {8, 0},  {14, 0}, {19, 0}, {6, 4},
                 {10, 2},  {15, 2}, {16, 2}, {24, 2}, {12, 3}, {13, 3}, {18, 3}, {25, 5}, {27, 5}, {36, 1}};
  for (const Class& c : classes) EXPECT_EQ(WeaponTypeRouteClass(c.type), c.route_class) << c.type;
  // Model 3 (record 4): the default 9, then route 100 x class + column.
  std::string line = "4 9";
  for (int c = 0; c < kRouteClasses; ++c)
    for (int col = 0; col < kRouteColumns; ++col) line += " " + std::to_string(100 * c + col);
  dir_.Put("Data3/rooti.xxt", "/ routes\n" + line + "\n5 7 11\n");
  struct Case {
    int type, target, route;
  } cases[] = {
      {6, 2, 401},  // route class 4, ground: column 1
      {6, 4, 403},  // a submarine target: column 3
      {6, 1, 400},  // a helicopter: column 0, as aircraft
      {6, 0, 400},  {6, 3, 402}, {6, 9, 403},
      {0, 2, 9},    // type 0 always the default
      {-1, 2, 9},   {12, 2, 301},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadRootIndex(3, 2, c.type, c.target), c.route) << c.type << " " << c.target;
  // Twenty-five numbers after the record number: those a short line lacks are 0.
  EXPECT_EQ(ReadRootIndex(4, 2, 12, 2), 0);
  EXPECT_EQ(ReadRootIndex(4, 2, 0, 2), 7);
  // A model the table does not list, or a table with no record at all (a file of zero bytes
  // where its text should be): the box names the file and what it lacks, and route 0.
  char path[kPathBytes];
  BuildReakBackPath("rooti.xxt", path);
  struct Missing {
    std::string text;  // of the table
    const char* box;
  } missing[] = {{"/ routes\n" + line + "\n5 7 11\n", "No Route Record 41 In "},
                 {std::string(4096, '\0'), "No Route Records In "}};
  for (const Missing& m : missing) {
    dir_.Put("Data3/rooti.xxt", m.text);
    win::ClearMessageBoxLog();
    EXPECT_EQ(ReadRootIndex(40, 2, 12, 2), 0);
    ASSERT_EQ(win::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::MessageBoxLog()[0].text, std::string(m.box) + path);
  }
}

TEST_F(BattleTablesTest, ShotOffsetsTakeTenConsecutiveLinesOfTheirRouteClass) {
  std::string text = "/ offsets\n3 1 1 1 2 2 2 3 3 3 4 4 4 5 5 5 6 6 6\n";
  for (int j = 0; j < 12; ++j) {
    text += "7";
    for (int c = 0; c < kRouteClasses; ++c) text += " " + std::to_string(j) + " " + std::to_string(c) + " -5";
    text += "\n";
  }
  text += "7 99 99 99\n";
  dir_.Put("Data3/shootofs.xxt", text);
  ShotOffsets t;
  ASSERT_EQ(ReadShotOffsets(7, 2, &t), 1);
  EXPECT_EQ(t.rows, 10);
  EXPECT_EQ(t.xyz[9][0], 9);
  EXPECT_EQ(t.xyz[9][1], 2);
  EXPECT_EQ(t.xyz[9][2], -5);
  EXPECT_EQ(t.xyz[9][3], 0);
  ASSERT_EQ(ReadShotOffsets(3, 5, &t), 1);
  EXPECT_EQ(t.rows, 1);
  EXPECT_EQ(t.xyz[0][0], 6);
  EXPECT_EQ(ReadShotOffsets(7, -1, &t), 0);  // no route class
  EXPECT_EQ(t.rows, 0);
  EXPECT_EQ(ReadShotOffsets(8, 0, &t), 0);
}

TEST_F(BattleTablesTest, BackgroundsAreReportedOnlyWhenRowsAreMissing) {
  std::string table;
  for (int row = 0; row < kTikeiRows; ++row) {
    table += std::to_string(row);
    for (int c = 0; c < kTikeiColumns; ++c) table += " " + std::to_string(row * 10 + c);
    table += "\n";
    if (row == 3) table += "/ a comment\n\n7 99 99 99 99 99\n";  // out of order: passed over
  }
  dir_.Put("Data3/tikei.xxv", table);
  ResetRealFightReports();
  LoadTikeiTable();
  EXPECT_FALSE(Logged("ERROR tikei File End"));  // complete, ending with row 25
  EXPECT_EQ(GetBackgroundNumber(4, 25), 254);
  EXPECT_EQ(GetBackgroundNumber(0, 7), 70);
  for (auto [alt, terrain] : {std::pair{5, 0}, {-1, 0}, {0, 26}, {0, -1}})
    EXPECT_EQ(GetBackgroundNumber(alt, terrain), 0) << alt << " " << terrain;
  dir_.Put("Data3/tikei.xxv", "0 1 2 3 4 5\n1 6 6 6 6 6\n");
  LoadTikeiTable();
  EXPECT_TRUE(Logged("ERROR tikei File End"));
  EXPECT_EQ(GetBackgroundNumber(0, 1), 6);
  EXPECT_EQ(GetBackgroundNumber(0, 2), 0);
}

TEST_F(BattleTablesTest, CameraPlacementsAndCameraFilesRoundTrip) {
  CameraTable table;
  for (int r = 0; r < kCameraRows; ++r)
    table.rows[r] = CameraRow{r * 10, -r, 1000 + r, 340, 270 - r, r, static_cast<int16_t>(r + 1)};
  char path[260];
  BuildCameraPath(12, path);
  dir_.Put("Data3/unitroot/keep.txt", "");
  ASSERT_EQ(WriteCameraFile(path, table), 1);
  CameraTable back;
  ASSERT_EQ(ReadCameraFile(path, &back), 1);
  for (int r = 0; r < kCameraRows; ++r) {
    EXPECT_EQ(back.rows[r].x, r * 10);
    EXPECT_EQ(back.rows[r].a2, 270 - r);
    EXPECT_EQ(back.rows[r].number, r + 1);
  }
  int32_t placement[6];
  int32_t row = 5;
  ASSERT_EQ(ReadCameraPlacement(12, 3, placement, &row), 0);
  EXPECT_EQ(placement[0], 30);
  EXPECT_EQ(placement[4], 267);  // degrees, as the file holds them
  EXPECT_EQ(row, 0);
  // A short file gives its last line; a comment line is a line, read as all 0.
  dir_.Put("Data3/unitroot/cam013.xxt", "1,2,3,4,5,6,7,\n/ camera\n");
  ASSERT_EQ(ReadCameraPlacement(13, 5, placement, &row), 0);
  EXPECT_EQ(placement[0], 0);
  ASSERT_EQ(ReadCameraPlacement(13, 0, placement, &row), 0);
  EXPECT_EQ(placement[2], 3);
  // A missing camera: the box, and the camera at 0, 0, 0.
  win::ClearMessageBoxLog();
  EXPECT_EQ(ReadCameraPlacement(14, 0, placement, &row), -1);
  EXPECT_EQ(placement[2], 0);
  EXPECT_EQ(win::MessageBoxLog().size(), 1u);
  EXPECT_EQ(ReadCameraFile((Program() + "Data3/unitroot/none.xxt").c_str(), &back), 0);
}

TEST_F(BattleTablesTest, AFifoInPlaceOfATableIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo((Program() + "Data3/explo.xxt").c_str(), 0644), 0);
  AnimeRecord anime;
  anime.cells = 9;
  EXPECT_EQ(ReadAnimeRecord(3, &anime, "explo.xxt"), 0);
  EXPECT_EQ(anime.cells, 0);
}

}  // namespace battle_tables_test_cases
