/*
 * Collects the effect lines of a weapon in a list shared by the whole process instead of drawing
 * them. A call with first set to 1 empties it, later calls append until the limit, and the getter
 * returns a reference to that same list, so starting a new list changes what a holder sees.
 */
#include "campaign/modification_effects.h"

#include <cstdio>

#include "model/weapon.h"

namespace {

constexpr int kMaxLines = 7;
constexpr int kListX = 308;
constexpr int kListY = 362;
constexpr int kColumnStep = 160;
constexpr int kLineStep = 20;
constexpr int kPriceKind = 13;
constexpr int kMissileDefenceKind = 14;

std::vector<ModificationEffectLine> g_lines;
bool g_listed[256] = {};

bool HasLabel(int kind) {
  return kind >= 0 && kind <= 40 && kind != 0 && kind != 1 && kind != 4 && (kind < 26 || kind > 33);
}

}  // namespace

// Stand-in until the weapon-modification screen lands: places the lines as the screen does and
// records them instead of writing them into its picture.
int DescribeModificationEffect(win::Hwnd /*window*/, int kind, int weapon, int first) {
  if (first == 1) {
    g_lines.clear();
    for (bool& listed : g_listed) listed = false;
  }
  // HasLabel has to come first: it bounds kind to 0 to 40 and so keeps the index into g_listed in
  // range.
  if (!HasLabel(kind) || g_listed[kind] || static_cast<int>(g_lines.size()) >= kMaxLines) return 0;
  g_listed[kind] = true;
  ModificationEffectLine line;
  line.kind = kind;
  line.weapon = weapon;
  line.line = static_cast<int>(g_lines.size());
  line.x = kListX + kColumnStep * (line.line % 2);
  line.y = kListY + kLineStep * (line.line / 2);
  Weapon w;
  const int sum = w.Attach(static_cast<uint16_t>(weapon)) ? w.GetModificationSum(kind) : 0;
  line.drawn = sum != 0;
  if (sum != 0 && sum != 1000 && sum != 30000) {
    char text[24];
    std::snprintf(text, sizeof text, "%+d%s", sum, kind == kPriceKind || kind == kMissileDefenceKind ? "%" : "");
    line.value = text;
  }
  g_lines.push_back(line);
  return 1;
}

const std::vector<ModificationEffectLine>& GetModificationEffectLines() { return g_lines; }
