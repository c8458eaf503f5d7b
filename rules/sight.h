// Fog of war: which hexes each country's side sees (bits 0 to 4 of the hexes' sight bits), and
// which troops stay hidden although their hex is seen (bit 5 stealth, bit 6 submerged).
#pragma once

#include <cstdint>

// Adds the bits to every playable hex within the range of the position and reveals hidden troops
// there: allied troops always, others next to the observer or when it detects their kind.
void MarkSightArea(int country, int x, int y, int range, int bits, int detects_stealth,
                   int detects_submerged);
// Adds the bits to every playable hex within the range; nothing else.
void MarkSightAreaPlain(int x, int y, int range, int bits);
// Adds the sight of the country's buildings and deployed troops.
void AddCountrySight(int country);
// Recomputes the hidden-troop bits for the side of the current country.
void UpdateSightMap();
// As UpdateSightMap without first clearing the hidden-troop bits.
void MarkHiddenTroops();
// Rebuilds the whole sight state at the start of a country's turn.
void RebuildSight();
