#include "campaign/hq_services.h"

#include <vector>

namespace {
std::vector<int> g_details;
}  // namespace

// Stand-in until the commander detail dialog lands: records the corps and shows nothing.
int ShowCommanderDetail(win::Hwnd /*owner*/, int corps) {
  g_details.push_back(corps);
  return 1;
}

int GetCommanderDetailCount() { return static_cast<int>(g_details.size()); }
int GetCommanderDetail(int i) { return g_details.at(static_cast<size_t>(i)); }
void ClearCommanderDetails() { g_details.clear(); }

void ResetHqServices() { g_details.clear(); }
