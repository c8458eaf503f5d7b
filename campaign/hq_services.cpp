#include "campaign/hq_services.h"

#include <vector>

#include "model/weapon.h"

namespace {
std::vector<int> g_details;
bool g_clear_report = false;
}  // namespace

// Stand-in until the strengthening screens record blueprint levels: every level counts as 0, so
// a weapon of level 1 or more is above it.
bool IsAboveBlueprintLevel(uint16_t weapon) {
  if (weapon == 0xFFFF) return false;
  Weapon w;
  if (!w.Attach(weapon)) return false;
  return w.GetTechLevel() > 0;
}

// Stand-in until the commander detail dialog lands: records the corps and shows nothing.
int ShowCommanderDetail(win::Hwnd /*owner*/, int corps) {
  g_details.push_back(corps);
  return 1;
}

// Stand-in until the commander detail dialog lands: records the corps and shows nothing.
int ShowCommanderDetailForCountry(win::Hwnd owner, int corps, int /*country*/) {
  return ShowCommanderDetail(owner, corps);
}

bool IsClearReportRunning() { return g_clear_report; }
void SetClearReportRunning(int flag) { g_clear_report = flag != 0; }

int GetCommanderDetailCount() { return static_cast<int>(g_details.size()); }
int GetCommanderDetail(int i) { return g_details.at(static_cast<size_t>(i)); }
void ClearCommanderDetails() { g_details.clear(); }

void ResetHqServices() {
  g_details.clear();
  g_clear_report = false;
}
