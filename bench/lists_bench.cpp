// The lists on the headless desktop, 1024 x 768, the unit list at the tallest height the MDI
// client gives it: its full re-sort and redraw by every key both ways with all 1,200 troop rows
// filled and 520 of them passing the filter; the weapon list with 500 listed types by every
// key; one step of a thumb drag; and a short message read from the last of 600 records.
#include "bench/bench_case.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "info/explanation_format.h"
#include "info/info_classes.h"
#include "info/list_scroll_bar.h"
#include "info/list_scroll_bar_probe.h"
#include "info/list_windows.h"
#include "info/unit_list_state.h"
#include "info/weapon_list_ids.h"
#include "info/weapon_messages.h"
#include "media/game_palette.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/desktop.h"
#include "platform/win/mdi.h"
#include "platform/win/message_box.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"

namespace {

namespace fs = std::filesystem;

win::LResult FrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefFrameProc(h, GetMdiClient(), m, wp, lp);
}

// A program folder of its own (the sample set's data through links), the frame with its MDI
// client, the sample weapon types copied over all 500 rows and 1,200 troops: 520 of country 1
// in its three corps, the others of country 2.
struct ListDesk {
  ListDesk() {
    char name[] = "/tmp/tz2-bench-XXXXXX";
    folder = std::string(mkdtemp(name)) + "/";
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    InitProgramFolder(nullptr);  // the program's own folder holds the sample set
    const fs::path set = fs::path(GetProgramFolder());
    for (const auto& entry : fs::directory_iterator(set)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_directory() || ext == ".prm" || ext == ".frc" || ext == ".mbm" ||
          ext == ".PRM") {
        std::error_code ec;
        fs::create_symlink(entry.path(), fs::path(folder) / entry.path().filename(), ec);
      }
    }
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    RegisterGameResources();
    os::SetProgramFolderOverride(folder);
    InitProgramFolder(nullptr);
    LoadSettings();
    RegisterListWindowClasses();
    win::WndClass wc;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "BenchListFrame";
    win::RegisterClass(wc);
    frame = win::CreateWindow("BenchListFrame", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 1024,
                              768, nullptr, nullptr, nullptr, nullptr);
    SetFrameWindow(frame);
    win::ClientCreateStruct ccs;
    client = win::CreateWindowEx(0, "MDICLIENT", "",
                                 win::WS_CHILD | win::WS_VISIBLE | win::MDIS_ALLCHILDSTYLES, 0, 24,
                                 1024, 744, frame, 6000, nullptr, &ccs);
    SetMdiClient(client);
    char path[kPathBytes];
    LoadGamePalette(frame, MakeProgramPath("palette.mbm", path));
    ReadDataFile(DATA_KIND_WEAPONS, MakeProgramPath("unit.prm", path));
    ReadDataFile(DATA_KIND_FORCES, MakeProgramPath("forces.frc", path));
    for (int id = 26; id < 500; ++id)
      std::memcpy(GetWeaponBlock() + WeaponRecord::kSize * id,
                  GetWeaponBlock() + WeaponRecord::kSize * (id % 26), WeaponRecord::kSize);
    Troop::ClearAll();
    Country::InitAll();
    Scenario().SetCurrentCountry(1);
    Country player;
    player.Attach(1);
    Corps corps;
    for (int c = 0; c < 3; ++c) {
      player.SetCorpsSlot(c, c);
      corps.AssignCommander(c, c + 1);
    }
    Troop t;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Create(i, i < 520 ? 1 : 2, i < 520 ? i % 3 : 20, (i * 7) % 26);
      t.SetStrength(1 + i % 10);
      t.SetLevel(1 + i % 10);
      t.SetFuel(static_cast<uint16_t>(i % 97));
    }
    // "unitmsg.dat" of 600 records, three lines each, in a data folder of its own.
    fs::remove(fs::path(folder) / "DATA1");
    fs::create_directory(fs::path(folder) / "DATA1");
    for (const auto& entry : fs::directory_iterator(set / "DATA1"))
      fs::create_symlink(entry.path(), fs::path(folder) / "DATA1" / entry.path().filename());
    fs::remove(fs::path(folder) / "DATA1" / "unitmsg.dat");
    std::vector<explanation::Entry> entries;
    for (int i = 0; i < 600; ++i)
      entries.push_back({static_cast<uint16_t>(i + 1), "一行目の説明\r\n二行目の説明\r\n三行目"});
    const std::vector<uint8_t> file = explanation::BuildFile(entries);
    FILE* out = std::fopen((folder + "DATA1/unitmsg.dat").c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
    win::headless::RunUntilIdle();
  }
  ~ListDesk() {
    win::ShutdownPlatform();
    os::SetProgramFolderOverride("");
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  std::string folder;
  GameBlocks blocks;
  win::Hwnd frame = nullptr, client = nullptr;
};

win::Hwnd OpenTallUnitList() {
  OpenUnitListWindow(GetAppInstance());
  const win::Hwnd w = GetUnitListWindow();
  win::MoveWindow(w, 0, 0, 688, 744, true);
  win::headless::RunUntilIdle();
  return w;
}

// The rows rebuilt by the key and direction, sorted and repainted, and the frame drawn again.
void BM_UnitListResortAndRedraw(benchmark::State& state) {
  ListDesk desk;
  const win::Hwnd window = OpenTallUnitList();
  unit_list::State* s = unit_list::Current();
  s->sort_key = static_cast<int>(state.range(0));
  s->direction = static_cast<int>(state.range(1));
  for (auto _ : state) {
    unit_list::FillUnitList(*s);
    unit_list::DrawUnitListFrame(*s);
    win::UpdateWindow(window);
  }
  state.counters["rows"] = s->rows->GetCount();
}
TZ2_BENCHMARK(BM_UnitListResortAndRedraw)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A header pressed: the weapon list refilled by its key (each press turns the order), sorted and
// repainted.
void BM_WeaponListResort(benchmark::State& state) {
  ListDesk desk;
  OpenWeaponListWindow(GetAppInstance());
  const win::Hwnd window = GetWeaponListWindow();
  const auto header =
      static_cast<win::WParam>(weapon_list_ids::HeaderOf(static_cast<int>(state.range(0))));
  for (auto _ : state) win::SendMessage(window, win::WM_COMMAND, header, 0);
}
TZ2_BENCHMARK(BM_WeaponListResort)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);

// One mouse move of a thumb drag: the thumb moved, the list's top row set, the list repainted.
void BM_ThumbDragStep(benchmark::State& state) {
  ListDesk desk;
  OpenTallUnitList();
  const win::Hwnd thumb = GetScrollThumb(SCROLL_SET_UNIT_LIST);
  const win::Hwnd list = win::GetDlgItem(GetUnitListWindow(), kListControlId);
  const win::Hwnd bar = GetScrollBar(SCROLL_SET_UNIT_LIST);
  win::SendMessage(thumb, win::WM_LBUTTONDOWN, win::MK_LBUTTON, win::MakeLParam(10, 10));
  int target = 30;
  for (auto _ : state) {
    target = target == 30 ? 300 : 30;  // the thumb's top in the bar, up and down its track
    win::Rect r;
    win::GetWindowRect(thumb, &r);
    win::Point at{r.left, r.top};
    win::ScreenToClient(bar, &at);
    win::SendMessage(thumb, win::WM_MOUSEMOVE, win::MK_LBUTTON,
                     win::MakeLParam(10, target - at.y + 10));
    win::UpdateWindow(list);
  }
  win::SendMessage(thumb, win::WM_LBUTTONUP, 0, win::MakeLParam(10, 10));
}
TZ2_BENCHMARK(BM_ThumbDragStep)->Unit(benchmark::kMicrosecond);

void BM_ShortMessageOfTheLastRecord(benchmark::State& state) {
  ListDesk desk;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadWeaponExplanation(599));
    for (int n = 0; n < 3; ++n) benchmark::DoNotOptimize(WeaponExplanationLine(n));
    FreeExplanationFile();
  }
}
TZ2_BENCHMARK(BM_ShortMessageOfTheLastRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
