// The executable: chooses the backend once (the SDL window unless TZ2_BACKEND=headless) and
// hands over to the game's entry point.
#include <cstdio>
#include <string_view>

#include "platform/sdl/audio_sdl.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/win/desktop.h"
#include "shell/app_main.h"

int main() {
  win::RegisterSdlBackend();
  if (!win::InitPlatform()) return 1;
  if (win::GetBackend()->Name() == std::string_view("sdl")) av::InstallSdlAudio();
  int code = WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL);
  win::ShutdownPlatform();
  return code;
}
