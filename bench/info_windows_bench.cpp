// The information windows on the sample set's saved exercise ("GData\INFO.VKG", turn 6) in the
// frame on a 1024 x 768 headless desktop: the troop window redrawn for a troop (it also runs on
// the map's ticks while one of its buttons is held), the terrain window's update on a mouse move
// over the map, the technology list filled from all 1,024 ids with 540 acquired and one page
// drawn, the load list's redraw with its scan of the weapon types and the sound of its paint
// (counted: played on every paint, its file read once), the situation graph at turn 99
// of 99 with five countries, and the troop detail dialog opened and drawn once.
#include "bench/bench_case.h"

#include <memory>
#include <string>

#include "bench/sample_frame_desk.h"
#include "core/chosen_file.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "info/info_launchers.h"
#include "info/info_window_updates.h"
#include "info/info_windows.h"
#include "info/map_window_updates.h"
#include "info/troop_details.h"
#include "info/troop_window.h"
#include "media/wave_player.h"
#include "model/carry_over.h"
#include "model/scenario.h"
#include "model/technology.h"
#include "model/turn_stats.h"
#include "platform/av/sound.h"
#include "platform/headless/headless.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "shell/game_flow.h"
#include "tests/support/dialog_log.h"
#include "tools/sampledata/data_info_save.h"

namespace {

// The frame over the sample set with the saved exercise loaded through the game's load path;
// the notices of the loaded turn are clicked away as a player does.
class InfoDesk : public SampleFrameDesk {
 public:
  InfoDesk() {
    win::headless::SetIdleScript([] { return dialog_log::ClickAwayANotice(); });
    SetChosenFile((root() / "GData" / "INFO.VKG").string().c_str());
    loaded_ = LoadSavedGame() == 1;
    win::headless::RunFor(100);
  }
  bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};

void BM_TroopWindowRedraw(benchmark::State& state) {
  InfoDesk desk;
  if (!desk.loaded()) return state.SkipWithError("the saved exercise did not load");
  int i = 0;
  for (auto _ : state) {
    // The map's selection alternates between two troops so that every update draws anew.
    UpdateTroopWindow(static_cast<uint16_t>(info_save::kModifiedTroop + (i++ & 1)));
    RepaintTroopWindow(GetTroopWindow());
    win::UpdateWindow(GetTroopWindow());
    win::Message m;  // what the update told the other windows
    while (win::PeekMessage(&m, nullptr, win::WM_USER, 0xFFFF, win::PM_REMOVE))
      win::DispatchMessage(&m);
  }
}
TZ2_BENCHMARK(BM_TroopWindowRedraw)->Unit(benchmark::kMicrosecond);

void BM_ShowHexTerrainInfo(benchmark::State& state) {
  InfoDesk desk;
  if (!desk.loaded()) return state.SkipWithError("the saved exercise did not load");
  win::Hwnd land = GetLandFormWindow();
  if (land == nullptr) return state.SkipWithError("no terrain window");
  win::ShowWindow(land, win::SW_SHOWNORMAL);
  HexInfo hexes[2]{};
  hexes[0].x = hexes[0].y = 3;
  hexes[0].terrain_class = 8;  // a hill
  hexes[0].building_index = 255;
  hexes[1].x = hexes[1].y = 4;
  hexes[1].terrain_class = 12;  // a river
  hexes[1].building_index = 255;
  int i = 0;
  for (auto _ : state) {
    // The mouse moves onto another hex: the name is built, the window told and redrawn.
    ShowHexTerrainInfo(hexes[i++ & 1]);
    win::Message m;
    while (win::PeekMessage(&m, nullptr, win::WM_USER, 0xFFFF, win::PM_REMOVE))
      win::DispatchMessage(&m);
    win::UpdateWindow(land);
  }
}
TZ2_BENCHMARK(BM_ShowHexTerrainInfo)->Unit(benchmark::kMicrosecond);

void BM_FillTechList1024Ids(benchmark::State& state) {
  InfoDesk desk;
  if (!desk.loaded()) return state.SkipWithError("the saved exercise did not load");
  CampaignCarryOver store;
  int acquired = 0;
  for (int id = 0; id < 1024; ++id) {
    Technology t;
    t.Attach(id);
    const int listed = acquired < 540 && t.GetLevel() < 11;
    store.SetTechAcquired(id, listed);
    acquired += listed;
  }
  win::Hwnd list = GetTechListWindow();
  if (list == nullptr) return state.SkipWithError("no technology list");
  for (auto _ : state) {
    win::SendMessage(list, UM_TECH_LIST_UPDATE, 0, 0);
    win::UpdateWindow(list);
  }
  state.counters["acquired"] = acquired;
}
TZ2_BENCHMARK(BM_FillTechList1024Ids)->Unit(benchmark::kMicrosecond);

void BM_LoadListRedraw(benchmark::State& state) {
  InfoDesk desk;
  if (!desk.loaded()) return state.SkipWithError("the saved exercise did not load");
  ShowLoadList(desk.frame(), info_save::kTransport);
  win::headless::RunUntilIdle();
  win::Hwnd list = win::FindWindow("LoadListWindow", "");
  if (list == nullptr) return state.SkipWithError("no load list");
  // Every paint plays the list's sound (each text drawn repaints its rectangle, so a redraw
  // paints 13 times here); the effect slot reads its file only when it changed.
  const int reads = GetWavePlayer().CountFileReads();
  av::ClearSoundPlayLog();
  for (auto _ : state) {
    win::SendMessage(list, UM_LOAD_LIST_UPDATE, 0, info_save::kTransport);
    win::InvalidateRect(list, nullptr, false);
    win::UpdateWindow(list);
  }
  state.counters["sound_file_reads"] = GetWavePlayer().CountFileReads() - reads;
  state.counters["sounds_per_paint"] = benchmark::Counter(
      static_cast<double>(av::SoundPlayLog().size()), benchmark::Counter::kAvgIterations);
  av::ClearSoundPlayLog();
}
TZ2_BENCHMARK(BM_LoadListRedraw)->Unit(benchmark::kMicrosecond);

void BM_SituationGraph99Turns(benchmark::State& state) {
  InfoDesk desk;
  if (!desk.loaded()) return state.SkipWithError("the saved exercise did not load");
  GetScenarioBlock()[ScenarioHeader::kTurnLimit] = 99;
  GetScenarioBlock()[ScenarioHeader::kTurn] = 99;
  for (int turn = 0; turn < 99; ++turn)
    for (int country = 1; country <= 5; ++country) {
      TurnStats s;
      if (!s.Attach(turn, country)) continue;
      s.SetMachinesDestroyed(0, (turn * 7 + country * 13) % 90);
      s.SetTroopsLost(0, (turn * 3 + country) % 20);
      s.SetCityCount(country + turn % 5);
    }
  ShowSituationWindow(GetMdiClient());
  win::headless::RunUntilIdle();
  win::Hwnd graph = GetSituationWindow();
  if (graph == nullptr) return state.SkipWithError("no situation graph");
  for (auto _ : state) {
    win::SendMessage(graph, UM_SITUATION_UPDATE, 0, 0);
    win::UpdateWindow(graph);
  }
}
TZ2_BENCHMARK(BM_SituationGraph99Turns)->Unit(benchmark::kMicrosecond);

void BM_TroopDetailFirstDraw(benchmark::State& state) {
  InfoDesk desk;
  if (!desk.loaded()) return state.SkipWithError("the saved exercise did not load");
  // The dialog is closed as soon as the modal loop waits, after its first drawing.
  win::headless::SetIdleScript([] { return dialog_log::CloseTheOpenDialog(); });
  for (auto _ : state)
    benchmark::DoNotOptimize(ShowTroopDetails(desk.frame(), info_save::kModifiedTroop));
  win::headless::SetIdleScript([] { return dialog_log::ClickAwayANotice(); });
}
TZ2_BENCHMARK(BM_TroopDetailFirstDraw)->Unit(benchmark::kMillisecond);

}  // namespace
