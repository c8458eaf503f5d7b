// What the tests read of info/info_classes that the game itself never asks for.
#pragma once

#include "info/info_classes.h"

// The fifteen classes in the order of their registration.
const InfoWindowClass* GetInfoWindowClass(int i);
