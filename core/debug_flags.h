// The developer's nine debug settings: process-wide values, all 0 at start, set only by the
// debug settings dialog (and by tests); and the six debug switches of the switch window.
#pragma once

#include <cstdint>

class DebugFlags {
 public:
  static int32_t GetAiPlaysHuman();
  static void SetAiPlaysHuman(int32_t value);
  static int32_t GetWatchAi();
  static void SetWatchAi(int32_t value);
  static int32_t GetNoSearch();
  static void SetNoSearch(int32_t value);
  static int32_t GetMoveKeepsAction();
  static void SetMoveKeepsAction(int32_t value);
  static int32_t GetAbilitiesOnTroops();
  static void SetAbilitiesOnTroops(int32_t value);
  static int32_t GetAlwaysCritical();
  static void SetAlwaysCritical(int32_t value);
  static int32_t GetHideThinkWindow();
  static void SetHideThinkWindow(int32_t value);
  static int32_t GetShowThinkParams();
  static void SetShowThinkParams(int32_t value);
  static int32_t GetCityIncome();
  static void SetCityIncome(int32_t value);
  // Puts all nine back to 0, as at start (tests between cases).
  static void ResetAll();
};

// The six debug switches, 0 to 5, each 0 or 1, all 0 at start. The switch window owns them
// (it clears them when it opens and turns one over per click); the screens read them:
//   0 the production screen offers every existing weapon type
//   1 the modification screen lists every modification technology
//   2 the troop window allows the armament change anywhere
//   3 the confirmation box and the face message box answer OK at once, showing nothing
//   4 nothing reads it
//   5 the weapon display names show their alternatives
constexpr int DEBUG_SWITCH_COUNT = 6;
// The switch's value; 0 for an index outside 0 to 5.
int32_t GetDebugFlag(int index);
// Sets one switch (an index outside 0 to 5 changes nothing).
void SetDebugFlag(int index, int32_t value);
// All six switches back to 0.
void ClearDebugFlags();
