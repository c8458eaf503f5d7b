#include "ui/window_snapping.h"

#include "core/stand_in_log.h"

// Stand-in until window snapping lands: the move is recorded and the window stays where it is.
void SnapWindowToNeighbours(win::Hwnd window, win::LParam position) {
  RecordStandInCall("SnapWindowToNeighbours", static_cast<int>(position & 0xFFFF),
                    static_cast<int>((position >> 16) & 0xFFFF));
}
