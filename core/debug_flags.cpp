/*
 * Holds the debug values as plain globals private to this file, so the accessors below are the
 * only way to them. The nine settings have a variable each, while the switches share one array
 * reached by index. ResetAll puts both groups back to 0 and is handed to the core reset stage at
 * the end of the file.
 */
#include "core/debug_flags.h"

#include "core/state_resets.h"

#include <initializer_list>

namespace {
int32_t g_ai_plays_human = 0;
int32_t g_watch_ai = 0;
int32_t g_no_search = 0;
int32_t g_move_keeps_action = 0;
int32_t g_abilities_on_troops = 0;
int32_t g_always_critical = 0;
int32_t g_hide_think_window = 0;
int32_t g_show_think_params = 0;
int32_t g_city_income = 0;
int32_t g_switches[DEBUG_SWITCH_COUNT] = {};
}  // namespace

int32_t DebugFlags::GetAiPlaysHuman() { return g_ai_plays_human; }
void DebugFlags::SetAiPlaysHuman(int32_t value) { g_ai_plays_human = value; }
int32_t DebugFlags::GetWatchAi() { return g_watch_ai; }
void DebugFlags::SetWatchAi(int32_t value) { g_watch_ai = value; }
int32_t DebugFlags::GetNoSearch() { return g_no_search; }
void DebugFlags::SetNoSearch(int32_t value) { g_no_search = value; }
int32_t DebugFlags::GetMoveKeepsAction() { return g_move_keeps_action; }
void DebugFlags::SetMoveKeepsAction(int32_t value) { g_move_keeps_action = value; }
int32_t DebugFlags::GetAbilitiesOnTroops() { return g_abilities_on_troops; }
void DebugFlags::SetAbilitiesOnTroops(int32_t value) { g_abilities_on_troops = value; }
int32_t DebugFlags::GetAlwaysCritical() { return g_always_critical; }
void DebugFlags::SetAlwaysCritical(int32_t value) { g_always_critical = value; }
int32_t DebugFlags::GetHideThinkWindow() { return g_hide_think_window; }
void DebugFlags::SetHideThinkWindow(int32_t value) { g_hide_think_window = value; }
int32_t DebugFlags::GetShowThinkParams() { return g_show_think_params; }
void DebugFlags::SetShowThinkParams(int32_t value) { g_show_think_params = value; }
int32_t DebugFlags::GetCityIncome() { return g_city_income; }
void DebugFlags::SetCityIncome(int32_t value) { g_city_income = value; }

// An index of 6 fails the upper test, so the array is never read past its last element, 5.
int32_t GetDebugFlag(int index) {
  return index >= 0 && index < DEBUG_SWITCH_COUNT ? g_switches[index] : 0;
}

// The value is stored as given; keeping it to 0 or 1 is up to the caller.
void SetDebugFlag(int index, int32_t value) {
  if (index >= 0 && index < DEBUG_SWITCH_COUNT) g_switches[index] = value;
}

void ClearDebugFlags() {
  for (int32_t& s : g_switches) s = 0;
}

void DebugFlags::ResetAll() {
  // This list is kept by hand: a setting added above but not here would keep its value through a
  // reset.
  for (int32_t* flag :
       {&g_ai_plays_human, &g_watch_ai, &g_no_search, &g_move_keeps_action, &g_abilities_on_troops,
        &g_always_critical, &g_hide_think_window, &g_show_think_params, &g_city_income})
    *flag = 0;
  // The switches go back to 0 as well, not only the nine settings.
  ClearDebugFlags();
}

namespace {
const StateReset kCoreDebugFlagsReset(ResetStage::kCore, DebugFlags::ResetAll);
}  // namespace
