/*
 * Gives read access to one technology row at a time, through a handle that keeps a pointer into
 * the shared technology block. Numbers are read from the row's bytes at each call, so a change to
 * the block shows at once, while the name and the effect text are copied into the handle's own
 * buffers. The effect questions scan the row's six code places, and the text lookup joins a code
 * found there to the effect table. ClearAll works on the block itself, needs no handle, and leaves
 * attached handles pointing at the emptied rows.
 */
#include "model/technology.h"

#include <cstring>

#include "core/field.h"

using namespace model;

// Effect codes 0 to 76 improve a weapon, 100 to 132 are the matching drawbacks.
const ModificationEffect ModificationEffectTable[kModificationEffectCount] = {
    {0, "防御力10％増加"},
    {1, "防御力20％増加"},
    {2, "防御力30％増加"},
    {3, "攻撃力10％増加"},
    {4, "攻撃力20％増加"},
    {5, "攻撃力30％増加"},
    {6, "射程１増加"},
    {7, "射程２増加"},
    {8, "射程３増加"},
    {9, "移動距離１増加"},
    {10, "移動距離２増加"},
    {11, "移動距離３増加"},
    {12, "燃料10％増加"},
    {13, "燃料20％増加"},
    {14, "燃料30％増加"},
    {15, "スティルス能力追加"},
    {16, "スティルスを打ち消す能力追加"},
    {17, "潜水能力の追加"},
    {18, "潜水打ち消し能力追加"},
    {19, "占領能力の追加"},
    {20, "補充能力の増加"},
    {21, "索敵範囲１増加"},
    {22, "索敵範囲２増加"},
    {23, "索敵範囲３増加"},
    {24, "弾数１増加"},
    {25, "弾数２増加"},
    {26, "弾数３増加"},
    {27, "弾数４増加"},
    {28, "弾数５増加"},
    {29, "価格10％減少"},
    {30, "価格20％減少"},
    {31, "価格30％減少"},
    {32, "ﾐｻｲﾙ兵器に対する防御力10％増加"},
    {33, "ﾐｻｲﾙ兵器に対する防御力20％増加"},
    {34, "ﾐｻｲﾙ兵器に対する防御力30％増加"},
    {35, "補給車から補給できる"},
    {36, "空母着艦能力の付加"},
    {37, "不意打ちを受けない"},
    {38, "必ず先制攻撃"},
    {39, "反撃を受けない"},
    {40, "2回行動"},
    {41, "目標とそれに隣接する敵に攻撃"},
    {42, "燃料無制限"},
    {43, "クリティカルヒットの確率アップ"},
    {44, "移動距離と同じだけ経験値が入る"},
    {45, "ゾック無視"},
    {46, "高空タイプへの攻撃力の10％増加"},
    {47, "高空タイプへの防御力の10％増加"},
    {48, "高空タイプへの攻撃力の20％増加"},
    {49, "高空タイプへの防御力の20％増加"},
    {50, "高空タイプへの攻撃力の30％増加"},
    {51, "高空タイプへの防御力の30％増加"},
    {52, "ヘリタイプへの攻撃力の10％増加"},
    {53, "ヘリタイプへの防御力の10％増加"},
    {54, "ヘリタイプへの攻撃力の20％増加"},
    {55, "ヘリタイプへの防御力の20％増加"},
    {56, "ヘリタイプへの攻撃力の30％増加"},
    {57, "ヘリタイプへの防御力の30％増加"},
    {58, "地上タイプへの攻撃力の10％増加"},
    {59, "地上タイプへの防御力の10％増加"},
    {60, "地上タイプへの攻撃力の20％増加"},
    {61, "地上タイプへの防御力の20％増加"},
    {62, "地上タイプへの攻撃力の30％増加"},
    {63, "地上タイプへの防御力の30％増加"},
    {64, "海上タイプへの攻撃力の10％増加"},
    {65, "海上タイプへの防御力の10％増加"},
    {66, "海上タイプへの攻撃力の20％増加"},
    {67, "海上タイプへの防御力の20％増加"},
    {68, "海上タイプへの攻撃力の30％増加"},
    {69, "海上タイプへの防御力の30％増加"},
    {70, "長距離攻撃が可能になる"},
    {71, "移動後攻撃が可能"},
    {72, "隣接する部隊に補充できる"},
    {73, "燃料自己回復"},
    {74, "弾数自己回復"},
    {75, "機数自己回復"},
    {76, "全補充"},
    {100, "防御力10％減少"},
    {101, "防御力20％減少"},
    {102, "防御力30％減少"},
    {103, "攻撃力10％減少"},
    {104, "攻撃力20％減少"},
    {105, "攻撃力30％減少"},
    {106, "射程１減少"},
    {107, "射程２減少"},
    {108, "射程３減少"},
    {109, "移動距離１減少"},
    {110, "移動距離２減少"},
    {111, "移動距離３減少"},
    {112, "燃料10％減少"},
    {113, "燃料20％減少"},
    {114, "燃料30％減少"},
    {115, "占領能力の破棄"},
    {116, "補充能力の減少"},
    {117, "索敵範囲１減少"},
    {118, "索敵範囲２減少"},
    {119, "索敵範囲３減少"},
    {120, "弾数１減少"},
    {121, "弾数２減少"},
    {122, "弾数３減少"},
    {123, "弾数４減少"},
    {124, "弾数５減少"},
    {125, "価格10％増加"},
    {126, "価格20％増加"},
    {127, "価格30％増加"},
    {128, "ﾐｻｲﾙ兵器に対する防御力10％減少"},
    {129, "ﾐｻｲﾙ兵器に対する防御力20％減少"},
    {130, "ﾐｻｲﾙ兵器に対する防御力30％減少"},
    {131, "補給車から補給できない"},
    {132, "空母に乗れない"},
};

// Searches by code because the codes have a gap: 0 to 76 fill the first 77 entries, so code 100
// sits at index 77 and a code cannot serve as an index. The empty marker 255 is not in the table
// and gives null.
const char* FindModificationEffectText(int code) {
  for (const ModificationEffect& e : ModificationEffectTable) {
    if (e.code == code) return e.text;
  }
  return nullptr;
}

namespace {

// Effects that change the arms: attack strength, range, ammunition and the way they fire.
constexpr uint8_t kArmEffects[] = {3,  4,  5,  6,  7,  8,  24, 25, 26, 27, 28, 38, 39, 41, 43,
                                   46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 71, 74};

// Does no range check, so the caller must pass an id from 0 to 1023. Row 3, for example, starts at
// byte 120 of the block.
uint8_t* TechRow(int id) {
  uint8_t* block = GetTechnologyBlock();
  return block ? block + static_cast<size_t>(id) * TechnologyRecord::kSize : nullptr;
}

}  // namespace

// A new handle reads row 0 even before Attach, with an empty name buffer until GetName fills it.
// If the block does not exist yet, the row stays null and the getters answer their fallback values
// until an Attach succeeds.
Technology::Technology() { row_ = TechRow(0); }

// Every check comes before the first write, which is what keeps a refused handle on its old row
// with its old name.
int Technology::Attach(int id) {
  if (id < 0 || id >= static_cast<int>(TechnologyRecord::kRows)) return 0;
  uint8_t* row = TechRow(id);
  if (row == nullptr) return 0;
  row_ = row;
  id_ = static_cast<uint16_t>(id);
  CopyText(row_, TechnologyRecord::kName, TechnologyRecord::kNameLen, name_);
  text_[0] = '\0';
  return 1;
}

// Copies the name again at each call, so the pointer handed out is the same buffer every time and
// its content follows the row.
const char* Technology::GetName() {
  if (row_) CopyText(row_, TechnologyRecord::kName, TechnologyRecord::kNameLen, name_);
  return name_;
}

int Technology::GetListKind() const { return row_ ? GetU8(row_, TechnologyRecord::kListKind) : 0; }
int Technology::GetLevel() const { return row_ ? GetU8(row_, TechnologyRecord::kLevel) : 0; }

// An empty place and a place outside 0 to 5 both give 255, so a caller cannot tell them apart.
int Technology::GetEffectCode(int place) const {
  if (row_ == nullptr || place < 0 || place >= TechnologyRecord::kEffectPlaces) return kNoEffect;
  return GetU8(row_, TechnologyRecord::kEffectCodes + place);
}

// Asking for code 255 answers 1 as soon as one place is empty, so pass real effect codes.
int Technology::HasEffect(int code) const {
  if (row_ == nullptr) return 0;
  for (int p = 0; p < TechnologyRecord::kEffectPlaces; ++p) {
    if (GetEffectCode(p) == code) return 1;
  }
  return 0;
}

int Technology::GrantsLongRange() const { return HasEffect(kLongRangeEffect); }

// Of the paired codes 46 to 69, the list takes the even ones, which raise attack; the odd ones
// raise defence and do not count as a change to the arms.
int Technology::AffectsArms() const {
  for (uint8_t code : kArmEffects) {
    if (HasEffect(code)) return 1;
  }
  return 0;
}

// Emptying the buffer first makes a negative n, an n past the last effect and a code without a
// text all come back as an empty string. With the codes 255, 3, 255, 70 in the first places, n = 0
// gives the text of 3 and n = 1 that of 70.
const char* Technology::GetEffectText(int n) {
  text_[0] = '\0';
  int seen = 0;
  for (int p = 0; p < TechnologyRecord::kEffectPlaces; ++p) {
    int code = GetEffectCode(p);
    if (code == kNoEffect) continue;
    // The count rises for each occupied place, whether or not it is the one wanted; empty places
    // were skipped before it.
    if (seen++ != n) continue;
    if (const char* t = FindModificationEffectText(code)) {
      // strncpy writes no terminator when the text fills the space, so the last byte is set by
      // hand.
      std::strncpy(text_, t, sizeof(text_) - 1);
      text_[sizeof(text_) - 1] = '\0';
    }
    break;
  }
  return text_;
}

int Technology::GetPriceAddition() const {
  return row_ ? GetU16(row_, TechnologyRecord::kPriceAddition) : 0;
}
int Technology::GetIcon() const { return row_ ? GetU16(row_, TechnologyRecord::kIcon) : 0; }
int Technology::GetGroup() const { return row_ ? GetU8(row_, TechnologyRecord::kGroup) : 0; }

int Technology::ClearAll() {
  uint8_t* block = GetTechnologyBlock();
  if (block == nullptr) return 1;
  for (size_t i = 0; i < TechnologyRecord::kRows; ++i) {
    uint8_t* row = block + i * TechnologyRecord::kSize;
    std::memset(row + TechnologyRecord::kName, 0, TechnologyRecord::kNameLen);
    // 255 marks the row as empty; zero would be an ordinary list kind.
    SetU8(row, TechnologyRecord::kListKind, 255);
    SetU8(row, TechnologyRecord::kLevel, 0);
    // A byte fill is enough because each of the six codes is one byte and 255 fits in it.
    std::memset(row + TechnologyRecord::kEffectCodes, Technology::kNoEffect,
                TechnologyRecord::kEffectPlaces);
    SetU16(row, TechnologyRecord::kPriceAddition, 0);
    SetU16(row, TechnologyRecord::kIcon, 0);
  }
  return 1;
}
