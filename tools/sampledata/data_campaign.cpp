// The campaign's technologies (getpart.prt) and events (camp.civ, end.civ) of the sample set.
#include <cstring>
#include <vector>
#include <initializer_list>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/campaign_event.h"
#include "model/technology.h"
#include "model/weapon.h"
#include "tools/sampledata/data_builders.h"

namespace {

using TR = TechnologyRecord;
using ER = CampaignEventRecord;
using CR = CampaignEventCondition;

struct TechSpec {
  const char* name;
  uint8_t list_kind;
  uint8_t level;
  uint8_t codes[6];
  uint16_t price_addition;
  uint16_t icon;  // part icon of "Parts.bmp", from 1 (0 draws nothing)
  uint8_t group;
};
constexpr uint8_t N = 255;
// The list kind is the unit class whose modification grid shows the technology. The tanks'
// class holds five (three of them owned from the start, two of one group) and a developers'
// entry ("ｄ", of a level no list shows) that no grid lists; the fighters' one lies below the
// F-7's technology level, the infantry's repeats the capture it has, and the self-propelled
// guns' hits the neighbours (code 41) that their area shells hit already.
const TechSpec kTechs[] = {
    {"高出力ｴﾝｼﾞﾝ", 5, 1, {9, N, N, N, N, N}, 30, 1, 0},
    {"複合装甲", 5, 2, {0, 32, N, N, N, N}, 50, 2, 2},
    {"増加装甲板", 5, 3, {1, N, N, N, N, N}, 40, 3, 2},
    {"長砲身砲", 5, 4, {6, 24, N, N, N, N}, 60, 4, 255},
    {"射程延伸弾", 5, 4, {70, N, N, N, N, N}, 80, 5, 1},
    {"精密照準装置", 0, 1, {3, N, N, N, N, N}, 40, 6, 1},
    {"地形追随装置", 3, 3, {45, N, N, N, N, N}, 60, 7, 0},
    {"ｄ試験用装置", 5, 12, {21, N, N, N, N, N}, 0, 8, 255},
    {"散布弾頭", 7, 4, {41, N, N, N, N, N}, 70, 9, 3},
    {"占領訓練課程", 9, 2, {19, 21, N, N, N, N}, 20, 10, 4},
    {"大容量燃料槽", 14, 2, {12, N, N, N, N, N}, 20, 11, 0},
    {"自動修復装置", 11, 6, {20, 75, N, N, N, N}, 100, 12, 2},
};

uint8_t* Event(int e) { return GetCampaignEventBlock() + ER::kSize * e; }
uint8_t* Condition(int e) { return GetCampaignEventBlock() + 500 * ER::kSize + CR::kSize * e; }

struct EventSpec {
  int trigger;
  int required_map;
  int value;
  int chapter;
  int speaker;  // corps, or -1 for no message
  const char* text;
  int join;  // corps, or -1
  std::initializer_list<int> weapons;
  std::initializer_list<int> techs;
  int next = -1;
};

void FillEvent(int e, const EventSpec& s) {
  uint8_t* ev = Event(e);
  uint8_t* cond = Condition(e);
  if (s.speaker >= 0) {
    model::SetU16(ev, ER::kMessageFlag, 1);
    model::SetU16(ev, ER::kSpeaker, static_cast<uint16_t>(s.speaker + 1));
    model::SetText(ev, ER::kText, ER::kTextLen, s.text);
    model::SetU16(ev, ER::kPicture, static_cast<uint16_t>(1 + e % 5));  // the voice
  }
  if (s.join >= 0) {
    model::SetU16(ev, ER::kJoinFlag, 1);
    model::SetU16(ev, ER::kJoiningCorps, static_cast<uint16_t>(s.join + 1));
  }
  if (s.weapons.size()) {
    ev[ER::kWeaponFlag] = 1;
    int i = 0;
    for (int w : s.weapons) ev[ER::kWeapons + i++] = static_cast<uint8_t>(w + 1);
  }
  if (s.techs.size()) {
    model::SetU16(ev, ER::kTechFlag, 1);
    int i = 0;
    for (int t : s.techs) model::SetU16(ev, ER::kTechs + 2 * i++, static_cast<uint16_t>(t));
  }
  model::SetU16(ev, ER::kNext, static_cast<uint16_t>(s.next < 0 ? 0xFFFF : s.next));
  model::SetU16(cond, CR::kRequiredMap, static_cast<uint16_t>(s.required_map));
  model::SetU16(cond, CR::kConditionValue, static_cast<uint16_t>(s.value));
  model::SetU16(cond, CR::kChapter, static_cast<uint16_t>(s.chapter));
  model::SetU16(cond, CR::kTrigger, static_cast<uint16_t>(s.trigger));
}

void ClearEvents() {
  std::memset(GetCampaignEventBlock(), 0, kGameBlockSize[BLOCK_CAMPAIGN_EVENT]);
  for (int e = 0; e < 500; ++e) {
    uint8_t* ev = Event(e);
    for (int i = 0; i < 6; ++i) model::SetU16(ev, ER::kTechs + 2 * i, 0xFFFF);
    model::SetU16(ev, ER::kNext, 0xFFFF);
  }
}

void BuildCampaign() {
  // Triggers: 2 after an operation, 3 top menu, 4 operations, 6 corps, 7 HQ menu,
  // 8 strengthening, 9 modification, 10 system menu; 0 with a value: a new chapter (type 12).
  const EventSpec kEvents[] = {
      {3,
       0,
       0,
       1,
       17,
       "ようこそ司令部へ。ここから各作戦の準備を進めていただきます。",
       -1,
       {},
       {0, 1, 2}},
      {2,
       101,
       0,
       1,
       17,
       "最初の作戦、見事でした。新しい艦艇と輸送機の配備が決まりました。",
       3,
       {W_WARSHIP, W_LANDING_SHIP, W_AIR_TRANSPORT},
       {}},
      {4, 102, 0, 1, 3, "艦隊の指揮はお任せください。", -1, {W_SP_GUN, W_SUBMARINE}, {3, 10}},
      {0, 0, 2, 0, 17, "第二章に入ります。新たな軍団長が着任しました。", 4, {W_ATTACKER}, {}, 4},
      {13, 0, 0, 0, 4, "着任しました。よろしくお願いします。", -1, {}, {}},
      {0,
       0,
       3,
       0,
       18,
       "第三章です。空母と艦載機の配備が許可されました。",
       5,
       {W_CARRIER, W_CARRIER_FIGHTER},
       {4, 6}},
      {0,
       0,
       4,
       0,
       18,
       "第四章。重戦車の生産が始まります。",
       6,
       {W_HEAVY_TANK, W_HELI_CARRIER},
       {8, 9}},
      {0, 0, 5, 0, 19, "最終作戦の時が来ました。全軍団に召集をかけます。", 7, {}, {}, 8},
      {13, 0, 0, 0, 19, "最後の二人も合流します。", 8, {}, {11}},
      {8, 0, 0, 0, 17, "部隊の補強では兵器を生産して部隊を編成できます。", -1, {}, {}},
      {9, 0, 0, 0, 17, "改造では技術を使って兵器を強化できます。", -1, {}, {}},
      {6, 0, 0, 0, 17, "軍団の編成で部隊を軍団に割り当ててください。", -1, {}, {}},
      {7, 0, 0, 0, 17, "司令部の各部門はこちらから選べます。", -1, {}, {}},
      {10, 0, 0, 0, 17, "環境設定では軍団の名前も変更できます。", -1, {}, {}},
  };
  for (size_t e = 0; e < std::size(kEvents); ++e) FillEvent(static_cast<int>(e), kEvents[e]);
}

void BuildEnding() {
  // A condition value is the number of played maps; 0 tests nothing.
  const EventSpec kEvents[] = {
      {0,
       0,
       27,
       0,
       19,
       "全ての作戦を完遂しました。あなたがたの名は長く語り継がれるでしょう。",
       -1,
       {},
       {},
       3},
      {0,
       0,
       20,
       0,
       19,
       "多くの作戦を成功させました。世界に平穏が戻りつつあります。",
       -1,
       {},
       {},
       3},
      {0, 0, 0, 0, 18, "長い戦いが終わりました。", -1, {}, {}, 3},
      {13, 0, 0, 0, 17, "皆さん、本当にお疲れさまでした。", -1, {}, {}},
  };
  for (size_t e = 0; e < std::size(kEvents); ++e) FillEvent(static_cast<int>(e), kEvents[e]);
}

// A technology a stage may reward: one the modification screens list (no level past ten, no
// developers' "ｄ" entry) that fits a weapon of the player's own, one of its unit class whose
// technology level it reaches.
bool IsRewardTech(const TechSpec& t) {
  if (t.level > 10 || std::strncmp(t.name, "ｄ", 2) == 0) return false;
  for (int w = 0; w < SAMPLE_WEAPON_COUNT; ++w) {
    if (w >= W_ENEMY_FIGHTER && w <= W_ENEMY_ANTI_AIR) continue;  // the computer's own types
    Weapon weapon;
    weapon.Attach(w);
    if (weapon.GetUnitClass() == t.list_kind && weapon.GetTechLevel() <= t.level) return true;
  }
  return false;
}

}  // namespace

void BuildTechnologies() {
  uint8_t* block = GetTechnologyBlock();
  std::memset(block, 0, kGameBlockSize[BLOCK_TECHNOLOGY]);
  for (size_t id = 0; id < TR::kRows; ++id) {
    uint8_t* row = block + TR::kSize * id;
    row[TR::kListKind] = 255;
    std::memset(row + TR::kEffectCodes, 255, TR::kEffectPlaces);
  }
  for (size_t id = 0; id < std::size(kTechs); ++id) {
    const TechSpec& t = kTechs[id];
    uint8_t* row = block + TR::kSize * id;
    model::SetText(row, TR::kName, TR::kNameLen, t.name);
    row[TR::kListKind] = t.list_kind;
    row[TR::kLevel] = t.level;
    std::memcpy(row + TR::kEffectCodes, t.codes, TR::kEffectPlaces);
    model::SetU16(row, TR::kPriceAddition, t.price_addition);
    model::SetU16(row, TR::kIcon, t.icon);
    row[TR::kGroup] = t.group;
  }
}

uint16_t CampaignRewardTech(int n) {
  std::vector<uint16_t> rewards;
  for (size_t id = 0; id < std::size(kTechs); ++id) {
    if (IsRewardTech(kTechs[id])) rewards.push_back(static_cast<uint16_t>(id));
  }
  return rewards.empty() ? 0xFFFF : rewards[static_cast<size_t>(n) % rewards.size()];
}

void BuildCampaignEvents(bool ending) {
  ClearEvents();
  if (ending) {
    BuildEnding();
  } else {
    BuildCampaign();
  }
}
