// What the tests read of ui/bitmap_buttons that the game itself never asks for.
#pragma once

#include "ui/bitmap_buttons.h"

int CountBitmapButtons();
