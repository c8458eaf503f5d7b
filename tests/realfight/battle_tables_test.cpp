// The battle viewer's text tables: records found by their first number, comments and empty lines
// never matching, command names, route classes and columns, shot offsets, backgrounds, scripts
// and camera files, the ranges values are kept in, what the viewer draws of values kept at the
// ends of their ranges, and tables that are missing, damaged or not regular files.
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "platform/gdi/gdi.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "realfight/battle_tables.h"
#include "realfight/engine3d.h"
#include "realfight/engine3d_probe.h"
#include "realfight/frame_step.h"
#include "realfight/realfight_report.h"
#include "realfight/table_lines.h"
#include "tests/media/media_fixture.h"
#include "tools/sampledata/ppp_writer.h"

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
  } cases[] = {{"RF_SETPOS", RF_SETPOS},
               {"RF_MOVE", RF_MOVE},
               {"RF_WAIT", RF_WAIT},
               {"RF_SHOOT", RF_SHOOT},
               {"RF_SHOOTEND", RF_SHOOTEND},
               {"RF_EXPENABLE", RF_EXPENABLE},
               {"RF_EXP", RF_EXP},
               {"RF_ERASE", RF_ERASE},
               {"RF_ROTON", RF_ROTON},
               {"RF_ROTOFF", RF_ROTOFF},
               {"RF_END", RF_END},
               {"rf_move", -1},
               {"RF_Move", -1},
               {"RF_SHOOTEN", -1},
               {"RF_EXPENABLED", -1},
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
  EXPECT_EQ(commands[0].a1, 0x4000);               // 90 degrees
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
  } classes[] = {{-1, -1}, {0, 1},  {1, 1},  {5, 0},  {7, 0},  {8, 0},  {14, 0},
                 {19, 0},  {6, 4},  {10, 2}, {15, 2}, {16, 2}, {24, 2}, {12, 3},
                 {13, 3},  {18, 3}, {25, 5}, {27, 5}, {36, 1}};
  for (const Class& c : classes) EXPECT_EQ(WeaponTypeRouteClass(c.type), c.route_class) << c.type;
  // Model 3 (record 4): the default 9, then route 100 x class + column.
  std::string line = "4 9";
  for (int c = 0; c < kRouteClasses; ++c)
    for (int col = 0; col < kRouteColumns; ++col) line += " " + std::to_string(100 * c + col);
  dir_.Put("Data3/rooti.xxt", "/ routes\n" + line + "\n5 7 11\n");
  struct Case {
    int type, target, route;
  } cases[] = {
      {6, 2, 401},                                        // route class 4, ground: column 1
      {6, 4, 403},                                        // a submarine target: column 3
      {6, 1, 400},                                        // a helicopter: column 0, as aircraft
      {6, 0, 400}, {6, 3, 402},  {6, 9, 403}, {0, 2, 9},  // type 0 always the default
      {-1, 2, 9},  {12, 2, 301},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadRootIndex(3, 2, c.type, c.target), c.route) << c.type << " " << c.target;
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
    for (int c = 0; c < kRouteClasses; ++c)
      text += " " + std::to_string(j) + " " + std::to_string(c) + " -5";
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

// The fields of the tables whose values the viewer adds and multiplies.
enum class Field {
  kScriptFrames,
  kScriptX,
  kScriptZ,
  kShotOffset,
  kModelViewX,
  kModelViewZ,
  kCameraX,
  kCameraAngle,
  kCameraFileY,
  kSpacing,
  kCells,
  kCellWidth,
  kCellHeight,
  kColumns,
  kScale,
  kModelNumber,
};

class TableRangesTest : public BattleTablesTest {
 protected:
  // Writes `value` into its field of a table and answers what the table's reader keeps.
  int32_t ReadField(Field f, const std::string& v) {
    RfCommand commands[kMaxRouteCommands];
    int32_t block1[6], block2[6], placement[6], row = 0;
    ShotOffsets offsets;
    ModelIndexRecord model;
    AnimeRecord anime;
    CameraTable cameras;
    int listed = 0;
    auto anime_field = [&](int token) {
      std::string line = "3 a.bmp";
      const char* defaults[] = {"12", "32", "16", "4", "1", "50"};
      for (int k = 0; k < 6; ++k) line += std::string(" ") + (k + 2 == token ? v : defaults[k]);
      dir_.Put("Data3/anime.xxt", line + " 0 0 7\n");
      EXPECT_EQ(ReadAnimeRecord(3, &anime, "anime.xxt"), 1);
    };
    switch (f) {
      case Field::kScriptFrames:
      case Field::kScriptX:
      case Field::kScriptZ:
        dir_.Put("Data3/unitroot/root006.xxt", "RF_MOVE " + (f == Field::kScriptFrames ? v : "10") +
                                                   " " + (f == Field::kScriptX ? v : "5") + " 0 " +
                                                   (f == Field::kScriptZ ? v : "7") + "\n");
        EXPECT_EQ(ReadTroopRoute(6, commands), 1);
        return f == Field::kScriptFrames ? commands[0].frames
               : f == Field::kScriptX    ? commands[0].x
                                         : commands[0].z;
      case Field::kShotOffset:
        dir_.Put("Data3/shootofs.xxt", "4 9 9 9 " + v + " 1 2\n");
        EXPECT_EQ(ReadShotOffsets(4, 1, &offsets), 1);
        return offsets.xyz[0][0];
      case Field::kModelViewX:
      case Field::kModelViewZ:
        dir_.Put("Data3/unitcom.xxt", "3 " + (f == Field::kModelViewX ? v : "0") + " 10 " +
                                          (f == Field::kModelViewZ ? v : "120") +
                                          " 0 30 0 0 1 0\n");
        EXPECT_EQ(ReadUnitComRecord(2, block1, block2), 1);
        return f == Field::kModelViewX ? block1[0] : block1[2];
      case Field::kCameraX:
      case Field::kCameraAngle:
        dir_.Put("Data3/unitroot/cam020.xxt", (f == Field::kCameraX ? v : "1") + ", 2, 3, " +
                                                  (f == Field::kCameraAngle ? v : "4") +
                                                  ", 5, 6, 7,\n");
        EXPECT_EQ(ReadCameraPlacement(20, 0, placement, &row), 0);
        return f == Field::kCameraX ? placement[0] : placement[3];
      case Field::kCameraFileY:
        dir_.Put("Data3/unitroot/cam021.xxt", "1," + v + ",3,4,5,6,7,\n");
        EXPECT_EQ(ReadCameraFile(Path("unitroot/cam021.xxt").c_str(), &cameras), 1);
        return cameras.rows[0].y;
      case Field::kSpacing:
        dir_.Put("Data3/spacing.xxt", "1 m.ppp " + v + " 0 0 0 4\n");
        EXPECT_EQ(ReadIndexRecord(0, Path("spacing.xxt").c_str(), &model), 1);
        return model.spacing;
      case Field::kCells:
        anime_field(2);
        return anime.cells;
      case Field::kCellWidth:
        anime_field(3);
        return anime.cell_width;
      case Field::kCellHeight:
        anime_field(4);
        return anime.cell_height;
      case Field::kColumns:
        anime_field(5);
        return anime.columns;
      case Field::kScale:
        anime_field(7);
        return anime.scale;
      case Field::kModelNumber:
        dir_.Put("Data3/weponnum.xxt", "6 " + v + "\n");
        EXPECT_EQ(ReadWeaponModelNumber(6, &listed), 1);
        return listed;
    }
    return 0;
  }
};

TEST_F(TableRangesTest, ValuesOutsideTheirRangesAreKeptAtTheNearerEnd) {
  struct Case {
    Field field;
    const char* value;
    int32_t kept;
  } cases[] = {
      // Frames of a script command: 0 to 32767.
      {Field::kScriptFrames, "2147483647", 32767},
      {Field::kScriptFrames, "32767", 32767},
      {Field::kScriptFrames, "179", 179},
      {Field::kScriptFrames, "-5", 0},
      // Positions, offsets and spacings: signed 16-bit.
      {Field::kScriptX, "2147483647", 32767},
      {Field::kScriptX, "-2147483648", -32768},
      {Field::kScriptX, "-30000", -30000},
      {Field::kScriptZ, "99999999999", 32767},
      {Field::kScriptZ, "32768", 32767},
      {Field::kShotOffset, "2147483647", 32767},
      {Field::kShotOffset, "-40000", -32768},
      {Field::kShotOffset, "-12", -12},
      {Field::kModelViewX, "2147483647", 32767},
      {Field::kModelViewZ, "-2000000000", -32768},
      {Field::kModelViewZ, "120", 120},
      {Field::kCameraX, "2000000000", 32767},
      {Field::kCameraX, "-32768", -32768},
      {Field::kCameraFileY, "-2147483648", -32768},
      {Field::kCameraFileY, "-20", -20},
      {Field::kSpacing, "2147483647", 32767},
      {Field::kSpacing, "-90", -90},
      // Camera angles in degrees turn whatever their value.
      {Field::kCameraAngle, "40000", 40000},
      // Cells, cell sizes, columns and scale: none below 0; sizes and columns at most 8192.
      {Field::kCells, "-2147483648", 0},
      {Field::kCells, "40000", 32767},
      {Field::kCells, "12", 12},
      {Field::kCellWidth, "2147483647", 8192},
      {Field::kCellWidth, "1073741824", 8192},
      {Field::kCellWidth, "8192", 8192},
      {Field::kCellWidth, "-3", 0},
      {Field::kCellHeight, "9000", 8192},
      {Field::kCellHeight, "48", 48},
      {Field::kColumns, "50", 50},
      {Field::kColumns, "2147483647", 8192},
      {Field::kColumns, "-1", 0},
      {Field::kScale, "2147483647", 32767},
      {Field::kScale, "-50", 0},
      {Field::kScale, "55", 55},
      // A projectile's model number plus 1: a 16-bit record number.
      {Field::kModelNumber, "-2147483648", -32768},
      {Field::kModelNumber, "2147483647", 32767},
      {Field::kModelNumber, "7", 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadField(c.field, c.value), c.kept) << static_cast<int>(c.field) << " " << c.value;
}

// What the viewer makes of the values kept at the ends of their ranges: sizes, places in a sheet,
// transforms and distances stay within their integers (the sanitizer build checks the sums).
TEST_F(BattleTablesTest, TheViewerDrawsValuesKeptAtTheEndsOfTheirRanges) {
  SetCamera(0, 0, 0, 0, 0, 0);
  SetScreenCentre(300, 200);
  int32_t sx = 0, sy = 0;
  ASSERT_EQ(ProjectPoint(0, 0, 1, &sx, &sy), 0x320000);  // the largest scale the engine gives
  // A sheet of cells 2^31 - 1 by 2^30 in 50 columns at a scale of 2^31 - 1 percent.
  dir_.Put("Data3/anime.xxt", "0 a.bmp 100 2147483647 1073741824 50 0 2147483647 0 0 7\n");
  AnimeRecord anime;
  ASSERT_EQ(ReadAnimeRecord(0, &anime, "anime.xxt"), 1);
  anime.bitmap = gdi::CreateCompatibleBitmap(nullptr, 8, 8);
  const int32_t nearest[3] = {0, 0, 1};
  for (int cell : {0, 49, 99})
    EXPECT_EQ(DrawAnimeCell(nearest, cell, anime, -1, -1), cell + 1) << cell;
  gdi::DeleteObject(anime.bitmap);

  // A box whose body hangs off the object's origin on every axis.
  ppp::ModelWriter w;
  w.AddPart(-1, 0, 0, 0);
  const int body = w.AddPart(0, 4, 4, 4);
  const int colors[6] = {20, 21, 22, 23, 24, 25};
  w.AddBox(body, -10, -10, -10, 10, 10, 10, 0, colors);
  const std::vector<uint8_t> image = w.Image();
  PPPModelHeader box;
  ASSERT_TRUE(BindPPPModel(image.data(), static_cast<uint32_t>(image.size()), &box, 1));
  static EngineParts parts;
  static uint32_t buffer[kPolygonBufferWords];
  auto polygons_at = [&](int32_t x, int32_t y, int32_t z, int a1, int a2, int a3) {
    parts = EngineParts{};
    SetObjectTransform(&parts, x, y, z, a1, a2, a3);
    RenderModel(box, &parts, buffer, 0);
    return BucketPolygonCount();
  };

  // The model view of a pose x of 2^31 - 1, under the camera of record 0: far to the side.
  dir_.Put("Data3/unitcom.xxt", "0 0 -20 0 -8 0 0 0 0 0\n1 2147483647 10 120 0 30 0 0 1 0\n");
  int32_t pose[6], spin[6], camera[6], unused[6];
  ASSERT_EQ(ReadUnitComRecord(0, pose, spin), 1);
  ASSERT_EQ(ReadUnitComRecord(-1, camera, unused), 1);
  SetCamera(camera[0], camera[1], camera[2], camera[3], camera[4], camera[5]);
  SetScreenCentre(260, 98);
  EXPECT_EQ(polygons_at(pose[0], pose[1], pose[2], pose[3], pose[4], pose[5]), 0);
  EXPECT_GT(polygons_at(0, pose[1], pose[2], pose[3], pose[4], pose[5]), 0);  // in front, it shows

  // A machine the script places at (2e9, 2e9, 2e9), its shot offsets 2^31 - 1: beyond the depth
  // drawn.
  dir_.Put("Data3/unitroot/root007.xxt", "RF_SETPOS 1 2000000000 2000000000 2000000000\n");
  dir_.Put("Data3/shootofs.xxt", "1 2147483647 2147483647 2147483647\n");
  RfCommand commands[kMaxRouteCommands];
  ShotOffsets offsets;
  ASSERT_EQ(ReadTroopRoute(7, commands), 1);
  ASSERT_EQ(ReadShotOffsets(1, 0, &offsets), 1);
  SetCamera(0, 0, 0, 0, 0, 0);
  SetScreenCentre(300, 200);
  const RfCommand& c = commands[0];
  EXPECT_EQ(polygons_at(c.x + offsets.xyz[0][0], c.y + offsets.xyz[0][1], c.z + offsets.xyz[0][2],
                        0, 0, 0),
            0);
}

TEST_F(BattleTablesTest, AFifoInPlaceOfATableIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo((Program() + "Data3/explo.xxt").c_str(), 0644), 0);
  AnimeRecord anime;
  anime.cells = 9;
  EXPECT_EQ(ReadAnimeRecord(3, &anime, "explo.xxt"), 0);
  EXPECT_EQ(anime.cells, 0);
}

}  // namespace battle_tables_test_cases
