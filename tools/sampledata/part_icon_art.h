// The symbols on the technologies' part icons ("Parts.bmp"): what the part is, in place of the
// icon's number, so that the technology grid and the notices show engines, armour, sights and
// fuel tanks rather than figures.
#pragma once

#include <cstdint>

class IndexedArt;

// Draws the symbol of part icon `icon` (1 to 24) in white with a dark rim, centred in the square
// badge (x, y, size), inside its bevel. `plate` is the badge's colour, which the symbol's holes
// show. The icons: 1 engine, 2 composite armour, 3 armour plates, 4 long gun, 5 shell,
// 6 sight, 7 terrain following, 8 test device, 9 cluster warhead, 10 capture flag, 11 fuel,
// 12 repair, 13 camouflage, 14 fire control, 15 drone, 16 missile, 17 radio, 18 tracks,
// 19 wing, 20 rotor, 21 magazine, 22 thruster, 23 command star, 24 radar.
void DrawPartSymbol(IndexedArt& art, int x, int y, int size, int icon, uint8_t plate);
