// Commanders placed on their headquarters sites in the set-up turn.
#pragma once

// 0 while a corps of country 1's sortie has not been placed at one of its HQs; otherwise turns
// every HQ of country 1 without a commander into a city and answers 1.
int ConvertUnmannedHQs();
