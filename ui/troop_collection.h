// The troop list of a corps that the info windows and campaign screens show, with the weapon
// lookups that go with it, and the weapon of the production-count panel.
#pragma once

#include <cstdint>

constexpr int kCollectedTroopCount = 20;

// Orders of the collection.
constexpr int COLLECT_ROW_ORDER = 0;
constexpr int COLLECT_CLASS_ASCENDING =
    1;  // grouped by unit class 0 up to 16, rows in order within
constexpr int COLLECT_CLASS_DESCENDING = 2;  // grouped by unit class 16 down to 0

// Fills the collection with the troops of the corps (the rows in use whose corps byte is
// `corps`, at most 20) in the order asked for; every other entry is -1.
void CollectCorpsTroops(int corps, int order);
// The same for the troops of the corps that belong to the country (the carry-over store keeps
// its troops under country 7).
void CollectCountryCorpsTroops(int country, int corps, int order);
// Entry i of the collection: a troop index, or -1 when empty and for i outside 0 to 19.
int CollectedTroopAt(int i);

// A modified weapon's (500 to 599) base weapon type, 0xFFFF for a free row; any other id itself.
uint16_t BaseWeaponId(int weapon);
// How many of the weapon's four armament sets hold at least one arm.
int CountArmamentSlots(int weapon);
// Switches a troop whose armament set in use has no arm to the highest-numbered set that has
// arms, with its ammunition refilled; nothing when its set has arms or no set has any.
void EnsureUsableArmament(int troop);

void SetProductionPanelWeapon(int weapon);
int GetProductionPanelWeapon();

// An empty collection and no panel weapon, as at start (tests between cases).
void ResetTroopCollection();
