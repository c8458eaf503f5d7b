// The information windows' saved game of the sample set and the base data it shows: the exercise
// map at turn 6 with the troops, technologies and statistics that every window of the
// information windows has something to show for.
#include "tools/sampledata/data_info_save.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/technology.h"
#include "model/troop.h"
#include "model/turn_stats.h"
#include "model/weapon.h"
#include "rules/experience.h"
#include "rules/sight.h"
#include "tools/sampledata/data_builders.h"

namespace {

using TR = TechnologyRecord;
using WR = WeaponRecord;

constexpr int kCampaignTechs = 12;
constexpr uint8_t N = 255;

const char* const kPrefixes[8] = {"改良型", "試作", "高性能", "軽量",
                                  "強化",   "新型", "耐寒",   "広域"};
// The parts the invented technologies improve, each with the part icon that shows it.
struct Part {
  const char* name;
  int icon;
};
const Part kParts[12] = {{"装甲板", 3},  {"照準器", 6},    {"燃料槽", 11}, {"弾倉", 21},
                         {"推進器", 22}, {"索敵装置", 24}, {"通信機", 17}, {"誘導弾", 16},
                         {"履帯", 18},   {"主翼", 19},     {"回転翼", 20}, {"指揮装置", 23}};

// The effects of the technologies the modified weapon carries (60 to 62): abilities it gains.
const uint8_t kAbilityCodes[3][6] = {
    {15, 37, N, N, N, N}, {38, 39, N, N, N, N}, {72, 3, N, N, N, N}};

void FillTech(int id, const char* name, int kind, int level, const uint8_t* codes, int price,
              int icon) {
  uint8_t* row = GetTechnologyBlock() + TR::kSize * id;
  std::memset(row, 0, TR::kSize);
  model::SetText(row, TR::kName, TR::kNameLen, name);
  row[TR::kListKind] = static_cast<uint8_t>(kind);
  row[TR::kLevel] = static_cast<uint8_t>(level);
  std::memcpy(row + TR::kEffectCodes, codes, TR::kEffectPlaces);
  model::SetU16(row, TR::kPriceAddition, static_cast<uint16_t>(price));
  model::SetU16(row, TR::kIcon, static_cast<uint16_t>(icon));
  row[TR::kGroup] = static_cast<uint8_t>(kind);
}

uint16_t Pos(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }

MapHex HexAt(int x, int y) {
  MapHex hex;
  hex.AttachPos(Pos(x, y));
  return hex;
}

bool Free(int weapon, int x, int y) {
  if (x < 0 || y < 0 || x >= 40 || y >= 40) return false;
  MapHex hex = HexAt(x, y);
  if (hex.GetTroop() != TROOP_NONE) return false;
  Weapon w;
  w.Attach(weapon);
  return w.GetMoveCost(hex.GetTerrainClass()) != 0;
}

// A troop of the player in row `index` on (x, y), or on the nearest free hex it can stand on.
Troop Place(int index, int corps, int weapon, int x, int y, bool exact = false) {
  Troop t;
  t.Create(index, 1, corps, weapon);
  for (int r = 0; r < 12; ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        if (std::abs(dx) != r && std::abs(dy) != r) continue;
        const int nx = x + dx, ny = y + dy;
        if (exact && (dx != 0 || dy != 0)) continue;
        if (!Free(weapon, nx, ny)) continue;
        t.SetPosition(Pos(nx, ny));
        t.RemoveStatus(TROOP_UNDEPLOYED);
        MapHex hex = HexAt(nx, ny);
        hex.SetTroop(static_cast<uint16_t>(index));
        hex.SetTroopWeapon(static_cast<uint16_t>(weapon));
        hex.SetTroopCountry(1);
        hex.SetTroopStrength(t.GetStrength());
        return t;
      }
    }
  }
  return t;
}

// The player's airport's place (a supply base of aircraft).
uint16_t PlayerAirport() {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i)
    if (b.Attach(i) && b.GetOwner() == 1 && b.GetKind() == BUILDING_AIRPORT) return b.GetPosition();
  return Pos(12, 32);
}

int CountAbilities(Troop& t) {
  int n = 0;
  for (int a = 0; a <= 18; ++a) n += t.HasAbility(a) ? 1 : 0;
  return n;
}

void FillStatistics() {
  for (int country = 1; country <= 3; ++country) {
    for (int turn = 1; turn <= info_save::kTurn; ++turn) {
      TurnStats s;
      s.Attach(turn, country);
      s.SetTroopCount(country == 1 ? 8 + 2 * turn : 12 / country + turn);  // the troops on the map
      s.SetExperience(120 * turn * country);
      s.SetMachinesDestroyed(2, turn * (4 - country));
      s.SetTroopsDestroyed(2, turn / 2);
      s.SetMachinesLost(2, turn * country / 2);
      s.SetTroopsLost(0, turn / 3);
      s.SetCityCount(2 + (turn + country) % 3);
      s.SetAirportCount(1);
      s.SetPortCount(country == 1 ? 1 : 0);
      s.SetRadarCount(1);
    }
  }
}

}  // namespace

void AddInventedTechnologies() {
  const int kinds = 4;
  for (int id = kCampaignTechs; id < kInventedTechnologyCount; ++id) {
    const int i = id - kCampaignTechs;
    char name[TR::kNameLen + 1];
    const Part& part = kParts[(i / 8 + i) % 12];
    std::snprintf(name, sizeof name, "%s%s", kPrefixes[i % 8], part.name);
    uint8_t codes[6] = {N, N, N, N, N, N};
    codes[0] = static_cast<uint8_t>(ModificationEffectTable[(i * 7) % 77].code);
    if (i % 3 == 0)
      codes[1] = static_cast<uint8_t>(ModificationEffectTable[(i * 11 + 5) % 77].code);
    FillTech(id, name, i % kinds, 1 + i % 6, codes, 10 * (i % 9 + 1), part.icon);
  }
  for (int t = 0; t < 3; ++t) {
    static const char* const kNames[3] = {"光学迷彩", "先制射撃管制", "補給ﾄﾞﾛｰﾝ"};
    FillTech(60 + t, kNames[t], 2, 3 + t, kAbilityCodes[t], 40 + 10 * t, 13 + t);
  }
  const uint8_t codes[6] = {21, 22, N, N, N, N};
  // A name of 19 bytes or more, which the technology notice writes smaller: ten full-width
  // characters, as many as its name box holds at that size.
  FillTech(63, "超高性能長距離索敵器", 3, 10, codes, 120, 24);
}

void AddArmamentSets() {
  struct Extra {
    int weapon, set;
    const char* set_name;
    const char* arm;
    uint8_t attack[5];
    uint8_t type, range, ammo;
    uint8_t picture;  // the arm picture of the same arm on the sample weapons
  };
  const Extra kExtras[] = {
      {W_ATTACKER, 2, "対艦装備", "対艦ﾐｻｲﾙ", {0, 0, 20, 60, 10}, 4, 2, 4, 3},
      {W_WARSHIP, 1, "対空装備", "艦対空ﾐｻｲﾙ", {55, 45, 0, 0, 0}, 20, 3, 6, 18},
      {W_WARSHIP, 2, "対潜装備", "対潜魚雷", {0, 0, 0, 10, 50}, 25, 1, 6, 19},
      {W_WARSHIP, 3, "対地装備", "艦砲", {0, 10, 40, 30, 0}, 18, 2, 12, 17},
  };
  for (const Extra& e : kExtras) {
    uint8_t* row = GetWeaponBlock() + WR::kSize * e.weapon;
    uint8_t* set = row + WR::SetOffset(e.set);
    model::SetText(set, WR::kSetName, WR::kSetNameLen, e.set_name);
    set[WR::kSetUsed] = 0;
    uint8_t* arm = row + WR::ArmOffset(e.set, 0);
    model::SetText(arm, WR::kArmName, WR::kArmNameLen, e.arm);
    std::memcpy(arm + WR::kArmAttack, e.attack, 5);
    arm[WR::kArmType] = e.type;
    arm[WR::kArmRange] = e.range;
    arm[WR::kArmMaxAmmo] = e.ammo;
    arm[WR::kArmPicture] = e.picture;
  }
}

bool WriteInfoSave(const std::string& program_folder) {
  using namespace info_save;
  BuildMap(0);
  CampaignProgress().SetMode(2);  // an operation in play
  Scenario scenario;
  scenario.SetTurn(kTurn);
  scenario.SetCurrentCountry(1);
  // Country 3 plays for the computer beside the player.
  uint8_t* ally = GetCountryBlock() + CountryRecord::kSize * kAlly;
  ally[CountryRecord::kControl] = 3;
  Country c;
  c.Attach(1);
  c.AddAllies(AllianceBit(kAlly));
  c.Attach(kAlly);
  c.AddAllies(AllianceBit(1));
  c.SetFunds(2400);
  FillStatistics();
  CampaignCarryOver store;
  for (int t = 0; t < kInventedTechnologyCount; ++t)
    store.SetTechAcquired(t,
                          t != kMissingTechs[0] && t != kMissingTechs[1] && t != kMissingTechs[2]);
  // The corps names: one of 19 bytes.
  model::SetText(GetCorpsBlock() + CorpsRecord::kSize * kLongNameCorps, CorpsRecord::kName,
                 CorpsRecord::kNameLen, "第七機動打撃群ﾌﾞﾙｰ2");

  // A transport ship off the coast carrying two infantry of its four places.
  Troop transport = Place(kTransport, 2, W_TRANSPORT_SHIP, 28, 31);
  for (int i = 0; i < 2; ++i) {
    Troop cargo;
    cargo.Create(kCargo[i], 1, 2, W_INFANTRY);
    cargo.SetPosition(transport.GetPosition());
    cargo.RemoveStatus(TROOP_UNDEPLOYED);
    cargo.AddStatus(TROOP_ABOARD);
    transport.Attach(kTransport);
    transport.SetCarried(i, static_cast<uint16_t>(kCargo[i]));
  }
  transport.Attach(kTransport);
  transport.SetCarriedCount(2);
  transport.AddStatus(TROOP_TRANSPORTING | TROOP_CARRYING);

  // A modified scout with three technologies, seven abilities and a skill in force.
  Weapon modified;
  const uint16_t id = modified.AllocateModified(1);
  modified.SetModifiedBase(W_RECON);
  modified.Attach(id);
  modified.SetName("RV-1改 ﾐﾐｽﾞｸ");
  for (int t = 0; t < 3; ++t) modified.SetTechId(t, static_cast<uint16_t>(60 + t));
  Troop scout = Place(kModifiedTroop, 0, id, 7, 27);
  scout.SetSkillEffect(0, 0);
  if (CountAbilities(scout) != 7) {
    std::fprintf(stderr, "sampledata: the modified scout has %d abilities, not 7\n",
                 CountAbilities(scout));
    return false;
  }

  // The attacker armed in sets 0 and 2, on the player's airport; the warship armed in all four.
  const uint16_t airport = PlayerAirport();
  Place(kTwoSetTroop, 1, W_ATTACKER, airport & 0xFF, airport >> 8, true);
  Place(kFourSetTroop, 2, W_WARSHIP, 29, 28);

  // Fuel at 29 and 30 percent of the maximum.
  for (int percent : {29, 30}) {
    Troop t = Place(percent == 29 ? kFuel29Troop : kFuel30Troop, 0, W_TANK, 8, 29);
    const int max = t.GetMaxFuel();
    int fuel = (max * 30 + 99) / 100;
    if (percent == 29) fuel -= 1;
    t.SetFuel(static_cast<uint16_t>(fuel));
  }
  // Levels 1 to 10, each with experience inside its level.
  for (int level = 1; level <= 10; ++level) {
    Troop t = Place(kFirstLevelTroop + level - 1, (level - 1) % 3,
                    level % 2 ? W_INFANTRY : W_ANTI_AIR, 5, 31);
    t.SetLevel(level);
    t.SetExperience(static_cast<uint16_t>(LEVEL_THRESHOLDS[level - 1] + 20 * level));
    t.SetKills(static_cast<uint16_t>(level * 3));
  }
  // The player's side sees what its buildings and troops see, as at the start of its turn.
  RebuildSight();
  FitFuelToTanks();
  if (WriteDataFile(DATA_KIND_SAVE, (program_folder + "GData/INFO.VKG").c_str()) == 1) return true;
  std::fprintf(stderr, "sampledata: cannot write GData/INFO.VKG\n");
  return false;
}
