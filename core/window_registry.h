// The registry of the program's main windows, the values kept beside it and the program title.
// Windows find each other only through these slots; each is null while its window does not exist.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// "ヴァルコンテルザーン２": the frame's caption and the caption of the program's message boxes.
const char* GetProgramTitle();

void SetFrameWindow(win::Hwnd hwnd);
// Shows " フレームがＮＵＬＬです" over the desktop each time it is asked while there is no frame.
win::Hwnd GetFrameWindow();
// The frame slot as it stands, without the box (the main loop asks it for every message).
win::Hwnd PeekFrameWindow();
// Empties every window slot (the program's shutdown, and tests between cases).
void ForgetAllWindows();
// Empties every slot and the pending-order flag, as at start (tests between cases).
void ResetWindowRegistry();
void SetMdiClient(win::Hwnd hwnd);
win::Hwnd GetMdiClient();
void SetMenuBarWindow(win::Hwnd hwnd);
win::Hwnd GetMenuBarWindow();
void SetToolTipWindow(win::Hwnd hwnd);
win::Hwnd GetToolTipWindow();
void SetBkWindow(win::Hwnd hwnd);
win::Hwnd GetBkWindow();
void SetEventWindow(win::Hwnd hwnd);
win::Hwnd GetEventWindow();
void SetMapViewWindow(win::Hwnd hwnd);
win::Hwnd GetMapViewWindow();
win::Hwnd SetCommentWindow(win::Hwnd hwnd);
win::Hwnd GetCommentWindow();
void SetHqWindow(win::Hwnd hwnd);
win::Hwnd GetHqWindow();
void SetUnitListWindow(win::Hwnd hwnd);
win::Hwnd GetUnitListWindow();
void SetWeaponListWindow(win::Hwnd hwnd);
win::Hwnd GetWeaponListWindow();
void SetTroopWindow(win::Hwnd hwnd);
win::Hwnd GetTroopWindow();
void SetLandFormWindow(win::Hwnd hwnd);
win::Hwnd GetLandFormWindow();

// The pending-order flag of the order code.
void SetOrderPending(uint32_t value);
uint32_t IsOrderPending();
// The observer countries: always none.
uint32_t GetObserverMask();

// Destroys an MDI child through the MDI client; nothing for a null window or without a client.
void DestroyMdiChild(win::Hwnd hwnd);
// Sends the map view UM_VIEW_REPAINT and answers its answer; 0 without a map view.
win::LResult RedrawMapView();
