// The weapon and troop charts: the best arm of each category, the pieces of the attack and
// defence bars counted on the canvas (gains, losses and the 207 cap), the column pitch, the
// troop chart's values, and the modification screen's effect list and fuel bar.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "campaign/hq/modification_effects.h"
#include "campaign/hq/modification_effects_probe.h"
#include "helper_world.h"
#include "model/technology.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "ui/weapon_spec_chart.h"
#include "ui/weapon_spec_chart_probe.h"

namespace box_test {
namespace weapon_spec_chart_test_cases {

using WR = WeaponRecord;
constexpr uint8_t kGround = 40;
constexpr gdi::ColorRef kNumberInk = gdi::Rgb(192, 220, 192);
constexpr int N = Technology::kNoEffect;

// The weapons of these tests, built into the blocks.
struct ArmSpec {
  int set, slot;
  std::vector<int> attack;  // against categories 0 to 4
};

class ChartWorld : public HelperWorld {
 protected:
  void SetUp() override {
    HelperWorld::SetUp();
    Weapon::ClearAll();
    Troop::ClearAll();
    Technology::ClearAll();
    canvas_ = MakeCanvas(640, 480, kGround);
    record_.canvas = canvas_.get();
    window_ = OpenPictureWindow(0, 0, &record_);
    DibPicture op1((std::string(TZ2_BINARY_DIR) + "/bin/DATA1/Op1_bt4.bmp").c_str());
    for (int i = 0; i < 6; ++i) piece_[i] = *op1.GetPixelAddress(182, 92 + 2 * i);
    DibPicture op2((std::string(TZ2_BINARY_DIR) + "/bin/DATA1/op2_bt4.bmp").c_str());
    fuel_empty_ = *op2.GetPixelAddress(240, 92);
    fuel_lost_ = *op2.GetPixelAddress(242, 92);
  }

  static void MakeType(int id, std::initializer_list<ArmSpec> arms, std::vector<int> defence,
                       int fuel = 100) {
    uint8_t* row = GetWeaponBlock() + WR::kSize * id;
    row[WR::kUnitClass] = 5;
    for (int set = 0; set < WR::kSetCount; ++set)
      for (int slot = 0; slot < WR::kSlotCount; ++slot)
        row[WR::ArmOffset(set, slot) + WR::kArmPicture] = 255;
    for (const ArmSpec& a : arms) {
      row[WR::ArmOffset(a.set, a.slot) + WR::kArmPicture] = 1;
      row[WR::ArmOffset(a.set, a.slot) + WR::kArmType] = 12;
      for (int k = 0; k < 5; ++k)
        row[WR::ArmOffset(a.set, a.slot) + WR::kArmAttack + k] = static_cast<uint8_t>(a.attack[k]);
    }
    for (int k = 0; k < 5; ++k) row[WR::kDefence + k] = static_cast<uint8_t>(defence[k]);
    row[WR::kMaxFuel] = static_cast<uint8_t>(fuel);
    row[WR::kMaxFuel + 1] = static_cast<uint8_t>(fuel >> 8);
  }
  // Weapon type 10: the ships' best arm is set 1 slot 2 (90); aircraft tie at 20 between set 0
  // slot 0 and set 2 slot 1; nothing attacks submarines.
  static void MakeWeaponTen() {
    MakeType(10,
             {{0, 0, {20, 10, 100, 30, 0}}, {1, 2, {0, 0, 50, 90, 0}}, {2, 1, {20, 0, 0, 0, 0}}},
             {40, 40, 50, 60, 100});
  }
  static void MakeTechnology(int id, std::initializer_list<int> codes) {
    uint8_t* row = GetTechnologyBlock() + TechnologyRecord::kSize * id;
    row[TechnologyRecord::kListKind] = 1;
    int place = 0;
    for (int code : codes)
      row[TechnologyRecord::kEffectCodes + place++] = static_cast<uint8_t>(code);
    for (; place < TechnologyRecord::kEffectPlaces; ++place)
      row[TechnologyRecord::kEffectCodes + place] = N;
  }
  static void MakeModified(int id, int base, std::initializer_list<int> techs) {
    Weapon w;
    w.Attach(id);
    w.SetModifiedBase(static_cast<uint16_t>(base));
    int place = 0;
    for (int t : techs) w.SetTechId(place++, static_cast<uint16_t>(t));
  }

  // The colour index each row of the column x should show after pieces were drawn with their
  // lowest at the baseline y: base pieces at heights 0 to base - 1, then gain pieces upwards or
  // loss pieces downwards over the top of the bar; each piece two rows, the later on top.
  struct Pieces {
    int base;
    int from = -1, to = -1;  // gain or loss heights in drawing order; -1: none
  };
  std::vector<uint8_t> ExpectedColumn(int y, const Pieces& p, uint8_t base, uint8_t over) const {
    std::vector<uint8_t> rows(120, kGround);  // rows y - 110 to y + 9
    auto paint = [&](int h, uint8_t c) {
      for (int r : {y - h, y - h + 1}) rows[static_cast<size_t>(r - (y - 110))] = c;
    };
    for (int h = 0; h < p.base; ++h) paint(h, base);
    if (p.from >= 0 && p.from <= p.to)
      for (int h = p.from; h <= p.to; ++h) paint(h, over);
    else if (p.from >= 0)
      for (int h = p.from; h >= p.to; --h) paint(h, over);
    return rows;
  }
  std::vector<uint8_t> Column(int x, int y) const {
    std::vector<uint8_t> rows;
    for (int r = y - 110; r < y + 10; ++r)
      rows.push_back(r >= 0 && r < 480 ? IndexAt(canvas_.get(), x, r) : kGround);
    return rows;
  }
  // Checks both edge columns of the 12-pixel bar and that a column past it is untouched.
  void ExpectBar(int x, int y, const Pieces& p, bool attack, bool loss, const std::string& what) {
    const uint8_t base = piece_[attack ? 2 : 5];
    const uint8_t over = piece_[(attack ? 0 : 3) + (loss ? 1 : 0)];
    // The numbers' text lies below the baseline: compare down to it only.
    std::vector<uint8_t> want = ExpectedColumn(y, p, base, over);
    want.resize(112);
    for (int dx : {0, 11}) {
      std::vector<uint8_t> got = Column(x + dx, y);
      got.resize(112);
      EXPECT_EQ(Runs(got), Runs(want)) << what << " column " << x + dx;
    }
  }
  // A column read from the top as runs of "count x colour index", so that a failure reads.
  static std::string Runs(const std::vector<uint8_t>& rows) {
    std::string out;
    for (size_t i = 0; i < rows.size();) {
      size_t j = i;
      while (j < rows.size() && rows[j] == rows[i]) ++j;
      out += std::to_string(j - i) + "x" + std::to_string(rows[i]) + " ";
      i = j;
    }
    return out;
  }
  bool NumberDrawn(int left, int y) const {
    int ink = 0;
    for (int r = y + 5; r < y + 18; ++r)
      for (int x = left; x < left + 20; ++x)
        ink += (canvas_->GetPixelColor(x, r) & 0xFFFFFF) == kNumberInk;
    return ink > 3;
  }

  std::unique_ptr<DibPicture> canvas_;
  PictureWindowRecord record_;
  win::Hwnd window_ = nullptr;
  uint8_t piece_[6] = {};  // attack gain, loss, base; defence gain, loss, base
  uint8_t fuel_empty_ = 0, fuel_lost_ = 0;
};

class BestArmTest : public ChartWorld {};

TEST_F(BestArmTest, EachCategoryTakesItsStrongestArmTheFirstOnATie) {
  MakeWeaponTen();
  ComputeBestArmament(10);
  const int* sets = GetBestArmSets();
  const int* slots = GetBestArmSlots();
  EXPECT_EQ(std::vector<int>(sets, sets + 5), (std::vector<int>{0, 0, 0, 1, 0}));
  EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>{0, 0, 0, 2, 0}));
  EXPECT_EQ(BestArmamentValue(10, 3), 90);
  EXPECT_EQ(BestArmamentValue(10, 2), 100);
  EXPECT_EQ(BestArmamentValue(10, 0), 20);
  EXPECT_EQ(BestArmamentValue(10, 5), 0);

  // One set: only the slots are written.
  const int* maxima = ComputeWeaponMaxima(10, 2);
  EXPECT_EQ(maxima, slots);
  EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(std::vector<int>(sets, sets + 5), (std::vector<int>{0, 0, 0, 1, 0}));
}

TEST_F(BestArmTest, EachWeaponStartsAfreshAndACategoryNoArmAttacksAnswersZero) {
  MakeWeaponTen();
  // Weapon 11 has no arm at all; weapon 12 attacks only the ground, and its empty slot 0 of
  // set 0 holds leftover bytes that must never be read as an arm.
  MakeType(11, {}, {10, 10, 10, 10, 10});
  MakeType(12, {{3, 3, {0, 0, 40, 0, 0}}}, {10, 10, 10, 10, 10});
  GetWeaponBlock()[WR::kSize * 12 + WR::ArmOffset(0, 0) + WR::kArmAttack + 4] = 77;
  EXPECT_EQ(BestArmamentValue(10, 3), 90);
  EXPECT_EQ(BestArmamentValue(11, 3), 0);
  EXPECT_EQ(std::vector<int>(GetBestArmSets(), GetBestArmSets() + 5), (std::vector<int>(5, 0)));
  EXPECT_EQ(std::vector<int>(GetBestArmSlots(), GetBestArmSlots() + 5), (std::vector<int>(5, 0)));
  EXPECT_EQ(BestArmamentValue(12, 2), 40);
  EXPECT_EQ(BestArmamentValue(12, 4), 0);
  EXPECT_EQ(BestArmamentValue(12, 3), 0);
}

TEST(ScalePercent, TruncatesTowardZeroOnSixteenBitValues) {
  EXPECT_EQ(ScalePercent(99, 40), 39);
  EXPECT_EQ(ScalePercent(-50, 40), -20);
  EXPECT_EQ(ScalePercent(207, 40), 82);
  EXPECT_EQ(ScalePercent(0x10000 + 100, 40), 40);
  EXPECT_EQ(ScalePercent(0xFFFF, 40), 0);  // -1 x 40 / 100
}

class ChartPiecesTest : public ChartWorld {};

TEST_F(ChartPiecesTest, BarsCountTheirBaseGainAndLossPieces) {
  // Type 20: attack 90 against ships, 100 against the ground, 100 against helicopters; type 21
  // the same arms. Modified 500 on type 20 with +30 % attack, 501 on type 21 with -20 %, 502 on
  // type 20 with +150 %.
  MakeType(20, {{0, 0, {0, 100, 100, 90, 0}}}, {50, 50, 50, 50, 50});
  MakeTechnology(1, {5});              // attack +30 %
  MakeTechnology(2, {104});            // attack -20 %
  MakeTechnology(3, {5, 5, 5, 5, 5});  // attack +150 %
  MakeTechnology(4, {1});              // defence +20 %
  MakeModified(500, 20, {1, 4});
  MakeModified(501, 20, {2});
  MakeModified(502, 20, {3});
  struct Case {
    const char* name;
    int weapon, category;
    bool attack, loss;
    Pieces pieces;
  };
  const Case cases[] = {
      {"gain: 90 to 117", 500, 3, true, false, {36, 36, 45}},
      {"defence gain: 50 to 60", 500, 3, false, false, {20, 20, 23}},
      {"loss: 100 to 80", 501, 2, true, true, {40, 39, 33}},
      {"no change", 20, 2, true, false, {40}},
      {"cap: 100 to 250", 502, 1, true, false, {40, 40, 81}},
      {"nothing attacks", 20, 4, true, false, {0}},
  };
  const int x = 40, y = 300;
  for (const Case& c : cases) {
    auto fresh = MakeCanvas(640, 480, kGround);
    canvas_.swap(fresh);
    record_.canvas = canvas_.get();
    DrawWeaponSpecChart(window_, canvas_.get(), c.weapon, x, y);
    const int cx = x + 60 * c.category + (c.attack ? 0 : 28);
    ExpectBar(cx, y, c.pieces, c.attack, c.loss, c.name);
    EXPECT_TRUE(NumberDrawn(cx - 4, y)) << c.name;
  }
}

TEST_F(ChartPiecesTest, TheModificationScreensPlaceHasAColumnPitchOf64) {
  MakeType(20, {{0, 0, {0, 100, 100, 90, 0}}}, {50, 50, 50, 50, 50});
  struct Case {
    int x, y, pitch;
  };
  for (const Case& c : {Case{304, 331, 64}, Case{304, 330, 60}, Case{300, 331, 60}}) {
    auto fresh = MakeCanvas(640, 480, kGround);
    canvas_.swap(fresh);
    record_.canvas = canvas_.get();
    DrawWeaponSpecChart(window_, canvas_.get(), 20, c.x, c.y);
    // Ships' attack bar: 36 base pieces at x + 3 pitches.
    ExpectBar(c.x + 3 * c.pitch, c.y, Pieces{36}, true, false,
              std::to_string(c.x) + ", " + std::to_string(c.y));
  }
}

TEST_F(ChartPiecesTest, TheTroopChartReadsTheTroopsSetAndItsOwnValues) {
  MakeWeaponTen();
  Troop t;
  t.Attach(40);
  t.Create(40, 1, 0, 10);
  t.SelectArmamentSet(1);
  DrawWeaponSpecChart(window_, canvas_.get(), 40, 40, kTroopChartY);
  // Ships: set 1, slot 2, base 90 from the weapon; the bar shows the troop's own attack.
  Troop shown;
  shown.Attach(40);
  const int attack = shown.GetAttackVsShip(1, 2);
  const int n = 36;
  Pieces p{n};
  bool loss = false;
  if (attack > 90) p = Pieces{n, n, ScalePercent(std::min(attack, 207), 40) - 1};
  if (attack < 90) {
    p = Pieces{n, n - 1, ScalePercent(attack, 40) + 1};
    loss = true;
  }
  ExpectBar(40 + 3 * 60, kTroopChartY, p, true, loss, "troop ships");
  // Ground: set 1's only arm (slot 2, 50), not the weapon's best of another set (100).
  ExpectBar(
      40 + 2 * 60, kTroopChartY,
      [&] {
        const int g = shown.GetAttackVsGround(1, 2);
        if (g > 50) return Pieces{20, 20, ScalePercent(std::min(g, 207), 40) - 1};
        if (g < 50) return Pieces{20, 19, ScalePercent(g, 40) + 1};
        return Pieces{20};
      }(),
      true, shown.GetAttackVsGround(1, 2) < 50, "troop ground");
}

TEST_F(ChartPiecesTest, TheChartRefreshesTheWholeWindow) {
  MakeWeaponTen();
  DrawWeaponSpecChart(window_, canvas_.get(), 10, 40, 300);
  ASSERT_FALSE(record_.paints.empty());
  EXPECT_EQ(record_.paints.back(), (win::Rect{0, 0, 640, 480}));
}

// ---- The modification screen -----------------------------------------------------------------

class ModificationBarsTest : public ChartWorld {
 protected:
  std::vector<int> FuelColumns(uint8_t color) const {
    std::vector<int> xs;
    for (int x = 330; x < 510; ++x)
      if (IndexAt(canvas_.get(), x, 193) == color) xs.push_back(x);
    return xs;
  }
};

TEST_F(ModificationBarsTest, TheEffectListReadsThreePlacesOfEachTechnologyUntilTheFirstEmpty) {
  MakeType(20, {{0, 0, {0, 100, 100, 90, 0}}}, {50, 50, 50, 50, 50});
  MakeTechnology(1, {9, 21, 24, 6});  // move, sight, ammunition; the fourth place is not read
  MakeTechnology(2, {N, 35});         // nothing after an empty place
  MakeTechnology(3, {35});            // after the empty technology place: never read
  MakeModified(500, 20, {1, 2, TECH_NONE, 3});
  DrawModificationSpecBars(window_, canvas_.get(), 500);
  std::vector<int> kinds;
  for (const ModificationEffectLine& l : GetModificationEffectLines()) kinds.push_back(l.kind);
  EXPECT_EQ(kinds, (std::vector<int>{MOD_MOVE, MOD_SIGHT, MOD_AMMO}));
  DrawModificationSpecBars(window_, canvas_.get(), 500);  // a new list each time
  EXPECT_EQ(GetModificationEffectLines().size(), 3u);
  // The list's rectangle, the whole window for the chart, the fuel bar.
  ASSERT_GE(record_.paints.size(), 3u);
  EXPECT_EQ(record_.paints[0], (win::Rect{308, 355, 620, 412}));
  EXPECT_EQ(record_.paints.back(), (win::Rect{340, 188, 500, 199}));
  // The chart at (304, 331) with the pitch of 64: ships at x 496.
  ExpectBar(304 + 3 * 64, 331, Pieces{36}, true, false, "ships");
}

TEST_F(ModificationBarsTest, TheFuelBarMarksTheShareTheModificationTookAway) {
  MakeType(20, {{0, 0, {0, 100, 100, 90, 0}}}, {50, 50, 50, 50, 50}, 100);
  MakeTechnology(1, {114});  // fuel -30 %: 70 of about 100
  MakeTechnology(2, {13});   // fuel +20 %: 120, nothing lost
  MakeModified(500, 20, {1});
  MakeModified(501, 20, {2});
  DrawModificationSpecBars(window_, canvas_.get(), 500);
  std::vector<int> empty = FuelColumns(fuel_empty_), lost = FuelColumns(fuel_lost_);
  ASSERT_FALSE(empty.empty());
  EXPECT_EQ(empty.front(), 340);
  EXPECT_EQ(empty.back(), 452);
  EXPECT_EQ(empty.size(), 113u);
  // 24 lost pieces at offsets 159 down to 113, two pixels each.
  ASSERT_EQ(lost.size(), 48u);
  EXPECT_EQ(lost.front(), 340 + 113);
  EXPECT_EQ(lost.back(), 340 + 160);
  EXPECT_EQ(IndexAt(canvas_.get(), 400, 187), kGround);  // 12 rows high
  EXPECT_EQ(IndexAt(canvas_.get(), 400, 199), fuel_empty_);
  EXPECT_EQ(IndexAt(canvas_.get(), 400, 200), kGround);

  auto fresh = MakeCanvas(640, 480, kGround);
  canvas_.swap(fresh);
  record_.canvas = canvas_.get();
  DrawModificationSpecBars(window_, canvas_.get(), 501);
  empty = FuelColumns(fuel_empty_);
  EXPECT_EQ(empty.size(), 160u);
  EXPECT_EQ(empty.back(), 499);
  EXPECT_TRUE(FuelColumns(fuel_lost_).empty());
}

}  // namespace weapon_spec_chart_test_cases
}  // namespace box_test
