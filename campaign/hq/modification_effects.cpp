/*
 * Collects the effect list one call at a time: each accepted kind takes the next free place, gets
 * its text from the weapon's modification sum and is drawn at once if there is something to show.
 * The lines stay in g_lines between calls, so the place of a line follows from how many came
 * before it, and a caller has to pass first as 1 to begin a new list. Drawing goes to the
 * technology grid's working picture; without one the lines are still recorded.
 */
#include "campaign/hq/modification_effects.h"

#include <cstdio>

#include "campaign/hq/tech_grid.h"
#include "core/state_resets.h"
#include "model/weapon.h"
#include "ui/text_on_picture.h"

namespace {

// Seven lines in two columns fill rows 0 to 3, with the right half of the last row left empty.
constexpr int kMaxLines = 7;
// Sizes the label table as well as bounding the lookups, so a higher value without new labels
// leaves null entries, which count as kinds without a label.
constexpr int kLastKind = 40;
constexpr int kListX = 308;
constexpr int kListY = 362;
constexpr int kColumnStep = 160;
constexpr int kLineStep = 20;
constexpr int kLineWidth = 142;
constexpr int kLineHeight = 13;
constexpr int kPriceKind = 13;
constexpr int kMissileDefenceKind = 14;
// A sum exactly equal to this or the next constant prints the bare label; a sum of 2000 would
// print as "+2000".
constexpr int kGrantedSum = 1000;
constexpr int kGrantedSumAlso = 30000;
constexpr int kFaceGothic = 2;

// Indexed directly by effect kind, so the order is fixed and gaps have to stay as null entries.
constexpr const char* kLabels[kLastKind + 1] = {nullptr,
                                                nullptr,
                                                "射程",
                                                "移動距離",
                                                nullptr,
                                                "スティルス能力追加",
                                                "ｽﾃｨﾙｽ消去能力追加",
                                                "潜水能力の追加",
                                                "潜水打ち消し能力追加",
                                                "占領能力の追加",
                                                "補充能力の増加",
                                                "索敵範囲",
                                                "弾数",
                                                "価格",
                                                "対ﾐｻｲﾙ防御力",
                                                "VTOL機能をもつ",
                                                "空母着艦能力の付加",
                                                "不意打ちを受けない",
                                                "必ず先制攻撃",
                                                "反撃を受けない",
                                                "2回行動",
                                                "目標と隣接敵に攻撃",
                                                "燃料無制限",
                                                "ｸﾘﾃｨｶﾙﾋｯﾄの確率Up",
                                                "移動時に経験値入手",
                                                "ゾック無視",
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                "長距離攻撃が可能",
                                                "移動後攻撃が可能",
                                                "隣接する部隊に補充可",
                                                "自己回復(燃料)",
                                                "自己回復(弾数)",
                                                "自己回復(機数)",
                                                "全補充"};

std::vector<ModificationEffectLine> g_lines;

bool Listed(int kind) {
  for (const ModificationEffectLine& l : g_lines)
    if (l.kind == kind) return true;
  return false;
}

}  // namespace

const char* ModificationEffectLabel(int kind) {
  // The lower bound matters: DescribeModificationEffect tests just the upper one, so a negative
  // kind reaches this point, gets null and is answered with 1.
  return kind >= 0 && kind <= kLastKind ? kLabels[kind] : nullptr;
}

int DescribeModificationEffect(win::Hwnd window, int kind, int weapon, int first) {
  // Clearing comes before the duplicate test, so a kind from the previous list can be listed again
  // in the new one.
  if (first == 1) g_lines.clear();
  if (Listed(kind) || kind > kLastKind) return 0;
  const char* label = ModificationEffectLabel(kind);
  if (label == nullptr) return 1;
  // Tested after the label, so a kind without one answers 1 even when the list is full.
  if (static_cast<int>(g_lines.size()) >= kMaxLines) return 0;
  ModificationEffectLine line;
  line.kind = kind;
  line.weapon = weapon;
  line.line = static_cast<int>(g_lines.size());
  line.x = kListX + kColumnStep * (line.line % 2);
  line.y = kListY + kLineStep * (line.line / 2);
  Weapon w;
  // A weapon that cannot be attached counts as sum 0: its line is kept in the list but not drawn.
  const int sum = w.Attach(weapon) ? w.GetModificationSum(kind) : 0;
  char text[64];
  if (sum == kGrantedSum || sum == kGrantedSumAlso) {
    std::snprintf(text, sizeof text, "%s", label);
  } else {
    const bool percent = kind == kPriceKind || kind == kMissileDefenceKind;
    // A negative sum brings its own minus from %d, so just the plus is added by hand. The percent
    // sign is passed as an argument, which spares it the escaping a format string needs.
    std::snprintf(text, sizeof text, "%s %s%d%s", label, sum > 0 ? "+" : "", sum,
                  percent ? "%" : "");
  }
  line.text = text;
  // Depends on the sum alone, so it is true even when there is no working picture to draw on.
  line.drawn = sum != 0;
  if (line.drawn && GetTechGridWorking() != nullptr) {
    const win::Rect r{line.x, line.y, line.x + kLineWidth, line.y + kLineHeight};
    DrawTextOnPicture(window, GetTechGridWorking(), text, r, 1, 0, 14, kFaceGothic, 0,
                      gdi::DT_LEFT | gdi::DT_SINGLELINE);
  }
  // Undrawn lines are added too: they hold their place, and a repeat of their kind is recognised.
  g_lines.push_back(line);
  return 0;
}

// Hands out the live list, not a copy, so its contents change with the next accepted kind or
// clear.
const std::vector<ModificationEffectLine>& GetModificationEffectLines() { return g_lines; }

namespace {
// Ties the clearing of the list to the kAreas reset stage, besides the clearing done by a call
// with first set to 1.
const StateReset kCampaignHqModificationEffectsReset(ResetStage::kAreas, [] { g_lines.clear(); });
}  // namespace
