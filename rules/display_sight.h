// The viewing side: from whose sight hidden things on the map are shown.
#pragma once

#include <cstdint>

// The sight bit the map is drawn with while `country` plays: the country's own bit while a
// human plays it or the watch-computer debug setting is on, otherwise country 1's. Before the
// first turn (country 0) country 1's, or nothing seen with the watch setting on. A country
// outside 1 to 5 (a damaged saved game) counts as country 0.
uint8_t GetDisplaySightMask(int country);
