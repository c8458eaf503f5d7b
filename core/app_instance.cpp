/*
 * Keeps the program's instance handle and fills in window classes with it. SetAppInstance has to
 * run before RegisterGameClass, which reads the handle at each call; the core reset makes it null
 * again.
 */
#include "core/app_instance.h"

#include "core/state_resets.h"
#include "platform/win/win.h"

namespace {
win::Hinstance g_instance = nullptr;
}  // namespace

win::Hinstance GetAppInstance() { return g_instance; }
void SetAppInstance(win::Hinstance instance) { g_instance = instance; }

int RegisterGameClass(std::string_view name, win::WndProc proc, int icon_id, bool arrow_cursor,
                      gdi::Hbrush background, uint32_t extra_style) {
  win::WndClass wc;
  wc.style = win::CS_HREDRAW | win::CS_VREDRAW | extra_style;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = 4;
  wc.hInstance = GetAppInstance();
  wc.hIcon = icon_id ? win::LoadIcon(GetAppInstance(), icon_id) : nullptr;
  // The arrow is a system cursor, hence the null instance. Without a class cursor the window must
  // set its own.
  wc.hCursor = arrow_cursor ? win::LoadCursor(nullptr, win::IDC_ARROW) : nullptr;
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return win::RegisterClass(wc);
}

namespace {
const StateReset kCoreAppInstanceReset(ResetStage::kCore, [] { SetAppInstance(nullptr); });
}  // namespace
