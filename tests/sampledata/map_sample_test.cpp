// The tactical map's pictures in the sample set (the one the build generates next to the game):
// every sheet at its table's size with the game's colours, its cells inside it and apart, every
// cell the painters read among them, and the map pictures of every stage drawn from the map's
// own hexes without colour 0 anywhere; the massed map holds its two armies, every troop on a hex
// of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "map/hex_geometry.h"
#include "map/hex_sheet_cells.h"
#include "map/map_trails.h"
#include "media/dib_picture.h"
#include "model/data_file.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "resources/game_colors.h"
#include "tools/sampledata/data_massed_map.h"
#include "tools/sampledata/map_sheets.h"

namespace map_sample_test_cases {

using sample_map::CellGrid;
using sample_map::kSheets;
using sample_map::MapSheet;

// The stages' maps and the massed map.
constexpr int kMapCodes[] = {0,
                             101,
                             102,
                             103,
                             104,
                             105,
                             106,
                             201,
                             202,
                             203,
                             204,
                             205,
                             206,
                             301,
                             302,
                             303,
                             304,
                             305,
                             306,
                             401,
                             402,
                             403,
                             404,
                             405,
                             406,
                             501,
                             502,
                             503,
                             massed_map::kCode};

// A cell's rectangle in its sheet's pixels. The right and bottom edges are exclusive: x 32 with w
// 32 covers 32 to 63. The text in what only names the cell in failure messages.
struct Box {
  int x, y, w, h;
  const char* what;
};

// Expands every grid of a sheet's table into single boxes, row by row. The bounds and overlap test
// and the test of the painters' reads both work from this list.
std::vector<Box> Cells(const MapSheet& sheet) {
  std::vector<Box> out;
  for (const CellGrid& g : sheet.cells) {
    // A step of 0 means the cells touch, so the cell's own size is the step. With w 32, column 3
    // starts 96 pixels right of g.x; with step_x 40 it starts 120 right.
    const int sx = g.step_x ? g.step_x : g.w, sy = g.step_y ? g.step_y : g.h;
    for (int r = 0; r < g.rows; ++r)
      for (int c = 0; c < g.columns; ++c)
        out.push_back({g.x + c * sx, g.y + r * sy, g.w, g.h, g.what});
  }
  return out;
}

// The comparisons are strict, so boxes that merely touch are apart: x 0 with w 32 against x 32
// gives 32 < 32, which is false.
bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Points the program folder at the build's bin directory and answers message boxes with IDABORT,
// so a box does not wait for a user. TearDown then requires an empty log, so a test that raised a
// box fails even if its own checks held.
class MapSampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
  }
  void TearDown() override { EXPECT_TRUE(win::MessageBoxLog().empty()); }
  static std::string InSet(const std::string& name) {
    return std::string(TZ2_BINARY_DIR) + "/bin/" + name;
  }
  // The picture's 256 colours are the game's.
  static void ExpectGameColors(DibPicture& p) {
    // An ASSERT in this helper leaves only the helper; the calling test carries on with its next
    // check. Only red, green and blue are compared, not the entry's fourth byte.
    gdi::RgbQuad table[256];
    ASSERT_EQ(p.GetColors(0, 256, table), 256) << p.GetFileName();
    const gdi::RgbQuad* game = DesignedGameColors();
    for (int i = 0; i < 256; ++i) {
      EXPECT_TRUE(table[i].red == game[i].red && table[i].green == game[i].green &&
                  table[i].blue == game[i].blue)
          << p.GetFileName() << " colour " << i;
    }
  }
  // Never passed to a call here. As a fixture member it is built before SetUp and destroyed after
  // TearDown, and gtest gives each test a new one.
  GameBlocks blocks_;
};

TEST_F(MapSampleTest, EverySheetHasItsTablesSizeAndTheGameColours) {
  for (const MapSheet& sheet : kSheets) {
    DibPicture p(InSet(std::string("DATA1/") + sheet.file).c_str());
    ASSERT_TRUE(p.HasPixels()) << sheet.file;
    EXPECT_EQ(p.GetWidth(), sheet.width) << sheet.file;
    EXPECT_EQ(p.GetHeight(), sheet.height) << sheet.file;
    ExpectGameColors(p);
  }
}

TEST_F(MapSampleTest, TheCellsOfEverySheetFitItAndDoNotOverlap) {
  for (const MapSheet& sheet : kSheets) {
    const std::vector<Box> cells = Cells(sheet);
    for (size_t i = 0; i < cells.size(); ++i) {
      const Box& a = cells[i];
      // A cell may end exactly on the sheet's edge, since x + w is the first column past it.
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= sheet.width && a.y + a.h <= sheet.height)
          << sheet.file << ": " << a.what << " at " << a.x << "," << a.y;
      // Starting at i + 1 tests each pair once and never a cell against itself.
      for (size_t j = i + 1; j < cells.size(); ++j)
        EXPECT_FALSE(Overlap(a, cells[j]))
            << sheet.file << ": " << a.what << " at " << a.x << "," << a.y << " and "
            << cells[j].what << " at " << cells[j].x << "," << cells[j].y;
    }
  }
}

// Every piece the painters copy is one cell of its sheet's table.
TEST_F(MapSampleTest, EveryCellThePaintersReadIsACellOfItsSheet) {
  struct Read {
    const char* file;
    int x, y, w, h;
  };
  // Filled from the painters' own constants first and compared with the sheet tables at the end,
  // so moving a cell on one side only makes the test fail.
  std::vector<Read> reads;
  // A blinking cell has two places on the sheet, and both must be in the table.
  auto blink = [&](const char* file, const BlinkingCell& c, int b) {
    reads.push_back({file, c.normal.x, c.normal.y, b, b});
    reads.push_back({file, c.blinking.x, c.blinking.y, b, b});
  };
  for (const HexSheetCells* c : {&kLargeHexCells, &kSmallHexCells}) {
    const bool large = c == &kLargeHexCells;
    const int b = c->cell;
    const char* marks = large ? "mark_l1.mbm" : "mark_s1.mbm";
    reads.push_back({"mapsym.mbm", c->outline.x, c->outline.y, b, b});
    reads.push_back({"mapsym.mbm", c->target_mark.x, c->target_mark.y, b, b});
    // Terrains 0 to 20 run left to right and wrap after terrain_per_row. With 8 to a row, for
    // example, terrain 10 would be column 2 of the second row.
    for (int t = 0; t <= 20; ++t)
      reads.push_back({"mapsym.mbm", (t % c->terrain_per_row) * b,
                       c->terrain_y + (t / c->terrain_per_row) * b, b, b});
    reads.push_back(
        {large ? "death_l.mbm" : "death_s.mbm", c->combat_marks.x, c->combat_marks.y, b, b});
    for (const SheetCell& o : {c->fog, c->reach, c->blocked})
      reads.push_back({"ami_hex.mbm", o.x, o.y, b, b});
    for (const BlinkingCell* m :
         {&c->capture, &c->board, &c->supply, &c->attack_unfavourable, &c->attack_even,
          &c->attack_other, &c->multi_target, &c->highlight, &c->highlight_turn0})
      blink(marks, *m, b);
    reads.push_back({marks, c->skill_target.x, c->skill_target.y, b, b});
    // Each of the four flashes has its own x; its four frames stand below one another,
    // flash_row_step apart.
    for (int k = 0; k < 4; ++k)
      for (int frame = 0; frame < 4; ++frame)
        reads.push_back({marks, c->flash_x[k], c->flash_y + frame * c->flash_row_step, b, b});
    for (int kind = 0; kind < 8; ++kind)
      for (int owner = 0; owner < 7; ++owner)
        reads.push_back({large ? "Build_l.mbm" : "Build_s.mbm", owner * b, kind * b, b, b});
    // Badges come in two blocks, the second starting at badge_acted_x. The large size has a row
    // for each of five countries, 2 * 12 * 5 = 120 reads; the small size has one row at
    // kBadgeSmallY, so its country loop runs once, for 24 reads.
    for (int d : {0, c->badge_acted_x})
      for (int col = 0; col < 12; ++col)
        for (int country = 1; country <= (large ? 5 : 1); ++country)
          reads.push_back({"U_mark1.mbm", d + col * c->badge_w,
                           large ? (country - 1) * c->badge_h : kBadgeSmallY, c->badge_w,
                           c->badge_h});
  }
  for (int frame = 0; frame < 4; ++frame)
    reads.push_back({"mark_l1.mbm", kLargeCombatFlash.x, kLargeCombatFlash.y + frame * 64, 64, 64});
  reads.push_back({"mark_s1.mbm", kSmallCombatFlash.x, kSmallCombatFlash.y, 32, 32});
  for (int k = 0; k < 2; ++k)
    reads.push_back({"mark_s1.mbm", kSmallSelection.x + k * 32, kSmallSelection.y, 32, 32});
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      reads.push_back(
          {"mark_l2.mbm", col * kFrameWidth, row * kFrameHeight, kFrameWidth, kFrameHeight});
  for (const char* file : {"Mov_sora.mbm", "Mov_riku.mbm", "Mov_fune.mbm", "Mov_sen.mbm"}) {
    // Only Mov_fune.mbm takes the second set of start and end cells; the other three sheets share
    // the first. The passage cells are the same for all four.
    const bool sea = std::string(file) == "Mov_fune.mbm";
    for (const TrailPassageCell& p : kTrailPassageCells) reads.push_back({file, p.x, p.y, 64, 64});
    for (const TrailPieceCell& p : kTrailStartCells[sea ? 1 : 0])
      reads.push_back({file, p.x, p.y, 64, 64});
    for (const TrailPieceCell& p : kTrailEndCells[sea ? 1 : 0])
      reads.push_back({file, p.x, p.y, 64, 64});
  }
  for (const Read& r : reads) {
    const MapSheet* sheet = sample_map::FindSheet(r.file);
    // Must stop the test here, because the pointer is dereferenced just below.
    ASSERT_NE(sheet, nullptr) << r.file;
    bool found = false;
    // Position and size must both match exactly. A read that lies inside a larger cell, or spans
    // two neighbours, does not count as found.
    for (const Box& c : Cells(*sheet))
      found = found || (c.x == r.x && c.y == r.y && c.w == r.w && c.h == r.h);
    EXPECT_TRUE(found) << r.file << " has no cell " << r.w << "x" << r.h << " at " << r.x << ","
                       << r.y;
  }
}

TEST_F(MapSampleTest, EveryMapHasItsPicturesDrawnFromItsHexesWithoutColourZero) {
  const uint8_t off_map[3] = {kColorGreyFirst + 7, kColorGreyFirst + 8, kColorGreyFirst + 9};
  for (int code : kMapCodes) {
    char name[32];
    std::snprintf(name, sizeof name, "map%03d.map", code);
    // The map is loaded before its pictures are examined, because the terrain they are compared
    // with further down must be this map's.
    ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet(name).c_str()), 1) << name;
    for (int s : {32, 16}) {
      std::snprintf(name, sizeof name, "Data7/map%03d.%s", code, s == 32 ? "bml" : "bms");
      DibPicture p(InSet(name).c_str());
      ASSERT_TRUE(p.HasPixels()) << name;
      const int side = s == 32 ? 1680 : 840;
      ASSERT_EQ(p.GetWidth(), side) << name;
      ASSERT_EQ(p.GetHeight(), side) << name;
      ExpectGameColors(p);
      int zeros = 0;
      for (int y = 0; y < side; ++y) {
        const uint8_t* row = p.GetPixelAddress(0, y);
        // Counted and checked once per picture, so a bad picture gives one failure with a total,
        // not one for each of up to 1680 * 1680 pixels.
        for (int x = 0; x < side; ++x) zeros += row[x] == 0;
      }
      EXPECT_EQ(zeros, 0) << name;
      // Each hex's middle shows its own ground: off-map ground where the map has none.
      int wrong = 0;
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
          int px = 0, py = 0;
          HexToPixelAtSize(x, y, &px, &py, s);
          const int cx = px + 2 * s, cy = py + 2 * s;  // the box's middle in the picture
          // Hexes whose middle falls beyond the right or bottom edge have no pixel to read: at
          // side 1680 the last valid coordinate is 1679.
          if (cx >= side || cy >= side) continue;
          MapHex hex;
          // A position packs x in the low byte and y in the high byte: x 5, y 3 gives 0x0305.
          hex.AttachPos(static_cast<uint16_t>(x | (y << 8)));
          const uint8_t v = *p.GetPixelAddress(cx, cy);
          const bool looks_off_map = v == off_map[0] || v == off_map[1] || v == off_map[2];
          // Counts a mismatch in either direction: off-map grey on a hex that has terrain, and any
          // other colour on a hex whose terrain is 0.
          wrong += looks_off_map != (hex.GetTerrain() == 0);
        }
      EXPECT_EQ(wrong, 0) << name;
    }
  }
}

TEST_F(MapSampleTest, TheMassedMapHoldsBothArmiesEachTroopOnAHexOfItsOwn) {
  ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, InSet(massed_map::kFileName).c_str()), 1);
  int on_map[8] = {};
  int waiting = 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    // An empty troop slot; it counts neither as waiting nor for a side.
    if (t.GetWeaponId() == WEAPON_NONE) continue;
    if (t.GetStatus() & TROOP_UNDEPLOYED) {
      ++waiting;
      continue;
    }
    // The mask keeps the index within the eight counters.
    ++on_map[t.GetCountry() & 7];
    MapHex hex;
    ASSERT_TRUE(hex.AttachPos(t.GetPosition())) << "troop " << i;
    EXPECT_NE(hex.GetTerrain(), 0) << "troop " << i << " stands off the map";
    // This is what proves that no two troops share a hex: the hex names a single troop, so if two
    // had the same position, at least one would find another's number there.
    EXPECT_EQ(hex.GetTroop(), i) << "troop " << i << "'s hex holds another";
  }
  EXPECT_EQ(waiting, 0);
  EXPECT_EQ(on_map[1], massed_map::kTroopsASide);
  EXPECT_EQ(on_map[2], massed_map::kTroopsASide);
  // The equalities above tie the file to the constant; this floor keeps the constant itself from
  // shrinking, so the map holds at least 400 troops.
  EXPECT_GE(massed_map::kTroopsASide, 200);
}

}  // namespace map_sample_test_cases
