// What the tests read of info/list_scroll_bar that the game itself never asks for.
#pragma once

#include "info/list_scroll_bar.h"

win::Hwnd GetScrollThumb(ListScrollSet set);
