// The program's own random-number generator: a linear congruential generator whose draws the
// rules, the computer player and the battle scene share. Most callers reseed it from the clock
// in seconds first, so draws within one second repeat.
#pragma once

#include <cstdint>

// Sets the seed; callers pass the current time in seconds.
void SeedRandom(uint32_t seed);
// seed := seed * 214013 + 2531011; answers bits 16 to 30 of the new seed (0 to 32767).
int NextRandom();
// A value between the smaller and the larger argument, both included.
int RandomInRange(int a, int b);
// Reseeds from the clock in seconds, as the rules do before each draw.
void SeedRandomFromClock();
