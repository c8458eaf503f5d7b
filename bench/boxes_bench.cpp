// The game's own message box: from the call to its first paint, with four typed lines, on the
// sample set next to the program (headless desktop, 1024 x 768).
#include "bench/bench_case.h"

#include <time.h>

#include "core/data_paths.h"
#include "core/settings.h"
#include "media/game_palette.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "ui/message_box_dialog.h"

namespace {

// Wall-clock seconds (the program clock is virtual on the headless desktop).
double Seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

win::LResult HostProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

void BM_MessageBoxFourLinesToFirstPaint(benchmark::State& state) {
  win::SetDesktopSize(1024, 768);
  win::headless::Init();
  RegisterGameResources();
  InitProgramFolder(nullptr);  // the sample set lies next to the program
  LoadSettings();
  win::WndClass wc;
  wc.lpfnWndProc = HostProc;
  wc.lpszClassName = "BenchHost";
  win::RegisterClass(wc);
  win::Hwnd host = win::CreateWindow("BenchHost", "host", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                                     1024, 768, nullptr, nullptr, nullptr, nullptr);
  char palette[kPathBytes];
  LoadGamePalette(host, MakeProgramPath("palette.mbm", palette));
  win::headless::RunUntilIdle();
  const char* text =
      "上書き保存を失敗しました。\r\nディスクの空きを確かめて\r\nから、もう一度保存して\r\nください"
      "。";
  double painted = 0;
  // The modal loop asks for input only once the box has been shown and painted.
  win::headless::SetIdleScript([&painted] {
    painted = Seconds();
    win::EndDialog(win::FindWindow("#32770", ""), 0);
    return true;
  });
  for (auto _ : state) {
    const double start = Seconds();
    ShowMessageBox(host, text);
    state.SetIterationTime(painted - start);
  }
  win::headless::SetIdleScript(nullptr);
  win::ShutdownPlatform();
}
TZ2_BENCHMARK(BM_MessageBoxFourLinesToFirstPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
