// The trail pieces, the combat effects, the damage animations and the view-level frames of the
// map rendering, against sheets whose every cell has its own number.
#include <gtest/gtest.h>

#include "core/window_registry.h"
#include "map/map_render.h"
#include "map/map_trails.h"
#include "map/order_context.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "platform/win/win.h"
#include "tests/map/fixture_sheets.h"
#include "tests/rules/rules_world.h"

namespace trails_effects_test_cases {

using namespace map_test;

// Sets hex, troop and order state, paints it and checks which numbered sheet cell ended up on top.
// The tests on a fixed box call the painting functions directly, while those with a window go
// through PaintMapView, where the position comes from HexToPixel and the order of the layers
// counts. The state belongs to the shared world and not to the MapHex handles, so it stays in
// force for later paints in a test until it is overwritten.
constexpr int kBox = 64;
constexpr int kX = 10, kY = 10;
constexpr uint16_t kPlace = kX | (kY << 8);
constexpr int kTank = 1, kShip = 2, kJet = 3, kSub = 4;

class TrailsEffectsTest : public rules_test::RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kTank, 2, 5, 5);
    MakeWeapon(kShip, 3, 11, 5);
    MakeWeapon(kJet, 0, 0, 9);
    MakeWeapon(kSub, 4, 16, 5);
  }
  // The handle is bound to its cell by the packed place, column in the low byte and row in the
  // high one, so a change made even through a temporary is seen by a painter given kPlace.
  static MapHex Hex() {
    MapHex hex;
    hex.AttachPos(kPlace);
    return hex;
  }
  static Drawn Centre(FixtureSet& f) { return f.Probe(kBox, kBox, 64, 64); }
};

TEST_F(TrailsEffectsTest, PassagePiecesComeFromEveryPairOfSidesPresent) {
  FixtureSet f(32);
  struct Case {
    int trail;
    Drawn drawn;
  };
  const Grid& g = f.trails;
  // The low six bits of a trail are its sides: 0x09 holds sides 0 and 3, 0x14 sides 2 and 4, 0x22
  // sides 1 and 5. The neighbouring pairs 0x03 and 0x30 have no piece.
  const Case cases[] = {
      {0x09, CellOf(kTagTrails0 + 1, g, 192, 64)},
      {0x14, CellOf(kTagTrails0 + 1, g, 0, 0)},
      {0x12, CellOf(kTagTrails0 + 1, g, 0, 64)},
      {0x22, CellOf(kTagTrails0 + 1, g, 256, 0)},
      {0x03, kNothing},
      {0x30, kNothing},
      {0x00, kNothing},
  };
  for (const Case& c : cases) {
    // One box serves every case, so a case that expects nothing would otherwise find the piece
    // painted before it.
    f.ClearBack();
    PaintTrailPassage(&f.g, kBox, kBox, 64, 64, c.trail, TRAIL_LAND);
    EXPECT_EQ(Centre(f), c.drawn) << std::hex << c.trail;
  }
}

TEST_F(TrailsEffectsTest, StartAndEndPiecesTakeTheLastSidePresentAndNoneWithoutASide) {
  FixtureSet f(32);
  struct Case {
    bool start;
    int trail, sheet;
    int sx, sy;  // -1: nothing
  };
  // Bits 0x40 and 0x80 mark start and end. Of two sides the higher bit wins: start 0x43 takes the
  // land cell (0, 192), not the (64, 128) of 0x41, and end 0x83 takes the sea cell of 0x82. Side 0
  // has one land cell for both start and end, but two different sea cells.
  const Case cases[] = {
      {true, 0x41, TRAIL_LAND, 64, 128},   {true, 0x41, TRAIL_SEA, 64, 256},
      {true, 0x42, TRAIL_AIR, 0, 192},     {true, 0x60, TRAIL_UNDERSEA, 128, 128},
      {true, 0x43, TRAIL_LAND, 0, 192},    {true, 0x48, TRAIL_SEA, 64, 320},
      {true, 0x40, TRAIL_LAND, -1, -1},    {true, 0x40, TRAIL_SEA, -1, -1},
      {false, 0x81, TRAIL_LAND, 64, 128},  {false, 0x81, TRAIL_SEA, 192, 192},
      {false, 0x82, TRAIL_LAND, 0, 192},   {false, 0x82, TRAIL_SEA, 0, 128},
      {false, 0x84, TRAIL_LAND, 128, 192}, {false, 0x84, TRAIL_SEA, 0, 192},
      {false, 0x88, TRAIL_LAND, 64, 192},  {false, 0x88, TRAIL_SEA, 64, 192},
      {false, 0x90, TRAIL_LAND, 0, 128},   {false, 0x90, TRAIL_SEA, 64, 128},
      {false, 0xA0, TRAIL_LAND, 128, 128}, {false, 0xA0, TRAIL_SEA, 128, 192},
      {false, 0x83, TRAIL_SEA, 0, 128},    {false, 0x80, TRAIL_AIR, -1, -1},
  };
  for (const Case& c : cases) {
    f.ClearBack();
    if (c.start)
      PaintTrailStart(&f.g, kBox, kBox, 64, 64, c.trail, c.sheet);
    else
      PaintTrailEnd(&f.g, kBox, kBox, 64, 64, c.trail, c.sheet);
    const Drawn want = c.sx < 0 ? kNothing : CellOf(kTagTrails0 + c.sheet, f.trails, c.sx, c.sy);
    EXPECT_EQ(Centre(f), want) << (c.start ? "start " : "end ") << std::hex << c.trail << " sheet "
                               << c.sheet;
  }
}

TEST_F(TrailsEffectsTest, TheMoveInProgressTakesTheSheetOfTheMovingTroopsCategory) {
  struct Case {
    int weapon, sheet;
  };
  const Case cases[] = {
      {kTank, TRAIL_LAND}, {kShip, TRAIL_SEA}, {kJet, TRAIL_AIR}, {kSub, TRAIL_UNDERSEA}};
  FixtureSet f(32);
  Hex().AddMoveTrail(0x41);
  for (const Case& c : cases) {
    // Troop 5 stands away from the painted hex and is found only through the order context.
    // Placing it again with another weapon changes the sheet, while the trail on the hex stays the
    // same.
    Place(5, 1, c.weapon, 3, 3);
    GetOrderContext()->troop = 5;
    f.ClearBack();
    PaintMoveTrail(&f.g, kBox, kBox, 64, 64, kPlace);
    const int row = c.sheet == TRAIL_SEA ? 256 : 128;
    EXPECT_EQ(Centre(f), CellOf(kTagTrails0 + c.sheet, f.trails, 64, row)) << c.weapon;
  }
}

TEST_F(TrailsEffectsTest, KeptTrailsDrawUnderseaSeaLandAirAndAWakeUnderAShip) {
  FixtureSet f(32);
  MapHex hex = Hex();
  Place(5, 1, kShip, 3, 3);
  hex.AddTrail(5, 0x09);  // a sea passage
  f.ClearBack();
  PaintHexTrails(&f.g, kBox, kBox, 64, 64, kPlace);
  EXPECT_EQ(Centre(f), CellOf(kTagTrails0 + TRAIL_SEA, f.trails, 192, 64));
  // A ship standing on the hex: the start piece of its wake over the passage.
  Place(6, 1, kShip, kX, kY);
  f.ClearBack();
  PaintHexTrails(&f.g, kBox, kBox, 64, 64, kPlace);
  EXPECT_EQ(Centre(f), CellOf(kTagTrails0 + TRAIL_SEA, f.trails, 64, 320));
  // The land trail goes over the sea's, the air trail over everything.
  Place(7, 1, kJet, 3, 4);
  // The sea trail and the ship remain on the hex, so the air piece has to be painted after theirs
  // to be the one read.
  hex.AddTrail(7, 0x14);
  f.ClearBack();
  PaintHexTrails(&f.g, kBox, kBox, 64, 64, kPlace);
  EXPECT_EQ(Centre(f), CellOf(kTagTrails0 + TRAIL_AIR, f.trails, 0, 0));
}

TEST_F(TrailsEffectsTest, EffectIdsTakeTheirSheetAndColumnOffset) {
  struct Case {
    int effect, sheet, offset;
  };
  // Two effects can share a sheet, one of them starting 256 pixels, or four cells, further right.
  // The lower id is not always the left one: 8 is at 256 and 9 at 0 of sheet 4.
  const Case cases[] = {{1, 0, 0},    {2, 0, 256}, {3, 1, 0},     {4, 1, 256},  {5, 2, 0},
                        {6, 2, 256},  {7, 3, 0},   {8, 4, 256},   {9, 4, 0},    {10, 5, 0},
                        {11, 5, 256}, {12, 9, 0},  {13, 10, 0},   {14, 7, 256}, {15, 7, 0},
                        {16, 8, 0},   {17, 12, 0}, {18, 13, 256}, {19, 13, 0},  {20, 14, 0},
                        {21, 15, 0},  {22, 16, 0}, {23, 17, 0},   {24, 6, 0}};
  FixtureSet f(32);
  MapHex hex = Hex();
  hex.SetTroopFacing(2);
  // Frames count from 1, so frame 3 gives index 2, as facing 2 does: effect 2 is expected at (128
  // + 256, 128) = (384, 128) of sheet 0.
  hex.SetEffectFrame(3);
  for (const Case& c : cases) {
    hex.SetEffect(c.effect);
    f.ClearBack();
    PaintHexEffect(&f.g, kBox, kBox, 64, 64, kPlace);
    EXPECT_EQ(Centre(f), CellOf(kTagEffects0 + c.sheet, f.effects, 2 * 64 + c.offset, 2 * 64))
        << c.effect;
  }
  for (int bad : {0, 25, 200}) {
    hex.SetEffect(bad);
    f.ClearBack();
    PaintHexEffect(&f.g, kBox, kBox, 64, 64, kPlace);
    EXPECT_EQ(Centre(f), kNothing) << bad;
  }
  hex.SetEffect(1);
  hex.SetEffectFrame(5);
  f.ClearBack();
  PaintHexEffect(&f.g, kBox, kBox, 64, 64, kPlace);
  EXPECT_EQ(Centre(f), kNothing) << "frame 5";
}

TEST_F(TrailsEffectsTest, DamageFramesComeFromTheMarksSheetAndAlwaysDeathSAtSize16) {
  MapHex hex = Hex();
  struct Case {
    int size, mark, destroyed, sheet, sx, sy;
  };
  // At size 32 mark m takes sheet m - 1; at size 16 it is sheet 3 whatever the mark. The destroyed
  // mark less one counts through rows of four cells: 8 gives 7, column 3 of row 1, so (192, 64);
  // at size 16, 5 gives 4, column 0 of row 1, so (0, 32). Marks outside 1 to 3 and destroyed marks
  // outside 1 to 8 draw nothing.
  const Case cases[] = {{32, 3, 5, 2, 0, 64}, {32, 1, 1, 0, 0, 0},  {32, 2, 8, 1, 192, 64},
                        {16, 1, 3, 3, 64, 0}, {16, 3, 5, 3, 0, 32}, {32, 0, 3, -1, 0, 0},
                        {32, 4, 3, -1, 0, 0}, {32, 1, 0, -1, 0, 0}, {32, 1, 9, -1, 0, 0}};
  for (const Case& c : cases) {
    FixtureSet f(c.size);
    hex.SetDamageMark(c.mark);
    hex.SetDestroyedMark(c.destroyed);
    const int b = 2 * c.size;
    f.ClearBack();
    PaintHexDamage(&f.g, kBox, kBox, b, b, kPlace);
    const Drawn want = c.sheet < 0 ? kNothing : CellOf(kTagDamage0 + c.sheet, f.damage, c.sx, c.sy);
    EXPECT_EQ(f.Probe(kBox, kBox, b, b), want)
        << c.size << " mark " << c.mark << " destroyed " << c.destroyed;
  }
}

TEST_F(TrailsEffectsTest, NoTrailsOrEffectsAreDrawnAtSize16) {
  FixtureSet f(16);
  MapHex hex = Hex();
  // Everything set here is valid and would draw at size 32, so an empty box can only come from the
  // size. The four paints share the box without clearing, and a piece from any of them would fail
  // the single probe.
  hex.SetEffect(1);
  hex.SetEffectFrame(1);
  Place(5, 1, kTank, 3, 3);
  GetOrderContext()->troop = 5;
  hex.AddMoveTrail(0x41);
  hex.AddTrail(5, 0x09);
  f.ClearBack();
  PaintHexEffect(&f.g, kBox, kBox, 32, 32, kPlace);
  PaintMoveTrail(&f.g, kBox, kBox, 32, 32, kPlace);
  PaintHexTrails(&f.g, kBox, kBox, 32, 32, kPlace);
  PaintTrailPassage(&f.g, kBox, kBox, 32, 32, 0x09, TRAIL_LAND);
  EXPECT_EQ(f.Probe(kBox, kBox, 32, 32), kNothing);
}

// The second pass of the rendering, in a window of the view's size registered as the map view.
class SelectionFrameTest : public TrailsEffectsTest {
 protected:
  void SetUp() override {
    TrailsEffectsTest::SetUp();
    window_ = win::CreateWindow("STATIC", "", win::WS_POPUP, 0, 0, 240, 240, nullptr, nullptr,
                                nullptr, nullptr);
    SetMapViewWindow(window_);
  }
  win::Hwnd window_ = nullptr;
};

TEST_F(SelectionFrameTest, TheBattleModeFrameComesFromRow84AndCyclesItsColumns) {
  FixtureSet f(32);
  // The hex (2, 2) lies at (96, 96) of hex space; the origin (0, 0) puts it there in the view.
  constexpr int hx = 2, hy = 2;
  int px = 0, py = 0;
  HexToPixel(hx, hy, &px, &py);
  Place(5, 1, kTank, hx, hy);
  Troop t;
  t.Attach(5);
  t.SetMode(MODE_BATTLE);
  GetOrderContext()->troop = 5;
  GetOrderContext()->orderState = ORDER_SELECTED;
  MapHex hex;
  hex.AttachPos(hx | (hy << 8));
  // A paint advances the counter modulo 8 before it chooses the frame, so starting from 7 makes
  // the first paint use 0. Two counts share a column: 2 and 3 give x = 108, 6 and 7 give x = 324.
  hex.SetIdleCounter(7);
  for (int k = 0; k < 8; ++k) {
    PaintMapView(window_, &f.g);
    const int idle = (k + 8) % 8;  // advanced by the first pass: 0, 1, ... 7
    ASSERT_EQ(hex.GetIdleCounter(), idle);
    // The frame is 108 x 84 at (px - 4, py - 4): its top row and middle show its cell.
    EXPECT_EQ(f.Probe(px - 4, py - 4, 108, 84), CellOf(kTagFrames, f.frames, (idle / 2) * 108, 84))
        << idle;
  }
  // The hover mark of a skill target shows the hover row when no troop is selected there.
  GetOrderContext()->orderState = ORDER_TARGETED;
  GetOrderContext()->troop = 99;
  hex.SetHoverMark();
  // The paint moves this to 4, so the column is 4 / 2 = 2.
  hex.SetIdleCounter(3);
  PaintMapView(window_, &f.g);
  EXPECT_EQ(f.Probe(px - 4, py - 4, 108, 84), CellOf(kTagFrames, f.frames, 2 * 108, 252));
}

TEST_F(SelectionFrameTest, DuringACombatTheSecondPassDrawsEffectsDamageAndTheCombatFlash) {
  constexpr int hx = 2, hy = 2;
  MapHex hex;
  hex.AttachPos(hx | (hy << 8));
  hex.SetTroopFacing(1);
  hex.SetEffect(3);  // sheet 1, no offset
  hex.SetEffectFrame(2);
  GetOrderContext()->orderState = ORDER_COMBAT;
  int px = 0, py = 0;
  HexToPixel(hx, hy, &px, &py);
  {
    FixtureSet f(32);
    PaintMapView(window_, &f.g);
    EXPECT_EQ(f.Probe(px, py, 64, 64), CellOf(kTagEffects0 + 1, f.effects, 64, 64));
    // The effect is still set, so finding the damage cell also shows that damage is painted over
    // effects. The flash below covers both in the same way.
    hex.SetDamageMark(2);
    hex.SetDestroyedMark(2);
    PaintMapView(window_, &f.g);
    EXPECT_EQ(f.Probe(px, py, 64, 64), CellOf(kTagDamage0 + 1, f.damage, 64, 0));
    hex.SetFlashKind(1);
    hex.SetFlashFrame(3);
    PaintMapView(window_, &f.g);
    EXPECT_EQ(f.Probe(px, py, 64, 64), CellOf(kTagMarks, f.marks, 192, 5 * 64));
  }
  // At size 16: no effect, the damage from death_s, the flash on even frames only.
  FixtureSet f(16);
  // The pixel position depends on the hex size, so it is worked out again once the size 16 set is
  // in place.
  HexToPixel(hx, hy, &px, &py);
  // The effect and both damage marks are still on the hex from the block above; destroyed mark 2
  // is now the second 32 pixel cell, (32, 0).
  hex.SetFlashKind(0);
  PaintMapView(window_, &f.g);
  EXPECT_EQ(f.Probe(px, py, 32, 32), CellOf(kTagDamage0 + 3, f.damage, 32, 0));
  hex.SetFlashKind(1);
  hex.SetFlashFrame(2);
  PaintMapView(window_, &f.g);
  EXPECT_EQ(f.Probe(px, py, 32, 32), CellOf(kTagMarks, f.marks, 96, 64));
  // On an odd frame the flash is left out and the damage under it shows again, whereas odd frame 3
  // was drawn at size 32.
  hex.SetFlashFrame(1);
  PaintMapView(window_, &f.g);
  EXPECT_EQ(f.Probe(px, py, 32, 32), CellOf(kTagDamage0 + 3, f.damage, 32, 0));
}

}  // namespace trails_effects_test_cases
