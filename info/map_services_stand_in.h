// What the windows around the map ask of the information windows that have not landed: the
// display name of a hex (the weapon explanation file comes with
// info/weapon_messages.h). Stand-ins until the terrain information window lands.
#pragma once

#include "info/weapon_messages.h"

// The display name of a hex: the building's name when the index (low 8 bits) is not 255, else
// the terrain class's. The stand-in names every terrain class "地形" and reads building names.
const char* TerrainOrBuildingName(int terrain_class, int building);
