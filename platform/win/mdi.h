// The multiple-document interface: an "MDICLIENT" window inside a frame holds child windows
// that are activated by a click, clipped to the client area and closed through the client.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win/win.h"

namespace win {

// lpCreateParams of the "MDICLIENT" window's CreateWindowEx.
struct ClientCreateStruct {
  Hmenu hWindowMenu = nullptr;
  unsigned idFirstChild = 0;  // control id of the first child; later ones count on
};

// lParam of WM_MDICREATE; also lpCreateParams of the child's WM_CREATE.
struct MdiCreateStruct {
  std::string_view szClass;
  std::string_view szTitle;
  Hinstance hOwner = nullptr;
  int32_t x = CW_USEDEFAULT, y = CW_USEDEFAULT, cx = CW_USEDEFAULT, cy = CW_USEDEFAULT;
  uint32_t style = 0;
  LParam lParam = 0;
};

// A client style: children get exactly the styles they ask for (otherwise the usual caption,
// frame and system menu are added, and they are always shown).
constexpr uint32_t MDIS_ALLCHILDSTYLES = 0x0001;

// Client messages: WM_MDICREATE (lParam MdiCreateStruct*) answers the child; WM_MDIDESTROY,
// WM_MDIACTIVATE, WM_MDIMAXIMIZE, WM_MDIRESTORE (wParam the child); WM_MDINEXT;
// WM_MDIGETACTIVE (lParam: bool* maximised, may be null).
Hwnd CreateMDIWindow(std::string_view class_name, std::string_view title, uint32_t style, int32_t x,
                     int32_t y, int32_t width, int32_t height, Hwnd client, Hinstance instance,
                     LParam param);
// The frame's default: WM_SIZE fills the frame's client area with the MDI client.
LResult DefFrameProc(Hwnd frame, Hwnd client, Msg message, WParam wp, LParam lp);
// A child's default: WM_CLOSE destroys it through the client; activation follows focus.
LResult DefMDIChildProc(Hwnd hwnd, Msg message, WParam wp, LParam lp);
// Ctrl+F4 closes the active child, Ctrl+F6 activates the next one; answers true then.
bool TranslateMDISysAccel(Hwnd client, const Message* msg);

}  // namespace win
