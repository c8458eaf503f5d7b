/*
 * Holds one table of function pointers through which the information windows call the map and
 * campaign code above them. It starts with entries that do nothing, and SetInfoUpperCalls replaces
 * them, putting the default wherever a null is given. Callers can therefore call through
 * GetInfoUpperCalls without testing an entry.
 */
#include "info/info_upper_calls.h"

#include "core/state_resets.h"
#include "platform/win/dialog.h"

namespace {

void NoRange() {}
void NoComment(const char*) {}
void NoSelection(uint16_t) {}
int NoAnnouncement(win::Hwnd, int, int) { return 0; }
void NoBriefing(win::Hwnd) {}
int NothingProduced(int) { return 0; }
void NoReequip() {}
// A screen that is not there: its dialog ends as it opens, with 0.
intptr_t EndsAtOnce(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam) {
  // Answering 0 leaves the other messages to the dialog manager. EndDialog during WM_INITDIALOG
  // closes the dialog before it is shown, and its second argument becomes the result of
  // DialogBoxParam.
  if (msg != win::WM_INITDIALOG) return 0;
  win::EndDialog(dialog, 0);
  return 1;
}

// The values are matched to the fields by position, so they must keep the declaration order of
// InfoUpperCalls.
constexpr InfoUpperCalls kDefaults = {NoRange,         NoComment,  NoSelection, NoAnnouncement,
                                      NoBriefing,      NothingProduced, NoReequip,   EndsAtOnce,
                                      EndsAtOnce,      EndsAtOnce, EndsAtOnce};
InfoUpperCalls g_calls = kDefaults;

template <typename F>
F Or(F given, F fallback) {
  return given ? given : fallback;
}

}  // namespace

const InfoUpperCalls& GetInfoUpperCalls() { return g_calls; }

// A null entry goes back to its default, not to the function installed before. A new field needs
// its own line here, or the given function is never taken over.
void SetInfoUpperCalls(const InfoUpperCalls& c) {
  g_calls.ShowSelectedRange = Or(c.ShowSelectedRange, kDefaults.ShowSelectedRange);
  g_calls.ShowCommentText = Or(c.ShowCommentText, kDefaults.ShowCommentText);
  g_calls.SelectTroop = Or(c.SelectTroop, kDefaults.SelectTroop);
  g_calls.ShowOccupation = Or(c.ShowOccupation, kDefaults.ShowOccupation);
  g_calls.ShowMapBriefing = Or(c.ShowMapBriefing, kDefaults.ShowMapBriefing);
  g_calls.ProduceTroops = Or(c.ProduceTroops, kDefaults.ProduceTroops);
  g_calls.ExecuteReequip = Or(c.ExecuteReequip, kDefaults.ExecuteReequip);
  g_calls.SystemMenuProc = Or(c.SystemMenuProc, kDefaults.SystemMenuProc);
  g_calls.ProductionProc = Or(c.ProductionProc, kDefaults.ProductionProc);
  g_calls.ModificationProc = Or(c.ModificationProc, kDefaults.ModificationProc);
  g_calls.TopMenuProc = Or(c.TopMenuProc, kDefaults.TopMenuProc);
}

namespace {
const StateReset kInfoInfoUpperCallsReset(ResetStage::kAreas, [] { g_calls = kDefaults; });
}  // namespace
