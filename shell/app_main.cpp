#include "shell/app_main.h"

#include <cstdio>

#include "ai/computer_player.h"
#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "model/data_file_io.h"
#include "platform/os/instance_lock.h"
#include "platform/win/mdi.h"
#include "platform/win/menu.h"
#include "platform/win/win.h"
#include "realfight/realfight_classes.h"
#include "resources/game_resources.h"
#include "shell/frame_window.h"
#include "shell/window_classes.h"

namespace {
constexpr int kAcceleratorTable = 139;
}  // namespace

bool RunMainLoopPass(win::Haccel accelerators, int* exit_code) {
  win::Message msg;
  if (win::PeekMessage(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
    if (msg.message == win::WM_QUIT) {
      *exit_code = static_cast<int>(msg.wParam);
      return false;
    }
    if (win::Hwnd client = GetMdiClient(); client && win::TranslateMDISysAccel(client, &msg))
      return true;
    // The frame slot is read without its warning box: after the frame is gone the loop only
    // drains what is left until the quit message.
    if (win::Hwnd frame = PeekFrameWindow();
        frame && accelerators && win::TranslateAccelerator(frame, accelerators, &msg)) {
      return true;
    }
    win::TranslateMessage(&msg);
    win::DispatchMessage(&msg);
    return true;
  }
  if (IsComputerTurn()) {
    ComputerIdleStep();
  } else if (IsAutoDeploying()) {
    AutoDeployIdleStep();
  } else if (!win::WaitMessage()) {
    // Nothing is queued and nothing can ever arrive: a loop on would never end.
    std::fprintf(stderr, "tz2: no window, timer or input is left to wait for\n");
    *exit_code = 1;
    return false;
  }
  return true;
}

int RunMainLoop(win::Haccel accelerators) {
  int code = 0;
  while (RunMainLoopPass(accelerators, &code)) {}
  return code;
}

int WinMain(win::Hinstance instance, win::Hinstance previous, const char* command_line, int show) {
  GameBlocks blocks;
  // One copy only: a second start returns at once and leaves the running copy alone.
  if (win::FindWindow("Zel2MainFrameWindow", "") != nullptr || previous != nullptr) return 0;
  if (!os::AcquireInstanceLock("tz2")) return 0;
  SetAppInstance(instance);
  RegisterGameResources();
  if (!RegisterRealFightClasses(instance)) return 0;
  if (!RegisterMainWindowClasses()) return 0;
  if (!InitProgramFolder(instance)) return 1;
  LoadSettings();
  TellSettingsFileTooLarge();
  // Ended from outside while that box was up: the game ends before it begins.
  if (win::TakeEndFromOutside()) return 0;
  // A save killed part-way leaves its temporary file beside the saves, a settings write killed
  // part-way its own beside the settings file: they go at the next start.
  RemoveStaleTemporaryFiles(GetCGameFolder());
  RemoveStaleSettingsTwins();
  SetFrameWindow(CreateMainFrame());
  if (GetFrameWindow() == nullptr) return 0;
  win::Haccel accelerators = win::LoadAccelerators(instance, kAcceleratorTable);
  int code = RunMainLoop(accelerators);
  ForgetAllWindows();
  // The frame is gone: every module gives back what it kept between calls (pictures, tables,
  // remembered choices) through the registry of resets, while the game blocks and the platform
  // it kept them in are still there.
  RunStateResets(ResetStage::kShell, ResetStage::kCore);
  return code;
}
