#include "info/event_notice.h"

#include <vector>

namespace {
std::vector<SmallEventNoticeCall> g_calls;
}

// Stand-in until the notice window lands: records the request and shows nothing.
int ShowSmallEventNotice(win::Hwnd /*owner*/, uint16_t troop, int kind) {
  g_calls.push_back({kind, troop});
  return 1;
}

int GetSmallEventNoticeCallCount() { return static_cast<int>(g_calls.size()); }
SmallEventNoticeCall GetSmallEventNoticeCall(int i) { return g_calls.at(static_cast<size_t>(i)); }
void ClearSmallEventNoticeCalls() { g_calls.clear(); }
