// The executable: makes its backends known (the SDL window, and the headless one for
// TZ2_BACKEND=headless), starts the one chosen with the audio it brings, and hands over to the
// game's entry point. The backend stops here, in the platform's shutdown, and nowhere else.
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/win/desktop.h"
#include "shell/app_main.h"

int main() {
  win::RegisterSdlBackend();
  win::RegisterHeadlessBackend();
  if (!win::InitPlatform()) return 1;
  int code = WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL);
  win::ShutdownPlatform();
  return code;
}
