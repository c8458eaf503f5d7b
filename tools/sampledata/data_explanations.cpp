// The sample set's weapon explanations: each text is made of invented sentences, the first line
// naming what kind of machine the weapon is and what its class does (what it carries, that it
// captures buildings), so that no line says of a weapon what it cannot do.
#include "tools/sampledata/data_explanations.h"

#include <cstdio>
#include <vector>

#include "info/explanation_format.h"
#include "model/weapon.h"
#include "tools/sampledata/data_samples.h"
#include "tools/sampledata/media_files.h"

namespace sample_explanations {
namespace {

// What each unit class (0 to 16) is, in one line.
constexpr const char* kClassLines[17] = {"制空戦闘を得意とする戦闘機。",
                                         "対地攻撃を得意とする攻撃機。",
                                         "部隊を空から運ぶ輸送機。",
                                         "低空から敵を叩く攻撃ヘリ。",
                                         "建物を占領できる歩兵ヘリ。",
                                         "厚い装甲を持つ主力戦車。",
                                         "空の敵を迎え撃つ対空車両。",
                                         "遠くの敵を撃つ自走砲。",
                                         "広い視界を持つ偵察車両。",
                                         "拠点を占領できる歩兵部隊。",
                                         "味方に補給を行う補給車両。",
                                         "多くの武装を持つ戦闘艦。",
                                         "航空機を運用する空母。",
                                         "ヘリを運用するヘリ空母。",
                                         "部隊を海から運ぶ輸送艦。",
                                         "浅瀬から部隊を揚げる揚陸艦。",
                                         "海中に潜む潜水艦。"};

// The second and third lines of the short messages.
constexpr const char* kAdviceLines[] = {"燃料の残りに気をつけること。", "単独での行動は避けたい。",
                                        "後方からの支援に向く。", "敵の反撃に注意が必要だ。"};
constexpr const char* kPraiseLines[] = {"熟練すれば頼れる戦力となる。",
                                        "数をそろえると効果が高い。"};

// The sentences of the long explanations.
constexpr const char* kStoryLines[] = {"この兵器は架空の演習用に作られた試作型である。",
                                       "整備の手間が少なく、前線での運用に向いている。",
                                       "乗員の訓練には長い時間がかかると言われる。",
                                       "悪天候でも性能が落ちにくいのが特長だ。",
                                       "試験では想定を上回る成績を残した。",
                                       "一方で、補給が途切れると力を発揮できない。",
                                       "部隊長の判断ひとつで戦果が大きく変わる。",
                                       "味方との連携によって真価を発揮する兵器だ。",
                                       "初期型には故障が多く、改良が重ねられた。",
                                       "現在の型では電子装備が一新されている。",
                                       "価格は高めだが、それに見合う働きをする。",
                                       "新国連軍の標準装備として広く配備された。",
                                       "敵の新型兵器に対抗するため開発が急がれた。"};
constexpr int kStoryCount = static_cast<int>(std::size(kStoryLines));
// The one sentence that names the player's army, and the one the computer's weapons take instead.
constexpr int kArmyStory = 11;
constexpr const char* kOpponentStory = "敵軍の主力として各地に配備されている。";

bool IsOpponentWeapon(int weapon) {
  return weapon >= W_ENEMY_FIGHTER && weapon <= W_ENEMY_ANTI_AIR;
}

const char* StoryLine(int weapon, int k) {
  const int story = (weapon * 3 + k) % kStoryCount;
  return story == kArmyStory && IsOpponentWeapon(weapon) ? kOpponentStory : kStoryLines[story];
}

const char* ClassLine(int weapon) {
  Weapon w;
  w.Attach(weapon);
  const int unit_class = w.GetUnitClass();
  return unit_class >= 0 && unit_class < 17 ? kClassLines[unit_class] : kClassLines[0];
}

std::string Joined(const std::vector<const char*>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

std::string ShortText(int weapon) {
  std::vector<const char*> lines{ClassLine(weapon)};
  if (ShortLineCount(weapon) >= 2) lines.push_back(kAdviceLines[weapon % 4]);
  if (ShortLineCount(weapon) >= 3) lines.push_back(kPraiseLines[weapon % 2]);
  return Joined(lines);
}

std::string LongText(int weapon) {
  std::vector<const char*> lines{ClassLine(weapon)};
  for (int k = 1; k < LongLineCount(weapon); ++k) lines.push_back(StoryLine(weapon, k));
  return Joined(lines);
}

}  // namespace

}  // namespace sample_explanations

bool GenerateExplanationFiles(const std::string& program_folder) {
  using namespace sample_explanations;
  std::vector<explanation::Entry> messages, explanations;
  for (int weapon = 0; weapon < SAMPLE_WEAPON_COUNT; ++weapon) {
    const auto key = static_cast<uint16_t>(weapon + 1);
    messages.push_back({key, ShortText(weapon)});
    if (LongLineCount(weapon) > 0) explanations.push_back({key, LongText(weapon)});
  }
  const std::string data = SampleFolderName("Data1") + "/";
  return WriteSampleFile(program_folder, data + "unitmsg.dat", explanation::BuildFile(messages)) &&
         WriteSampleFile(program_folder, data + "unitpara.dat",
                         explanation::BuildFile(explanations));
}
