// What the picture windows and dialogs share besides their pictures: being dragged by their
// body, the hit codes of a resizable frame without a caption, and showing the working picture.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// For WM_NCHITTEST of a dialog: 0 when the cursor (desktop coordinates packed as in the
// message, x in the low and y in the high 16 bits, signed) lies inside `rect` (client
// coordinates, right and bottom excluded); otherwise the dialog answers HTCAPTION through
// DWL_MSGRESULT and 1 comes back, so that any point outside the rectangle drags the dialog.
int DialogCaptionHitTest(win::Hwnd dialog, win::LParam position, win::Rect rect);

// Bits of HitTestResizeBorder's flags.
constexpr int RESIZE_TOP_AND_BOTTOM = 1;  // the top and bottom edges resize
constexpr int RESIZE_LEFT_AND_RIGHT = 2;  // the left and right edges and the corners resize
constexpr int RESIZE_BODY_IS_CLIENT = 4;  // elsewhere HTCLIENT instead of HTCAPTION

// The WM_NCHITTEST answer of a window whose frame is SM_CXFRAME x SM_CYFRAME wide along the
// edges of its window rectangle: the HT* border codes in the bands the flags switch on, and
// elsewhere HTCAPTION (the window drags by its body) or HTCLIENT. The left and top bands leave
// out the outermost pixel and include the one at the frame's width; the right and bottom bands
// include the pixel at the frame's width and stop before the edge.
win::LResult HitTestResizeBorder(win::Hwnd window, win::LParam position, int flags);

// Copies the whole picture to the window's client area at (0, 0), the game palette selected.
void CopyPictureToWindow(win::Hwnd window, DibPicture* picture);
