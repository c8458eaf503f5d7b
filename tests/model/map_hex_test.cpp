/*
 * Pins down both the behaviour of the map hex handle and its byte layout, by writing through the
 * handle and reading the raw game blocks, or the reverse. A handle stands on one cell index, and
 * its calls then work on the record of that index in the content block or in the display block.
 * Each test starts from a cleared grid; tests that need other starting bytes overwrite the records
 * themselves. The trail test also fills the weapon and troop tables, because a trail is picked
 * from the troop's weapon category.
 */
#include "model/map_hex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/troop.h"
#include "tests/model/weapon_fixture.h"

namespace map_hex_test_cases {

using C = MapHexRecord;
using D = MapHexDisplayRecord;

// Raw address of a content record, worked out without MapHex so that a wrong offset in the handle
// shows up. The index is not checked and must stay within 0 to 2303.
uint8_t* Cell(int index) { return GetMapHexBlock() + C::kSize * static_cast<size_t>(index); }
uint8_t* DisplayCell(int index) {
  return GetMapHexDisplayBlock() + D::kSize * static_cast<size_t>(index);
}

// The blocks are a member, so they exist before SetUp runs and last until the test ends.
class MapHexTest : public ::testing::Test {
 protected:
  // Cleared does not mean zero: owner becomes 6 and building kind 255, for example. Tests that
  // count on zero bytes clear the record with memset.
  void SetUp() override { MapHex::ClearAll(); }
  GameBlocks blocks_;
};

// The reported size is 40 although cells are laid out 48 to a row, so index arithmetic must use 48
// and not this value.
TEST_F(MapHexTest, MapSizeIsForty) { EXPECT_EQ(GetMapSize(), 40); }

// Valid indexes run from 0 to 48 * 48 - 1 = 2303. A refused Attach answers 0 and keeps the
// previous cell, so a caller that ignores the result goes on writing to the old hex.
TEST_F(MapHexTest, AttachBounds) {
  MapHex h;
  EXPECT_EQ(h.Attach(0), 1);
  EXPECT_EQ(h.Attach(2303), 1);  // x 47, y 47
  h.SetTerrain(9);
  EXPECT_EQ(Cell(2303)[C::kTerrain], 9);
  EXPECT_EQ(h.Attach(2304), 0);
  EXPECT_EQ(h.Attach(-1), 0);
  h.SetTerrain(10);  // still on 2303
  EXPECT_EQ(Cell(2303)[C::kTerrain], 10);
  EXPECT_EQ(MapHex::IsValidIndex(2303), 1);
  EXPECT_EQ(MapHex::IsValidIndex(2304), 0);
  MapHex at(100);
  at.SetTerrain(3);
  EXPECT_EQ(Cell(100)[C::kTerrain], 3);
}

// A position holds y in its high byte and x in its low byte: 0x0A05 is y 10, x 5, hence index 10 *
// 48 + 5 = 485. Both bytes must be below 48, and each has to be checked by itself, since a check
// on the final index would let 0x0030 through as 48.
TEST_F(MapHexTest, AttachPosRefusesCoordinatesOffTheGrid) {
  struct Case {
    uint16_t position;
    int ok;
    int index;
  };
  const Case cases[] = {
      {0x0000, 1, 0},    {0x0A05, 1, 10 * 48 + 5},
      {0x2F2F, 1, 2303}, {0x0030, 0, -1},  // x 48, y 0 would otherwise be hex (0, 1)
      {0x01FF, 0, -1},                     // x 255, y 1
      {0x3000, 0, -1},                     // y 48
      {0xFFFF, 0, -1},                     // no position
  };
  for (const Case& c : cases) {
    MapHex h;
    // Start from a known cell, so that a refusal can be told from a move to cell 0.
    h.Attach(7);
    EXPECT_EQ(h.AttachPos(c.position), c.ok) << std::hex << c.position;
    // The counter serves as a marker here: whichever cell holds 0x5A afterwards is the one the
    // handle stands on.
    h.SetIdleCounter(0x5A);
    const int index = c.ok ? c.index : 7;  // a refused position leaves the handle where it was
    EXPECT_EQ(Cell(index)[C::kIdleCounter], 0x5A) << std::hex << c.position;
    Cell(index)[C::kIdleCounter] = 0;
  }
  // Cell 48 is where 0x0030 would have landed without the check on x.
  EXPECT_EQ(Cell(48)[C::kIdleCounter], 0);
}

// Each row goes through the setter, then the raw bytes, then the getter. The raw read matters: a
// setter and getter sharing the same wrong offset would still agree with each other.
TEST_F(MapHexTest, ContentFieldsRoundTripAtTheirOffsets) {
  struct Case {
    const char* field;
    size_t offset;
    int width;
    int value;
    std::function<int(MapHex&, int)> set;
    std::function<int(MapHex&)> get;
  };
  // Values are chosen to strain the field widths. Building index 199 and idle counter 200 do not
  // fit a signed byte (199 would come back as -57), and troop 1199 needs both bytes of its field.
  const Case cases[] = {
      {"terrain", C::kTerrain, 1, 20, [](MapHex& h, int v) { return h.SetTerrain(v); },
       [](MapHex& h) { return h.GetTerrain(); }},
      {"building kind", C::kBuildingKind, 1, 3,
       [](MapHex& h, int v) { return h.SetBuildingKind(v); },
       [](MapHex& h) { return h.GetBuildingKind(); }},
      {"owner", C::kOwner, 1, 5, [](MapHex& h, int v) { return h.SetOwner(v); },
       [](MapHex& h) { return h.GetOwner(); }},
      {"building index", C::kBuildingIndex, 1, 199,
       [](MapHex& h, int v) { return h.SetBuildingIndex(v); },
       [](MapHex& h) { return h.GetBuildingIndex(); }},
      {"troop", C::kTroop, 2, 1199, [](MapHex& h, int v) { return h.SetTroop(uint16_t(v)); },
       [](MapHex& h) { return int{h.GetTroop()}; }},
      {"troop weapon", C::kTroopWeapon, 2, 0x0257,
       [](MapHex& h, int v) { return h.SetTroopWeapon(uint16_t(v)); },
       [](MapHex& h) { return int{h.GetTroopWeapon()}; }},
      {"troop status", C::kTroopStatus, 2, 0x0015,
       [](MapHex& h, int v) { return h.AddTroopStatus(v); },
       [](MapHex& h) { return int{h.GetTroopStatus()}; }},
      {"troop country", C::kTroopCountry, 1, 4,
       [](MapHex& h, int v) { return h.SetTroopCountry(v); },
       [](MapHex& h) { return h.GetTroopCountry(); }},
      {"sight", C::kSightBits, 1, 0x61, [](MapHex& h, int v) { return h.AddSightBits(v); },
       [](MapHex& h) { return h.GetSightBits(); }},
      {"facing", C::kTroopFacing, 1, 5, [](MapHex& h, int v) { return h.SetTroopFacing(v); },
       [](MapHex& h) { return h.GetTroopFacing(); }},
      {"idle", C::kIdleCounter, 1, 200, [](MapHex& h, int v) { return h.SetIdleCounter(v); },
       [](MapHex& h) { return h.GetIdleCounter(); }},
  };
  for (const Case& c : cases) {
    // ClearAll leaves 255 or 0xFFFF in several fields, so the record is zeroed to make sure that
    // the value found was stored by this row's setter. The Add calls also start from no bits this
    // way.
    std::memset(Cell(2303), 0, C::kSize);
    MapHex h(2303);
    EXPECT_EQ(c.set(h, c.value), 1) << c.field;
    const int stored = c.width == 2 ? model::GetU16(Cell(2303), c.offset) : Cell(2303)[c.offset];
    EXPECT_EQ(stored, c.value) << c.field;
    EXPECT_EQ(c.get(h), c.value) << c.field;
  }
  MapHex h(2303);
  // Strength is checked at its raw byte only, which is why it has no row in the table.
  EXPECT_EQ(h.SetTroopStrength(7), 1);
  EXPECT_EQ(Cell(2303)[C::kTroopStrength], 7);
  h.AddSightBits(0x61);
  // Removing takes out just the given bits: 0x61 without 0x01 leaves 0x60.
  h.RemoveSightBits(0x01);
  EXPECT_EQ(h.GetSightBits(), 0x60);
  h.ClearSightBits();
  h.ClearTroopStatus();
  EXPECT_EQ(h.GetSightBits(), 0);
  EXPECT_EQ(h.GetTroopStatus(), 0);
}

TEST_F(MapHexTest, DisplayFieldsRoundTripAtTheirOffsets) {
  struct Case {
    const char* field;
    size_t offset;
    int value;
    std::function<void(MapHex&, int)> set;
    std::function<int(MapHex&)> get;
  };
  const Case cases[] = {
      {"move trail", D::kMoveTrail, 0x41, [](MapHex& h, int v) { h.AddMoveTrail(v); },
       [](MapHex& h) { return h.GetMoveTrail(); }},
      {"combat marks", D::kCombatMarks, 0x06, [](MapHex& h, int v) { h.AddCombatMarks(v); },
       [](MapHex& h) { return h.GetCombatMarks(); }},
      {"effect", D::kEffect, 12, [](MapHex& h, int v) { h.SetEffect(v); },
       [](MapHex& h) { return h.GetEffect(); }},
      {"effect frame", D::kEffectFrame, 3, [](MapHex& h, int v) { h.SetEffectFrame(v); },
       [](MapHex& h) { return h.GetEffectFrame(); }},
      {"damage", D::kDamageMark, 1, [](MapHex& h, int v) { h.SetDamageMark(v); },
       [](MapHex& h) { return h.GetDamageMark(); }},
      {"destroyed", D::kDestroyedMark, 2, [](MapHex& h, int v) { h.SetDestroyedMark(v); },
       [](MapHex& h) { return h.GetDestroyedMark(); }},
      {"flash kind", D::kFlashKind, 4, [](MapHex& h, int v) { h.SetFlashKind(v); },
       [](MapHex& h) { return h.GetFlashKind(); }},
      {"flash frame", D::kFlashFrame, 8, [](MapHex& h, int v) { h.SetFlashFrame(v); },
       [](MapHex& h) { return h.GetFlashFrame(); }},
  };
  for (const Case& c : cases) {
    // The move trail and combat marks are added to rather than replaced, so their bytes must start
    // at zero for the stored value to equal the one passed in.
    std::memset(DisplayCell(2303), 0, D::kSize);
    MapHex h(2303);
    c.set(h, c.value);
    EXPECT_EQ(DisplayCell(2303)[c.offset], c.value) << c.field;
    EXPECT_EQ(c.get(h), c.value) << c.field;
  }
  MapHex h(2303);
  // Builds on the table's last row, which left flash frame 8 in this cell, so one step gives 9.
  // The flash frame row has to stay last, because each row wipes the record first.
  h.NextFlashFrame();
  EXPECT_EQ(h.GetFlashFrame(), 9);
}

// A Has call answers the mask of the bit and not 1, so callers should test the result against
// zero.
TEST_F(MapHexTest, MarkBitsAreAnsweredAsTheBitsThemselves) {
  struct Case {
    uint16_t bit;
    std::function<void(MapHex&)> set, clear;
    std::function<int(const MapHex&)> has;
  };
  const Case cases[] = {
      {MARK_REACH, [](MapHex& h) { h.SetReachMark(); }, [](MapHex& h) { h.ClearReachMark(); },
       [](const MapHex& h) { return h.HasReachMark(); }},
      {MARK_BOARD, [](MapHex& h) { h.SetBoardMark(); }, [](MapHex& h) { h.ClearBoardMark(); },
       [](const MapHex& h) { return h.HasBoardMark(); }},
      {MARK_ATTACK, [](MapHex& h) { h.SetAttackMark(); }, [](MapHex& h) { h.ClearAttackMark(); },
       [](const MapHex& h) { return h.HasAttackMark(); }},
      {MARK_CAPTURE, [](MapHex& h) { h.SetCaptureMark(); }, [](MapHex& h) { h.ClearCaptureMark(); },
       [](const MapHex& h) { return h.HasCaptureMark(); }},
      {MARK_SUPPLY, [](MapHex& h) { h.SetSupplyMark(); }, [](MapHex& h) { h.ClearSupplyMark(); },
       [](const MapHex& h) { return h.HasSupplyMark(); }},
      {MARK_BLOCKED, [](MapHex& h) { h.SetBlockedMark(); }, [](MapHex& h) { h.ClearBlockedMark(); },
       [](const MapHex& h) { return h.HasBlockedMark(); }},
      {MARK_SKILL_TARGET, [](MapHex& h) { h.SetSkillTargetMark(); },
       [](MapHex& h) { h.ClearSkillTargetMark(); },
       [](const MapHex& h) { return h.HasSkillTargetMark(); }},
      {MARK_MULTI_TARGET, [](MapHex& h) { h.SetMultiTargetMark(); },
       [](MapHex& h) { h.ClearMultiTargetMark(); },
       [](const MapHex& h) { return h.HasMultiTargetMark(); }},
      {MARK_HIGHLIGHT, [](MapHex& h) { h.SetHighlightMark(); },
       [](MapHex& h) { h.ClearHighlightMark(); },
       [](const MapHex& h) { return h.HasHighlightMark(); }},
      {MARK_HOVER, [](MapHex& h) { h.SetHoverMark(); }, [](MapHex& h) { h.ClearHoverMark(); },
       [](const MapHex& h) { return h.HasHoverMark(); }},
  };
  for (const Case& c : cases) {
    MapHex h(77);
    model::SetU16(DisplayCell(77), D::kMarks, 0x8000);  // an unused bit stays
    c.set(h);
    // The whole word is compared, so a setter that overwrites it or touches a neighbouring mark
    // fails here.
    EXPECT_EQ(model::GetU16(DisplayCell(77), D::kMarks), 0x8000 | c.bit);
    EXPECT_EQ(c.has(h), c.bit);
    c.clear(h);
    EXPECT_EQ(c.has(h), 0);
    EXPECT_EQ(model::GetU16(DisplayCell(77), D::kMarks), 0x8000);
  }
  MapHex h(77);
  h.SetReachMark();
  // Unlike the single clears, this empties the whole word, including the 0x8000 that the loop left
  // in this cell.
  h.ClearDisplayFlags();
  EXPECT_EQ(model::GetU16(DisplayCell(77), D::kMarks), 0);
}

TEST_F(MapHexTest, TargetCodeReplacesOnlyItsBits) {
  MapHex h(5);
  h.SetReachMark();
  h.SetHoverMark();
  h.SetTargetCode(0x20);
  // The second code must replace the first. Merging them would give 0x20 | 0x40 = 0x60.
  h.SetTargetCode(0x40);
  EXPECT_EQ(h.GetTargetCode(), 0x40);
  EXPECT_EQ(model::GetU16(DisplayCell(5), D::kMarks), MARK_REACH | MARK_HOVER | 0x40);
  h.ClearTargetCode();
  EXPECT_EQ(model::GetU16(DisplayCell(5), D::kMarks), MARK_REACH | MARK_HOVER);
}

// With building kind 255 the class is the terrain itself. Otherwise the terrain is ignored and the
// class is 21 plus the kind, held at 25: kind 1 gives 22, kind 4 gives 25, and kind 7 gives 25 as
// well.
TEST_F(MapHexTest, TerrainClass) {
  struct Case {
    int terrain, kind, cls;
  };
  const Case cases[] = {
      {7, 255, 7}, {20, 255, 20}, {7, 0, 21}, {7, 1, 22},
      {7, 2, 23},  {7, 3, 24},    {7, 4, 25}, {7, 7, 25},
  };
  for (const Case& c : cases) {
    MapHex h(30);
    h.SetTerrain(c.terrain);
    h.SetBuildingKind(c.kind);
    EXPECT_EQ(h.GetTerrainClass(), c.cls) << "kind " << c.kind;
  }
}

TEST_F(MapHexTest, TrailsByTroopCategory) {
  using namespace weapon_fixture;
  // Weapon types come first, then troops 1 to 6, each using the type of the same number. Troop row
  // 0 is left empty on purpose.
  Weapon::ClearAll();
  MakeType(1, "戦闘機", CATEGORY_AIRCRAFT, 0);
  MakeType(2, "攻撃ヘリ", CATEGORY_HELICOPTER, 3);
  MakeType(3, "戦車", CATEGORY_GROUND, 5);
  MakeType(4, "駆逐艦", CATEGORY_SHIP, 11);
  MakeType(5, "潜水艦", CATEGORY_SUBMARINE, 16);
  // Category 9 belongs to no trail, so troop 6 shows that an unknown category leaves the cell
  // unmarked.
  MakeType(6, "謎", 9, 0);
  Troop::ClearAll();
  Troop t;
  for (int i = 1; i <= 6; ++i) t.Create(i, 1, 255, i);
  struct Case {
    uint16_t troop;
    size_t trail;  // 0 = none
  };
  // Aircraft and helicopters share the air trail. The last three rows are troop ids without a
  // usable troop; 0xFFFF is also what ClearAll stores in a hex that holds none.
  const Case cases[] = {
      {1, D::kAirTrail},
      {2, D::kAirTrail},
      {3, D::kLandTrail},
      {4, D::kSeaTrail},
      {5, D::kUnderseaTrail},
      {6, 0},
      {0, 0} /* empty row */,
      {0xFFFF, 0},
      {1500, 0},
  };
  for (const Case& c : cases) {
    std::memset(DisplayCell(9), 0, D::kSize);
    MapHex h(9);
    h.AddTrail(c.troop, 0x44);
    // All four trails are read each time, so a mark in the wrong one is caught as well as a
    // missing mark.
    for (size_t off : {D::kAirTrail, D::kLandTrail, D::kSeaTrail, D::kUnderseaTrail}) {
      EXPECT_EQ(DisplayCell(9)[off], off == c.trail ? 0x44 : 0)
          << "troop " << c.troop << " trail " << off;
    }
  }
  MapHex h(9);
  h.AddTrail(4, 0x44);
  // Trail bits pile up over several moves: 0x44 and 0x01 together make 0x45.
  h.AddTrail(4, 0x01);
  EXPECT_EQ(h.GetSeaTrail(), 0x45);
  h.ClearSeaTrail();
  EXPECT_EQ(h.GetSeaTrail(), 0);
}

TEST_F(MapHexTest, ClearAllResetsTheGridButKeepsIdleCountersMoveTrailsAndEffectFrames) {
  // The two fill bytes differ from every reset value checked below, so a byte that still holds
  // 0x11 or 0x22 was not written by ClearAll.
  std::memset(GetMapHexBlock(), 0x11, kGameBlockSize[BLOCK_MAP_HEX]);
  std::memset(GetMapHexDisplayBlock(), 0x22, kGameBlockSize[BLOCK_MAP_HEX_DISPLAY]);
  EXPECT_EQ(MapHex::ClearAll(), 1);
  // The first cell, one in the middle and the last stand in for the whole grid.
  for (int i : {0, 1234, 2303}) {
    const uint8_t* c = Cell(i);
    EXPECT_EQ(c[C::kTerrain], 0);
    EXPECT_EQ(c[C::kBuildingKind], 255);
    // The resting value of owner and troop country is 6. Zero would not do as a test for an
    // unowned hex.
    EXPECT_EQ(c[C::kOwner], 6);
    EXPECT_EQ(c[C::kBuildingIndex], 255);
    EXPECT_EQ(model::GetU16(c, C::kTroop), 0xFFFF);
    EXPECT_EQ(model::GetU16(c, C::kTroopWeapon), 0xFFFF);
    EXPECT_EQ(model::GetU16(c, C::kTroopStatus), 0);
    EXPECT_EQ(c[C::kTroopCountry], 6);
    EXPECT_EQ(c[C::kTroopStrength], 0);
    EXPECT_EQ(c[C::kSightBits], 0);
    EXPECT_EQ(c[C::kTroopFacing], 0);
    EXPECT_EQ(c[C::kIdleCounter], 0x11);
    const uint8_t* d = DisplayCell(i);
    EXPECT_EQ(model::GetU16(d, D::kMarks), 0);
    for (size_t off :
         {D::kAirTrail, D::kLandTrail, D::kSeaTrail, D::kUnderseaTrail, D::kCombatMarks, D::kEffect,
          D::kDamageMark, D::kDestroyedMark, D::kFlashKind, D::kFlashFrame}) {
      EXPECT_EQ(d[off], 0) << off;
    }
    EXPECT_EQ(d[D::kMoveTrail], 0x22);
    EXPECT_EQ(d[D::kEffectFrame], 0x22);
  }
}

// A fresh handle is not inert: a write made before any Attach changes the real hex at index 0.
TEST_F(MapHexTest, AHandleNeverAttachedUsesCellZero) {
  MapHex h;
  h.SetEffect(4);
  h.SetTerrain(2);
  EXPECT_EQ(DisplayCell(0)[D::kEffect], 4);
  EXPECT_EQ(Cell(0)[C::kTerrain], 2);
}

}  // namespace map_hex_test_cases
