// The production-count panel of the weapon detail dialog (class SimpleCommentWindow, child 9006
// in the dialog's lower right corner): the number of troops to produce, with its arrows and the
// produce and cancel buttons.
#pragma once

#include "platform/win/win_types.h"

constexpr int kProductionPanelId = 9006;
constexpr int kProductionPanelX = 320, kProductionPanelY = 320;
// The panel's places, in panel coordinates.
namespace production_panel {
constexpr win::Rect kUpArrow{24, 8, 49, 19};
constexpr win::Rect kDownArrow{24, 36, 49, 47};
constexpr win::Rect kButtonAreas[2] = {{64, 4, 127, 47}, {140, 4, 203, 47}};
constexpr int kProduceButtonX = 64, kCancelButtonX = 140, kButtonY = 4;
constexpr int kCorpsLimit = 20;
}  // namespace production_panel

win::LResult SimpleCommentWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// The count the panel shows: 1 at start and after each panel, 0 when nothing can be produced.
void ResetProductionPanel();
