#include "info/rule_notices.h"

#include <vector>

#include "core/window_registry.h"
#include "map/occupation_dialog.h"
#include "platform/win/win.h"

namespace {
std::vector<int> g_techs;
int g_occupations = 0;
int g_turn_starts = 0;
int g_previous_count = 0;
}  // namespace

// Stand-ins until the notice windows land: each records the request and shows nothing.
int ShowTechAcquiredDialog(win::Hwnd /*owner*/, int technology) {
  g_techs.push_back(technology);
  return 1;
}
// The capture's announcement, unless the game is minimised (nobody would see it and the rules
// would wait for a box no one can click).
void ShowOccupationNotice(win::Hwnd owner, int country, int building) {
  ++g_occupations;
  win::Hwnd frame = PeekFrameWindow();
  if (frame != nullptr && win::IsIconic(frame)) return;
  ShowOccupation(owner, country, building);
}
void NotifyTurnStart(int show) {
  if (show == 1) ++g_turn_starts;
}
void SetEventPreviousCount(int count) { g_previous_count = count; }
int GetEventPreviousCount() { return g_previous_count; }

int GetTechNoticeCount() { return static_cast<int>(g_techs.size()); }
int GetTechNotice(int i) { return g_techs.at(static_cast<size_t>(i)); }
int GetOccupationNoticeCount() { return g_occupations; }
int GetTurnStartNoticeCount() { return g_turn_starts; }
void ClearRuleNotices() {
  g_techs.clear();
  g_occupations = 0;
  g_turn_starts = 0;
  g_previous_count = 0;
}
