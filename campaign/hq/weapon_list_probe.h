// What the tests read of campaign/hq/weapon_list that the game itself never asks for.
#pragma once

#include "campaign/hq/weapon_list.h"

void SetSelectedUnitClass(int unit_class);

int GetUnitClassCount(int unit_class);

int GetWeaponListPageCursor();
