/*
 * Builds the Japanese texts that describe a building, a troop and the expected result of an
 * attack. A building text starts with a header chosen by kind and goes on with fixed lines from a
 * table indexed by kind and by how country 1 stands to the owner. Pieces are joined with
 * AppendWithin, which cuts at a CP932 character boundary, so a full buffer never ends in half a
 * character. DescribeBuilding returns one shared buffer that its next successful call overwrites,
 * while the other two composers return strings of their own.
 */
#include "map/comment_texts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/trimmed_text.h"
#include "map/attack_forecast.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/cp932.h"
#include "rules/display_sight.h"
#include "rules/hex_info.h"
#include "rules/victory_texts.h"
#include "ui/level_digit.h"

namespace {

constexpr int kCaptureOrder = 13;

// The owner as country 1 sees it, whichever country is moving at the time.
enum OwnerClass { OWN, ALLIED, NEUTRAL, ENEMY };

// The lines under the header, by kind (0 HQ, 1 city, 2 radar, 3 airport, 4 port) and owner class.
struct KindLines {
  // Each member points to a list that ends in nullptr. No length is stored, so a list without that
  // end would make DescribeBuilding read past it.
  const char* const* own;
  const char* const* allied;
  const char* const* neutral;
  const char* const* enemy;
};
constexpr const char* kHqOwn[] = {"周囲を含む７マスに部隊を配置可能", "地上兵器の補給補充が可能",
                                  "周囲３マスの索敵範囲を持つ", nullptr};
constexpr const char* kHqAllied[] = {"同盟勢力が周囲を含む７マスに部隊を配置",
                                     "地上兵器の補給補充が可能", "周囲３マスの索敵範囲を持つ",
                                     nullptr};
// Holds only the end mark, so a neutral HQ gets its header and no lines while the loop still has a
// list to walk.
constexpr const char* kNone[] = {nullptr};
constexpr const char* kHqEnemy[] = {"敵勢力が周囲を含む７マスに部隊を配置",
                                    "占領すると自勢力の都市として機能、同時に",
                                    "この司令部の軍団長の未配置部隊を全滅可能", nullptr};
constexpr const char* kCityOwn[] = {"地上兵器の補給補充が可能", "周囲２マスの索敵範囲を持つ",
                                    nullptr};
constexpr const char* kCityOther[] = {"占領すると地上兵器の補給補充が可能",
                                      "周囲２マスの索敵範囲を持つ", nullptr};
constexpr const char* kRadarOwn[] = {"周囲５マスの索敵範囲を持つ", nullptr};
// The sentence is split over two entries because DescribeBuilding puts CR LF after each entry; the
// second one is only the tail of the first.
constexpr const char* kRadarOther[] = {"占領すると周囲５マスの索敵範囲を持つこと", "ができる",
                                       nullptr};
constexpr const char* kAirportOwn[] = {"航空機・ヘリコプターの補給補充が可能",
                                       "周囲２マスの索敵範囲を持つ", nullptr};
constexpr const char* kAirportNeutral[] = {"占領すると航空機・ヘリコプターの補給補", "充が可能",
                                           "周囲２マスの索敵範囲を持つ", nullptr};
constexpr const char* kAirportEnemy[] = {"占領すると航空機・ヘリコプターの補給補充", "が可能",
                                         "周囲２マスの索敵範囲を持つ", nullptr};
constexpr const char* kPortOwn[] = {"艦船・潜水艦の補給補充が可能", "周囲２マスの索敵範囲を持つ",
                                    nullptr};
constexpr const char* kPortOther[] = {"占領すると艦船・潜水艦の補給補充が可能",
                                      "周囲２マスの索敵範囲を持つ", nullptr};

// The row is the building kind, with kinds above 4 folded into the last row, so the order of the
// rows must stay that of the kinds.
constexpr KindLines kLines[] = {
    {kHqOwn, kHqAllied, kNone, kHqEnemy},
    {kCityOwn, kCityOwn, kCityOther, kCityOther},
    {kRadarOwn, kRadarOwn, kRadarOther, kRadarOther},
    {kAirportOwn, kAirportOwn, kAirportNeutral, kAirportEnemy},
    {kPortOwn, kPortOwn, kPortOther, kPortOther},
};

// No reset (scratch): the text handed out, written by every call before it is read.
char g_building[kBuildingTextBytes];

// The order of the tests decides: the capture order makes even an enemy building OWN, and an
// alliance with country 1 is looked at before the owners 0 and 6 count as neutral.
OwnerClass ClassOf(int owner, int order_code) {
  if (owner == 1 || order_code == kCaptureOrder) return OWN;
  if (AreAllied(owner, 1)) return ALLIED;
  if (owner == 0 || owner == 6) return NEUTRAL;
  return ENEMY;
}

}  // namespace

// The output is terminated before the record is looked at, so a building without a record gives an
// empty name. With size 0 nothing is written, not even the terminator.
void CopyBuildingName(const Building& b, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  if (b.GetRecord() == nullptr) return;
  // The view is bounded by the field length because a name that fills the field has no terminator
  // to stop at.
  const std::string_view raw(reinterpret_cast<const char*>(b.GetRecord() + BuildingRecord::kName),
                             BuildingRecord::kNameLen);
  // Without a NUL, find returns npos, and the minimum turns that into the full field length.
  const std::string_view name = raw.substr(0, std::min(raw.find('\0'), raw.size()));
  const size_t n = plat::Cp932CutLength(name, size - 1);
  std::memcpy(out, name.data(), n);
  out[n] = '\0';
}

// The buffer must already hold terminated text, since its end is found with strlen. With size 10
// and 8 bytes used, one byte is left: a two-byte character is dropped whole, but a later one-byte
// piece still fits. A null text changes nothing.
void AppendWithin(char* buffer, size_t size, const char* text) {
  if (buffer == nullptr || size == 0 || text == nullptr) return;
  const size_t used = std::strlen(buffer);
  if (used + 1 >= size) return;
  const size_t n = plat::Cp932CutLength(text, size - 1 - used);
  std::memcpy(buffer + used, text, n);
  buffer[used + n] = '\0';
}

// An unknown building or a kind outside 0 to 7 gives two spaces, which come from a literal and
// leave the shared buffer as it was.
const char* DescribeBuilding(int building, int order_code) {
  Building b;
  if (!b.Attach(building)) return "  ";
  int kind = b.GetKind();
  if (kind > 7 || kind < 0) return "  ";
  MapHex hex;
  if (kind == 0) {
    // An HQ on a hex the current country does not see becomes kind 1 before the header and the
    // lines are chosen, so neither of them gives the HQ away.
    const int mask = GetDisplaySightMask(Scenario().GetCurrentCountry());
    if (!hex.AttachPos(b.GetPosition()) || (hex.GetSightBits() & mask) == 0) kind = 1;
  }
  // Kinds 4 to 7 all share the last row, the port.
  const int row = kind > 4 ? 4 : kind;
  char name[BuildingRecord::kNameLen + 1];
  CopyBuildingName(b, name, sizeof name);
  switch (row) {
    case 0:
      std::snprintf(g_building, sizeof g_building, "司令部「%s」\r\n", name);
      break;
    case 1:
      std::snprintf(g_building, sizeof g_building, "都市「%s」\r\n", name);
      break;
    case 2:
      std::snprintf(g_building, sizeof g_building, "「レーダー基地」\r\n");
      break;
    case 3:
      std::snprintf(g_building, sizeof g_building, "「空港」\r\n");
      break;
    default:
      std::snprintf(g_building, sizeof g_building, "「港」\r\n");
      break;
  }
  const KindLines& table = kLines[row];
  const char* const* lines = nullptr;
  switch (ClassOf(b.GetOwner(), order_code)) {
    case OWN:
      lines = table.own;
      break;
    case ALLIED:
      lines = table.allied;
      break;
    case NEUTRAL:
      lines = table.neutral;
      break;
    case ENEMY:
      lines = table.enemy;
      break;
  }
  // The header already ends in CR LF, and so does each line added here, the last one included.
  for (; *lines != nullptr; ++lines) {
    AppendWithin(g_building, sizeof g_building, *lines);
    AppendWithin(g_building, sizeof g_building, "\r\n");
  }
  return g_building;
}

// The three lines are joined with nothing between them, so any break must be in the lines
// themselves. A null line is skipped by AppendWithin.
std::string ComposeTroopAdvice(const char* weapon_name, int level, const char* const lines[3]) {
  // It must start as an empty string, because AppendWithin measures what is already there.
  char advice[kCommentTextBytes] = "";
  AppendWithin(advice, sizeof advice, "[");
  AppendWithin(advice, sizeof advice, weapon_name);
  AppendWithin(advice, sizeof advice, "・Lv");
  AppendWithin(advice, sizeof advice, GetLevelDigitText(level));
  AppendWithin(advice, sizeof advice, "\n]\r\n");
  for (int i = 0; i < 3; ++i) AppendWithin(advice, sizeof advice, lines[i]);
  return advice;
}

std::string ComposeAttackForecast(uint16_t hex) {
  // The low byte is x and the high byte y: 0x0503 is x 3, y 5.
  const int x = hex & 0xFF, y = hex >> 8;
  if (x == 0xFF || y == 0xFF) return {};
  AttackForecast cell;
  if (!cell.Attach(hex) || cell.GetAttacker() == 0xFFFF) return {};
  HexInfo info;
  GetHexInfo(x, y, &info);
  Troop defender;
  // The defender is read from the hex and the attacker from the forecast cell, so both are needed
  // before a text can be made.
  if (info.troop == 0xFFFF || !defender.Attach(info.troop)) return {};
  Weapon weapon;
  const int unit_class = weapon.Attach(defender.GetWeaponId()) ? weapon.GetUnitClass() : 0;
  char name[WeaponRecord::kNameLen + 1];
  std::snprintf(name, sizeof name, "%s", TrimTrailingSpaces(weapon.GetName()));
  const int machines = defender.GetStrength();
  char forecast[kCommentTextBytes];
  std::snprintf(forecast, sizeof forecast, "相手は［%s］%sが%2d機です。", UnitClassName(unit_class),
                name, machines);
  Troop attacker;
  // An attacker that cannot be attached counts as 0 machines, which brings the losses down to 0 as
  // well.
  const int attacker_machines = attacker.Attach(cell.GetAttacker()) ? attacker.GetStrength() : 0;
  // The forecast may exceed what is there: 12 kills against 10 machines are reported as 10.
  const int kills = std::min(machines, cell.GetKills());
  const int losses = std::min(attacker_machines, cell.GetLosses());
  char tail[128];
  std::snprintf(tail, sizeof tail, "予想される戦果は%2d機破壊、こちらの損害予測は%2d機です", kills,
                losses);
  AppendWithin(forecast, sizeof forecast, tail);
  return forecast;
}
