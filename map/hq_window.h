// The HQ overview window of the operation: the whole 40 x 40 map at 1/14 of the size-32 map
// picture, its buildings and troops blinking and filtered by the HQ display settings, with the
// outline of the part the map view shows; a click or a drag steers the view there.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// wParam of UM_HQ_UPDATE (core/messages.h).
constexpr win::WParam HQ_FOLLOW_VIEW = 1;
constexpr win::WParam HQ_REDRAW = 3;
constexpr win::WParam HQ_BLINK_REDRAW = 4;

// Places of the window's contents (client coordinates).
namespace hq_layout {
constexpr int kMapX = 13, kMapY = 11;
constexpr int kButtonX = 136, kButtonY = 0, kButtonWidth = 20, kButtonHeight = 142,
              kButtonHitHeight = 144;
constexpr int kButtonReleasedX = 348, kButtonPressedX = 368, kButtonHoverX = 408;
constexpr int kPlacement = 28;  // "HQWnd" of the settings file
}  // namespace hq_layout

// Flips the blink phases of troops and buildings (each second while the frame is active) and
// redraws the HQ window.
void ToggleHqBlink();

win::LResult HQWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
