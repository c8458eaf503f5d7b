/*
 * Finds the arm that attacks each target category best and draws a weapon's or a troop's values as
 * bars and numbers on a canvas. The searches leave their answers in tables shared by the whole
 * module; the chart runs the search it needs first and then reads them. A pointer handed out to a
 * table therefore shows whatever the latest search wrote, also one started by a drawing call.
 * Drawing goes to the canvas first, and the window is then invalidated and updated so that it
 * repaints at once.
 */
#include "ui/weapon_spec_chart.h"

#include <algorithm>
#include <cstdio>

#include "core/data_paths.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "model/technology.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win/win.h"
#include "ui/text_on_picture.h"
#include "ui/troop_defence.h"
#include "ui/ui_upper_calls.h"

namespace {

constexpr int kSets = WeaponRecord::kSetCount;
constexpr int kSlots = WeaponRecord::kSlotCount;

// A search within one given set leaves this table as it was, so after ComputeWeaponMaxima the
// slots go with the set the caller passed, not with these entries.
int g_best_set[kSpecCategoryCount];
int g_best_slot[kSpecCategoryCount];
// Whether an arm of the weapon of the last computation attacks the category at all.
bool g_attacked[kSpecCategoryCount];

// The bar pieces of "Op1_bt4.bmp": 12 x 2 at x 182.
constexpr int kPieceX = 182;
constexpr int kPieceWidth = 12;
constexpr int kPieceHeight = 2;
struct BarPieces {
  int base, gain, loss;  // y in the sheet
};
constexpr BarPieces kAttackPieces{96, 92, 94};
constexpr BarPieces kDefencePieces{102, 98, 100};
// Defence bars stand this far right of their attack bars.
constexpr int kDefenceOffset = 28;

// The fuel bar of "Op2_bt4.bmp": 2 x 12 pieces, 160 pixels long at (340, 188).
constexpr int kFuelX = 340;
constexpr int kFuelY = 188;
constexpr int kFuelLength = 160;
constexpr int kFuelPieceWidth = 2;
constexpr int kFuelPieceHeight = 12;
constexpr int kFuelEmptyX = 240, kFuelLostX = 242, kFuelPieceY = 92;

void Reset(bool sets) {
  if (sets) std::fill(g_best_set, g_best_set + kSpecCategoryCount, 0);
  std::fill(g_best_slot, g_best_slot + kSpecCategoryCount, 0);
  std::fill(g_attacked, g_attacked + kSpecCategoryCount, false);
}

// Finds the best arms among the given sets. The entries written start again from set 0, slot 0
// for each weapon, so a category no arm attacks never keeps the arm of a weapon asked about
// before.
void FindBest(const Weapon& w, int first_set, int last_set, bool write_sets) {
  // Starting at 0 and replacing only on a higher value means that an attack of 0 does not count as
  // attacking, and that the earlier arm stays on a tie: 30, 45, 45 in slots 0, 1, 2 keep slot 1.
  int best[kSpecCategoryCount] = {};
  Reset(write_sets);
  for (int set = first_set; set <= last_set; ++set) {
    if (!w.HasArms(set)) continue;
    for (int slot = 0; slot < kSlots; ++slot) {
      if (!w.HasArm(set, slot)) continue;
      for (int k = 0; k < kSpecCategoryCount; ++k) {
        const int v = w.GetBaseAttackVs(set, slot, k);
        if (best[k] < v) {
          best[k] = v;
          if (write_sets) g_best_set[k] = set;
          g_best_slot[k] = slot;
          g_attacked[k] = true;
        }
      }
    }
  }
}

void Piece(DibPicture* canvas, DibPicture* sheet, int x, int y, int sheet_y) {
  BlitKeyed(canvas, x, y, kPieceWidth, kPieceHeight, sheet, kPieceX, sheet_y, SPRITE_KEY_INDEX);
}

// One bar at column x on the baseline y: `base` the value the bar stands for, `shown` the value
// with gains or losses. Pieces stand one pixel above each other, so that they overlap.
void Bar(DibPicture* canvas, DibPicture* sheet, int x, int y, int base, int shown,
         const BarPieces& pieces) {
  // Heights are 40 percent of the values. Base 100 and shown 150 give base pieces at heights 0 to
  // 39 and gain pieces at 40 to 59. Base 100 and shown 50 give the same base pieces, with loss
  // pieces then drawn over heights 39 down to 21. Loss must come after base, or the base pieces
  // would hide it.
  const int n = ScalePercent(base, 40);
  for (int h = 0; h < n; ++h) Piece(canvas, sheet, x, y - h, pieces.base);
  if (shown > base) {
    const int top = ScalePercent(std::min(shown, kSpecBarCap), 40);
    for (int h = n; h < top; ++h) Piece(canvas, sheet, x, y - h, pieces.gain);
  } else if (shown < base) {
    const int bottom = ScalePercent(shown, 40) + 1;
    for (int h = n - 1; h >= bottom; --h) Piece(canvas, sheet, x, y - h, pieces.loss);
  }
}

void Number(win::Hwnd window, DibPicture* canvas, int value, int left, int top) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  DrawTextOnPicture(window, canvas, text, win::Rect{left, top, left + 20, top + 13}, 1, 0, 14, 2, 0,
                    gdi::DT_CENTER);
}

}  // namespace

void ComputeBestArmament(int weapon) {
  Weapon w;
  if (weapon < 0 || !w.Attach(weapon)) {
    Reset(true);
    return;
  }
  FindBest(w, 0, kSets - 1, true);
}

const int* ComputeWeaponMaxima(int weapon, int set) {
  Weapon w;
  // The set is checked here because FindBest passes it on unchecked; a refused call zeroes the
  // slots but leaves the set table alone.
  if (weapon < 0 || set < 0 || set >= kSets || !w.Attach(weapon)) {
    Reset(false);
    return g_best_slot;
  }
  FindBest(w, set, set, false);
  return g_best_slot;
}

uint16_t BestArmamentValue(int weapon, int category) {
  ComputeBestArmament(weapon);
  // The range test must stand before the table lookup. A weapon that did not attach has left every
  // flag false, so past this line the weapon is known to attach.
  if (category < 0 || category >= kSpecCategoryCount || !g_attacked[category]) return 0;
  Weapon w;
  w.Attach(weapon);
  return w.GetBaseAttackVs(g_best_set[category], g_best_slot[category], category);
}

const int* GetBestArmSets() { return g_best_set; }
const int* GetBestArmSlots() { return g_best_slot; }

// Both factors are cut to 16 bits before multiplying, so the product fits in an int; a value above
// 32767 would wrap to a negative one.
int ScalePercent(int a, int b) { return static_cast<int16_t>(b) * static_cast<int16_t>(a) / 100; }

void DrawWeaponSpecChart(win::Hwnd window, DibPicture* canvas, int id, int x, int y) {
  const int pitch = x == kModificationChartX && y == kModificationChartY ? 64 : 60;
  const bool troop_chart = y == kTroopChartY;
  Troop t;
  Weapon w;
  int troop_set = 0;
  if (troop_chart) {
    if (!t.Attach(id) || t.GetWeaponId() == WEAPON_NONE || !w.Attach(t.GetWeaponId())) return;
    troop_set = t.GetArmamentSet();
    // Only the set the troop has in use counts, so the returned slots are read together with
    // troop_set below.
    ComputeWeaponMaxima(t.GetWeaponId(), troop_set);
  } else {
    if (id < 0 || !w.Attach(id)) return;
    ComputeBestArmament(id);
  }
  char path[kPathBytes];
  MakeDataPath("Op1_bt4.bmp", path);
  DibPicture sheet(path);
  for (int k = 0; k < kSpecCategoryCount; ++k) {
    const int cx = x + k * pitch;
    int attack, shown_attack, defence, shown_defence;
    // The bars compare different pairs. A troop's chart sets the weapon's own values against the
    // troop's, while a weapon's chart sets its base values against its present ones. A category
    // that no arm attacks still reads slot 0.
    if (troop_chart) {
      const int slot = g_best_slot[k];
      attack = w.GetAttackVs(troop_set, slot, k);
      defence = w.GetDefenceVs(k);
      shown_attack = t.GetAttackVs(k, troop_set, slot);
      shown_defence = TroopDefenceVs(t, k);
    } else {
      const int set = g_best_set[k], slot = g_best_slot[k];
      attack = w.GetBaseAttackVs(set, slot, k);
      shown_attack = w.GetAttackVs(set, slot, k);
      defence = w.GetBaseDefenceVs(k);
      shown_defence = w.GetDefenceVs(k);
    }
    Bar(canvas, &sheet, cx, y, attack, shown_attack, kAttackPieces);
    Number(window, canvas, shown_attack, cx - 4, y + 5);
    Bar(canvas, &sheet, cx + kDefenceOffset, y, defence, shown_defence, kDefencePieces);
    Number(window, canvas, shown_defence, cx + 24, y + 5);
  }
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

void DrawModificationSpecBars(win::Hwnd window, DibPicture* canvas, int weapon) {
  Weapon w;
  if (weapon < 0 || !w.Attach(weapon)) return;
  // Stays 1 until a line is really sent, so technologies that are skipped or have no effects do
  // not use up the start of the list.
  int first = 1;
  for (int place = 0; place < 3; ++place) {
    const uint16_t id = w.GetTechId(place);
    if (id == TECH_NONE) break;
    Technology tech;
    if (!tech.Attach(id)) continue;  // a technology past the table lists nothing
    for (int e = 0; e < 3; ++e) {
      const int code = tech.GetEffectCode(e);
      if (code == Technology::kNoEffect) break;
      GetUiUpperCalls().DescribeModificationEffect(window, Weapon::EffectKind(code), weapon, first);
      first = 0;
    }
  }
  const win::Rect effects{308, 355, 620, 412};
  win::InvalidateRect(window, &effects, false);
  win::UpdateWindow(window);

  DrawWeaponSpecChart(window, canvas, weapon, kModificationChartX, kModificationChartY);

  // The fuel before the modification, about: the fuel sum is in percent.
  const int fuel = w.GetMaxFuel();
  const int sum = w.GetModificationSum(MOD_FUEL);
  // Works in tenths: a sum of -20 gives 8, so a fuel of 80 stands for 100 before. The division
  // drops the remainder, so -25 gives 8 too. A sum of -100 gives 0, which the next line must not
  // divide by.
  const int divisor = sum / 10 + 10;
  const int base = divisor > 0 ? fuel * 10 / divisor : 0;
  char path[kPathBytes];
  MakeDataPath("Op2_bt4.bmp", path);
  DibPicture sheet(path);
  for (int i = 0; i < kFuelLength; i += kFuelPieceWidth)
    BlitKeyed(canvas, kFuelX + i, kFuelY, kFuelPieceWidth, kFuelPieceHeight, &sheet, kFuelEmptyX,
              kFuelPieceY, SPRITE_KEY_INDEX);
  if (base > fuel) {
    // Continuing with fuel 80 of 100, 80 percent of 160 pixels keeps 128, and the lost pieces run
    // from the right end down to offset 129.
    const int kept = fuel * 100 / base * kFuelLength / 100;
    for (int o = kFuelLength - 1; o > kept; o -= kFuelPieceWidth)
      BlitKeyed(canvas, kFuelX + o, kFuelY, kFuelPieceWidth, kFuelPieceHeight, &sheet, kFuelLostX,
                kFuelPieceY, SPRITE_KEY_INDEX);
  }
  // The chart call has already repainted the window, before the fuel bar was on the canvas, so the
  // bar needs a repaint of its own.
  const win::Rect bar{kFuelX, kFuelY, kFuelX + kFuelLength, kFuelY + 11};
  win::InvalidateRect(window, &bar, false);
  win::UpdateWindow(window);
}

void ResetWeaponSpecChart() { Reset(true); }

namespace {
const StateReset kUiWeaponSpecChartReset(ResetStage::kAreas, ResetWeaponSpecChart);
}  // namespace
