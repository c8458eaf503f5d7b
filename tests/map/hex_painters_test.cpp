// The hex painters against sheets whose every cell has its own number: which cell of which
// sheet each painter copies for each case of the rules, the state a painter changes, and what
// bad values from a map or a saved game make it draw (nothing where a table has no entry).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ai/computer_player.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/options.h"
#include "core/settings.h"
#include "map/hex_painters.h"
#include "map/order_context.h"
#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/display_sight.h"
#include "tests/map/fixture_sheets.h"
#include "tests/rules/rules_world.h"

namespace hex_painters_test_cases {

using map_test::CellOf;
using map_test::Drawn;
using map_test::FixtureSet;
using map_test::kNothing;
using namespace map_test;

constexpr int kBox = 64;  // the box's corner in the back picture
constexpr int kX = 10, kY = 10;
constexpr uint16_t kPlace = kX | (kY << 8);
constexpr int kTank = 1, kShip = 2, kJet = 3;  // weapon ids: map icons 5, 14 and 0
constexpr int kTroop = 7;

// Each test sets up one hex, paints it into the cleared back picture and probes fixed spots for
// the cell that was copied. Constructing a FixtureSet also switches the hex size, so paint with a
// set before making one of the other size.
class HexPaintersTest : public rules_test::RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kTank, 2, 5, 5);   // unit class 5: map icon 5
    MakeWeapon(kShip, 3, 11, 5);  // unit class 11: map icon 14
    MakeWeapon(kJet, 0, 0, 9);    // unit class 0: map icon 0
    SetFog(1);
    SetDispHex(0);
    SetDispSimpleHex(0);
    Options options;
    options.SetMoveEf(0);
    options.SetUnitAnime(0);
    options.SetBlinkEf(0);
    Scenario().SetTurn(1);
  }
  static MapHex Hex() {
    MapHex hex;
    hex.AttachPos(kPlace);
    return hex;
  }
  // Bits add up across calls, and country n has bit n - 1, so 0x02 is country 2. ClearSightBits
  // makes the hex unseen again.
  static void See(int bits) { Hex().AddSightBits(bits); }
  // Reuses one troop slot on the same hex, so a second call replaces the first troop. The facing
  // is stored on the hex, not in the troop.
  static Troop PutTroop(int country, int weapon, int facing = 0) {
    Place(kTroop, country, weapon, kX, kY);
    MapHex hex = Hex();
    hex.SetTroopFacing(facing);
    Troop t;
    t.Attach(kTroop);
    return t;
  }
  // Changes only the order context, so the selected troop need not stand on the hex.
  static void Select() {
    GetOrderContext()->troop = kTroop;
    GetOrderContext()->orderState = ORDER_SELECTED;
  }
  // The size of the set picks the painter. Clearing first makes an untouched spot read as kNothing
  // and not as the last painting's piece.
  void Paint(FixtureSet& f, int mode = PAINT_VIEW) {
    f.ClearBack();
    if (f.size == 32)
      PaintHex(kBox, kBox, kPlace, &f.g, mode, 0, 0);
    else
      PaintHexSmall(kBox, kBox, kPlace, &f.g, mode, 0, 0);
  }
  static Drawn Centre(FixtureSet& f) { return f.Probe(kBox, kBox, 2 * f.size, 2 * f.size); }
  static Drawn StrengthBadge(FixtureSet& f) {
    return f.size == 32 ? f.Probe(kBox + 24, kBox + 44, 12, 16)
                        : f.Probe(kBox + 12, kBox + 22, 8, 12);
  }
  // A badge's top row carries the badge sheet's tag; under a sprite both probes read the
  // sprite's cell.
  static bool IsBadge(const Drawn& d) { return d.tag == kTagBadges && d.cell != d.tag; }
  static Drawn CargoBadge(FixtureSet& f) {
    return f.size == 32 ? f.Probe(kBox + 28, kBox + 4, 12, 16)
                        : f.Probe(kBox + 14, kBox + 2, 8, 12);
  }
};

// The building has kind 0 and owner 2. Unseen, it comes from row 1 of the buildings sheet, where
// the column is the owner: with 7 columns that is cell 1 + 7 + 2 = 10 at both sizes.
TEST_F(HexPaintersTest, AnUnseenEnemyHeadquartersLooksLikeACityWithoutItsTargetMark) {
  PlaceBuilding(3, 0, 2, kX, kY);
  Building b;
  b.Attach(3);
  b.SetTargetMark(1);
  MapHex hex = Hex();
  hex.SetCaptureMark();  // keeps the fog off the box, so the building stays in sight
  for (int size : {32, 16}) {
    FixtureSet f(size);
    const int b2 = 2 * size;
    Paint(f);
    EXPECT_EQ(Centre(f), CellOf(kTagBuildings, f.buildings, 2 * b2, 1 * b2))
        << size;  // kind 1, owner 2
    // Seen, it is the headquarters with its target mark over it.
    See(1);
    Paint(f);
    // (the mark's cell at size 32 straddles two cells of the fixture grid: its middle decides)
    EXPECT_EQ(Centre(f), CellOf(kTagSymbols, f.symbols, (size == 32 ? 96 : 160) + size, 0)) << size;
    // Drops the sight bit so that the round at size 16 starts unseen too.
    hex.ClearSightBits();
  }
}

// The hex is in sight, so no fog covers the troop: the empty box, badge included, comes from the
// stealth rule. Country 1's troop is painted under the same bits.
TEST_F(HexPaintersTest, AStealthEnemyStaysHiddenWhileCountryOnesOwnIsShown) {
  See(0x01 | SIGHT_STEALTH);
  PutTroop(2, kTank);
  FixtureSet f(32);
  Paint(f);
  EXPECT_EQ(Centre(f), kNothing);
  EXPECT_EQ(StrengthBadge(f), kNothing);
  PutTroop(1, kTank);
  Paint(f);
  EXPECT_EQ(Centre(f), CellOf(kTagTroops0, f.troops, 0, 5 * 64));
}

TEST_F(HexPaintersTest, TheComputersTurnShowsCountryOnesFogUnlessTheWatchFlagIsOn) {
  Scenario().SetCurrentCountry(2);  // control 3: the computer
  // Only country 2 sees the hex. In its computer turn the painter goes by country 1's sight and
  // draws fog; with the watch flag it goes by country 2's own bit.
  See(0x02);
  FixtureSet f(32);
  Paint(f);
  EXPECT_EQ(Centre(f), CellOf(kTagOverlays, f.overlays, 0, 0));
  DebugFlags::SetWatchAi(1);
  Paint(f);
  EXPECT_EQ(Centre(f), kNothing);
}

TEST_F(HexPaintersTest, ATroopThatHasActedComesFromTheActedSheetsAndTheRightHalfOfTheBadges) {
  See(1);
  // Badges are 12 wide at size 32, so strength 7 starts at 84 and the cargo badge at 11 * 12 =
  // 132. The acted set lies 144 further right, half of the 288 pixel sheet, and the acted sprites
  // two sheets on.
  Troop t = PutTroop(1, kTank, 2);
  t.SetStrength(7);
  t.SetCarriedCount(1);
  {
    FixtureSet f(32);
    Paint(f);
    EXPECT_EQ(Centre(f), CellOf(kTagTroops0, f.troops, 2 * 64, 5 * 64));
    EXPECT_EQ(StrengthBadge(f), CellOf(kTagBadges, f.badges, 7 * 12, 0));
    EXPECT_EQ(CargoBadge(f), CellOf(kTagBadges, f.badges, 132, 0));
    t.AddStatus(TROOP_DONE);
    Paint(f);
    EXPECT_EQ(Centre(f), CellOf(kTagTroops0 + 2, f.troops, 2 * 64, 5 * 64));
    EXPECT_EQ(StrengthBadge(f), CellOf(kTagBadges, f.badges, 144 + 7 * 12, 0));
    EXPECT_EQ(CargoBadge(f), CellOf(kTagBadges, f.badges, 144 + 132, 0));
  }
  // The troop is still marked done. At size 16 its acted sprites share the sheet with the others,
  // 320 pixels to the right, and the badges are 8 wide and start at row 80.
  FixtureSet f(16);
  Paint(f);
  EXPECT_EQ(Centre(f), CellOf(kTagTroops0, f.troops, 32 + 320, 5 * 32));  // country 1's column
  EXPECT_EQ(StrengthBadge(f), CellOf(kTagBadges, f.badges, 144 + 7 * 8, 80));
  EXPECT_EQ(CargoBadge(f), CellOf(kTagBadges, f.badges, 144 + 88, 80));
}

// With ten rows to a sheet, icon 14 lands on the second sheet, row 4. At size 16 the columns run
// through countries 2, 1, 4, 3, 5, and the other animation phase is the next block of five, 160
// pixels on.
TEST_F(HexPaintersTest, SpriteColumnsFollowFacingAtSize32AndCountryAtSize16) {
  See(0x1F);
  struct Case {
    int country, facing, large_x, small_x;
  };
  const Case cases[] = {
      {1, 0, 0, 32}, {2, 1, 64, 0}, {3, 2, 128, 96}, {4, 3, 192, 64}, {5, 0, 0, 128}};
  for (const Case& c : cases) {
    PutTroop(c.country, kShip, c.facing);  // icon 14: the second sheet, row 4
    FixtureSet large(32);
    Paint(large);
    EXPECT_EQ(Centre(large), CellOf(kTagTroops0 + 1, large.troops, c.large_x, 4 * 64)) << c.country;
    FixtureSet small(16);
    Hex().SetIdleCounter(0);  // drawn as 1: no animation phase
    Paint(small);
    EXPECT_EQ(Centre(small), CellOf(kTagTroops0 + 1, small.troops, c.small_x, 4 * 32)) << c.country;
    Hex().SetIdleCounter(1);  // drawn as 2: the phase comes at size 16 whatever UnitAnime says
    Paint(small);
    EXPECT_EQ(Centre(small), CellOf(kTagTroops0 + 1, small.troops, c.small_x + 160, 4 * 32))
        << c.country;
  }
}

TEST_F(HexPaintersTest, MarksBlinkOnlyWithBlinkEfWhileTheIdleCounterIsFiveToSeven) {
  See(1);
  Select();
  GetOrderContext()->troop = 99;  // another troop is selected
  MapHex hex = Hex();
  hex.SetSupplyMark();
  FixtureSet f(32);
  struct Case {
    int blink_ef, idle_before;
    bool blinking;
  };
  // The counter advances before the marks are drawn: 4 is drawn as 5.
  const Case cases[] = {{0, 4, false}, {0, 6, false}, {1, 3, false},
                        {1, 4, true},  {1, 6, true},  {1, 7, false}};
  // A stored 7 goes back to 0 before the marks are drawn, so it does not blink. The blinking
  // supply mark lies one row below the steady one, at y = 64.
  for (const Case& c : cases) {
    Options().SetBlinkEf(c.blink_ef);
    hex.SetIdleCounter(c.idle_before);
    Paint(f);
    EXPECT_EQ(Centre(f), CellOf(kTagMarks, f.marks, 128, c.blinking ? 64 : 0))
        << c.blink_ef << " " << c.idle_before;
  }
}

TEST_F(HexPaintersTest, AKindTwoFlashRunsFourFramesThenClears) {
  See(1);
  MapHex hex = Hex();
  for (int size : {32, 16}) {
    FixtureSet f(size);
    hex.SetFlashKind(2);
    hex.SetFlashFrame(0);
    for (int frame = 0; frame < 4; ++frame) {
      Paint(f);
      // At size 32 each frame has its own cell, in rows 2 to 5 of the marks sheet. At size 16 a
      // single cell is shown on frames 0 and 2 and left out on 1 and 3.
      const bool shown = size == 32 || frame % 2 == 0;
      const Drawn flash = size == 32 ? CellOf(kTagMarks, f.marks, 256, (frame + 2) * 64)
                                     : CellOf(kTagMarks, f.marks, 128, 64);
      EXPECT_EQ(Centre(f), shown ? flash : kNothing) << size << " frame " << frame;
    }
    // The fourth painting itself clears both fields, so the next one draws no flash.
    EXPECT_EQ(hex.GetFlashKind(), 0);
    EXPECT_EQ(hex.GetFlashFrame(), 0);
    Paint(f);
    EXPECT_EQ(Centre(f), kNothing);
  }
}

// No sight bit is set, so the selection alone lifts the fog. In the computer's turn that exception
// ends although the troop is still selected.
TEST_F(HexPaintersTest, TheSelectedTroopShowsOnAnUnseenHexExceptInTheComputersTurn) {
  PutTroop(1, kTank);
  Select();
  FixtureSet f(32);
  Paint(f);
  EXPECT_EQ(Centre(f), CellOf(kTagTroops0, f.troops, 0, 5 * 64));
  EXPECT_EQ(StrengthBadge(f), CellOf(kTagBadges, f.badges, 10 * 12, 0));
  SetComputerTurn(1);
  Paint(f);
  EXPECT_EQ(Centre(f), CellOf(kTagOverlays, f.overlays, 0, 0));
}

TEST_F(HexPaintersTest, TheMovingTroopPainterDrawsOnlyTheSelectedTroop) {
  See(1);
  PutTroop(1, kJet, 1);
  Select();
  GetOrderContext()->orderState = ORDER_MOVING;
  FixtureSet f(32);
  Paint(f, PAINT_MOVING);
  EXPECT_EQ(Centre(f), CellOf(kTagTroops0, f.troops, 64, 0));
  // The badge spot lies within the jet's sprite, so it is not empty even without a badge and
  // cannot be compared with kNothing.
  EXPECT_FALSE(IsBadge(StrengthBadge(f)));
  GetOrderContext()->troop = 99;
  Paint(f, PAINT_MOVING);
  EXPECT_EQ(Centre(f), kNothing);
}

TEST_F(HexPaintersTest, TheNeighbourRepaintAtSize16DrawsNoFogWhileNoOrderIsGiven) {
  FixtureSet f(16);
  Paint(f, PAINT_NEIGHBOUR);
  // The hex is unseen, so an empty box means that the fog was left out. At size 32 the fog is
  // drawn even in the idle state.
  EXPECT_EQ(Centre(f), kNothing);
  Select();
  Paint(f, PAINT_NEIGHBOUR);
  EXPECT_EQ(Centre(f), CellOf(kTagOverlays, f.overlays, 0, 64));
  FixtureSet large(32);
  GetOrderContext()->orderState = ORDER_IDLE;
  Paint(large, PAINT_NEIGHBOUR);
  EXPECT_EQ(Centre(large), CellOf(kTagOverlays, large.overlays, 0, 0));
}

TEST_F(HexPaintersTest, TheFullPaintersAdvanceTheIdleCounterInModesZeroAndTwoOnly) {
  MapHex hex = Hex();
  hex.SetIdleCounter(6);
  FixtureSet f(32);
  Paint(f, PAINT_VIEW);
  EXPECT_EQ(hex.GetIdleCounter(), 7);
  Paint(f, PAINT_NEIGHBOUR);
  EXPECT_EQ(hex.GetIdleCounter(), 0);
  Paint(f, PAINT_MOVING);
  EXPECT_EQ(hex.GetIdleCounter(), 0);
  // Paint does not reach the static painter, hence the direct call and the clearing by hand. The
  // counter runs from 0 to 7, which is why 7 became 0 above.
  f.ClearBack();
  PaintHexStatic(kBox, kBox, kPlace, &f.g, 0, 0);
  EXPECT_EQ(hex.GetIdleCounter(), 0);
  // A counter out of its range from a saved game comes back to 0 at once.
  hex.SetIdleCounter(200);
  Paint(f, PAINT_VIEW);
  EXPECT_EQ(hex.GetIdleCounter(), 0);
}

TEST_F(HexPaintersTest, AttackMarksTakeTheirColumnFromTheTargetCode) {
  See(1);
  Select();
  GetOrderContext()->troop = 99;
  MapHex hex = Hex();
  hex.SetAttackMark();
  struct Case {
    int code, large_x, small_x;
  };
  // Bit 0x40 outranks 0x80, as 0xC0 shares its column. A code with neither bit takes the column at
  // 320, or 160 on small hexes.
  const Case cases[] = {
      {0x80, 192, 96}, {0x40, 256, 128}, {0xC0, 256, 128}, {0x20, 320, 160}, {0x00, 320, 160}};
  for (const Case& c : cases) {
    hex.ClearTargetCode();
    hex.SetTargetCode(c.code);
    FixtureSet large(32);
    Paint(large);
    EXPECT_EQ(Centre(large), CellOf(kTagMarks, large.marks, c.large_x, 0)) << c.code;
    FixtureSet small(16);
    Paint(small);
    EXPECT_EQ(Centre(small), CellOf(kTagMarks, small.marks, c.small_x, 0)) << c.code;
  }
  // The attack mark is still set, yet the middle now shows the multi-target cell.
  hex.SetMultiTargetMark();
  FixtureSet f(32);
  Paint(f);
  EXPECT_EQ(Centre(f), CellOf(kTagMarks, f.marks, 384, 64));
}

TEST_F(HexPaintersTest, TheHighlightHasATurnZeroLookAndNeedsAnEmptyHex) {
  See(1);
  MapHex hex = Hex();
  hex.SetHighlightMark();
  struct Case {
    int size, turn, sx, sy;
  };
  const Case cases[] = {{32, 1, 320, 192}, {32, 0, 384, 192}, {16, 1, 96, 96}, {16, 0, 0, 128}};
  for (const Case& c : cases) {
    Scenario().SetTurn(c.turn);
    FixtureSet f(c.size);
    Paint(f);
    EXPECT_EQ(Centre(f), CellOf(kTagMarks, f.marks, c.sx, c.sy)) << c.size << " turn " << c.turn;
  }
  Scenario().SetTurn(1);
  PutTroop(1, kTank);
  FixtureSet f(32);
  Paint(f);
  EXPECT_EQ(Centre(f), CellOf(kTagTroops0, f.troops, 0, 5 * 64));
}

TEST_F(HexPaintersTest, BadValuesFromAMapOrASavedGameDrawNothingOfTheirOwn) {
  See(1);
  SetDispSimpleHex(1);
  MapHex hex = Hex();
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<Drawn(FixtureSet&)> probe;
  };
  // The cases build on each other: terrain 25 from the second stays for the third, which puts the
  // kind back to 1 before trying owner 9. Keep their order.
  const Case cases[] = {
      {"terrain 21", [&] { hex.SetTerrain(21); }, [](FixtureSet& f) { return Centre(f); }},
      {"building kind 8",
       [&] {
         hex.SetTerrain(25);
         hex.SetBuildingKind(8);
         hex.SetOwner(1);
       },
       [](FixtureSet& f) { return Centre(f); }},
      {"owner 9",
       [&] {
         hex.SetBuildingKind(1);
         hex.SetOwner(9);
       },
       [](FixtureSet& f) { return Centre(f); }},
  };
  for (const Case& c : cases) {
    c.set();
    for (int size : {32, 16}) {
      FixtureSet f(size);
      Paint(f);
      EXPECT_EQ(c.probe(f), kNothing) << c.what << " at size " << size;
    }
  }
  SetDispSimpleHex(0);
  hex.SetBuildingKind(255);
  // Facing 5 would start at x = 320 and strength 11 at x = 132, both inside their sheets. Without
  // a range check a wrong piece would appear, for the strength the cargo badge.
  Troop t = PutTroop(1, kTank, 5);  // facing 5
  t.SetStrength(11);
  FixtureSet f(32);
  Paint(f);
  EXPECT_EQ(Centre(f), kNothing) << "facing 5";
  EXPECT_EQ(StrengthBadge(f), kNothing) << "strength 11";
  hex.SetTroopFacing(0);
  // At size 32 the sprite's column comes from the facing, so an unknown country costs the troop
  // only its badge.
  hex.SetTroopCountry(7);
  Paint(f);
  EXPECT_EQ(Centre(f), CellOf(kTagTroops0, f.troops, 0, 5 * 64));
  EXPECT_FALSE(IsBadge(StrengthBadge(f))) << "country 7";
  hex.SetTroopWeapon(0xFFFF);
  Paint(f);
  EXPECT_EQ(Centre(f), kNothing) << "no weapon";
}

// With the watch flag, country n gets bit n - 1: 3 gives 0x04 and 5 gives 0x10, while numbers
// outside 1 to 5 give an empty mask. Without it, the listed countries all get country 1's bit.
TEST(DisplaySightMaskTest, FollowsTheHumanSideOrTheWatchFlag) {
  GameBlocks blocks;
  Country c;
  c.Attach(1);
  GetCountryBlock()[1 * CountryRecord::kSize + CountryRecord::kControl] = 2;
  GetCountryBlock()[3 * CountryRecord::kSize + CountryRecord::kControl] = 3;
  struct Case {
    int country, watch;
    uint8_t mask;
  };
  // A country outside 1 to 5 (a damaged saved game) counts as country 0.
  const Case cases[] = {{1, 0, 0x01},  {3, 0, 0x01}, {3, 1, 0x04}, {0, 0, 0x01},   {0, 1, 0x00},
                        {-3, 0, 0x01}, {9, 0, 0x01}, {9, 1, 0x00}, {200, 1, 0x00}, {5, 1, 0x10}};
  for (const Case& k : cases) {
    DebugFlags::SetWatchAi(k.watch);
    EXPECT_EQ(GetDisplaySightMask(k.country), k.mask) << k.country << " watch " << k.watch;
  }
  // The flag outlasts the loop, so it is turned off for the tests that follow.
  DebugFlags::SetWatchAi(0);
}

}  // namespace hex_painters_test_cases
