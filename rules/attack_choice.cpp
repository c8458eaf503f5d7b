/*
 * Keeps one attack order, slot and target hex, in file-wide bytes; SetAttackChoice overwrites them
 * and GetComputerAttackChoice reads them without clearing, so an order stands until the next set,
 * clear or state reset.
 */
#include "rules/attack_choice.h"

#include "core/state_resets.h"

namespace {
uint8_t g_slot = 0xFF;
uint8_t g_target_x = 0xFF;
uint8_t g_target_y = 0xFF;
}  // namespace

uint8_t GetComputerAttackChoice(uint16_t* place) {
  if (place != nullptr) {
    auto* bytes = reinterpret_cast<uint8_t*>(place);
    bytes[0] = g_target_x;
    bytes[1] = g_target_y;
  }
  return g_slot;
}

void SetAttackChoice(int slot, int x, int y) {
  g_slot = static_cast<uint8_t>(slot);
  g_target_x = static_cast<uint8_t>(x);
  g_target_y = static_cast<uint8_t>(y);
}

void ClearAttackChoice() { SetAttackChoice(0xFF, 0xFF, 0xFF); }

namespace {
const StateReset kRulesAttackChoiceReset(ResetStage::kAreas, ClearAttackChoice);
}  // namespace
