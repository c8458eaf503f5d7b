// What the rules ask of the parts of the game above them that is no presentation: the computer
// player (the passing of the turn to it, its reset before its turn, its deployment plan, which
// the production advice reads), the campaign (the unmanned headquarters at an operation's start,
// the blueprint levels of the map-clear report), the map's order executor (the troop being
// ordered, the end of its orders when the map ends, the selection of a troop by a click) and the
// game flow (the end of the operation). The map's windows and the information windows, which
// stand below the computer player and the campaign too, ask through the same table: the end of
// the computer's turn, the automatic deployment and the site screen of the set-up turn.
//
// A seam (core/seam.h): the shell installs the table when the frame is made, as it does the
// presentation (rules/presentation.h). Before that every entry does what the rules need without
// those parts: the computer-turn flag alone is set, nothing is selected, the first turn finds no
// headquarters to convert and goes on, and the end of an operation goes nowhere.
#pragma once

#include <cstdint>

#include "core/seam.h"
#include "platform/win/win_types.h"
#include "rules/combat_resolution.h"
#include "rules/computer_turn.h"
#include "rules/hex_info.h"

struct UpperCalls {
  // The computer plays the current country (non-zero) or a person does (0).
  void (*SetComputerTurn)(int on) = [](int on) { SetComputerTurnFlag(on != 0); };
  // The player's corps are deployed automatically from now on (non-zero) or no longer (0); the
  // computer's deployment plan is built afresh at its next step.
  void (*SetAutoDeploying)(int on) = [](int on) { SetAutoDeployingFlag(on != 0); };
  // The computer player forgets its last turn before it plays the country.
  void (*ResetComputerPlayer)(int country) = [](int) {};
  // The demand per unit class 0 to 16 of the computer's deployment plan for the country, built
  // afresh; null when the country has nowhere to deploy.
  const uint8_t* (*DeploymentDemand)(int country) = [](int) -> const uint8_t* { return nullptr; };
  // At an operation's first turn: 1 when the headquarters of the player's country without a
  // commander have become cities (every sortie slot is empty), else 0. Without the campaign no
  // corps waits in a sortie slot: the first turn goes on.
  int (*ConvertUnmannedHQs)() = [] { return 1; };
  // In the set-up turn, a click on the headquarters of the hex: the site screen over the owner,
  // where the player places a sortie commander. 2 when no sortie commander is left to place,
  // 1 when more are, 255 when nothing was done (without the campaign no commander waits).
  int (*PlaceCommanderAtSite)(win::Hwnd owner, HexInfo hex) = [](win::Hwnd, HexInfo) {
    return 255;
  };
  // Whether the weapon's technology stands above the level the map-clear report recorded.
  bool (*IsAboveBlueprintLevel)(uint16_t weapon) = [](uint16_t) { return false; };
  // The troop being ordered and whether it has left its start place (none without the map).
  OrderedTroop (*GetOrderedTroop)() = [] { return OrderedTroop{}; };
  // The troop being ordered is let go (at the end of a turn).
  void (*ResetOrderContext)() = [] {};
  // The map has ended: the order executor stops.
  void (*EndMapOrders)() = [] {};
  // A click on the place with the troop there selects the troop for an order: 1 when it did.
  int (*SelectTroopForOrder)(uint16_t place, uint16_t troop) = [](uint16_t, uint16_t) { return 0; };
  // The operation has ended (won, lost or at its turn limit): the game flow goes on to its
  // report once the calls in hand have returned.
  void (*EndOperation)() = [] {};
};

// The table in force (its entries are never null).
inline const UpperCalls& GetUpperCalls() { return SeamCalls<UpperCalls>(); }
