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
//   ^X,Y  the view centred on hex (X, Y) as an attack centres it on the attacker's hex (with the
//         computer's thinking shown, as the options are by default)
//   <FILE the game's state read from a saved game (the automatic save the game writes at a
//         turn's start, GData\AUTOSAVE.VKG, or one saved from its menu): the troops as they
//         stand there; the view's scroll is kept
//   T     the troops on the map that country 1 sees, its own and the others': TROOPS=n and
//         TROOP_1 to TROOP_n="country x y screen_x screen_y weapon capture stealth multi" (the
//         hex, the desktop point of its centre as the view is scrolled now, whether the troop
//         can capture, has stealth, has the multi-attack round); troops aboard are left out
//   N     the turn: TURN=n (after <FILE, the saved game's)
//   A     an attack the player can make this turn, by the rules' own range and targets: the
//         troop of country 1 with the most strength that can reach a place from which it can
//         fire at a troop it sees (its own place first, else the reached hex nearest the
//         target): ATTACK="troop_x troop_y to_x to_y target_x target_y", with the desktop points
//         ATTACK_FROM, ATTACK_TO and ATTACK_TARGET="x y"; ATTACK="" when none can
//   C     the way of a troop that can capture to the nearest neutral city: CAPTURE="troop_x
//         troop_y to_x to_y city_x city_y reached" (to is the city when it is reached this
//         turn, reached 1; else a city or HQ of another country it reaches this turn, reached
//         1; else the reached hex nearest the city, reached 0), with the desktop points
//         CAPTURE_FROM and CAPTURE_TO; CAPTURE="" when no such troop or city is left
// VIEW="left top right bottom" is the map picture's part of the desktop; ORIGIN="x y" the view's
// scroll origin after the steps.
// Added for the walks on a saved game (the hot-seat game):
//   +NAME as the first step: the save GData\NAME loaded as the title's load opens it, in place
//         of the new exercise (its turn resumed, the view on country 1's HQ)
//   S     a side's turn ended: the view's scroll origin is kept for that side's next turn
//   R     that side's next turn begun: the kept origin set again (the other side's turns between
//         may have scrolled the view anywhere)
//   ?     the troops and buildings on the map, as comment lines ("# ...")
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
#include "map/show_hex.h"
#include "map/view_commands.h"
#include "model/building.h"
#include "model/data_file.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "realfight/realfight_classes.h"
#include "resources/game_resources.h"
#include "rules/display_sight.h"
#include "rules/hex_distance.h"
#include "rules/hex_neighbour.h"
#include "rules/movement.h"
#include "rules/troop_queries.h"
#include "rules/turn_sequence.h"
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
  return x >= 0 && hex.AttachPos(static_cast<uint16_t>(x | (y << 8))) &&
         hex.GetBuildingIndex() != 0xFF && b.Attach(hex.GetBuildingIndex()) &&
         b.GetKind() == BUILDING_HEADQUARTERS;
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
  if (!hex.AttachPos(at) || hex.GetBuildingIndex() != 0xFF || hex.GetTroop() != 0xFFFF)
    return false;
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
    win::Point from{dx > 0 ? v.left + inset : v.right - inset,
                    dy > 0 ? v.top + inset : v.bottom - inset};
    bool found = false;
    for (int k = 0; k < 40 && !found; ++k) {
      const win::Point p{from.x + (dx > 0 ? 1 : -1) * 16 * (k % 5),
                         from.y + (dy > 0 ? 1 : -1) * 16 * (k / 5)};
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

// Prints the troops on the map that country 1 sees (as the map paints them: in its sight, and
// not hidden by stealth or below the sea), with their hexes and screen points.
void PrintTroops() {
  const uint8_t seen_mask = GetDisplaySightMask(1);
  int n = 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || (t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_ABOARD)))
      continue;
    const int x = t.GetPosition() & 0xFF, y = t.GetPosition() >> 8;
    MapHex hex;
    if (!hex.AttachPos(t.GetPosition()) || hex.GetTroop() != i) continue;
    if (t.GetCountry() != 1 && ((hex.GetSightBits() & seen_mask) == 0 ||
                                (hex.GetSightBits() & (SIGHT_STEALTH | SIGHT_SUBMERGED)) != 0))
      continue;
    Weapon w;
    const bool capture = w.Attach(t.GetWeaponId()) && w.CanCapture();
    const win::Point p = HexCentre(x, y);
    ++n;
    std::printf("TROOP_%d=\"%d %d %d %d %d %d %d %d %d\"\n", n, t.GetCountry(), x, y, p.x, p.y,
                t.GetWeaponId(), capture ? 1 : 0, t.HasStealth() ? 1 : 0,
                t.HasMultiAttack() ? 1 : 0);
  }
  std::printf("TROOPS=%d\n", n);
}

struct Spot {
  int x = -1, y = -1;
};

// Country 1's troops on the map that have not acted this turn.
std::vector<uint16_t> IdleTroopsOfCountry1() {
  std::vector<uint16_t> out;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 1 ||
        (t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_ABOARD | TROOP_DONE)))
      continue;
    out.push_back(static_cast<uint16_t>(i));
  }
  return out;
}

// The hexes the troop reaches this turn with nothing standing there, its own place first.
std::vector<Spot> Reached(uint16_t troop) {
  Troop t;
  t.Attach(troop);
  const int tx = t.GetPosition() & 0xFF, ty = t.GetPosition() >> 8;
  std::vector<Spot> out{{tx, ty}};
  ComputeMoveRange(troop, tx, ty, 1);
  RouteCell* grid = GetRouteGrid();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const RouteCell* cell = RouteCellAt(grid, x, y);
      if (cell->mark != ROUTE_MARK_REACH && cell->mark != ROUTE_MARK_ZOC) continue;
      MapHex hex;
      if ((x == tx && y == ty) || !hex.AttachPos(static_cast<uint16_t>(x | (y << 8))) ||
          hex.GetTroop() != 0xFFFF)
        continue;
      out.push_back({x, y});
    }
  return out;
}

bool SeenEnemy(int x, int y) {
  MapHex hex;
  if (!hex.AttachPos(static_cast<uint16_t>(x | (y << 8))) || hex.GetTroop() == 0xFFFF ||
      hex.GetTroopCountry() == 1)
    return false;
  return (hex.GetSightBits() & GetDisplaySightMask(1)) != 0 &&
         (hex.GetSightBits() & (SIGHT_STEALTH | SIGHT_SUBMERGED)) == 0;
}

void PrintPoint(const char* name, Spot s) {
  const win::Point p = HexCentre(s.x, s.y);
  std::printf("%s=\"%d %d\"\n", name, p.x, p.y);
}

void PrintAttack() {
  int best_strength = -1;
  Spot from, to, target;
  for (uint16_t troop : IdleTroopsOfCountry1()) {
    Troop t;
    t.Attach(troop);
    if (t.GetStrength() <= best_strength) continue;
    const std::vector<Spot> places = Reached(troop);
    bool found = false;
    int best_distance = 1000;
    for (const Spot& place : places) {
      ComputeTargetMarks(troop, place.x, place.y, 0);
      RouteCell* grid = GetRouteGrid();
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
          if (RouteCellAt(grid, x, y)->mark != ROUTE_MARK_ENEMY || !SeenEnemy(x, y)) continue;
          const int d = (&place == &places[0]) ? -1 : HexDistance(place.x, place.y, x, y);
          if (d >= best_distance) continue;
          best_distance = d;
          found = true;
          from = places[0];
          to = place;
          target = {x, y};
        }
      if (found && best_distance < 0) break;  // fires from where it stands
    }
    if (found) best_strength = t.GetStrength();
  }
  if (best_strength < 0) {
    std::printf("ATTACK=\"\"\n");
    return;
  }
  std::printf("ATTACK=\"%d %d %d %d %d %d\"\n", from.x, from.y, to.x, to.y, target.x, target.y);
  PrintPoint("ATTACK_FROM", from);
  PrintPoint("ATTACK_TO", to);
  PrintPoint("ATTACK_TARGET", target);
}

// A building the capturer may take where it stands or moves: not country 1's.
bool Takeable(Spot s) {
  MapHex hex;
  Building b;
  return hex.AttachPos(static_cast<uint16_t>(s.x | (s.y << 8))) && hex.GetBuildingIndex() != 0xFF &&
         b.Attach(hex.GetBuildingIndex()) && b.GetOwner() != 1 &&
         (b.GetKind() == BUILDING_CITY || b.GetKind() == BUILDING_HEADQUARTERS);
}

void PrintCapture() {
  std::vector<Spot> cities;
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_CITY && b.GetOwner() == 6)
      cities.push_back({b.GetPosition() & 0xFF, b.GetPosition() >> 8});
  }
  int best = 1000;
  Spot from, to, city;
  bool reached = false;
  for (uint16_t troop : IdleTroopsOfCountry1()) {
    if (CanTroopCapture(troop) == 0) continue;
    const std::vector<Spot> places = Reached(troop);
    for (const Spot& c : cities) {
      MapHex hex;
      if (hex.AttachPos(static_cast<uint16_t>(c.x | (c.y << 8))) && hex.GetTroop() != 0xFFFF)
        continue;
      for (const Spot& place : places) {
        const int d = HexDistance(place.x, place.y, c.x, c.y);
        if (d >= best) continue;
        best = d;
        from = places[0];
        to = place;
        city = c;
        reached = d == 0;
      }
    }
    // Not at a neutral city this turn: a city or HQ of the other side it reaches now is taken
    // instead (the computer takes the army's own as it comes).
    if (!reached) {
      for (std::size_t k = 1; k < places.size(); ++k) {
        if (!Takeable(places[k])) continue;
        best = 0;
        from = places[0];
        to = city = places[k];
        reached = true;
        break;
      }
    }
    if (reached) break;
  }
  if (best == 1000) {
    std::printf("CAPTURE=\"\"\n");
    return;
  }
  std::printf("CAPTURE=\"%d %d %d %d %d %d %d\"\n", from.x, from.y, to.x, to.y, city.x, city.y,
              reached ? 1 : 0);
  PrintPoint("CAPTURE_FROM", from);
  PrintPoint("CAPTURE_TO", to);
}

// The troops and the buildings of the map, for the one who writes a walk.
void ListTheMap() {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    if (!t.Attach(i) || t.GetWeaponId() == TROOP_NONE) continue;
    std::printf("# troop %d country %d corps %d weapon %d at %d,%d status %#x strength %d\n", i,
                t.GetCountry(), t.GetCorps(), t.GetWeaponId(), t.GetPosition() & 0xFF,
                t.GetPosition() >> 8, static_cast<unsigned>(t.GetStatus()), t.GetStrength());
  }
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    if (!b.Attach(i) || b.GetKind() == BUILDING_NONE) continue;
    std::printf("# building %d kind %d owner %d at %d,%d\n", i, b.GetKind(), b.GetOwner(),
                b.GetPosition() & 0xFF, b.GetPosition() >> 8);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(
        stderr,
        "usage: exercise_points [@X,Y | = | H | ~X,Y | X,Y | ^X,Y | <FILE | N | T | A | C] ...\n");
    return 2;
  }
  // The scripted headless start, as the tests have it: a wait that nothing ends stops loudly.
  win::headless::Init();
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
  while (win::PeekMessage(&flow, frame, UM_GAME_FLOW, UM_GAME_FLOW, win::PM_REMOVE)) {}
  int first_step = 1;
  if (argv[1][0] == '+') {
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
  if (GetMapViewWindow() == nullptr || GetHqWindow() == nullptr ||
      GetMapViewState()->graphics == nullptr || MapPictureWindow() == nullptr)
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
      SendViewCommand(
          VIEWCMD_SET_ORIGIN,
          static_cast<win::LParam>((kept_origin & 0xFF) | (((kept_origin >> 16) & 0xFF) << 16)));
    } else if (std::strcmp(arg, "?") == 0) {
      ListTheMap();
    } else if (std::strcmp(arg, "H") == 0) {
      ScrollToPlayerHq(0);
    } else if (std::strcmp(arg, "=") == 0) {
      const auto origin = static_cast<uint32_t>(SendViewCommand(VIEWCMD_GET_ORIGIN, 1));
      SendViewCommand(VIEWCMD_SET_ORIGIN,
                      static_cast<win::LParam>((origin & 0xFF) | (((origin >> 16) & 0xFF) << 16)));
    } else if (arg[0] == '@' && ParseHex(arg + 1, &x, &y)) {
      // The HQ overview shows the size-32 picture scaled down 14 times from its map corner.
      int bx = 0, by = 0;
      HexToPixelAtSize(x, y, &bx, &by, 32);
      win::Point click{hq_layout::kMapX + (bx + 32) / 14, hq_layout::kMapY + (by + 32) / 14};
      win::ClientToScreen(GetHqWindow(), &click);
      // At 640 x 480 the overview starts hidden (and would lie below the screen): no click.
      const win::Size desk = win::GetDesktopSize();
      if (!win::IsWindowVisible(GetHqWindow()) || click.x >= desk.cx || click.y >= desk.cy) {
        std::fprintf(stderr, "exercise_points: the HQ overview is not on the %dx%d screen\n",
                     desk.cx, desk.cy);
        return 3;
      }
      std::printf("HQ_CLICK=\"%d %d\"\n", click.x, click.y);
      win::headless::Click(click.x, click.y);
    } else if (arg[0] == '~' && ParseHex(arg + 1, &x, &y)) {
      DragHexToMiddle(x, y);
    } else if (arg[0] == '^' && ParseHex(arg + 1, &x, &y)) {
      ShowHexInView(x, y, VIEWCMD_CENTER_HEX);
    } else if (arg[0] == '<') {
      if (ReadDataFile(DATA_KIND_SAVE, arg + 1) != 1) {
        std::fprintf(stderr, "exercise_points: the saved game '%s' was not read\n", arg + 1);
        return 3;
      }
    } else if (std::strcmp(arg, "T") == 0) {
      PrintTroops();
    } else if (std::strcmp(arg, "N") == 0) {
      std::printf("TURN=%d\n", Scenario().GetTurn());
    } else if (std::strcmp(arg, "A") == 0) {
      PrintAttack();
    } else if (std::strcmp(arg, "C") == 0) {
      PrintCapture();
    } else if (ParseHex(arg, &x, &y)) {
      const win::Point p = HexCentre(x, y);
      std::printf("HEX_%d_%d=\"%d %d\"\n", x, y, p.x, p.y);
    } else {
      std::fprintf(stderr, "exercise_points: '%s' is no step\n", arg);
      return 2;
    }
    win::headless::RunUntilIdle();
  }
  // The view's scroll origin after every step: a walk that sees it change waits for the view to
  // move before it clicks the hexes.
  const auto origin = static_cast<uint32_t>(SendViewCommand(VIEWCMD_GET_ORIGIN, 1));
  std::printf("ORIGIN=\"%u %u\"\n", origin & 0xFFFF, origin >> 16);
  // The frame and every window under it go, so that nothing the windows hold is left behind (a
  // box its closing may ask for is answered unseen).
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
  win::DestroyWindow(frame);
  win::headless::RunUntilIdle();
  return 0;
}
