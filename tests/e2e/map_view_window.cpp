// The tactical map in its framed window in a real window through the SDL backend: the exercise
// map of the sample set opened as the game flow opens it, fog of war for country 1, its troops
// deployed, and edge scrolling started on the left border as a press there starts it. The
// screenshot script looks at it under an X server of its own; a SIGTERM ends the program with
// exit code 0.
#include <cstdint>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "map/view_commands.h"
#include "media/game_palette.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/win/desktop.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "rules/sight.h"
#include "shell/window_classes.h"

namespace {

win::LResult FrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

}  // namespace

int main() {
  win::RegisterSdlBackend();
  if (!win::InitPlatform()) return 1;
  GameBlocks blocks;
  InitProgramFolder(nullptr);
  RegisterGameResources();
  LoadSettings();
  SetAppInstance(reinterpret_cast<win::Hinstance>(uintptr_t{0x400000}));
  if (!RegisterMainWindowClasses()) return 1;
  win::WndClass wc;
  wc.lpfnWndProc = FrameProc;
  wc.lpszClassName = "MapShowcaseFrame";
  if (!win::RegisterClass(wc)) return 1;
  const win::Size screen = win::GetDesktopSize();
  win::Hwnd frame =
      win::CreateWindowEx(0, "MapShowcaseFrame", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                          screen.cx, screen.cy, nullptr, nullptr, nullptr, nullptr);
  SetFrameWindow(frame);
  char path[kPathBytes];
  LoadGamePalette(frame, MakeProgramPath("palette.mbm", path));
  if (!LoadScenarioDataFiles() || !ReadDataFile(DATA_KIND_MAP, MakeProgramPath("map000.map", path)))
    return 1;
  Scenario scenario;
  scenario.SetCurrentCountry(1);
  scenario.SetTurn(1);
  GetScenarioBlock()[ScenarioHeader::kFogOfWar] = 1;
  RebuildSight();
  win::ClientCreateStruct ccs;
  ccs.idFirstChild = 6100;
  win::Hwnd client = win::CreateWindowEx(
      0, "MDICLIENT", "",
      win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPCHILDREN | win::MDIS_ALLCHILDSTYLES, 0, 0,
      screen.cx, screen.cy, frame, 6000, nullptr, &ccs);
  SetMdiClient(client);
  win::Hwnd view = CreateMapViewWindow(client);
  if (view == nullptr) return 1;
  SetMapViewWindow(view);
  win::SetActiveWindow(frame);
  win::MoveWindow(view, 0, 0, screen.cx, screen.cy, true);
  win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_SET_ORIGIN, 20 | (8 << 16));
  // A press on the left border: one column at once, then one on every tick of the map clock.
  win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_EDGE_SCROLL, win::MakeLParam(16, screen.cy / 2));
  win::Message m;
  while (win::GetMessage(&m, nullptr, 0, 0)) {
    win::TranslateMessage(&m);
    win::DispatchMessage(&m);
  }
  win::ShutdownPlatform();
  return static_cast<int>(m.wParam);
}
