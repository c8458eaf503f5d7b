#include "ui/list_labels.h"

#include <cstdio>
#include <cstring>

#include "core/debug_flags.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/cp932.h"
#include "ui/whole_characters.h"

namespace {

const char* const kClassLabels[17] = {"戦闘機", "攻撃機", "輸送機", "攻撃ﾍﾘ", "歩兵ﾍﾘ", "戦車",
                                      "対空砲", "自走砲", "偵察車", "歩兵車", "補給車", "戦闘艦",
                                      "空母",   "ﾍﾘ空母", "輸送艦", "揚陸艦", "潜水艦"};
constexpr int kClassOrder[17] = {7, 8, 9, 5, 0, 1, 3, 2, 15, 4, 6, 10, 12, 13, 16, 14, 11};

const char* const kArmTypeNames[37] = {
    "",
    "航空機用対空ﾐｻｲﾙ",
    "航空機用対地ﾐｻｲﾙ",
    "航空機用対空ﾐｻｲﾙ",
    "航空機用対艦ﾐｻｲﾙ",
    "航空機用機関砲",
    "航空機用爆弾",
    "ﾍﾘ用機関砲",
    "ﾍﾘ用機関銃",
    "ﾍﾘ用対地ﾐｻｲﾙ",
    "ﾍﾘ用対地ﾛｹｯﾄ",
    "ﾍﾘ用対地ﾐｻｲﾙ",
    "地上ﾕﾆｯﾄ用砲",
    "地上ﾕﾆｯﾄ用砲MGHX",
    "地上ﾕﾆｯﾄ用機関砲",
    "地上ﾕﾆｯﾄ用対地ﾛｹｯﾄ",
    "地上ﾕﾆｯﾄ用対地MGHXﾛｹｯﾄ",
    "地上ﾕﾆｯﾄ用対空ﾐｻｲﾙ",
    "水上艦艇用砲",
    "水上艦艇用機関砲",
    "水上艦艇用対空ﾐｻｲﾙ",
    "水上艦艇用対艦ﾐｻｲﾙ",
    "水上艦艇用対潜ﾐｻｲﾙ",
    "水上艦艇用対潜ﾐｻｲﾙ",
    "水上艦艇用対潜ﾛｹｯﾄ",
    "水上艦艇用対潜魚雷",
    "潜水艦用対艦ﾐｻｲﾙ",
    "潜水艦用魚雷",
    "補給物資",
    "航空機用対地MGHXﾐｻｲﾙ",
    "航空機用対空ﾋﾞｰﾑ",
    "航空機用対空MGHXﾋﾞｰﾑ",
    "地上ﾕﾆｯﾄ用対地MGHXﾐｻｲﾙ",
    "地上ﾕﾆｯﾄ用特殊",
    "水上艦艇用対地ﾋﾞｰﾑ",
    "通常",
    "予約",
};

// The names debug switch 5 shows for three weapons instead of their own.
struct AlternativeName {
  int weapon;
  const char* name;
};
constexpr AlternativeName kAlternativeNames[] = {
    {59, "試作壱号機"},
    {80, "試作弐号車"},
    {92, "試作参号艦"},
};

constexpr size_t kSubstringBytes = 103;

// No reset (scratch): the name handed out, written by every call before it is read.
char g_weapon_name[WeaponRecord::kNameLen + 1];
// No reset (scratch): the number handed out, written by every call before it is read.
char g_serial[32];
// No reset (scratch): the file name handed out, written by every call before it is read.
char g_picture_name[24];
// No reset (scratch): the text handed out, written by every call before it is read.
char g_substring[kSubstringBytes + 1];

}  // namespace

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

int UnitClassOrder(int unit_class) {
  const int c = unit_class & 0xFF;
  return c < 17 ? kClassOrder[c] : 0;
}

const char* ArmamentCategoryName(int arm_type) {
  const int t = arm_type & 0xFF;
  return t < 37 ? kArmTypeNames[t] : "";
}

const char* WeaponDisplayName(int weapon) {
  g_weapon_name[0] = '\0';
  if (GetDebugFlag(5) != 0) {
    for (const AlternativeName& a : kAlternativeNames)
      if (a.weapon == weapon) return a.name;
  }
  Weapon w;
  if (weapon < 0 || !w.Attach(weapon)) return g_weapon_name;
  const uint8_t* record = w.GetRecordInUse();
  if (record == nullptr) return g_weapon_name;
  char raw[WeaponRecord::kNameLen + 1] = {};
  std::memcpy(raw, record + WeaponRecord::kName, WeaponRecord::kNameLen);
  CopyWholeCharacters(g_weapon_name, sizeof g_weapon_name, raw);
  return g_weapon_name;
}

const char* TroopSerialLabel(int troop) {
  g_serial[0] = '\0';
  Troop t;
  if (!t.Attach(troop)) return g_serial;
  const int corps = t.GetCorps();
  std::snprintf(g_serial, sizeof g_serial, "No.%1d_%02d", corps + 1,
                t.GetNumberInCorps(t.GetCountry(), corps));
  return g_serial;
}

const char* WeaponPictureName(int number) {
  if (number < 0 || number > 999) return nullptr;
  std::snprintf(g_picture_name, sizeof g_picture_name, "Weap_%03d.bmp", number);
  return g_picture_name;
}

const char* Substring(int start, int count, const char* text) {
  std::memset(g_substring, 0, sizeof g_substring);
  if (text == nullptr || start < 0 || count <= 0) return g_substring;
  const size_t length = std::strlen(text);
  // Walk whole characters up to the start, so that the piece never begins with a trail byte.
  size_t from = 0;
  while (from < static_cast<size_t>(start) && from < length)
    from += plat::IsCp932LeadByte(static_cast<uint8_t>(text[from])) && text[from + 1] != 0 ? 2 : 1;
  if (from >= length) return g_substring;
  const size_t most =
      static_cast<size_t>(count) < kSubstringBytes ? static_cast<size_t>(count) : kSubstringBytes;
  const size_t end = static_cast<size_t>(start) + most;
  if (end <= from) return g_substring;
  const size_t n = WholeCharacterLength(text + from, end - from);
  std::memcpy(g_substring, text + from, n);
  return g_substring;
}

int TimesTen(int value) { return static_cast<int16_t>(value) * 10; }

int CountryFlagIndex(int country) { return country == 7 ? 1 : country; }
