// One mouse move over an open 24-item framed pop-up menu, from one item to the next: the move
// taken from the queue, the items drawn again with the new one lit, and the menu repainted.
#include "bench/bench_case.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "resources/popup_menu_template.h"
#include "ui/popup_menu.h"
#include "ui/popup_menu_list.h"

namespace {

// A program folder of its own holding a frame picture of the pull-down layout.
std::string MakeProgramFolder() {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "tz2_popup_bench";
  fs::create_directories(folder / "DATA1");
  std::ofstream(folder / "DATA1" / "Data1.dir");
  IndexedArt frame(168, 128, 30);
  frame.Bevel(0, 0, 168, 8, 40, 60, 25);
  frame.Frame(0, 8, 168, 24, 45);
  frame.Bevel(0, 32, 168, 24, 40, 60, 25);
  frame.Fill(8, 58, 6, 8, kColorPaleGreen);
  const std::vector<uint8_t> bytes = frame.BmpFile(DesignedGameColors());
  std::ofstream(folder / "DATA1" / "downmenu.mbm", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return folder.string() + "/";
}

win::LResult HostProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

void BM_PopupMenuMouseMove(benchmark::State& state) {
  win::headless::Init();
  GameBlocks blocks;
  const std::string folder = MakeProgramFolder();
  os::SetProgramFolderOverride(folder);
  InitProgramFolder(nullptr);
  LoadSettings();
  RegisterPopupMenuTemplate();
  win::WndClass wc;
  wc.lpfnWndProc = HostProc;
  wc.lpszClassName = "PopupBenchHost";
  win::RegisterClass(wc);
  win::Hwnd host = win::CreateWindow("PopupBenchHost", "host", win::WS_POPUP | win::WS_VISIBLE, 0,
                                     0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
  SetFrameWindow(host);
  ClearPopupMenu();
  for (int i = 0; i < kPopupMenuMaxItems; ++i)
    AddPopupItem(1000 + i, i % 2 ? "第３機甲師団の補給" : "前進して攻撃",
                 i % 5 == 4 ? POPUP_ITEM_CHECKED : 0);
  // The menu as TrackPopupMenuAt asks for it, made without its modal loop so that the moves
  // can be timed one by one.
  PopupMenuList& list = ThePopupMenu();
  list.owner = host;
  list.x = 100;
  list.y = 60;
  list.shown = list.added;
  list.added = 0;
  std::snprintf(list.frame_picture, sizeof list.frame_picture, "downmenu.mbm");
  list.look = POPUP_LOOK_FRAMED;
  win::Hwnd menu =
      win::CreateDialogParam(GetAppInstance(), IDD_POPUP_MENU, host, PopupMenuDialogProc, 0);
  win::ShowWindow(menu, win::SW_SHOW);
  win::headless::RunUntilIdle();
  int item = 0;
  for (auto _ : state) {
    item = (item + 1) % kPopupMenuMaxItems;
    win::headless::MoveMouse(100 + 60, 60 + 8 + 24 * item + 12);
    win::headless::RunUntilIdle();
  }
  win::DestroyWindow(menu);
  ForgetAllWindows();
  os::SetProgramFolderOverride("");
  win::ShutdownPlatform();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
TZ2_BENCHMARK(BM_PopupMenuMouseMove)->Unit(benchmark::kMicrosecond);

}  // namespace
