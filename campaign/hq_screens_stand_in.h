// What the information windows use of the campaign screens not built yet: the commander detail
// of a country and production from the weapon detail dialog.
// Stand-in until the headquarters screens land: each defined in hq_screens_stand_in.cpp.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class DibPicture;

// The modal commander detail dialog of the corps listing the country's troops (7: the stored
// army). The stand-in records the call ("ShowCommanderDetailForCountry", corps, country) and
// answers 1.
int ShowCommanderDetailForCountry(win::Hwnd owner, int corps, int country);
