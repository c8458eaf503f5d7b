// Where a player clicks on the exercise map in the real window, from the game's own geometry:
// the operation's windows are opened as the game flow opens them, on a headless desktop of the
// size TZ2_SCREEN gives (the real window takes the same size), and the view is scrolled the ways
// the play script and the game scroll it. The program prints, as shell assignments, the desktop
// points of the HQ overview clicks and of the centres of the hexes asked for, from the map
// view's own box geometry, its scroll origin and its picture's place on the desktop.
//   exercise_points STEP ...   (run from the program folder's copy, as the game is)
// Steps, in order:
//   @X,Y  the HQ overview clicked where hex (X, Y) lies: HQ_CLICK="x y" (the view centres there)
//   =     a turn ended and country 1's next one begun: the end keeps the scroll origin and the
//         next turn's start sets it again, which keeps the view inside the map picture
//   H     the view scrolled to country 1's HQ as the set-up turn's message and the first
//         turn's start scroll it
//   ~X,Y  the map dragged with the left button until hex (X, Y) lies near the view's middle,
//         each drag pressed on a hex where a press starts nothing else (no building, no troop,
//         not beside an HQ): DRAGS=n and DRAG_1 to DRAG_n="x1 y1 x2 y2"
//   X,Y   HEX_X_Y="x y": the hex's centre as the view is scrolled now
// VIEW="left top right bottom" is the map picture's part of the desktop.
// Added for the walks on a saved game (the hot-seat game):
//   <NAME  as the first step: the save GData\NAME loaded as the title's load opens it, in place
//         of the new exercise (its turn resumed, the view on country 1's HQ)
//   S     country 1's turn ended: the view's scroll origin is kept for its next turn
//   R     country 1's next turn begun: the kept origin set again (the other side's turns between
//         may have scrolled the view anywhere)
//   ^X,Y  the view centred on hex (X, Y), as a troop chosen from a list (the cargo menu) centres it
//   ?     the troops and buildings on the map, as comment lines ("# ...")
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app_instance.h"
#include "core/chosen_file.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "map/hex_geometry.h"
#include "map/hq_window.h"
#include "map/map_graphics.h"
#include "map/map_render.h"
#include "map/map_view_state.h"
#include "map/view_commands.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/hex_neighbour.h"
#include "rules/turn_sequence.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "realfight/realfight_classes.h"
#include "resources/game_resources.h"
#include "shell/game_flow.h"
#include "shell/window_classes.h"

namespace {

bool ParseHex(const char* text, int* x, int* y) { return std::sscanf(text, "%d,%d", x, y) == 2; }

// The map picture's window: the child the framed map window holds inside its border and bars.
win::Hwnd MapPictureWindow() { return win::GetDlgItem(GetMapViewWindow(), 5000); }

// The desktop point of the centre of hex (x, y) in the map view as it is scrolled now.
win::Point HexCentre(int x, int y) {
  int bx = 0, by = 0;
  HexToPixel(x, y, &bx, &by);
  int ox = 0, oy = 0;
  ViewOriginPixel(GetMapViewState()->graphics, &ox, &oy);
  const int s = GetHexSize();
  win::Point p{bx + s - ox, by + s - oy};
  win::ClientToScreen(MapPictureWindow(), &p);
  return p;
}

// The desktop rectangle of the map picture's window.
win::Rect ViewOnDesktop() {
  win::Rect rc;
  win::GetClientRect(MapPictureWindow(), &rc);
  win::Point tl{0, 0}, br{rc.right, rc.bottom};
  win::ClientToScreen(MapPictureWindow(), &tl);
  win::ClientToScreen(MapPictureWindow(), &br);
  return {tl.x, tl.y, br.x, br.y};
}

bool IsHq(int x, int y) {
  MapHex hex;
  Building b;
  return x >= 0 && hex.AttachPos(static_cast<uint16_t>(x | (y << 8))) && hex.GetBuildingIndex() != 0xFF &&
         b.Attach(hex.GetBuildingIndex()) && b.GetKind() == BUILDING_HEADQUARTERS;
}

// A press there only grabs the map: no building, no troop and no HQ beside it (whose
// neighbours may be deployment places).
bool OnlyGrabsTheMap(win::Point p) {
  win::Point client = p;
  win::ScreenToClient(MapPictureWindow(), &client);
  const uint16_t at = HexUnderPoint(client.x, client.y);
  if (at == kNoHexAtPixel) return false;
  const int x = at & 0xFF, y = at >> 8;
  MapHex hex;
  if (!hex.AttachPos(at) || hex.GetBuildingIndex() != 0xFF || hex.GetTroop() != 0xFFFF) return false;
  for (int d = 0; d < 6; ++d) {
    int nx = 0, ny = 0;
    HexNeighbour(x, y, d, &nx, &ny);
    if (IsHq(nx, ny)) return false;
  }
  return true;
}

// Drags the map until the hex lies within a drag step of the view's middle. Answers the drags.
int DragHexToMiddle(int x, int y) {
  const win::Rect v = ViewOnDesktop();
  const int inset = 12;
  int drags = 0;
  for (int n = 0; n < 16; ++n) {
    const win::Point now = HexCentre(x, y);
    const int dx = (v.left + v.right) / 2 - now.x, dy = (v.top + v.bottom) / 2 - now.y;
    if (std::abs(dx) < 64 && std::abs(dy) < 32) break;
    const auto origin = SendViewCommand(VIEWCMD_GET_ORIGIN, 1);
    // From one side of the view towards the other, as far as the view reaches.
    win::Point from{dx > 0 ? v.left + inset : v.right - inset, dy > 0 ? v.top + inset : v.bottom - inset};
    bool found = false;
    for (int k = 0; k < 40 && !found; ++k) {
      const win::Point p{from.x + (dx > 0 ? 1 : -1) * 16 * (k % 5), from.y + (dy > 0 ? 1 : -1) * 16 * (k / 5)};
      if (OnlyGrabsTheMap(p)) {
        from = p;
        found = true;
      }
    }
    if (!found) break;
    const win::Point to{std::clamp(from.x + dx, v.left + inset, v.right - inset),
                        std::clamp(from.y + dy, v.top + inset, v.bottom - inset)};
    win::headless::MoveMouse(from.x, from.y);
    win::headless::MouseDown(from.x, from.y);
    win::headless::RunUntilIdle();
    win::headless::MoveMouse(to.x, to.y);
    win::headless::RunUntilIdle();
    win::headless::MouseUp(to.x, to.y);
    win::headless::RunUntilIdle();
    ++drags;
    std::printf("DRAG_%d=\"%d %d %d %d\"\n", drags, from.x, from.y, to.x, to.y);
    if (SendViewCommand(VIEWCMD_GET_ORIGIN, 1) == origin) break;  // the view reached its edge
  }
  std::printf("DRAGS=%d\n", drags);
  return drags;
}

// The troops and the buildings of the map, for the one who writes a walk.
void ListTheMap() {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    if (!t.Attach(i) || t.GetWeaponId() == TROOP_NONE) continue;
    std::printf("# troop %d country %d corps %d weapon %d at %d,%d status %#x strength %d\n", i, t.GetCountry(),
                t.GetCorps(), t.GetWeaponId(), t.GetPosition() & 0xFF, t.GetPosition() >> 8,
                static_cast<unsigned>(t.GetStatus()), t.GetStrength());
  }
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    if (!b.Attach(i) || b.GetKind() == BUILDING_NONE) continue;
    std::printf("# building %d kind %d owner %d at %d,%d\n", i, b.GetKind(), b.GetOwner(), b.GetPosition() & 0xFF,
                b.GetPosition() >> 8);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: exercise_points [@X,Y | = | H | ~X,Y | X,Y] ...\n");
    return 2;
  }
  setenv("TZ2_BACKEND", "headless", 1);
  win::RegisterHeadlessBackend();
  if (!win::InitPlatform()) return 1;
  GameBlocks blocks;
  SetAppInstance(reinterpret_cast<win::Hinstance>(uintptr_t{0x400000}));
  RegisterGameResources();
  if (!RegisterRealFightClasses(GetAppInstance()) || !RegisterMainWindowClasses()) return 1;
  if (!InitProgramFolder(nullptr)) return 1;
  LoadSettings();
  SetFrameWindow(CreateMainFrame());
  win::Hwnd frame = GetFrameWindow();
  if (frame == nullptr) return 1;
  // The frame starts with the title: that step of the flow is dropped, the exercise is opened
  // straight away instead, as START opens it.
  win::Message flow;
  while (win::PeekMessage(&flow, frame, UM_GAME_FLOW, UM_GAME_FLOW, win::PM_REMOVE)) {
  }
  int first_step = 1;
  if (argv[1][0] == '<') {
    // The title's load: the save chosen in GData, read, its windows opened and its turn resumed.
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    char name[kPathBytes], path[kPathBytes];
    std::snprintf(name, sizeof name, "GData/%s", argv[1] + 1);
    MakeProgramPath(name, path);
    SetChosenFile(path);
    if (LoadSavedGame() != 1) {
      std::fprintf(stderr, "exercise_points: cannot load %s\n", path);
      return 1;
    }
    first_step = 2;
  } else if (!StartNewGame(frame) || !OpenOperationWindows(frame)) {
    return 1;
  }
  win::headless::RunUntilIdle();
  if (GetMapViewWindow() == nullptr || GetHqWindow() == nullptr || GetMapViewState()->graphics == nullptr ||
      MapPictureWindow() == nullptr)
    return 1;

  win::Rect rc;
  win::GetClientRect(MapPictureWindow(), &rc);
  win::Point tl{0, 0}, br{rc.right, rc.bottom};
  win::ClientToScreen(MapPictureWindow(), &tl);
  win::ClientToScreen(MapPictureWindow(), &br);
  std::printf("VIEW=\"%d %d %d %d\"\n", tl.x, tl.y, br.x, br.y);
  uint32_t kept_origin = 0;
  for (int i = first_step; i < argc; ++i) {
    const char* arg = argv[i];
    int x = 0, y = 0;
    if (std::strcmp(arg, "S") == 0) {
      kept_origin = static_cast<uint32_t>(SendViewCommand(VIEWCMD_GET_ORIGIN, 1));
    } else if (std::strcmp(arg, "R") == 0) {
      SendViewCommand(VIEWCMD_SET_ORIGIN,
                      static_cast<win::LParam>((kept_origin & 0xFF) | (((kept_origin >> 16) & 0xFF) << 16)));
    } else if (arg[0] == '^' && ParseHex(arg + 1, &x, &y)) {
      SendViewCommand(VIEWCMD_CENTER_HEX, static_cast<win::LParam>((x & 0xFF) | ((y & 0xFF) << 16)));
    } else if (std::strcmp(arg, "?") == 0) {
      ListTheMap();
    } else if (std::strcmp(arg, "H") == 0) {
      ScrollToPlayerHq(0);
    } else if (std::strcmp(arg, "=") == 0) {
      const auto origin = static_cast<uint32_t>(SendViewCommand(VIEWCMD_GET_ORIGIN, 1));
      SendViewCommand(VIEWCMD_SET_ORIGIN, static_cast<win::LParam>((origin & 0xFF) | (((origin >> 16) & 0xFF) << 16)));
    } else if (arg[0] == '@' && ParseHex(arg + 1, &x, &y)) {
      // The HQ overview shows the size-32 picture scaled down 14 times from its map corner.
      int bx = 0, by = 0;
      HexToPixelAtSize(x, y, &bx, &by, 32);
      win::Point click{hq_layout::kMapX + (bx + 32) / 14, hq_layout::kMapY + (by + 32) / 14};
      win::ClientToScreen(GetHqWindow(), &click);
      // At 640 x 480 the overview starts hidden (and would lie below the screen): no click.
      const win::Size desk = win::GetDesktopSize();
      if (!win::IsWindowVisible(GetHqWindow()) || click.x >= desk.cx || click.y >= desk.cy) {
        std::fprintf(stderr, "exercise_points: the HQ overview is not on the %dx%d screen\n", desk.cx, desk.cy);
        return 3;
      }
      std::printf("HQ_CLICK=\"%d %d\"\n", click.x, click.y);
      win::headless::Click(click.x, click.y);
    } else if (arg[0] == '~' && ParseHex(arg + 1, &x, &y)) {
      DragHexToMiddle(x, y);
    } else if (ParseHex(arg, &x, &y)) {
      const win::Point p = HexCentre(x, y);
      std::printf("HEX_%d_%d=\"%d %d\"\n", x, y, p.x, p.y);
    } else {
      std::fprintf(stderr, "exercise_points: '%s' is no step\n", arg);
      return 2;
    }
    win::headless::RunUntilIdle();
  }
  // The frame and every window under it go, so that nothing the windows hold is left behind (a
  // box its closing may ask for is answered unseen).
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
  win::DestroyWindow(frame);
  win::headless::RunUntilIdle();
  return 0;
}
