// The modal level-up notice of a troop, showing its new level.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

int ShowLevelUpDialog(win::Hwnd owner, uint16_t troop);
