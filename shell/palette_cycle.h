// The palette cycling of the map's animated colours (entries 64 to 71 of the game palette).
#pragma once

// Entry 70 becomes (18, 44, 110) and entry 71 (58, 84, 150), in the animated entries and in the
// game colour table.
void ResetPaletteCycle();
