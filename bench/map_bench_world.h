// The world of the tactical map's benchmarks: the exercise map of the sample set next to the
// program, in the framed map window filling a 1024 x 768 headless desktop, fog of war and hex
// lines on, about 40 troops of countries 1 and 2 in view.
#pragma once

#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "map/hex_geometry.h"
#include "map/map_graphics.h"
#include "map/map_render.h"
#include "map/map_interaction.h"
#include "map/map_view_state.h"
#include "map/move_animation.h"
#include "map/order_context.h"
#include "map/order_marks.h"
#include "map/view_commands.h"
#include "media/game_palette.h"
#include "media/palette_cycle.h"
#include "model/data_file.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "rules/hex_neighbour.h"
#include "rules/movement.h"
#include "rules/sight.h"
#include "shell/window_classes.h"

namespace map_bench {

inline win::LResult FrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

// The exercise map open in its window, as the game flow opens it.
struct MapBenchWorld {
  MapBenchWorld() {
    win::SetDesktopSize(1024, 768);
    win::headless::Init();
    // No face messages: nobody clicks them away (a selection taken back on the first turn of
    // the exercise, with nothing left to deploy, tells the player to end the turn).
    SetDebugFlag(3, 1);
    RegisterGameResources();
    InitProgramFolder(nullptr);
    LoadSettings();
    SetAppInstance(reinterpret_cast<win::Hinstance>(uintptr_t{0x400000}));
    win::WndClass wc;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "BenchFrame";
    win::RegisterClass(wc);
    frame = win::CreateWindow("BenchFrame", "frame", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 1024,
                              768, nullptr, nullptr, nullptr, nullptr);
    SetFrameWindow(frame);
    char path[kPathBytes];
    LoadGamePalette(frame, MakeProgramPath("palette.mbm", path));
    RegisterMainWindowClasses();
    LoadScenarioDataFiles();
    ReadDataFile(DATA_KIND_MAP, MakeProgramPath("map000.map", path));
    Scenario scenario;
    scenario.SetCurrentCountry(1);
    scenario.SetTurn(1);
    GetScenarioBlock()[ScenarioHeader::kFogOfWar] = 1;
    SetDispHex(1);
    PlaceTroops();
    RebuildSight();
    win::ClientCreateStruct ccs;
    ccs.idFirstChild = 6100;
    client = win::CreateWindowEx(
        0, "MDICLIENT", "",
        win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPCHILDREN | win::MDIS_ALLCHILDSTYLES, 0, 0,
        1024, 768, frame, 6000, nullptr, &ccs);
    SetMdiClient(client);
    view = CreateMapViewWindow(client);
    SetMapViewWindow(view);
    win::SetActiveWindow(frame);
    win::MoveWindow(view, 0, 0, 1024, 768, true);
    child = win::GetDlgItem(view, 5000);
    win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_SET_ORIGIN, 12 | (4 << 16));
    win::headless::RunUntilIdle();
  }
  ~MapBenchWorld() { win::ShutdownPlatform(); }

  // About 40 troops of countries 1 and 2 spread over the view.
  static void PlaceTroops() {
    const int weapons[4] = {6, 11, 20, 24};  // tanks and infantry of both sides
    int index = 1000;
    for (int y = 6; y < 20; y += 2)
      for (int x = 13; x < 24; x += 2) {
        MapHex hex;
        hex.AttachPos(static_cast<uint16_t>(x | (y << 8)));
        if (hex.GetTroop() != 0xFFFF || hex.GetBuildingKind() != 255) continue;
        const int country = (x + y) % 4 == 1 ? 2 : 1;
        Troop t;
        t.Create(index, country, 255, weapons[(x + y) % 4]);
        t.RemoveStatus(TROOP_UNDEPLOYED);
        t.SetPosition(static_cast<uint16_t>(x | (y << 8)));
        hex.SetTroop(static_cast<uint16_t>(index));
        hex.SetTroopWeapon(static_cast<uint16_t>(weapons[(x + y) % 4]));
        hex.SetTroopCountry(country);
        ++index;
      }
  }

  GameBlocks blocks;
  win::Hwnd frame = nullptr, client = nullptr, view = nullptr, child = nullptr;
};

// An own troop in the middle of the view, and its place.
inline uint16_t MiddleTroop(uint16_t* place) {
  for (int y = 10; y < 16; ++y)
    for (int x = 15; x < 22; ++x) {
      MapHex hex;
      hex.AttachPos(static_cast<uint16_t>(x | (y << 8)));
      if (hex.GetTroop() != 0xFFFF && hex.GetTroopCountry() == 1) {
        *place = static_cast<uint16_t>(x | (y << 8));
        return hex.GetTroop();
      }
    }
  return 0xFFFF;
}

}  // namespace map_bench
