// What the tests read of map/hq_window that the game itself never asks for.
#pragma once

#include "map/hq_window.h"

// The outline of the view in map-image pixels (left, top, right, bottom), for tests.
win::Rect GetHqViewRect(win::Hwnd hq);
// The window's map image (the background with the pieces), for tests; null without one.
DibPicture* GetHqMapImage(win::Hwnd hq);
