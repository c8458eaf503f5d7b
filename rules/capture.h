// Capture and elimination: troops with the capture ability take buildings by standing on them
// for as many capture actions as the building's kind requires; and the primitives that take
// troops and whole countries off the map.
#pragma once

#include <cstdint>

// 1 when the hex holds a building, the troop's country is neither its owner nor allied with it,
// and the troop's weapon can capture; else 0.
int CanCaptureBuilding(uint16_t hex, uint16_t troop);
// One capture action of the troop on the hex, with everything a completed capture brings.
void CaptureBuilding(uint16_t troop, uint16_t hex);
// The technologies a completed capture gives the player's troop.
void TryAcquireTechOnCapture(int building, uint16_t troop);
// Returns a troop to the reserve: off the map, cargo list emptied, refilled, ten machines.
void RemoveTroopFromMap(uint16_t troop);
// Makes every building of the country ownerless.
void ReleaseCountryBuildings(int country);
// Takes a country 1 to 5 off the map with the state (other values change nothing).
void RemoveCountry(int country, int state);
void EliminateCountry(int country);
// The country's troops in its three commander slots whose status has none of the mask's bits.
int CountCommanderTroops(int country, int status_mask);
// Writes the statistics row of (turn, country): the troop count and, unless zeroed, the
// country's counts of HQs and cities, airports, ports and radar bases.
void WriteCountryStatistics(int turn, int country, int troop_count, bool zero_buildings);
// Post the update to the country information or the situation graph window when it is shown.
void NotifyCountryInfoWindow();
void NotifySituationWindow();
