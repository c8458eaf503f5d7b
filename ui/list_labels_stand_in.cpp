// Stand-in until the info-window helpers land: the labels and marks the info windows write.
#include <cstdio>
#include <cstring>

#include "model/troop.h"
#include "model/weapon.h"
#include "ui/info_helpers_stand_in.h"
#include "ui/whole_characters.h"

namespace {

const char* const kClassLabels[17] = {"戦闘機", "攻撃機", "輸送機", "攻撃ﾍﾘ", "歩兵ﾍﾘ", "戦車",
                                      "対空砲", "自走砲", "偵察車", "歩兵車", "補給車", "戦闘艦",
                                      "空母",   "ﾍﾘ空母", "輸送艦", "揚陸艦", "潜水艦"};
// Holds each place from 0 to 16 once, so no two classes share one; class 5, for instance, has
// place 1.
constexpr int kClassOrder[17] = {7, 8, 9, 5, 0, 1, 3, 2, 15, 4, 6, 10, 12, 13, 16, 14, 11};
const char* const kFullWidthDigits[11] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９", "Ａ"};

char g_weapon_name[WeaponRecord::kNameLen + 1];
char g_serial[32];

}  // namespace

// Zero has to be tested before the first limit, or it would get the mark of small values. The
// limits are exclusive: 24 and 25 get different marks.
const char* GradeMark(int value) {
  if (value == 0) return "－";
  if (value < 10) return "×";
  if (value < 25) return "△";
  if (value < 50) return "○";
  if (value < 200) return "◎";
  return "＊";
}

const char* UnitClassLabel(int unit_class) {
  return unit_class >= 0 && unit_class < 17 ? kClassLabels[unit_class] : "Error";
}

// Only the low byte counts, unlike in UnitClassLabel: 259 is read as class 3 and gives 5, while -1
// becomes 255 and gives 0.
int UnitClassOrder(int unit_class) {
  const int c = unit_class & 0xFF;
  return c < 17 ? kClassOrder[c] : 0;
}

const char* WeaponDisplayName(int weapon) {
  g_weapon_name[0] = '\0';
  Weapon w;
  if (weapon < 0 || !w.Attach(weapon) || w.GetRecordInUse() == nullptr) return g_weapon_name;
  // One zeroed byte more than the name field, so the text ends even when the name fills the field.
  char raw[WeaponRecord::kNameLen + 1] = {};
  std::memcpy(raw, w.GetRecordInUse() + WeaponRecord::kName, WeaponRecord::kNameLen);
  CopyWholeCharacters(g_weapon_name, sizeof g_weapon_name, raw);
  return g_weapon_name;
}

const char* TroopSerialLabel(int troop) {
  g_serial[0] = '\0';
  Troop t;
  if (!t.Attach(troop)) return g_serial;
  const int corps = t.GetCorps();
  // The width 1 is a minimum, so a corps stored as 11 prints both digits of 12.
  std::snprintf(g_serial, sizeof g_serial, "No.%1d_%02d", corps + 1, t.GetNumberInCorps(t.GetCountry(), corps));
  return g_serial;
}

// The narrowing comes before the product: 65535 becomes -1 and gives -10.
int TimesTen(int value) { return static_cast<int16_t>(value) * 10; }

int CountryFlagIndex(int country) { return country == 7 ? 1 : country; }

const char* FullWidthDigit(int n) {
  if (n == -1) return "－";
  return n >= 0 && n <= 10 ? kFullWidthDigits[n] : nullptr;
}
