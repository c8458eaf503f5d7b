// What the battle viewer asks of the map above it: the texts of a side's troop in the battle
// report (its name, level, unit class and corps), written as the map's combat result box
// writes them.
//
// The shell fills in this table when the frame is made. Before that the report shows its
// pictures and machines without the texts.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "realfight/combat_side_pictures.h"

struct RealFightUpperCalls {
  // The texts of the troop at the places given (nothing for no troop or one without a weapon).
  void (*DrawSideTexts)(gdi::Hdc dc, uint16_t troop, const CombatSideTextPlaces& places);
};

// The table (entries are never null).
const RealFightUpperCalls& GetRealFightUpperCalls();
// Takes the entries (a null entry keeps its default).
void SetRealFightUpperCalls(const RealFightUpperCalls& calls);
