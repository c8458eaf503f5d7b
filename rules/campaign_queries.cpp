/*
 * Answers questions about campaign progress and the corps by walking the model's rows afresh on
 * each call, so no cached count can go stale. The one value kept between calls is the weapon slot
 * mask, cut to its low eight bits when set and returned to 0 by the kAreas reset.
 */
#include "rules/campaign_queries.h"

#include "core/random.h"
#include "core/state_resets.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "platform/win/win.h"

namespace {
constexpr int kChapterTargets[6] = {0, 28, 27, 30, 24, 35};
constexpr int kVkShift = 0x10;
int g_usable_slots = 0;
}  // namespace

int ChapterTurnTarget(int chapter) {
  if (chapter < 0 || chapter > 5) return 0;
  return kChapterTargets[chapter];
}

int CountMapsClearedInChapter() {
  CampaignProgress p;
  const int chapter = p.GetChapter();
  int count = 0;
  for (int e = 0; e < static_cast<int>(CampaignMapEntry::kCount); ++e) {
    p.SelectEntry(e);
    if (p.GetEntryChapter() == chapter && p.GetEntryResult() != 0) ++count;
  }
  return count;
}

int IsCorpsAvailable(int corps) {
  Corps c;
  // The range test comes before Attach, so an index outside the table never reaches the model.
  if (corps < 0 || corps >= static_cast<int>(CorpsRecord::kRows) || !c.Attach(corps)) return 0;
  const int commander = c.GetCommander();
  if (commander == 255 || commander >= 10) return 0;
  return c.GetState() == CORPS_USER || c.GetState() == 1 ? 1 : 0;
}

int PlayerCorpsGrade() {
  Corps c;
  int n = 0;
  for (int i = 0; i < static_cast<int>(CorpsRecord::kRows); ++i) {
    c.Attach(i);
    if (c.GetCommander() != 255 && c.GetState() == CORPS_USER) ++n;
  }
  if (n <= 5) return 1;
  if (n <= 8) return 2;
  return 3;
}

int RandomBelow(int n) {
  SeedRandomFromClock();
  const int r = NextRandom();
  return n > 0 ? r % n : 0;
}

// GetKeyState sets the top bit of its signed 16-bit result while the key is down, which makes it
// negative; the low toggle bit alone does not.
bool IsShiftDown() { return win::GetKeyState(kVkShift) < 0; }

void SetUsableWeaponSlots(int mask) { g_usable_slots = mask & 0xFF; }
int GetUsableWeaponSlots() { return g_usable_slots; }

namespace {
const StateReset kRulesCampaignQueriesReset(ResetStage::kAreas, [] { SetUsableWeaponSlots(0); });
}  // namespace
