// Whole turns of an operation played by the scripted sides: the player's commanders placed on
// its HQs in the set-up turn, then every country deploys its waiting troops and gives each troop
// on the map one order (the human side attacks towards the enemy HQs, the computer holds its
// ground and fires), turn after turn.
#pragma once

#include <vector>

#include "campaign/commanders/commander_sites.h"
#include "core/window_registry.h"
#include "model/building.h"
#include "model/country.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "rules/hex_info.h"
#include "rules/turn_sequence.h"
#include "tests/rules/playthrough_orders.h"

namespace playthrough {

// The set-up turn: the player clicks country 1's HQs one after the other, and in each site
// screen picks the next sortie commander and confirms (the campaign answers click it), until
// every sortie commander is placed.
inline void PlaceCommanders() {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != 1 || b.GetCommanderSlot(0) != 255)
      continue;
    HexInfo hex;
    GetHexInfo(b.GetPosition() & 0xFF, b.GetPosition() >> 8, &hex);
    if (PlaceCommanderAtSite(PeekFrameWindow(), hex) != 1) break;
  }
}

// One country's turn: waiting troops deployed, then each troop on the map gives one order. With
// `passive`, the human side only deploys.
inline void PlayTurn(int country, bool passive = false) {
  DeployAll(country);
  Country row;
  row.Attach(country);
  for (int i = 0; i < kTroopCount && !MapEnded(); ++i) {
    Troop t = TroopRow(static_cast<uint16_t>(i));
    if (!OnMap(t) || t.GetCountry() != country || (t.GetStatus() & TROOP_DONE)) continue;
    if (row.GetControl() == CONTROL_HUMAN) {
      if (passive) break;
      const std::vector<uint16_t> goals = EnemyHqs(country);
      if (goals.empty()) break;
      AdvanceAndFire(static_cast<uint16_t>(i), goals);
    } else {
      HoldAndFire(static_cast<uint16_t>(i));
    }
  }
}

// Plays the operation from its set-up turn until the map ends, or, with a turn given, until that
// turn begins for country 1. Answers the scenario's turn at the end.
inline int PlayOperation(int stop_at_turn = 0, bool passive = false) {
  Scenario scenario;
  if (scenario.GetTurn() == 0) {
    PlaceCommanders();
    if (EndTurn() != 1) return 0;
  }
  for (int guard = 0; guard < 5 * 100 && !MapEnded(); ++guard) {
    if (stop_at_turn != 0 && scenario.GetTurn() >= stop_at_turn && GetCurrentCountry() == 1) break;
    PlayTurn(GetCurrentCountry(), passive);
    if (MapEnded()) break;
    EndTurn();
    Country player;
    player.Attach(1);
    if (player.GetStateTurn() != 0) break;
  }
  return scenario.GetTurn();
}

}  // namespace playthrough
