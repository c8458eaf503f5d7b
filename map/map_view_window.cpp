/*
 * Runs the window that shows the hex map: it copies a prepared picture to the screen and turns
 * mouse input into map actions. A client point becomes a packed hex through HexUnderPoint, and
 * that hex is handed on to the click, tooltip, skill mark and menu code. The handlers share one
 * state record and the handle of its owning window, both set on creation and cleared on
 * destruction. While a message box is up during loading the window may be destroyed, so creation
 * checks that it still exists before going on.
 */
#include "map/map_view_window.h"

#include <cstdlib>
#include <cstring>

#include "core/app_instance.h"
#include "core/app_timer_slot.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "map/comment_window.h"
#include "map/hex_geometry.h"
#include "map/hex_size_setting.h"
#include "map/map_graphics.h"
#include "map/map_interaction.h"
#include "map/map_menus.h"
#include "map/map_render.h"
#include "map/map_view_state.h"
#include "map/order_context.h"
#include "map/view_commands.h"
#include "map/view_scroll.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/palette_cycle.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "rules/computer_turn.h"
#include "rules/sight.h"
#include "rules/special_skills.h"
#include "ui/tooltip.h"

namespace {

constexpr int kGrabCursor = 143;
constexpr int kCargoFirst = 3000;
constexpr int kCargoLast = 3009;
// The value of GetSelectedSkill() while no commander skill is pending.
constexpr int kNoSkill = 255;

MapViewState g_view;
win::Hwnd g_owner = nullptr;  // the map view the state belongs to

// A packed hex carries x in the low byte and y in the high byte, each 0 to 39 on the map: 0x0503
// is x 3, y 5. A byte of 255 fails the test.
bool OnMap(uint16_t hex) { return (hex & 0xFF) < 40 && (hex >> 8) < 40; }

void ShowArrow() { win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW)); }

// UpdateWindow has the paint handled at once, so the changed picture is on screen before the
// caller goes on. Nothing is erased first, as OnPaint covers the area.
void Present(win::Hwnd window) {
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

// Reached from the button's release, and also from a mouse move that finds the left button up,
// which covers a release this window never received.
void EndEnemyRangeHeld() {
  g_view.enemyRangeHeld = 0;
  UpdateSightMap();
  EndEnemyRange();
  win::ReleaseCapture();
}

// Also gives the mouse back, which StopEdgeScrolling leaves alone.
void StopAutoScroll() {
  g_view.autoScroll = 0;
  g_view.autoScrollDirection = 0;
  win::ReleaseCapture();
}

win::LResult OnCreate(win::Hwnd window) {
  // There is one map view at a time.
  if (g_owner != nullptr) return -1;
  // Claimed before loading starts, so that OnDestroy recognises this window if it is closed
  // meanwhile.
  g_owner = window;
  auto* graphics = static_cast<MapGraphics*>(AllocOrExit(sizeof(MapGraphics)));
  std::memset(graphics, 0, sizeof(MapGraphics));
  g_view = MapViewState{};
  // From here on OnDestroy can find the graphics and takes over freeing them. That is why the
  // exits for a vanished window below free nothing.
  g_view.graphics = graphics;
  const int loaded = LoadEffectGraphics(window, graphics);
  // A box about unreadable pictures was up meanwhile: the game may have closed the view under it
  // (its pictures are freed once this creation has returned).
  if (!win::IsWindow(window)) return -1;
  if (!loaded) {
    // The window still exists here, so the graphics are freed on the spot. Clearing the owner
    // makes the WM_DESTROY that follows the failed creation return early instead of freeing them
    // again.
    DeleteAllMapGraphics(graphics);
    std::free(graphics);
    g_view.graphics = nullptr;
    g_owner = nullptr;
    return -1;
  }
  graphics->origin.x = 2;
  graphics->origin.y = 2;
  PaintMapView(window, graphics);
  // SendMessage runs the whole command before it returns, and the window may be gone by then,
  // hence the second check.
  if (GetHexSizeSetting() != 0) win::SendMessage(window, UM_VIEW_COMMAND, VIEWCMD_SET_HEX_SIZE, 16);
  if (!win::IsWindow(window)) return -1;
  ResetPaletteCycle();
  PaintMapView(window, g_view.graphics);
  Present(window);
  // The timer hangs on the frame window, not on this one, so it would outlive the view if
  // OnDestroy did not kill it.
  if (win::TimerProc proc = GetAppTimerProc())
    win::SetTimer(GetFrameWindow(), TIMER_MAP_ANIMATION, 20, proc);
  g_view.enemyRangeHeld = 0;
  return 0;
}

void OnDestroy(win::Hwnd window) {
  // A second view refused by OnCreate is destroyed too; it must not tear down the state of the
  // first.
  if (window != g_owner) return;
  g_owner = nullptr;
  if (win::Hwnd frame = PeekFrameWindow()) win::KillTimer(frame, TIMER_MAP_ANIMATION);
  // The pointer is taken out before the state is cleared: later messages see null graphics at
  // once, while the pictures live on until the deferred release.
  MapGraphics* graphics = g_view.graphics;
  g_view = MapViewState{};
  if (graphics == nullptr) return;
  // Freed once no handler of the view runs any more: its creation or a command may be waiting
  // for a box under which the game closed the view.
  win::ReleaseAfterWindowCalls(window, [graphics] {
    DeleteAllMapGraphics(graphics);
    std::free(graphics);
  });
}

// BeginPaint and EndPaint run even without a picture, as they validate the window; otherwise
// Windows would keep sending WM_PAINT.
void OnPaint(win::Hwnd window) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(window, &ps);
  DibPicture* back = g_view.graphics ? g_view.graphics->back : nullptr;
  if (back != nullptr && back->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picture(memory.get(), back->GetBitmap());
    SelectGamePalette(dc);
    SelectGamePalette(memory.get());
    // Picture and client area share coordinates, so only the invalid rectangle is copied, from the
    // same place in the picture.
    const win::Rect& r = ps.rcPaint;
    gdi::BitBlt(dc, r.left, r.top, r.Width(), r.Height(), memory.get(), r.left, r.top,
                gdi::SRCCOPY);
  }
  win::EndPaint(window, &ps);
}

// A press is offered in a fixed order: a click the map takes, then an enemy troop whose range is
// shown while the button is held, and last the start of a drag. Presses off the map do nothing,
// and during a computer turn or automatic deployment they only stop edge scrolling and hide the
// tip.
void OnLButtonDown(win::Hwnd window, int x, int y) {
  if (g_view.graphics == nullptr) return;
  if (g_view.autoScroll) StopAutoScroll();
  const uint16_t hex = HexUnderPoint(x, y);
  if (!OnMap(hex)) return;
  ResetViewTip(window);
  if (IsComputerTurn() || IsAutoDeploying()) return;
  if (OnMapHexClick(window, hex, x, y)) return;
  if (ShowEnemyRange(hex)) {
    g_view.enemyRangeHeld = 1;
    win::SetCapture(window);
    return;
  }
  if (g_view.dragging) return;
  win::SetCapture(window);
  g_view.dragging = 1;
  g_view.dragStart[0] = x;
  g_view.dragStart[1] = y;
  win::SetCursor(win::LoadCursor(GetAppInstance(), kGrabCursor));
}

void OnLButtonUp() {
  if (g_view.enemyRangeHeld) {
    EndEnemyRangeHeld();
  } else if (g_view.dragging) {
    g_view.dragging = 0;
    g_view.dragStart[0] = g_view.dragStart[1] = -1;
    ShowArrow();
    win::ReleaseCapture();
  }
}

// The hover mark of a pending commander skill follows the mouse over the troops it may go to.
void FollowSkillTarget(uint16_t place) {
  MapHex hex;
  hex.AttachPos(place);
  Troop troop;
  const bool own = hex.GetTroop() != 0xFFFF && troop.Attach(hex.GetTroop()) &&
                   troop.GetCountry() == Scenario().GetCurrentCountry();
  MapHex old;
  const bool had =
      g_view.skillHoverHex.x != 255 &&
      old.AttachPos(static_cast<uint16_t>(g_view.skillHoverHex.x | (g_view.skillHoverHex.y << 8)));
  if (own && hex.HasSkillTargetMark()) {
    // The old mark goes before the new one is set. In the other order, a move within the same hex
    // would wipe the mark just placed.
    if (had) old.ClearHoverMark();
    MapHex at;
    if (at.AttachPos(troop.GetPosition())) at.SetHoverMark();
    g_view.skillHoverHex.x = static_cast<uint8_t>(place & 0xFF);
    g_view.skillHoverHex.y = static_cast<uint8_t>(place >> 8);
  } else if (had) {
    old.ClearHoverMark();
    g_view.skillHoverHex.x = g_view.skillHoverHex.y = 255;
  }
}

// A drag takes the move entirely; otherwise the tooltip is brought up to date first, then the
// hover comment and the skill mark, which are both left out while the computer plays or deploys.
void OnMouseMove(win::Hwnd window, win::WParam keys, int x, int y) {
  if (g_view.graphics == nullptr) return;
  if (g_view.enemyRangeHeld && !(keys & win::MK_LBUTTON)) EndEnemyRangeHeld();
  if (g_view.autoScroll) StopAutoScroll();
  if (g_view.dragging) {
    ScrollByDrag(window, g_view.graphics, x, y, g_view.dragStart[0], g_view.dragStart[1]);
    if (GetMapViewWindow() != nullptr) PaintMapViewWhileDragging(window, g_view.graphics);
    win::PostMessage(GetHqWindow(), UM_HQ_UPDATE, 1, 0);
    Present(window);
    g_view.tipHex.x = g_view.tipHex.y = 255;
    // The start follows the mouse, so each move scrolls only by what is new: a drag from x 100 to
    // 110 and then 125 passes 110 with 100, then 125 with 110.
    g_view.dragStart[0] = x;
    g_view.dragStart[1] = y;
    return;
  }
  ShowArrow();
  win::ReleaseCapture();
  const uint16_t hex = HexUnderPoint(x, y);
  if (!OnMap(hex)) {
    if (IsToolTipShown()) {
      HideToolTip(window);
      win::ReleaseCapture();
      g_view.tipHex.x = g_view.tipHex.y = 255;
    }
    return;
  }
  // A forgotten tip hex packs to 0xFFFF, which no hex on the map equals, so after a reset the next
  // move looks for a tip again.
  if (hex != (g_view.tipHex.x | (g_view.tipHex.y << 8))) {
    HideToolTip(window);
    g_view.tipHex.x = g_view.tipHex.y = 255;
    win::ReleaseCapture();
    if (!IsToolTipShown() && GetSelectedSkill() == kNoSkill) {
      if (UpdateTroopTip(window, hex, x, y)) {
        g_view.tipHex.x = static_cast<uint8_t>(hex & 0xFF);
        g_view.tipHex.y = static_cast<uint8_t>(hex >> 8);
        win::SetCapture(window);
      } else {
        win::ReleaseCapture();
      }
    }
  }
  if (IsComputerTurn() || IsAutoDeploying()) return;
  ShowHoverComment(hex);
  if (GetSelectedSkill() == kNoSkill) return;
  FollowSkillTarget(hex);
}

void OnRButtonDown(win::Hwnd window, int x, int y) {
  ResetViewTip(window);
  // The first right click takes back a pending order or skill; the menu opens only when nothing is
  // pending or the computer is playing.
  if ((GetOrderState() != ORDER_IDLE || GetSelectedSkill() != kNoSkill) && !IsComputerTurn()) {
    CancelOrder();
    return;
  }
  const uint16_t hex = g_view.graphics ? HexUnderPoint(x, y) : kNoHexAtPixel;
  BuildMapCommandMenu(window, hex);
  win::Point screen{x, y};
  // The mouse message gives client coordinates, but the menu is placed in screen coordinates.
  win::ClientToScreen(window, &screen);
  ShowMapCommandMenu(GetFrameWindow(), screen.x, screen.y);
}

win::LResult OnCommand(win::WParam wp) {
  const int id = win::LoWord(wp);
  // Ten menu ids, 3000 to 3009, stand for cargo entries; other commands are ignored.
  if (id < kCargoFirst || id > kCargoLast) return 0;
  const uint16_t troop = TakeCargoMenuChoice(id);
  if (troop != 0xFFFF) SelectTroopAt(troop, 0x00FF, 1);
  return 0;
}

}  // namespace

MapViewState* GetMapViewState() { return &g_view; }

void StopEdgeScrolling() {
  g_view.autoScroll = 0;
  g_view.autoScrollDirection = 0;
}

void ResetViewTip(win::Hwnd window) {
  HideToolTip(window);
  g_view.tipHex.x = g_view.tipHex.y = 255;
}

// Adding the view's origin turns a client pixel into a map pixel: with the origin at x 200, a
// point at x 30 is looked up at 230.
uint16_t HexUnderPoint(int x, int y) {
  if (g_view.graphics == nullptr) return kNoHexAtPixel;
  int X0 = 0, Y0 = 0;
  ViewOriginPixel(g_view.graphics, &X0, &Y0);
  return FindHexAtPixel(x + X0, y + Y0);
}

MapViewPicturesKept::MapViewPicturesKept() { BeginKeepingMapPictures(); }
MapViewPicturesKept::~MapViewPicturesKept() { EndKeepingMapPictures(); }

// For a child window CW_USEDEFAULT means zero, so the view starts without any size until it is
// given one.
win::Hwnd CreateViewChildWindow(win::Hwnd map_view) {
  return win::CreateWindowEx(win::WS_EX_TRANSPARENT, "ViewChildWindow", "",
                             win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS,
                             win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT,
                             win::CW_USEDEFAULT, map_view, 5000, GetAppInstance(), nullptr);
}

win::LResult ViewChildWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnCreate(hwnd);
    case win::WM_DESTROY:
      OnDestroy(hwnd);
      return 1;
    case win::WM_SIZE:
      // A larger window can reach past the map's edge from the old origin, so the origin is
      // clamped before the picture is drawn.
      ClampScrollOrigin(hwnd, g_view.graphics);
      PaintMapView(hwnd, g_view.graphics);
      return win::DefWindowProc(hwnd, msg, wp, lp);
    case win::WM_PAINT:
      OnPaint(hwnd);
      return 0;
    case win::WM_NCHITTEST:
      // The framed window decides what the point belongs to, although this child covers it.
      if (win::Hwnd frame = GetMapViewWindow()) return win::SendMessage(frame, msg, wp, lp);
      return win::DefWindowProc(hwnd, msg, wp, lp);
    case win::WM_COMMAND:
      return OnCommand(wp);
    case win::WM_MOUSEMOVE:
      OnMouseMove(hwnd, wp, win::GetXParam(lp), win::GetYParam(lp));
      return 0;
    case win::WM_LBUTTONDOWN:
      OnLButtonDown(hwnd, win::GetXParam(lp), win::GetYParam(lp));
      return 0;
    case win::WM_LBUTTONUP:
      OnLButtonUp();
      return 0;
    case win::WM_RBUTTONDOWN:
      OnRButtonDown(hwnd, win::GetXParam(lp), win::GetYParam(lp));
      return 0;
    case UM_VIEW_COMMAND:
      return HandleViewCommand(hwnd, wp, lp);
    case UM_TOOLTIP_PAINT:
      if (wp == 1) DrawTroopTip(reinterpret_cast<gdi::Hdc>(lp));
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

namespace {
// Clearing the owner lets OnCreate accept a new view after a reset.
const StateReset kMapMapViewWindowReset(ResetStage::kAreas, [] {
  g_view = MapViewState{};
  g_owner = nullptr;
});
}  // namespace
