/*
 * Keeps one table of function pointers through which the rules reach the parts of the game above
 * them. The table starts as a copy of the fallbacks defined here, SetUpperCalls replaces its
 * entries, and GetUpperCalls hands it out by reference. Because a null entry is swapped for its
 * fallback on the way in, callers can call through the table without testing the pointers.
 */
#include "rules/upper_calls.h"

#include "core/state_resets.h"
#include "rules/computer_turn.h"

namespace {

void FlagOnly(int on) { SetComputerTurnFlag(on != 0); }
void DeployingFlagOnly(int on) { SetAutoDeployingFlag(on != 0); }
void NoReset(int) {}
// Null means the country has nowhere to deploy, so a caller has to test the plan before reading
// it.
const uint8_t* NoPlan(int) { return nullptr; }
// Without the campaign no corps waits in a sortie slot: the first turn goes on.
int NothingToConvert() { return 1; }
// Without the campaign no commander waits for a site.
int NoSite(win::Hwnd, HexInfo) { return 255; }
bool NotAbove(uint16_t) { return false; }
uint16_t NoTroop() { return 0xFFFF; }
int NotMoved() { return 0; }
void NoOrder() {}
int NoSelection(uint16_t, uint16_t) { return 0; }

constexpr UpperCalls kDefaults = {.SetComputerTurn = FlagOnly,
                                  .SetAutoDeploying = DeployingFlagOnly,
                                  .ResetComputerPlayer = NoReset,
                                  .DeploymentDemand = NoPlan,
                                  .ConvertUnmannedHQs = NothingToConvert,
                                  .PlaceCommanderAtSite = NoSite,
                                  .IsAboveBlueprintLevel = NotAbove,
                                  .GetSelectedTroop = NoTroop,
                                  .HasSelectedTroopMoved = NotMoved,
                                  .ResetOrderContext = NoOrder,
                                  .EndMapOrders = NoOrder,
                                  .SelectTroopForOrder = NoSelection};
// The defaults are a compile-time constant, so the table is already filled when the constructors
// of static objects in other files run.
UpperCalls g_calls = kDefaults;

template <typename F>
F Or(F given, F fallback) {
  return given ? given : fallback;
}

}  // namespace

const UpperCalls& GetUpperCalls() { return g_calls; }

// A null entry goes back to its fallback and not to the function installed before, so a second
// call replaces the whole earlier set.
void SetUpperCalls(const UpperCalls& c) {
  g_calls.SetComputerTurn = Or(c.SetComputerTurn, kDefaults.SetComputerTurn);
  g_calls.SetAutoDeploying = Or(c.SetAutoDeploying, kDefaults.SetAutoDeploying);
  g_calls.ResetComputerPlayer = Or(c.ResetComputerPlayer, kDefaults.ResetComputerPlayer);
  g_calls.DeploymentDemand = Or(c.DeploymentDemand, kDefaults.DeploymentDemand);
  g_calls.ConvertUnmannedHQs = Or(c.ConvertUnmannedHQs, kDefaults.ConvertUnmannedHQs);
  g_calls.PlaceCommanderAtSite = Or(c.PlaceCommanderAtSite, kDefaults.PlaceCommanderAtSite);
  g_calls.IsAboveBlueprintLevel = Or(c.IsAboveBlueprintLevel, kDefaults.IsAboveBlueprintLevel);
  g_calls.GetSelectedTroop = Or(c.GetSelectedTroop, kDefaults.GetSelectedTroop);
  g_calls.HasSelectedTroopMoved = Or(c.HasSelectedTroopMoved, kDefaults.HasSelectedTroopMoved);
  g_calls.ResetOrderContext = Or(c.ResetOrderContext, kDefaults.ResetOrderContext);
  g_calls.EndMapOrders = Or(c.EndMapOrders, kDefaults.EndMapOrders);
  g_calls.SelectTroopForOrder = Or(c.SelectTroopForOrder, kDefaults.SelectTroopForOrder);
}

namespace {
// The reset drops whatever was installed; the fallbacks then answer until SetUpperCalls is called
// again.
const StateReset kRulesUpperCallsReset(ResetStage::kAreas, [] { g_calls = kDefaults; });
}  // namespace
