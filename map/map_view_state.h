// The state of the one map view of the program, owned by its window procedure; the framed
// window reads its drag flag and stops its edge scrolling.
#pragma once

#include <cstdint>

struct MapGraphics;

struct MapViewState {
  MapGraphics* graphics = nullptr;  // null while no map view exists
  int dragging = 0;                 // 1 while the map is dragged with the left button
  int dragStart[2] = {-1, -1};      // where the drag started or was last applied
  int enemyRangeHeld = 0;           // an enemy troop's range is shown while the button is held
  uint8_t autoScroll = 0;           // edge scrolling runs
  uint8_t autoScrollDirection = 0;  // its direction 1 to 8
  struct {
    uint8_t x = 255, y = 255;
  } tipHex;  // the hex whose troop tooltip is shown
  struct {
    uint8_t x = 255, y = 255;
  } skillHoverHex;  // the hex carrying the hover mark of a pending commander skill
};

MapViewState* GetMapViewState();
// Stops edge scrolling.
void StopEdgeScrolling();

// The map view's messages, in map_view_commands.cpp and map_view_window.cpp.
#include "platform/win/win_types.h"

// UM_VIEW_COMMAND with its sub-code.
win::LResult HandleViewCommand(win::Hwnd window, win::WParam code, win::LParam lp);
// Hides the tooltip and forgets its hex.
void ResetViewTip(win::Hwnd window);
// The hex under a client point of the map view (kNoHexAtPixel when none).
uint16_t HexUnderPoint(int x, int y);
