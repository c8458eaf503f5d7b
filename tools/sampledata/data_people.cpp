// The people of the sample set: commanders (forces.frc), their special skills (FSPCLSKL.PRM) and
// what they say in situations (SPCIVT.PRM). Names are invented.
#include <cstring>
#include <string>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/commander.h"
#include "model/situation_talk.h"
#include "model/special_skill.h"
#include "tools/sampledata/data_builders.h"

namespace {

using CR = CommanderRecord;
using LR = CommanderLevelRow;
using SR = SpecialSkillRecord;
using TR = SituationTalkRecord;

const char* const kFamilyNames[] = {"朝霧", "白峰", "鷹野", "水城", "黒川", "葉山", "風間",
                                    "神崎", "月岡", "星野", "氷室", "桐生", "御影", "天城",
                                    "若林", "東雲", "早瀬", "真崎", "篠宮", "柊"};
const char* const kGivenNames[] = {"隼人", "楓",   "蒼",   "凛",   "剛", "遥", "誠", "雫",
                                   "迅",   "紗季", "悠真", "千早", "岳", "葵", "巧", "澪"};

// Commander of row i: player corps 0 to 8, advisors 17 to 19, enemies 20 to 39; rows 40 to 49
// mirror 0 to 9, the others are spare officers.
int MirrorOf(int i) { return (i >= 40 && i < 50) ? i - 40 : i; }

// Faces from 1 up, each its own commander's number but for the first commander (face 60, as
// face 0 shows none) and two who wear faces 50 and 56, which borrow the pictures of others.
int FaceOf(int m) {
  if (m == 0) return 60;
  if (m == 3) return 50;
  if (m == 4) return 56;
  return m;
}

int CommanderLevel(int i) {
  int m = MirrorOf(i);
  if (m < 9) return m < kStartingArmyCorps ? 1 : 2 + m / 3;
  if (m >= 17 && m <= 19) return 6;
  if (m >= 20 && m < 40) return 2 + (m - 20) / 4;
  return 1;
}

// Special skills of the sample set.
struct SkillSpec {
  const char* name;
  uint16_t masks;
  uint8_t bonus;
  uint8_t penalty;
  uint8_t duration;
  uint8_t scope;
  const char* description;
};
const SkillSpec kSkills[] = {
    {"突撃命令", 0x0004, 6, 255, 0, 0, "地上部隊一つの攻撃力を一ターンの間20％上げる。"},
    {"集中砲火", 0x001F, 7, 255, 0, 1, "軍団の全部隊の攻撃力を一ターンの間30％上げる。"},
    {"鉄壁防御", 0x001F, 11, 255, 1, 0, "部隊一つの防御力を20％上げ、その効果が続く。"},
    {"強行軍", 0x0004, 1, 255, 1, 1, "軍団の地上部隊の移動力を2上げる。"},
    {"天賦の采配", 0x001F, 5, 255, 2, 0, "軍団長が常に部隊の攻撃力を10％高める。"},
    {"鷹の目", 0x001F, 46, 255, 2, 0, "軍団の全部隊の索敵範囲が常に2広がる。"},
    {"先手必勝", 0x0003, 52, 255, 0, 0, "航空部隊一つが一ターンの間必ず先制攻撃する。"},
    {"電撃作戦", 0x0004 | (0x0004 << 11), 50, 10, 0, 1,
     "地上部隊がゾックを無視するが、防御力が10％下がる。"},
};

}  // namespace

void BuildCommanders() {
  uint8_t* block = GetCommanderBlock();
  std::memset(block, 0, kGameBlockSize[BLOCK_COMMANDER]);
  for (int i = 0; i < static_cast<int>(CR::kRows); ++i) {
    int m = MirrorOf(i);
    uint8_t* row = block + CR::kSize * i;
    std::string name = std::string(kFamilyNames[m % 20]) + " " + kGivenNames[(m * 7 + 3) % 16];
    model::SetText(row, CR::kName, CR::kNameLen, name);
    model::SetU16(row, CR::kBirthYear, static_cast<uint16_t>(1958 + (m * 3) % 30));
    model::SetU16(row, CR::kBirthMonth, static_cast<uint16_t>(1 + (m * 5) % 12));
    model::SetU16(row, CR::kBirthDay, static_cast<uint16_t>(1 + (m * 11) % 28));
    model::SetU16(row, CR::kFace, static_cast<uint16_t>(FaceOf(m)));
    model::SetU16(row, CR::kLevel, static_cast<uint16_t>(CommanderLevel(i)));
    model::SetU16(row, CR::kTroopMode, static_cast<uint16_t>(m % 3));
    for (int k = 0; k < 10; ++k) {
      uint8_t* level = row + CR::kLevelRows + LR::kSize * k;
      int step = k / 2;
      for (int c = 0; c < 5; ++c) {
        // Each commander is strong against one category and a little weak against another.
        int attack = (c == m % 5) ? 3 + step : (c == (m + 2) % 5 ? -2 : step / 2);
        int defence = (c == (m + 1) % 5) ? 2 + step : 0;
        model::SetS8(level, LR::kAttack + c, static_cast<int8_t>(attack));
        model::SetS8(level, LR::kDefence + c, static_cast<int8_t>(defence));
      }
      model::SetS8(level, LR::kSight, static_cast<int8_t>(k >= 6 ? 1 : 0));
      model::SetS8(level, LR::kFuel, static_cast<int8_t>(m % 4 == 1 ? 5 + step : 0));
      model::SetS8(level, LR::kRepair, static_cast<int8_t>(k >= 4 ? 1 : 0));
      model::SetS8(level, LR::kDeployCost, static_cast<int8_t>(m % 4 == 2 ? -5 - step : 0));
      model::SetS8(level, LR::kRange, 0);
      model::SetS8(level, LR::kExperience, static_cast<int8_t>(m % 4 == 3 ? 5 + step : 0));
      model::SetS8(level, LR::kCritical, static_cast<int8_t>(step));
      // A skill is learned at levels 3, 5 and 8; the exercise's three commanders, at level 1,
      // know one each from the start: an all-troops order for one turn, a lasting one-troop
      // order and a permanent ability.
      int skill = 255;
      if (k == 0 && m < kStartingArmyCorps) skill = m == 0 ? 1 : (m == 1 ? 2 : 4);
      if (k == 2) skill = m % 4;
      if (k == 4) skill = 4 + m % 2;
      if (k == 7) skill = 6 + m % 2;
      level[LR::kSkill] = static_cast<uint8_t>(skill);
    }
  }
}

void BuildSkills() {
  uint8_t* block = GetSkillBlock();
  std::memset(block, 0, kGameBlockSize[BLOCK_SKILL]);
  for (size_t i = 0; i < std::size(kSkills); ++i) {
    const SkillSpec& s = kSkills[i];
    uint8_t* row = block + SR::kSize * i;
    model::SetText(row, SR::kName, SR::kNameLen, s.name);
    model::SetU16(row, SR::kCategoryMasks, s.masks);
    row[SR::kBonusCode] = s.bonus;
    row[SR::kPenaltyCode] = s.penalty;
    row[SR::kDuration] = s.duration;
    row[SR::kScope] = s.scope;
    model::SetText(row, SR::kDescription, SR::kDescriptionLen, s.description);
  }
  // Unused rows keep no bonus and no penalty.
  for (size_t i = std::size(kSkills); i < SR::kRows; ++i) {
    uint8_t* row = block + SR::kSize * i;
    row[SR::kBonusCode] = 255;
    row[SR::kPenaltyCode] = 255;
  }
}

void BuildSituationTalk() {
  uint8_t* block = GetSituationTalkBlock();
  std::memset(block, 0, kGameBlockSize[BLOCK_SITUATION_TALK]);
  struct Line {
    int code;
    const char* text;
  };
  const Line kLines[] = {
      {250, "よし、この調子で押し切るぞ！"},
      {251, "くっ、態勢を立て直せ！"},
      {252, "司令部を奪われるとは……不覚だ。"},
      {0, "突撃だ！　遅れるな！"},
      {1, "全部隊、一斉に撃て！"},
      {2, "守りを固めろ。一歩も退くな。"},
      {6, "先手を取る。続け！"},
  };
  int row = 0;
  auto add = [&](int corps, const Line& line) {
    uint8_t* r = block + TR::kSize * row++;
    model::SetU16(r, TR::kSpeaker, static_cast<uint16_t>(corps + 1));
    model::SetU16(r, TR::kSituation, static_cast<uint16_t>(line.code));
    model::SetText(r, TR::kText, TR::kTextLen, line.text);
    model::SetU16(r, TR::kPicture, static_cast<uint16_t>(1 + corps % 5));  // the voice
  };
  for (int corps = 0; corps < 9; ++corps) {
    for (const Line& line : kLines) add(corps, line);
  }
  for (int corps = kFirstEnemyCorps; corps < kFirstEnemyCorps + 6; ++corps) {
    for (int i = 0; i < 3; ++i) add(corps, kLines[i]);
  }
}
