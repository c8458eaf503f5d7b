// Stand-ins until the map windows land.
#include "map/info_requests_stand_in.h"

#include "core/debug_flags.h"
#include "core/stand_in_log.h"
#include "model/country.h"

namespace {
std::string g_comment;
constexpr int kHumanControl = 2;
}  // namespace

void ShowCommentText(const char* text) { g_comment = text ? text : ""; }
const std::string& GetLastCommentText() { return g_comment; }

void SelectTroop(int troop) { RecordStandInCall("SelectTroop", troop); }

int ShowSelectedRange() {
  RecordStandInCall("ShowSelectedRange");
  return 1;
}

int ShowOccupation(win::Hwnd, int country, int building) {
  RecordStandInCall("ShowOccupation", country, building);
  return 1;
}

uint8_t GetDisplaySightMask(int country) {
  const bool watch = DebugFlags::GetWatchAi() != 0;
  if (country < 1 || country > 5) return watch ? 0 : 1;
  Country c;
  c.Attach(country);
  if (watch || c.GetControl() == kHumanControl) return static_cast<uint8_t>(1u << (country - 1));
  return 1;
}

void ResetInfoRequests() { g_comment.clear(); }
