// The maps of the sample campaign: the exercise (stage code 0) and the 27 stages of chapters 1 to
// 5. Each is a whole game image: terrain of every kind on the 40 x 40 hexes the map picture shows,
// rivers, a coast and the sea, buildings of every kind, the computer countries' troops and the
// scenario events. The player (country 1) is human; one or two computer countries oppose it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/field.h"
#include "core/game_blocks.h"
#include "map/hex_geometry.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/modified_weapon.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/hex_neighbour.h"
#include "tools/sampledata/data_builders.h"

namespace {

constexpr int kStageCodes[kStageCount] = {0,   101, 102, 103, 104, 105, 106, 201, 202, 203,
                                          204, 205, 206, 301, 302, 303, 304, 305, 306, 401,
                                          402, 403, 404, 405, 406, 501, 502, 503};

const char* const kAreaNames[kStageCount] = {
    "演習場",   "ｾｲﾗﾝ平原",  "ﾐﾅﾄ湾",     "ｶｹﾞﾛｳ峠",   "ｱｵﾊﾞ高原", "ﾄｷﾜ河口",   "ﾎｼﾌﾙ島",
    "ｸﾚﾅｲ砂漠", "ﾊﾔﾃ海峡",   "ｼﾛｶﾞﾈ山地", "ﾕｳﾅｷﾞ湿原", "ｺﾊｸ港",    "ﾂｷｶｹﾞ群島", "ﾋﾑﾛ雪原",
    "ｱｶﾂｷ丘陵", "ﾐｽﾞｶｶﾞﾐ湖", "ﾃﾝﾛｳ要塞",  "ｶｻﾞﾊﾅ渓谷", "ｵﾎﾞﾛ岬",   "ｸﾛｶﾞﾈ平野", "ｲﾅｽﾞﾏ半島",
    "ﾄﾊﾞﾘ密林", "ｻｻﾞﾅﾐ海岸", "ｶｸﾞﾗ高地",  "ﾐﾗｲ島",     "ﾖｱｹ首都",  "ﾀｿｶﾞﾚ基地", "ｱﾏﾂ本営",
};

const char* const kCountryNames[6] = {"",         "新国連軍", "北方連邦",
                                      "砂漠同盟", "緑林公国", "黒鉄帝国"};

// Deterministic value noise in 0..1 on a lattice of `cell` hexes.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
double Lattice(int x, int y, uint32_t seed) { return (Hash(x, y, seed) & 0xFFFF) / 65535.0; }
double Noise(int x, int y, int cell, uint32_t seed) {
  int gx = x / cell, gy = y / cell;
  double fx = static_cast<double>(x % cell) / cell, fy = static_cast<double>(y % cell) / cell;
  double a = Lattice(gx, gy, seed), b = Lattice(gx + 1, gy, seed);
  double c = Lattice(gx, gy + 1, seed), d = Lattice(gx + 1, gy + 1, seed);
  double top = a + (b - a) * fx, bottom = c + (d - c) * fx;
  return top + (bottom - top) * fy;
}

// The hexes the map picture shows: the game empties the others after loading a map.
bool IsShownHex(int x, int y) {
  int px = 0, py = 0;
  return x < 40 && y < 40 && HexToPixelAtSize(x, y, &px, &py, 32) && px <= 1682 && py <= 1682;
}

uint16_t Pos(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }

struct MapPlan {
  int stage_index;
  int code;
  int chapter;
  uint32_t seed;
  int enemies;  // 1 or 2 computer countries (2 and 3)
  int coast[40];
  int river[40];
  bool island;  // the enemy holds an island north of a sound (see kIslandStageCode)
};

// The rows of the sound that cuts the island stage's north off from the army's land: shallows
// on both shores, open sea between. Ground troops step at most two rows at a time, so five rows
// they cannot enter keep them apart.
constexpr int kSoundFirstRow = 11, kSoundLastRow = 15;

MapPlan g_plan{};  // the last map built, for the exercise's drill pieces

int CoastOf(const MapPlan& p, int y) { return p.coast[y < 0 ? 0 : (y > 39 ? 39 : y)]; }

MapHex HexAt(int x, int y) {
  MapHex hex;
  hex.AttachPos(Pos(x, y));
  return hex;
}

void GenerateTerrain(const MapPlan& p) {
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (!IsShownHex(x, y)) continue;
      int d = x - CoastOf(p, y);
      int t;
      if (d >= 1) {
        t = T_SEA;
      } else if (d == 0) {
        t = T_SHALLOWS;
      } else if (d == -1) {
        t = T_DESERT;  // the beach
      } else if (x == p.river[y] && y < 36) {
        t = (y == 20) ? T_BRIDGE : T_RIVER;
      } else if (y == 20 && x >= 1) {
        t = T_ROAD;
      } else if (x == 6 && y > 20 && y < 35) {
        t = T_ROAD;
      } else {
        double e = Noise(x, y, 6, p.seed);
        double m = Noise(x, y, 5, p.seed + 77);
        if (e > 0.84) {
          t = y < 12 ? T_SNOWFIELD : T_SNOW_MOUNTAIN;
        } else if (e > 0.74) {
          t = T_MOUNTAIN;
        } else if (e > 0.64) {
          t = T_HILL;
        } else if (m > 0.74) {
          t = y > 24 ? T_FOREST : T_WOOD;
        } else if (m > 0.66 || (m < 0.24 && y < 15)) {
          t = T_WASTE;
        } else if (m < 0.24) {
          t = T_DESERT;
        } else {
          t = T_PLAIN;
        }
      }
      HexAt(x, y).SetTerrain(t);
    }
  }
  if (p.island) {
    for (int y = kSoundFirstRow; y <= kSoundLastRow; ++y) {
      for (int x = 0; x < CoastOf(p, y); ++x) {
        if (!IsShownHex(x, y)) continue;
        const bool shore = y == kSoundFirstRow || y == kSoundLastRow;
        HexAt(x, y).SetTerrain(shore ? T_SHALLOWS : T_SEA);
      }
    }
  }
  // Every terrain type appears on every map: missing land types are laid out in a strip in the
  // middle of the map, which the buildings keep clear of.
  bool present[21] = {};
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (IsShownHex(x, y)) present[HexAt(x, y).GetTerrain()] = true;
    }
  }
  int next = 0;
  for (int t = 1; t <= 20; ++t) {
    if (present[t]) continue;
    int x = 16 + next % 6, y = 15 + next / 6;
    ++next;
    HexAt(x, y).SetTerrain(t);
  }
}

// A flat patch around a building site so that troops can stand next to it.
void Flatten(const MapPlan& p, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int nx = x + dx, ny = y + dy;
      if (!IsShownHex(nx, ny) || nx >= CoastOf(p, ny) - 1) continue;
      int t = HexAt(nx, ny).GetTerrain();
      if (t == T_ROAD || t == T_BRIDGE || t == T_RIVER || t == T_SHALLOWS || t == T_SEA) continue;
      HexAt(nx, ny).SetTerrain(dy == 1 && dx == 0 ? T_URBAN : T_PLAIN);
    }
  }
}

int g_building_count = 0;

// The army's coastal HQ of a campaign stage: on the shore of the first row from 26 on where a
// neighbour of the shore hex is open sea, so that ships and submarines deploy beside it.
void CoastalSite(const MapPlan& p, int* x, int* y) {
  for (int row = 26; row < 36; ++row) {
    const int shore = CoastOf(p, row);
    for (int d = 0; d < 6; ++d) {
      int nx = -1, ny = -1;
      HexNeighbour(shore, row, d, &nx, &ny);
      if (nx < 0 || !IsShownHex(nx, ny) || HexAt(nx, ny).GetTerrain() != T_SEA) continue;
      *x = shore;
      *y = row;
      return;
    }
  }
  *x = 3;  // no such shore: the inland site of the exercise
  *y = 24;
}

int AddBuilding(const MapPlan& p, int x, int y, int kind, int owner, const char* name,
                bool victory_target = false) {
  int index = g_building_count++;
  if (kind == 4) {
    x = CoastOf(p, y) - 1;  // a port stands on the coast
    HexAt(x, y).SetTerrain(T_DESERT);
  } else {
    Flatten(p, x, y);
    HexAt(x, y).SetTerrain(T_PLAIN);
  }
  Building building;
  building.Attach(index);
  uint8_t* row = building.GetRecord();
  model::SetText(row, BuildingRecord::kName, BuildingRecord::kNameLen, name);
  model::SetU16(row, BuildingRecord::kPosition, Pos(x, y));
  building.SetKind(kind);
  building.SetOwner(owner);
  row[BuildingRecord::kCapturePoints] = 1;
  building.SetVictoryTarget(victory_target ? 1 : 0);
  if (kind == 1) row[BuildingRecord::kGrantsRandomTech] = 1;
  if (kind == 0 && owner != 1) {
    row[BuildingRecord::kGrantsAllTechs] = 1;
    model::SetU16(row, BuildingRecord::kTechs, CampaignRewardTech(p.stage_index + index));
  }
  MapHex hex = HexAt(x, y);
  hex.SetBuildingKind(kind);
  hex.SetOwner(owner);
  hex.SetBuildingIndex(index);
  if (owner >= 1 && owner <= 5) {
    Country country;
    country.Attach(owner);
    country.AddBuildingCount(kind, 1);
  }
  return index;
}

// A building's name: the start of the area's name, the kind and the number, in at most
// kBuildingNameFit bytes, so that it fits the terrain window's name box (61 pixels of a 12-pixel
// font: five full-width or ten half-width characters). The area's start is cut at a character.
std::string Named(const char* area, const char* kind, int n) {
  const std::string tail = std::string(kind) + (n ? std::to_string(n) : "");
  const int room = std::min(4, kBuildingNameFit - static_cast<int>(tail.size()));
  int taken = 0;
  while (area[taken] != '\0') {
    const unsigned char c = static_cast<unsigned char>(area[taken]);
    const int length = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
    if (taken + length > room) break;
    taken += length;
  }
  return std::string(area, static_cast<size_t>(taken)) + tail;
}

int g_troop_count = 0;

bool CanStand(int weapon, int x, int y) {
  if (!IsShownHex(x, y)) return false;
  MapHex hex = HexAt(x, y);
  if (hex.GetTroop() != 0xFFFF) return false;
  Weapon w;
  w.Attach(weapon);
  return w.GetMoveCost(hex.GetTerrainClass()) != 0;
}

// Stands the troop of the row on the first free hex it can stand on, spiralling out from (x, y),
// or with `exact` on (x, y) itself; false when it finds none.
bool StandTroop(int index, int x, int y, bool exact) {
  Troop troop;
  troop.Attach(index);
  const int weapon = troop.GetWeaponId();
  for (int r = exact ? 0 : 1; r < (exact ? 1 : 12); ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        if (std::abs(dx) != r && std::abs(dy) != r) continue;
        int nx = x + dx, ny = y + dy;
        if (!CanStand(weapon, nx, ny)) continue;
        troop.SetPosition(Pos(nx, ny));
        troop.RemoveStatus(TROOP_UNDEPLOYED);
        MapHex hex = HexAt(nx, ny);
        hex.SetTroop(static_cast<uint16_t>(index));
        hex.SetTroopWeapon(static_cast<uint16_t>(weapon));
        hex.AddTroopStatus(troop.GetStatus());
        hex.SetTroopCountry(troop.GetCountry());
        hex.SetTroopStrength(troop.GetStrength());
        return true;
      }
    }
  }
  return false;
}

// Places a new troop as StandTroop does; a troop that finds no hex, or `reserve`, stays
// undeployed.
void AddTroop(int country, int corps, int weapon, int x, int y, int level, bool reserve,
              bool exact = false) {
  int index = g_troop_count++;
  Troop troop;
  troop.Create(index, country, corps, weapon);
  troop.SetLevel(level);
  if (!reserve) StandTroop(index, x, y, exact);
}

void SetupCountry(int c, int control, int32_t funds, int victory, int music) {
  Country country;
  country.Attach(c);
  country.SetName(kCountryNames[c]);
  uint8_t* row = GetCountryBlock() + CountryRecord::kSize * c;
  row[CountryRecord::kControl] = static_cast<uint8_t>(control);
  row[CountryRecord::kMusicTrack] = static_cast<uint8_t>(music);
  row[CountryRecord::kVictoryKind] = static_cast<uint8_t>(victory);
  country.SetFunds(funds);
}

void AddScenarioEvent(int e, int trigger, int turn, int timing, int country_a, int speaker,
                      const char* text, int next, int tech) {
  uint8_t* ev = GetScenarioBlock() + ScenarioHeader::kSize + ScenarioEventRecord::kSize * e;
  using E = ScenarioEventRecord;
  ev[E::kTurn] = static_cast<uint8_t>(turn);
  ev[E::kTiming] = static_cast<uint8_t>(timing);
  ev[E::kCountryA] = static_cast<uint8_t>(country_a);
  ev[E::kTrigger] = static_cast<uint8_t>(trigger);
  model::SetU16(ev, E::kHex, 0xFFFF);
  ev[E::kMessageEffect] = 1;
  ev[E::kMessageSpeaker] = static_cast<uint8_t>(speaker + 1);
  model::SetText(ev, E::kText, E::kTextLen, text);
  model::SetU16(ev, E::kPicture, static_cast<uint16_t>(1 + e % 5));  // the voice of the line
  if (tech >= 0) {
    ev[E::kTechEffect] = 1;
    model::SetU16(ev, E::kTechs, static_cast<uint16_t>(tech));
  }
  ev[E::kNextEvent] = static_cast<uint8_t>(next < 0 ? 255 : next);
}

int AdvisorOf(int chapter) { return chapter > 2 ? 19 : 17; }

void BuildScenario(const MapPlan& p, int enemy_corps) {
  uint8_t* header = GetScenarioBlock();
  using H = ScenarioHeader;
  const char* area = kAreaNames[p.stage_index];
  model::SetText(header, H::kMapName, H::kMapNameLen, area);
  char base[16];
  std::snprintf(base, sizeof(base), "map%03d", p.code);
  Scenario().SetText(base);
  int mark_x = 0, mark_y = 0;
  StageMarkOf(p.stage_index, &mark_x, &mark_y);
  model::SetS32(header, H::kMarkX, mark_x);
  model::SetS32(header, H::kMarkY, mark_y);
  header[H::kTurnLimit] = static_cast<uint8_t>(p.code == 0 ? 15 : 20 + 2 * p.chapter);
  header[H::kFogOfWar] = p.chapter >= 2 ? 1 : 0;
  model::SetU16(header, H::kStageCode, static_cast<uint16_t>(p.code));
  model::SetU16(header, H::kTechBaseChance, 30);
  for (int slot = 0; slot < 3; ++slot) {
    model::SetU16(header, H::kTechSlots + H::kTechSlotSize * slot + 2,
                  CampaignRewardTech(p.stage_index + 4 * slot));
  }
  int advisor = p.code == 0 ? 17 : AdvisorOf(p.chapter);
  AddScenarioEvent(0, 0, 0, 1, 0, advisor, "作戦を開始します。敵の司令部を目指してください。", 1,
                   -1);
  AddScenarioEvent(1, 0, 0, 0, 0, 0, "了解。全軍、前進せよ！", -1, -1);
  AddScenarioEvent(2, 6, 0, 0, 1, advisor, "都市を確保しました。補給の拠点になります。", -1, -1);
  AddScenarioEvent(3, 5, 0, 0, 1, advisor, "敵の司令部を占領しました。新しい技術が手に入りました。",
                   -1, CampaignRewardTech(p.stage_index + 1));
  AddScenarioEvent(4, 3, 0, 0, 2, enemy_corps, "ここから先へは通さん！", -1, -1);
  AddScenarioEvent(5, 0, 3, 1, 1, advisor, "敵の増援が近づいています。気をつけてください。", -1,
                   -1);
}

// A text line padded with blanks to the 48 bytes of a summary line.
std::string SummaryLine(const std::string& text) {
  std::string line = text.substr(0, 48);
  line.resize(48, ' ');
  return line + "\r\n";
}

void FillTextSlots(const MapPlan& p, int victory) {
  GameImage image;
  // Slot 0: the area name, CR LF and the comment the briefing types (one map's runs past the ten
  // lines of the page's first half).
  std::string comment = std::string(kAreaNames[p.stage_index]) + "\r\n";
  if (p.code == 0) {
    comment += "新しい軍団の力を試す演習です。\r\n部隊の動かし方を確かめてください。";
  } else if (p.code == 102) {
    for (int line = 1; line <= 12; ++line)
      comment += "第" + std::to_string(line) + "報：敵部隊に動きあり。\r\n";
    comment += "以上です。";
  } else {
    comment += "第" + std::to_string(p.chapter) + "章の作戦地域です。\r\n";
    comment += "地形をよく見て部隊を配置してください。";
    if (p.stage_index % 2 == 0) comment += "\r\n補給線を守ることが勝利への近道です。";
  }
  std::strncpy(image.GetTextSlot(0), comment.c_str(), GameImageLayout::kTextSlotSize - 1);
  // Slot 1: the summary in one to three lines of 48 bytes with CR LF.
  const char* goal = victory == 8   ? "作戦目標：敵の司令部をすべて占領せよ。"
                     : victory == 0 ? "作戦目標：目標の拠点を占領せよ。"
                                    : "作戦目標：敵部隊を全滅させよ。";
  std::string summary = SummaryLine(goal);
  if (p.stage_index % 3 >= 1)
    summary += SummaryLine("敵戦力：" + std::to_string(p.enemies) + "か国の軍団が待ち構える。");
  if (p.stage_index % 3 == 2) summary += SummaryLine("備考：制限ターンに注意すること。");
  std::strncpy(image.GetTextSlot(1), summary.c_str(), GameImageLayout::kTextSlotSize - 1);
}

void EmptyCarryOver() {
  CampaignCarryOver store;
  for (int i = 0; i < CampaignCarryOverRecord::kStoredTroopRows; ++i) {
    uint8_t* row = store.StoredTroopRow(i);
    model::SetU16(row, TroopRecord::kWeaponId, 0xFFFF);
    model::SetU16(row, TroopRecord::kPosition, 0xFFFF);
    row[TroopRecord::kCorps] = 255;
    row[TroopRecord::kCountry] = 6;
    row[TroopRecord::kSkillEffect0] = 255;
    row[TroopRecord::kSkillEffect1] = 255;
    for (int k = 0; k < TroopRecord::kCarriedPlaces; ++k) {
      model::SetU16(row, TroopRecord::kCarried + 2 * k, 0xFFFF);
    }
    model::SetU16(row, TroopRecord::kKills, 0xFFFF);
    model::SetU16(row, TroopRecord::kSpareWord, 0xFFFF);
  }
  for (int k = 0; k < CampaignCarryOverRecord::kStoredModifiedRows; ++k) {
    uint8_t* row = store.StoredModifiedRow(k);
    model::SetU16(row, ModifiedWeaponRecord::kBase, 0xFFFF);
    for (int t = 0; t < ModifiedWeaponRecord::kTechPlaces; ++t) {
      model::SetU16(row, ModifiedWeaponRecord::kTechs + 2 * t, 0xFFFF);
    }
    row[ModifiedWeaponRecord::kOwner] = 6;
  }
  for (int w = 0; w < SAMPLE_WEAPON_COUNT; ++w) {
    if (IsStartingWeapon(w)) store.SetWeaponState(w, WEAPON_AVAILABLE);
  }
}

void EmptyModifiedWeapons() {
  uint8_t* block = GetModifiedWeaponBlock();
  for (size_t i = 0; i < ModifiedWeaponRecord::kRows; ++i) {
    uint8_t* row = block + ModifiedWeaponRecord::kSize * i;
    model::SetU16(row, ModifiedWeaponRecord::kBase, 0xFFFF);
    for (int t = 0; t < ModifiedWeaponRecord::kTechPlaces; ++t) {
      model::SetU16(row, ModifiedWeaponRecord::kTechs + 2 * t, 0xFFFF);
    }
    row[ModifiedWeaponRecord::kOwner] = 6;
  }
}

// The troops of one computer corps around its HQ: more and stronger in later chapters.
void AddEnemyCorps(const MapPlan& p, int country, int corps, int hq_x, int hq_y, int port_y) {
  static const int kGround[] = {W_ENEMY_TANK, W_ENEMY_INFANTRY, W_ENEMY_TANK,     W_ENEMY_ANTI_AIR,
                                W_ENEMY_GUN,  W_ENEMY_TANK,     W_ENEMY_INFANTRY, W_ENEMY_GUN};
  int level = 1 + p.chapter;
  int ground = 3 + p.chapter;
  if (ground > 8) ground = 8;
  for (int i = 0; i < ground; ++i) AddTroop(country, corps, kGround[i], hq_x, hq_y, level, false);
  AddTroop(country, corps, W_ENEMY_HELI, hq_x, hq_y, level, false);
  if (p.chapter >= 2) AddTroop(country, corps, W_ENEMY_FIGHTER, hq_x, hq_y, level, false);
  if (port_y >= 0 && p.chapter >= 1) {
    AddTroop(country, corps, W_ENEMY_SHIP, CoastOf(p, port_y) + 2, port_y, level, false);
  }
  // The reserve, deployed by the computer next to its HQ.
  AddTroop(country, corps, W_ENEMY_TANK, hq_x, hq_y, level, true);
  AddTroop(country, corps, W_ENEMY_INFANTRY, hq_x, hq_y, level, true);
}

// The player's starting army on the exercise map: three corps, all undeployed.
void AddStartingArmy() {
  // One tank of corps 0 drives a modified T-8 with the stronger engine; the army keeps it at
  // headquarters after the exercise.
  Weapon modified;
  const int kModifiedTank = modified.AllocateModified(1);
  modified.SetModifiedBase(W_TANK);
  modified.SetTechId(0, 0);
  modified.SetName("T-8 ｲﾜｵ改");
  const int kCorps0[] = {W_TANK,     kModifiedTank, W_INFANTRY, W_INFANTRY,
                         W_ANTI_AIR, W_RECON,       W_SUPPLY};
  const int kCorps1[] = {W_FIGHTER, W_FIGHTER, W_ATTACK_HELI, W_INFANTRY_HELI};
  const int kCorps2[] = {W_TANK, W_INFANTRY, W_SUPPLY, W_TRANSPORT_SHIP};
  for (int w : kCorps0) AddTroop(1, 0, w, 0, 0, 1, true);
  for (int w : kCorps1) AddTroop(1, 1, w, 0, 0, 1, true);
  for (int w : kCorps2) AddTroop(1, 2, w, 0, 0, 1, true);
}

}  // namespace

int StageCode(int stage_index) { return kStageCodes[stage_index]; }

void StageMarkOf(int stage_index, int* x, int* y) {
  const int code = kStageCodes[stage_index];
  if (code == 0) {
    *x = 280;
    *y = 120;
    return;
  }
  const int chapter = code / 100, n = code % 10;
  // Each chapter's grid a little aside of the one before, so that no marker hides another's.
  *x = 40 + (n - 1) % 3 * 200 + (chapter - 1) * 36;
  *y = 30 + (n - 1) / 3 * 140 + (chapter - 1) * 24;
}

void BuildMap(int stage_index) {
  for (GameBlockId id : {BLOCK_BUILDING, BLOCK_MAP_HEX, BLOCK_MODIFIED_WEAPON, BLOCK_TROOP,
                         BLOCK_COUNTRY, BLOCK_TURN_STATS, BLOCK_SCENARIO, BLOCK_CAMPAIGN_CARRY_OVER,
                         BLOCK_CAMPAIGN_PROGRESS, BLOCK_GAME_IMAGE, BLOCK_CORPS}) {
    std::memset(GetGameBlock(id), 0, GetGameBlockSize(id));
  }
  BuildCampaignEvents(false);
  MapHex::ClearAll();
  Building::ClearAll();
  Troop::ClearAll();
  Country::InitAll();
  Scenario::Reset();
  EmptyModifiedWeapons();
  for (int corps = 0; corps < 60; ++corps) Corps().AssignCommander(corps, corps);
  g_building_count = 0;
  g_troop_count = 0;

  MapPlan p{};
  p.stage_index = stage_index;
  p.code = kStageCodes[stage_index];
  p.chapter = p.code / 100;
  p.seed = static_cast<uint32_t>(p.code * 31 + 7);
  p.island = p.code == kIslandStageCode;
  p.enemies =
      (p.code == 0 || p.chapter == 1) ? 1 : (p.chapter == 5 || stage_index % 2 == 0 ? 2 : 1);
  for (int y = 0; y < 40; ++y) {
    p.coast[y] = 26 + static_cast<int>(3.0 * Noise(0, y, 7, p.seed + 11));
    p.river[y] = 12 + static_cast<int>(3.0 * Noise(y, 0, 6, p.seed + 23));
  }
  GenerateTerrain(p);

  // Countries: 1 the player, 2 and 3 the computer, 4 and 5 not in this map.
  int victory = p.code == 0 ? 8 : (stage_index % 3 == 0 ? 0 : (stage_index % 3 == 1 ? 8 : 2));
  // The reward: the player's funds on the map, higher for later operations of the chapter.
  SetupCountry(1, 2, 2000 + 500 * p.chapter + (p.code == 0 ? 0 : 250 * (p.code % 10 - 1)), victory,
               1);
  SetupCountry(2, 3, 3000 + 500 * p.chapter, 1, 2);
  SetupCountry(3, p.enemies == 2 ? 3 : 0, 3000, 1, 3);
  const bool two_humans = p.code == kTwoHumanStageCode;
  SetupCountry(4, two_humans ? 2 : 0, 1000, victory, 4);
  SetupCountry(5, 0, p.code == 0 ? 8000 : 1000, 1, 5);  // the exercise: the campaign's money
  if (two_humans) {
    Country blue;
    blue.Attach(1);
    blue.AddAllies(AllianceBit(4));
    Country green;
    green.Attach(4);
    green.AddAllies(AllianceBit(1));
  }
  if (p.enemies == 2) {
    Country red;
    red.Attach(2);
    red.AddAllies(AllianceBit(3));
    Country yellow;
    yellow.Attach(3);
    yellow.AddAllies(AllianceBit(2));
  }
  int corps_a = kFirstEnemyCorps + stage_index % 10;
  int corps_b = kFirstEnemyCorps + 10 + stage_index % 10;
  int corps_c = kFirstEnemyCorps + 10 + (stage_index + 5) % 10;
  Country country;
  country.Attach(2);
  country.SetCorpsSlot(0, corps_a);
  if (p.chapter >= 3) country.SetCorpsSlot(1, corps_b);
  if (p.enemies == 2) {
    country.Attach(3);
    country.SetCorpsSlot(0, corps_c);
  }
  if (p.code == 0) {
    country.Attach(1);
    for (int slot = 0; slot < kStartingArmyCorps; ++slot) country.SetCorpsSlot(slot, slot);
  }

  // Buildings: three HQ sites for the player's corps, an HQ per computer corps, and a city,
  // radar base, airport and port for every side, with neutral cities between them.
  const char* area = kAreaNames[stage_index];
  AddBuilding(p, 4, 30, 0, 1, Named(area, "基地", 1).c_str());
  AddBuilding(p, 9, 33, 0, 1, Named(area, "基地", 2).c_str());
  // The exercise keeps its third HQ inland; a campaign stage's stands on the coast.
  int third_x = 3, third_y = 24;
  if (p.code != 0) CoastalSite(p, &third_x, &third_y);
  AddBuilding(p, third_x, third_y, 0, 1, Named(area, "基地", 3).c_str());
  AddBuilding(p, 10, 27, 1, 1, Named(area, "市", 1).c_str());
  AddBuilding(p, 2, 34, 2, 1, Named(area, "ﾚｰﾀﾞｰ", 1).c_str());
  AddBuilding(p, 12, 32, 3, 1, Named(area, "空港", 1).c_str());
  AddBuilding(p, 0, 31, 4, 1, Named(area, "港", 1).c_str());
  bool targets = victory == 0;
  AddBuilding(p, 21, 5, 0, 2, Named(area, "本部", 0).c_str(), targets);
  Country red;
  red.Attach(2);
  if (red.GetCorpsSlot(1) != 255)
    AddBuilding(p, 16, 9, 0, 2, Named(area, "本部", 2).c_str(), targets);
  AddBuilding(p, 22, 11, 1, 2, Named(area, "市", 2).c_str());
  AddBuilding(p, 24, 2, 2, 2, Named(area, "ﾚｰﾀﾞｰ", 2).c_str());
  AddBuilding(p, 17, 3, 3, 2, Named(area, "空港", 2).c_str());
  AddBuilding(p, 0, 8, 4, 2, Named(area, "港", 2).c_str());
  if (p.enemies == 2) {
    AddBuilding(p, 4, 5, 0, 3, Named(area, "本部", 3).c_str(), targets);
    AddBuilding(p, 3, 11, 1, 3, Named(area, "市", 3).c_str());
    AddBuilding(p, 8, 2, 3, 3, Named(area, "空港", 3).c_str());
    AddBuilding(p, 1, 8, 2, 3, Named(area, "ﾚｰﾀﾞｰ", 3).c_str());
    AddBuilding(p, 0, 15, 4, 3, Named(area, "港", 3).c_str());
  }
  if (two_humans) AddBuilding(p, 14, 36, 0, 4, Named(area, "基地", 4).c_str());
  AddBuilding(p, 18, 22, 1, 6, Named(area, "市", 4).c_str());
  AddBuilding(p, 21, 28, 1, 6, Named(area, "市", 5).c_str());
  AddBuilding(p, 8, p.island ? 18 : 14, 1, 6, Named(area, "市", 6).c_str());
  if (p.island) {
    // The army's foothold on the island: an airfield its transport aircraft land troops on and
    // a port its transport ship puts them ashore at (the landing ship lands them from the
    // shallows anywhere).
    AddBuilding(p, 9, 7, 3, 1, Named(area, "空港", 3).c_str());
    AddBuilding(p, 0, 3, 4, 1, Named(area, "港", 3).c_str());
  }
  if (p.code != 0) {
    // A city two hexes behind each computer HQ, within a turn's march of the infantry standing
    // beside it even on a stage where it moves only two hexes a turn: the other neutral cities
    // lie more than a turn from the road its troops take to the front, and the tanks that go
    // first stand on the cities they pass, so without it the computer's infantry would find
    // nothing it can take.
    AddBuilding(p, 21, 2, 1, 6, Named(area, "市", 7).c_str());
    if (p.enemies == 2) AddBuilding(p, 4, 2, 1, 6, Named(area, "市", 8).c_str());
  }

  // Troops.
  if (p.code == 0) AddStartingArmy();
  AddEnemyCorps(p, 2, corps_a, 21, 5, 8);
  if (red.GetCorpsSlot(1) != 255) AddEnemyCorps(p, 2, red.GetCorpsSlot(1), 16, 9, -1);
  if (p.enemies == 2) {
    Country yellow;
    yellow.Attach(3);
    AddEnemyCorps(p, 3, yellow.GetCorpsSlot(0), 4, 5, 15);
  }

  BuildScenario(p, corps_a);
  FillTextSlots(p, victory);
  EmptyCarryOver();
  GameImage image;
  image.SetArmyName("");
  model::SetS32(image.GetImage(), GameImageLayout::kIncomePerCity, kIncomePerCity);
  g_plan = p;
}

void AddExerciseDrill() {
  using namespace exercise_drill;
  const MapPlan& p = g_plan;
  // The sparring partner's forward party, two or three turns from the army's HQs: two tanks and
  // a rocket gun firing the scatter warhead at several targets at once, by the river south of
  // the road, and a tank in optical camouflage lying in wait beside the road the army takes
  // north. None of them can take a building.
  Country red;
  red.Attach(2);
  const int corps = red.GetCorpsSlot(0);
  const int level = 1 + p.chapter;
  Weapon gun;
  const int kScatterGun = gun.AllocateModified(2);
  gun.SetModifiedBase(W_ENEMY_GUN);
  gun.SetTechId(0, kScatterWarheadTech);
  gun.SetName("KS-2 ｶﾐﾅﾘ改");
  AddTroop(2, corps, W_ENEMY_TANK, kForwardPartyX, kForwardPartyY, level, false);
  AddTroop(2, corps, W_ENEMY_TANK, kForwardPartyX, kForwardPartyY, level, false);
  AddTroop(2, corps, kScatterGun, kForwardPartyX, kForwardPartyY, level, false);
  Weapon camouflaged;
  const int kCamouflagedTank = camouflaged.AllocateModified(2);
  camouflaged.SetModifiedBase(W_ENEMY_TANK);
  camouflaged.SetTechId(0, kCamouflageTech);
  camouflaged.SetName("KT-5 ｸﾏ迷彩");
  AddTroop(2, corps, kCamouflagedTank, kAmbushX, kAmbushY, level, false, true);
}

int AddMapBuilding(int x, int y, int kind, int owner, const char* name) {
  return AddBuilding(g_plan, x, y, kind, owner, name);
}

bool DeployMapTroop(int index, int x, int y, bool exact) { return StandTroop(index, x, y, exact); }

int AddMapTroop(int country, int corps, int weapon, int x, int y, int level, bool reserve,
                bool exact) {
  const int index = g_troop_count;
  AddTroop(country, corps, weapon, x, y, level, reserve, exact);
  return index;
}

void FitFuelToTanks() {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE) continue;
    const uint16_t max = t.GetMaxFuel();
    if (t.GetFuel() > max) t.SetFuel(max);
  }
}
