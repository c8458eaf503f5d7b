/*
 * Paints the two sides of a planned battle, attacker left and shown target right, into the
 * dialog's back picture. The shared state and the sheets must be set first; DrawBattlePreview then
 * looks up countries and terrain and calls the same panel painters for each side. The formation
 * and the value table both take their losses from the combat record through ForecastLosses. The
 * chosen weapon slots arrive as arguments, not from the state.
 */
#include "map/battle_preview.h"

#include <algorithm>
#include <cstdio>

#include "core/state_resets.h"
#include "core/trimmed_text.h"
#include "info/terrain_names.h"
#include "info/weapon_messages.h"
#include "map/dialog_pictures.h"
#include "map/order_selection.h"
#include "media/dib_picture.h"
#include "media/styled_text.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "realfight/troop_unit_picture.h"
#include "rules/combat_record.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/troop_queries.h"
#include "rules/victory_texts.h"
#include "ui/level_digit.h"
#include "ui/list_labels.h"

namespace {

constexpr int kTextSize = 14;
constexpr int kMaxPlaces = 10;
constexpr int kMachine = 32;

// Holds the record by pointer only, so the record must outlive the painting.
BattlePreviewState g_state;
BattleSheets g_sheets;

// The troop with its weapon part pointed at its weapon (names, class, category, icon, arms).
bool Usable(Troop& t, uint16_t troop) {
  // Each check guards the next: the weapon id is read only once the troop is attached. Weapon:: is
  // needed because a plain Attach takes a troop number.
  return troop != 0xFFFF && t.Attach(troop) && t.GetWeaponId() != 0xFFFF &&
         t.Weapon::Attach(t.GetWeaponId());
}

void Text(DibPicture* picture, int x, int y, const char* text, int style) {
  PictureDc dc(picture);
  if (dc && text != nullptr) DrawStyledText(dc.get(), x, y, text, kTextSize, 0, 1, style);
}

// The sheet offsets count from country - 1, so a country of 0 would give a negative source row.
bool ValidCountry(int country) { return country >= 1 && country <= 5; }

// Formation places by side (0 attacker, 1 target) and mode (manoeuvre, battle, move).
constexpr int kPlaces[2][3][kMaxPlaces][2] = {
    {{{178, 34},
      {140, 18},
      {140, 50},
      {102, 10},
      {102, 34},
      {102, 62},
      {68, 22},
      {68, 46},
      {68, 0},
      {68, 68}},
     {{68, 34},
      {102, 18},
      {102, 50},
      {140, 10},
      {140, 34},
      {140, 62},
      {178, 22},
      {178, 46},
      {178, 0},
      {178, 68}},
     {{30, 18},
      {30, 50},
      {68, 18},
      {68, 50},
      {102, 18},
      {102, 50},
      {140, 18},
      {140, 50},
      {178, 18},
      {178, 50}}},
    {{{30, 34},
      {68, 18},
      {68, 50},
      {102, 10},
      {102, 34},
      {102, 62},
      {140, 22},
      {140, 46},
      {140, 0},
      {140, 68}},
     {{30, 22},
      {30, 46},
      {30, 0},
      {30, 68},
      {68, 10},
      {68, 34},
      {68, 62},
      {102, 18},
      {102, 50},
      {140, 34}},
     {{178, 18},
      {178, 50},
      {140, 18},
      {140, 50},
      {102, 18},
      {102, 50},
      {68, 18},
      {68, 50},
      {30, 18},
      {30, 50}}},
};

// A strength from a file is not trusted past the ten places and marks.
int Strength(Troop& t) { return std::clamp(t.GetStrength(), 0, kMaxPlaces); }

}  // namespace

// Hands out the live state: a change made through the pointer shows at the next paint.
BattlePreviewState* GetBattlePreviewState() { return &g_state; }
// Copies the four pointers, not the pictures; after a sheet is freed or loaded anew this must be
// called again, or the painters keep the old pointer.
void SetBattleSheets(const BattleSheets& sheets) { g_sheets = sheets; }

// Input out of range is pulled to the nearest entry instead of reading past the table: any side
// but 0 is the target, mode 5 reads as 2 and k 12 as 9.
void FormationPlace(int side, int mode, int k, int* dx, int* dy) {
  side = side == 0 ? 0 : 1;
  mode = std::clamp(mode, 0, 2);
  k = std::clamp(k, 0, kMaxPlaces - 1);
  *dx = kPlaces[side][mode][k][0];
  *dy = kPlaces[side][mode][k][1];
}

int ForecastLosses(int side) {
  const CombatRecord* r = g_state.record;
  if (r == nullptr) return 0;
  if (side != 0) return r->GetDefenderLossesForecast(g_state.shown);
  int losses = 0;
  // Return fire adds up over the slots: with slot 2 shown and kills of 1, 0 and 2, the attacker
  // stands at 3 losses.
  for (int d = 0; d <= g_state.shown && d < 7; ++d) losses += r->GetDefenderKillsForecast(d);
  return losses;
}

std::string FormatBattleValue(int value, bool signed_part, int* style) {
  *style = value == 0 ? 8 : (value > 0 ? 0 : 11);
  if (value == 0) return "---";
  char text[16];
  // With the sign, 5 becomes " +5" and -12 becomes "-12"; without it, 5 becomes "  5". The style
  // is already set before the early return, so "---" has its colour too.
  std::snprintf(text, sizeof text, signed_part ? "%+3d" : "%3d", value);
  return text;
}

int ShownMachines(int strength, int losses, int survivors) {
  // The survivors field is only a marker here, its count is not shown. Strength 8 with 3 losses
  // gives 8 when the field is 0, none when it is 0xFFFF and 5 for any other value.
  if (survivors == 0) return strength;
  if (survivors == 0xFFFF) return 0;
  return losses > strength ? 0 : strength - losses;
}

int ArmReachProblem(uint16_t attacker, uint16_t attacker_hex, int slot, uint16_t target, int* range,
                    int* distance) {
  Troop a, t;
  *range = 0;
  *distance = 0;
  // Bad input answers 1, the same as out of range, with range and distance left at 0.
  if (!Usable(a, attacker) || !Usable(t, target) || slot < 0 || slot > 3) return 1;
  const uint16_t at = t.GetPosition();
  *distance = HexDistance(attacker_hex & 0xFF, attacker_hex >> 8, at & 0xFF, at >> 8);
  // Asks about the selected troop, not the attacker passed in, so the answer fits only when the
  // two are the same.
  const bool moved = HasSelectedTroopMoved() != 0;
  const bool fixed_fire = a.CanAttackAfterMove() == 0;
  int r = a.GetArmRange(a.GetArmamentSet(), slot);
  // Must come before the next test, which answers 2 for any longer range: a moved troop with fixed
  // fire and an arm of range 4 gets 2, but with the long-range attack its range drops to 1 and a
  // neighbouring hex stays in reach.
  if (moved && fixed_fire && a.HasLongRangeAttack()) r = 1;
  *range = r;
  if (moved && fixed_fire && r > 1) return 2;
  // Only range 0 or 1 is left here: range 1 at distance 2 answers 1, and range 0 answers 1 at any
  // distance.
  if (moved && fixed_fire) return r == 1 && *distance == 1 ? 0 : 1;
  return r >= *distance ? 0 : 1;
}

const char* AreaAttackLabel(uint16_t troop, int slot) {
  Troop t;
  if (!Usable(t, troop) || slot < 0 || slot > 3) return "";
  const int set = t.GetArmamentSet();
  const int r = t.GetArmRange(set, slot);
  const int type = t.Weapon::GetArmType(set, slot);
  const bool area =
      type == 13 || type == 16 || type == 29 || type == 31 || type == 32 || type == 34;
  const bool multi = t.HasMultiAttack() != 0, special = t.HasSpecialAttack() != 0;
  // A short arm cancels the label even for an area type: multi-attack with range 1 gives "". With
  // both abilities and range 2 the special attack's limit of 3 decides, so that is "" as well.
  if ((multi && r < 2) || (special && r < 3)) return "";
  if (!multi && !special && !area) return "";
  // Tested first, so a troop with both abilities gets this label and not the lesser one.
  if (special && r >= 3) return "超広域攻撃";
  if (area || (multi && r >= 2)) return "広範囲攻撃";
  return "";
}

void DrawTroopBadge(win::Hwnd /*window*/, DibPicture* picture, int x, int y, uint16_t troop) {
  Troop t;
  if (!Usable(t, troop)) return;
  {
    // The inner block ends this device context before the blits below draw on the same picture.
    PictureDc dc(picture);
    if (dc) DrawTroopUnitPicture(dc.get(), x, y, troop);
  }
  const int country = t.GetCountry();
  if (ValidCountry(country))
    BlitKeyed(picture, x, y, 80, 20, g_sheets.badges, 0, 20 * (country - 1), 0);
  const int order = UnitClassOrder(t.GetUnitClass());
  // The class marks stand five to a column, to the right of the country column: order 7 reads from
  // x 160, y 40.
  BlitKeyed(picture, x, y, 80, 20, g_sheets.badges, 80 * (order / 5 + 1), 20 * (order % 5), 0);
  // The strength marks run downwards from 10 at x 0: strength 7 reads from x 60, strength 0 from x
  // 200.
  BlitKeyed(picture, x + 8, y + 36, 20, 20, g_sheets.badges, 20 * (kMaxPlaces - Strength(t)), 120,
            0);
  Text(picture, x + 68, y + 48, GetLevelDigitText(t.GetLevel()), 1);
}

void DrawCountryPlate(win::Hwnd /*window*/, DibPicture* picture, int x, int y, int country) {
  if (!ValidCountry(country)) return;
  // The plates begin where the row of strength marks ends: country 1 reads from y 140, country 5
  // from y 236.
  BlitKeyed(picture, x, y, 154, 24, g_sheets.badges, 0, 116 + 24 * country, 0);
  Country c;
  // When the country cannot be attached the plate stays and only its name is left out.
  if (c.Attach(country)) Text(picture, x + 8, y + 6, c.GetName(), 2);
}

void DrawCorpsNameLine(win::Hwnd /*window*/, DibPicture* picture, int x, int y, uint16_t troop) {
  Troop t;
  if (Usable(t, troop)) Text(picture, x, y, t.GetCorpsName(), 2);
}

void DrawTroopNameLine(win::Hwnd /*window*/, DibPicture* picture, int x, int y, uint16_t troop) {
  Troop t;
  if (Usable(t, troop)) Text(picture, x, y, t.GetName(), 1);
}

void DrawWeaponNameLine(win::Hwnd /*window*/, DibPicture* picture, int x, int y, uint16_t troop) {
  Troop t;
  if (!Usable(t, troop)) return;
  // Weapon:: asks for the weapon's name; the plain call in DrawTroopNameLine asks the troop.
  Text(picture, x, y, TrimTrailingSpaces(t.Weapon::GetName()), 1);
  Text(picture, x + 154, y, UnitClassName(t.GetUnitClass()), 1);
}

void DrawTroopTraits(win::Hwnd /*window*/, DibPicture* picture, int x, int y, uint16_t troop) {
  Troop t;
  if (!Usable(t, troop)) return;
  // Both texts use the same spot, so a troop with both traits shows only this one.
  if (t.StrikesFirst())
    Text(picture, x, y, "先制攻撃", 1);
  else if (t.AvoidsCounterattack())
    Text(picture, x, y, "反撃回避", 1);
  if (t.GetActiveSkillEffect() != 0xFF) Text(picture, x, y + 96, t.GetSkillEffectName(), 13);
}

void DrawBattleTerrain(win::Hwnd /*window*/, DibPicture* picture, int x, int y, int terrain_class,
                       uint16_t troop) {
  Troop t;
  // Class 0 draws nothing, not even the air picture, which otherwise does not depend on the
  // terrain.
  if (!Usable(t, troop) || terrain_class == 0) return;
  const int category = t.Weapon::GetCategory();
  const bool airborne = category == 0 || category == 1;
  // Tiles stand five to a row: class 7 is tile 6, read from x 196, y 100. Classes above 20 share
  // tile 19, since tile 20 at x 0, y 400 is the one for airborne troops.
  const int i = airborne ? 20 : std::min(terrain_class, 20) - 1;
  BlitKeyed(picture, x, y, 196, 100, g_sheets.terrain, 196 * (i % 5), 100 * (i / 5), 0);
  // A temporary string behind c_str lives until Text has returned, so the pointer holds for the
  // whole call.
  Text(picture, x + 164, y + 100,
       airborne ? "空中" : TerrainOrBuildingName(terrain_class, 0xFF).c_str(), 8);
}

void DrawFormation(win::Hwnd /*window*/, DibPicture* picture, int x, int y, uint16_t troop,
                   int side) {
  Troop t;
  if (!Usable(t, troop)) return;
  const int strength = Strength(t);
  const int losses = ForecastLosses(side);
  const int survivors = losses > strength ? 0 : strength - losses;
  const int country = t.GetCountry();
  if (ValidCountry(country)) {
    // A wreck faces no side: both take it from the columns at +320 (the attacker's +160 would
    // reach past the sheet).
    const int live = kMachine * (country - 1) + (side == 0 ? 160 : 0);
    // For country 2 the live column is x 192 for the attacker and x 32 for the target, the wreck
    // column x 352 for both.
    const int lost = kMachine * (country - 1) + 320;
    const int row = kMachine * t.GetMapIcon();
    // The losses take the last places: strength 8 with 3 losses draws places 0 to 4 live and 5 to
    // 7 as wrecks.
    for (int k = 0; k < strength; ++k) {
      int dx = 0, dy = 0;
      FormationPlace(side, t.GetMode(), k, &dx, &dy);
      BlitKeyed(picture, x + dx, y + dy, kMachine, kMachine, g_sheets.machines,
                k < survivors ? live : lost, row, 0);
    }
  }
  // Placed in picture coordinates, not relative to x and y, and drawn even when the country is not
  // valid.
  if (side == 0 && g_state.multi_attack)
    BlitKeyed(picture, 212, 116, 56, 20, g_sheets.buttons, 252, 0, 0);
}

void DrawBattleValueTable(win::Hwnd /*window*/, DibPicture* picture, int x, int y, uint16_t troop,
                          uint16_t hex, uint16_t opponent, int own_slot, int opponent_slot,
                          int side) {
  Troop t, o;
  if (!Usable(t, troop)) return;
  const bool has_opponent = Usable(o, opponent);
  // Without a usable opponent the breakdowns are asked for category 0 and arm 0, so the table is
  // still filled.
  const int category = has_opponent ? o.Weapon::GetCategory() : 0;
  const int arm = has_opponent && opponent_slot >= 0 && opponent_slot < 4
                      ? o.GetArmType(o.GetArmamentSet(), opponent_slot)
                      : 0;
  HexInfo info;
  GetHexInfo(hex & 0xFF, hex >> 8, &info);
  const int slot = own_slot >= 0 && own_slot < 4 ? own_slot : 0;
  const int parts[] = {0, 1, 2, 4, 5};
  const int columns[] = {20, 60, 92, 124, 156};
  for (int i = 0; i < 5; ++i) {
    int style = 0;
    // A side without a chosen arm has attack 0 in each column, which prints as "---"; its defence
    // row is worked out as usual.
    const int attack = own_slot >= 0 && own_slot < 4
                           ? t.GetAttackBreakdown(category, t.GetArmamentSet(), slot, parts[i])
                           : 0;
    // One style variable serves both rows, so the attack text must be drawn before the defence
    // call overwrites it.
    const std::string a = FormatBattleValue(attack, parts[i] != 0, &style);
    Text(picture, x + columns[i], y, a.c_str(), style);
    const std::string d = FormatBattleValue(
        t.GetDefenceBreakdown(category, info.terrain_class, arm, parts[i]), parts[i] != 0, &style);
    Text(picture, x + columns[i], y + 20, d.c_str(), style);
  }
  const CombatRecord* r = g_state.record;
  // The attacker has one survivors field for the whole battle, a defender one for each slot. No
  // record counts as 0, which makes ShownMachines give the full strength.
  const int survivors_field = r == nullptr ? 0
                                           : (side == 0 ? r->GetAttackerSurvivors()
                                                        : r->GetDefenderSurvivors(g_state.shown));
  const int machines = ShownMachines(Strength(t), ForecastLosses(side), survivors_field);
  char text[16];
  std::snprintf(text, sizeof text, "%3d", machines);
  Text(picture, x + 184, y, text, 0);
  // Only the attack total is multiplied by the machines: 5 machines with a part 6 value of 12 show
  // 60. With no machines left it is 0 and prints as "----".
  const int total_attack =
      own_slot >= 0 && own_slot < 4
          ? machines * t.GetAttackBreakdown(category, t.GetArmamentSet(), slot, 6)
          : 0;
  const int total_defence = t.GetDefenceBreakdown(category, info.terrain_class, arm, 6);
  for (int row = 0; row < 2; ++row) {
    const int value = row == 0 ? total_attack : total_defence;
    std::snprintf(text, sizeof text, "%4d", value);
    Text(picture, x + 225, y + 20 * row, value == 0 ? "----" : text,
         value == 0 ? 8 : (value > 0 ? 0 : 11));
  }
}

void DrawWeaponSlotList(win::Hwnd /*window*/, DibPicture* picture, int x, int y, uint16_t troop,
                        int slot, int side) {
  Troop t;
  if (!Usable(t, troop)) return;
  const int set = t.GetArmamentSet();
  char range[8], ammo[8];
  if (side == 0) {
    for (int b = 0; b < 4; ++b) {
      BlitKeyed(picture, x, y + 24 * b, 260, 20, g_sheets.buttons, 0, b == slot ? 80 : 100, 1);
      int r = 0, d = 0;
      int style = 1;
      // The chosen row wins over the reach check. Style 5 marks an arm that could be used but does
      // not reach the target; an arm that CanUseArm turns down keeps style 1.
      if (b == slot)
        style = 2;
      else if (t.CanUseArm(b) &&
               ArmReachProblem(troop, g_state.attacker_hex, b, g_state.target, &r, &d) != 0)
        style = 5;
      std::snprintf(range, sizeof range, "%02d", t.GetArmRange(set, b));
      std::snprintf(ammo, sizeof ammo, "%02d", t.GetAmmo(b));
      Text(picture, x + 16, y + 4 + 24 * b, t.GetArmName(set, b), style);
      Text(picture, x + 198, y + 4 + 24 * b, range, style);
      Text(picture, x + 236, y + 4 + 24 * b, ammo, style);
    }
  } else {
    // The target gets a single row, its return fire, because only the attacker chooses among four.
    BlitKeyed(picture, x, y, 260, 20, g_sheets.buttons, 0, 100, 1);
    const bool none = slot < 0 || slot > 3;
    if (!none) {
      // The two buffers are filled only for a real slot, so the texts below must not read them
      // when none is set.
      std::snprintf(range, sizeof range, "%02d", t.GetArmRange(set, slot));
      std::snprintf(ammo, sizeof ammo, "%02d", t.GetAmmo(slot));
    }
    Text(picture, x + 16, y + 4, none ? "なし" : t.GetArmName(set, slot), 1);
    Text(picture, x + 198, y + 4, none ? "00" : range, 1);
    Text(picture, x + 236, y + 4, none ? "00" : ammo, 1);
  }
  if (slot >= 0 && slot <= 3) Text(picture, 208, 192, AreaAttackLabel(troop, slot), 1);
}

void DrawBattlePreview(win::Hwnd window, DibPicture* picture, int attacker_slot,
                       int defender_slot) {
  const uint16_t a = g_state.attacker, t = g_state.target;
  Troop at, tt;
  // Country 0 stands for an unusable troop; DrawCountryPlate then draws nothing.
  const int a_country = Usable(at, a) ? at.GetCountry() : 0;
  const int t_country = Usable(tt, t) ? tt.GetCountry() : 0;
  const uint16_t t_hex =
      g_state.record != nullptr ? g_state.record->DefenderHex(g_state.shown) : 0xFFFF;
  MapHex hex;
  // One MapHex serves both lookups, so the attacker's class is taken before the handle moves to
  // the target's hex. A failed attach gives class 0 and no terrain picture.
  const int a_terrain = hex.AttachPos(g_state.attacker_hex) ? hex.GetTerrainClass() : 0;
  const int t_terrain = hex.AttachPos(t_hex) ? hex.GetTerrainClass() : 0;
  DrawTroopBadge(window, picture, 24, 16, a);
  DrawCountryPlate(window, picture, 124, 12, a_country);
  DrawCorpsNameLine(window, picture, 132, 40, a);
  DrawTroopNameLine(window, picture, 132, 60, a);
  DrawWeaponNameLine(window, picture, 76, 84, a);
  DrawTroopTraits(window, picture, 24, 112, a);
  DrawBattleTerrain(window, picture, 48, 108, a_terrain, a);
  // Has to follow the terrain, which covers the same area and would paint over the machines.
  DrawFormation(window, picture, 10, 108, a, 0);
  DrawBattleValueTable(window, picture, 20, 280, a, g_state.attacker_hex, t, attacker_slot,
                       defender_slot, 0);
  DrawWeaponSlotList(window, picture, 20, 336, a, attacker_slot, 0);
  DrawTroopBadge(window, picture, 488, 16, t);
  DrawCountryPlate(window, picture, 312, 12, t_country);
  DrawCorpsNameLine(window, picture, 320, 40, t);
  DrawTroopNameLine(window, picture, 320, 60, t);
  DrawWeaponNameLine(window, picture, 368, 84, t);
  DrawTroopTraits(window, picture, 316, 112, t);
  DrawBattleTerrain(window, picture, 344, 108, t_terrain, t);
  DrawFormation(window, picture, 338, 108, t, 1);
  // Troop, opponent and both slots change places for the target's side, so each table is worked
  // out against the other's arm.
  DrawBattleValueTable(window, picture, 312, 280, t, t_hex, a, defender_slot, attacker_slot, 1);
  DrawWeaponSlotList(window, picture, 312, 336, t, defender_slot, 1);
}

namespace {
// Puts the defaults back and drops the record and sheet pointers without freeing what they point
// to.
const StateReset kMapBattlePreviewReset(ResetStage::kAreas, [] {
  g_state = BattlePreviewState{};
  g_sheets = BattleSheets{};
});
}  // namespace
