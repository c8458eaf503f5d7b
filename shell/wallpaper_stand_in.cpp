#include "core/messages.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "platform/win/win.h"
#include "shell/frame_window.h"
#include "shell/wallpaper.h"

// Stand-ins until the wallpaper lands: no picture is loaded; the subclass records the reloads
// it is asked for, clears its slot at destruction and hands everything to the client.
bool LoadWallpaper(int random) {
  RecordStandInCall("LoadWallpaper", random);
  return false;
}

void SetWallpaperNumber(int number) { RecordStandInCall("SetWallpaperNumber", number); }

win::LResult MdiClientProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == UM_RELOAD_WALLPAPER) {
    RecordStandInCall("ReloadWallpaper");
    return 0;
  }
  if (msg == win::WM_DESTROY && GetMdiClient() == hwnd) SetMdiClient(nullptr);
  return win::CallWindowProc(GetMdiClientClassProc(), hwnd, msg, wp, lp);
}
