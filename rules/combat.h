// Combat rules.
#pragma once

#include <cstdint>

class Troop;

// 1 when troop A, standing at (ax, ay), can attack troop B standing at (bx, by) at the distance:
// an arm of A's current armament set with ammunition, a non-zero attack against B's category and
// the range. A coordinate x of 255 means the troop's own position; a distance of 0 is measured.
// Troops of one country never attack each other (alliances are not looked at).
int CanAttackUnit(uint16_t a, int ax, int ay, uint16_t b, int bx, int by, int distance);
// The same for two attached handles (positions already resolved, distance already measured
// unless 0); the rules that test many pairs use it to avoid re-attaching.
int CanTroopAttack(Troop& a, int ax, int ay, Troop& b, int bx, int by, int distance);
