// The map view's frame: the MDI child "地図" that holds the map with its title strip, its
// decorated border (which doubles as the edge-scroll zones) and the two bars.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

class DibPicture;

win::LResult ViewWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

// The title strip (client width x 20) composed from the pieces of "Gamewaku.mbm", with the two
// buttons released (0) or pressed (1).
void PaintViewTitleBar(win::Hwnd window, DibPicture* strip, DibPicture* pieces, int left_state,
                       int right_state);
// The border, the bars and their texts, drawn on the device context.
void PaintViewWindowFrame(win::Hwnd window, gdi::Hdc dc, DibPicture* border, DibPicture* bars,
                          DibPicture* panels);

// The funds' colour style in the bottom bar.
int FundsTextStyle(int32_t funds);
