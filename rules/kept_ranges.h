// Movement ranges kept while the map stays as it was. The computer player asks for the ranges of
// the same troops from the same hexes again and again while it thinks, and between two of its
// orders that leave the map as it was (an order dropped, a troop given up for the turn) nothing a
// range reads has changed. Keeping is on only inside a thinking step (KeptRangesScope), in which
// the thinking alone runs: at the step's start the map is compared with the map the kept ranges
// were worked out on, and a map that changed in any byte a range reads forgets them all.
//
// The map, as far as a range reads it: the troop table (every row, the mark of having acted this
// turn left aside: no range reads it), the hexes, the corps, the countries, the modified weapons;
// and the buildings. The weapon types, technologies, commanders and skills are the program's own
// data files, never written in play. The same comparison serves the computer's other results
// kept by the map's state (MapStateGeneration), none of which reads the marks of having acted
// either.
#pragma once

#include <cstdint>

// The thinking step: keeping is on from its start to its end.
class KeptRangesScope {
 public:
  KeptRangesScope();
  ~KeptRangesScope();
  KeptRangesScope(const KeptRangesScope&) = delete;
  KeptRangesScope& operator=(const KeptRangesScope&) = delete;
};

// Whether keeping is on (inside a thinking step whose map was compared).
bool KeepingRanges();
// A number that changes whenever the compared map did, or the kept ranges were forgotten: a
// result worked out in a thinking step under the same number was worked out on the same map.
// Meaningful only while KeepingRanges().
uint32_t MapStateGeneration();
// Forgets every kept range and the compared map, and keeps nothing more until the next thinking
// step: a change the thinking makes to the map itself (an armament set switched), a new turn, a
// loaded game.
void ForgetKeptRanges();

// Whether every kept result is worked out again on use and compared with the one kept (as the
// tests ask, rules/kept_ranges_probe.h); a kept result that differs is told here.
bool KeptResultsChecked();
void NoteKeptResultMismatch(const char* what);

// The range of the request, as ComputeMoveRangeFrom leaves it, copied into the request's grid
// when one is kept for the same troop, hex, movement points and country; false otherwise (and
// always while kept results are checked: KeepRange then compares).
bool CopyKeptRange(uint16_t troop, int x, int y, int16_t move_points, int16_t country);
// Keeps the range just worked out in the request's grid.
void KeepRange(uint16_t troop, int x, int y, int16_t move_points, int16_t country);
