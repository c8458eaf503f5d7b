// The shell's screens on the sample set next to the program (headless desktop, 1024 x 768): one
// mouse move over the drawn menu bar, one rebuild of the MDI client's wallpaper picture, and one
// preview of the saved-game panel on a selection change, each with the repaint it asks for.
#include "bench/bench_case.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "campaign/system/file_preview_panel.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/options.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "media/game_palette.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/file_dialog.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "resources/shell_templates.h"
#include "shell/frame_menu_bar.h"
#include "shell/wallpaper.h"
#include "campaign/system/file_preview_panel_probe.h"

namespace {

win::LResult FrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

std::unique_ptr<GameBlocks> g_blocks;

// The headless desktop on the sample set with a maximised frame of our own.
win::Hwnd StartDesktop() {
  g_blocks = std::make_unique<GameBlocks>();
  win::SetDesktopSize(1024, 768);
  win::headless::Init();
  RegisterGameResources();
  InitProgramFolder(nullptr);  // the sample set lies next to the program
  LoadSettings();
  win::WndClass wc;
  wc.lpfnWndProc = FrameProc;
  wc.lpszClassName = "BenchFrame";
  win::RegisterClass(wc);
  win::Hwnd frame =
      win::CreateWindow("BenchFrame", "frame", win::WS_OVERLAPPEDWINDOW | win::WS_CLIPCHILDREN, 0,
                        0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
  win::ShowWindow(frame, win::SW_SHOWMAXIMIZED);
  SetFrameWindow(frame);
  char palette[kPathBytes];
  LoadGamePalette(frame, MakeProgramPath("palette.mbm", palette));
  win::headless::RunUntilIdle();
  return frame;
}

void StopDesktop() {
  ResetWallpaper();
  ResetWindowRegistry();
  win::ShutdownPlatform();
  g_blocks.reset();
}

// From one title to another: the bar is laid out again, the title lit and both repainted.
void BM_MenuBarMouseMove(benchmark::State& state) {
  win::Hwnd frame = StartDesktop();
  RegisterFrameMenuWindowClass();
  win::Hwnd bar = CreateFrameMenuWindow(frame);
  SetMenuBarWindow(bar);
  win::MoveWindow(bar, 0, 0, 1024, kMenuBarHeight, true);
  int x = 0;
  for (auto _ : state) {
    x = x == 130 ? 400 : 130;
    win::SendMessage(bar, win::WM_MOUSEMOVE, 0, win::MakeLParam(x, 12));
  }
  if (bar == nullptr) state.SkipWithError("the menu bar was not made");
  win::ReleaseCapture();
  StopDesktop();
}
TZ2_BENCHMARK(BM_MenuBarMouseMove)->Unit(benchmark::kMicrosecond);

// The client-area picture of a 1024 x 768 screen composed from the large wallpaper and painted.
void BM_WallpaperRebuild1024(benchmark::State& state) {
  win::Hwnd frame = StartDesktop();
  win::ClientCreateStruct ccs;
  ccs.idFirstChild = 6100;
  win::Hwnd client = win::CreateWindowEx(0, "MDICLIENT", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0,
                                         0, 0, frame, 6000, nullptr, &ccs);
  SetMdiClient(client);
  SetWallpaperNumber(2);
  LoadWallpaper(0);
  win::SetWindowLong(client, win::GWL_WNDPROC, reinterpret_cast<intptr_t>(&MdiClientProc));
  win::Rect rc;
  win::GetClientRect(frame, &rc);
  win::MoveWindow(client, 0, kMenuBarHeight, rc.Width(), rc.Height() - kMenuBarHeight, true);
  win::GetClientRect(client, &rc);
  for (auto _ : state)
    win::SendMessage(client, win::WM_SIZE, 0, win::MakeLParam(rc.Width(), rc.Height()));
  if (!HasWallpaper()) state.SkipWithError("the sample wallpaper was not loaded");
  StopDesktop();
}
TZ2_BENCHMARK(BM_WallpaperRebuild1024)->Unit(benchmark::kMicrosecond);

// The file dialog as the panel's hook meets it: it answers the folder and the selected name.
std::string g_folder;
std::string g_spec;

win::LResult DialogProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  const std::string* answer = m == win::CDM_GETSPEC         ? &g_spec
                              : m == win::CDM_GETFOLDERPATH ? &g_folder
                                                            : nullptr;
  if (answer == nullptr) return win::DefWindowProc(h, m, wp, lp);
  std::snprintf(reinterpret_cast<char*>(lp), static_cast<size_t>(wp), "%s", answer->c_str());
  return static_cast<win::LResult>(answer->size() + 1);
}

// A selection change between the two sample saves: the partial read, the panel's country list,
// thumbnail and text, and its repaint.
void BM_PreviewOnSelectionChange(benchmark::State& state) {
  StartDesktop();
  win::WndClass wc;
  wc.lpfnWndProc = DialogProc;
  wc.lpszClassName = "BenchFileDialog";
  win::RegisterClass(wc);
  win::Hwnd dialog = win::CreateWindow("BenchFileDialog", "dialog", win::WS_POPUP | win::WS_VISIBLE,
                                       100, 100, 520, 420, nullptr, nullptr, nullptr, nullptr);
  win::Hwnd panel =
      win::CreateDialogParam(nullptr, IDD_FILE_PREVIEW, dialog, FileDialogHookProc, 0);
  win::ShowWindow(panel, win::SW_SHOW);
  g_folder = std::string(GetProgramFolder()) + "GData";
  win::NmHdr folder{dialog, 0, win::CDN_FOLDERCHANGE};
  win::SendMessage(panel, win::WM_NOTIFY, 0, reinterpret_cast<win::LParam>(&folder));
  const std::string saves[2] = {"「ｾｲﾗﾝ平原」3ﾀｰﾝ.vkg", "「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg"};
  int next = 0;
  for (auto _ : state) {
    g_spec = saves[next];
    next ^= 1;
    win::NmHdr selection{dialog, 0, win::CDN_SELCHANGE};
    win::SendMessage(panel, win::WM_NOTIFY, 0, reinterpret_cast<win::LParam>(&selection));
  }
  if (!IsFilePreviewThumbnailShown()) state.SkipWithError("the sample saves were not previewed");
  win::DestroyWindow(dialog);
  StopDesktop();
}
TZ2_BENCHMARK(BM_PreviewOnSelectionChange)->Unit(benchmark::kMicrosecond);

}  // namespace
