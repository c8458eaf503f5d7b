// The corps organisation: one composition of the screen (both panels with their troops,
// frames, troop lines, message and buttons, shown in the window) on a new campaign of the sample
// set next to the program (headless desktop, 1024 x 768).
#include "bench/bench_case.h"

#include "campaign/hq/corps_organization.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "platform/win/window_order_probe.h"
#include "resources/game_resources.h"
#include "shell/game_flow.h"
#include "shell/window_classes.h"

namespace {

void BM_CorpsOrganizationComposition(benchmark::State& state) {
  win::SetDesktopSize(1024, 768);
  win::headless::Init();
  GameBlocks blocks;
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
  SetDebugFlag(3, 1);  // no army name asked
  RegisterGameResources();
  RegisterMainWindowClasses();
  InitProgramFolder(nullptr);  // the sample set lies next to the program
  LoadSettings();
  win::Hwnd frame = CreateMainFrame();
  SetFrameWindow(frame);
  // The frame without the title it asks for, then a new campaign.
  win::Message m;
  while (win::PeekMessage(&m, frame, UM_GAME_FLOW, UM_GAME_FLOW, win::PM_REMOVE)) {}
  StartNewGame(frame);
  win::headless::RunUntilIdle();
  // Once the screen waits for input, each iteration recomposes it as after an action.
  win::headless::SetIdleScript([&state] {
    win::Hwnd org = nullptr;
    for (win::Hwnd h = win::GetTopWindow(nullptr); h && org == nullptr;
         h = win::GetWindow(h, win::GW_HWNDNEXT))
      if (win::GetWindowLong(h, win::DWL_DLGPROC) ==
          reinterpret_cast<intptr_t>(CorpsOrganizationDlgProc))
        org = h;
    if (org == nullptr) return false;
    for (auto _ : state) win::SendMessage(org, UM_CORPS_ORG_REFRESH, 0, 0);
    win::EndDialog(org, 1);
    return true;
  });
  ShowCorpsOrganization(frame);
  win::headless::SetIdleScript(nullptr);
  win::headless::Init();
}
TZ2_BENCHMARK(BM_CorpsOrganizationComposition)->Unit(benchmark::kMicrosecond);

}  // namespace
