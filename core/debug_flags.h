// The developer's nine debug settings: process-wide values, all 0 at start, set only by the
// debug settings dialog (and by tests).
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
