// The sounds of a battle, read from the viewer's tables into the wave player's battle slots:
// slots 0 to 13 for the first side and 14 to 27 for the second, each set the machine's sound,
// then its firing and its explosion sounds. The viewer plays its frame sound from them; the
// map's combat animation prepares them from the two sides of an attack.
#pragma once

struct BattleSide;

// The sound of the viewer's frame: the slot the acting side's frame set (none while 0xFFFF).
void PlayViewerFrameSound();
// Loads the 14 slots from `first_slot` on: four of the model's sound, five of the firing sound
// and five of the explosion sound (a number below 0 or 0xFFFF loads sound 0). A number without
// a file is reported and leaves its slot as it was. Always 1.
int LoadBattleSoundSet(int first_slot, int model_sound, int firing_sound, int explosion_sound);
// Both sides' sets from the model index, the firing table by projectile type and the explosion
// table by altitude class; a missing side is left out. Always 1.
int PrepareMapBattleSounds(int ignored, const BattleSide* side_a, const BattleSide* side_b);
