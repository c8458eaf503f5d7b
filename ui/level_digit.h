// A troop's level as the one full-width character the screens show.
#pragma once

// "０" to "９" for levels 0 to 9, "Ａ" for 10; the level is taken as an unsigned byte and a
// larger one gives the empty text.
const char* GetLevelDigitText(int level);
