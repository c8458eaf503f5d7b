// The map view: the child window the hex map is drawn in, inside its framed window.
#pragma once

#include "platform/win/win_types.h"

win::LResult ViewChildWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// Creates the map view inside its framed window (control id 5000).
win::Hwnd CreateViewChildWindow(win::Hwnd map_view);

// While one lives (the operation's windows closed and made again, as a saved game is loaded), the
// pictures of a map view that closes are kept, and the next view takes back each one whose file
// is unchanged rather than reading it again; those not taken back are freed when it ends.
class MapViewPicturesKept {
 public:
  MapViewPicturesKept();
  ~MapViewPicturesKept();
  MapViewPicturesKept(const MapViewPicturesKept&) = delete;
  MapViewPicturesKept& operator=(const MapViewPicturesKept&) = delete;
};
