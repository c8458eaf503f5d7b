// The sub-commands of UM_VIEW_COMMAND with which the rest of the program centres, redraws,
// animates and resizes the map view.
#include <algorithm>

#include "core/messages.h"
#include "core/options.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "map/hex_geometry.h"
#include "map/hex_painters.h"
#include "map/map_graphics.h"
#include "map/map_render.h"
#include "map/map_view_state.h"
#include "map/order_context.h"
#include "map/view_commands.h"
#include "map/view_scroll.h"
#include "media/dib_picture.h"
#include "platform/win/win.h"
#include "rules/computer_turn.h"
#include "rules/hex_info.h"
#include "rules/turn_sequence.h"
#include "ui/picture_copies.h"
#include "ui/tooltip.h"

namespace {

constexpr int kMapViewPlacement = 31;
// Upper limits for the window at size 16; a smaller window keeps its own width or height.
constexpr int kSmallViewWidth = 920;
constexpr int kSmallViewHeight = 940;
constexpr int kMinBigWidth = 382;
constexpr int kMinBigHeight = 190;
// The overview map is the size-32 map picture at 1/14 scale.
constexpr int kOverviewScale = 14;

// May be null, so handlers test it before they read the origin or the pictures.
MapGraphics* Graphics() { return GetMapViewState()->graphics; }

// Composes the back picture first, then has the window painted at once: UpdateWindow does not wait
// for the message queue, and invalidating without erasing avoids a flash of background.
void Refresh(win::Hwnd window) {
  PaintMapView(window, Graphics());
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

// These two read a hex with y in the high word: 0x00030005 is x 5, y 3. RedrawHex has y in bits 8
// to 15 instead, so the two forms must not be mixed.
int Hx(win::LParam lp) { return static_cast<int>(lp & 0xFF); }
int Hy16(win::LParam lp) { return static_cast<int>((lp >> 16) & 0xFF); }

win::LResult GetOrigin(win::Hwnd window, win::LParam flag) {
  const MapGraphics* g = Graphics();
  if (g == nullptr) return 0;
  // With a flag the origin comes back in the form VIEWCMD_SET_ORIGIN takes, so it can be saved and
  // restored. Without one the result holds two view cells, the top left in the low word and the
  // bottom right in the high word.
  if (flag != 0) return g->origin.x | (g->origin.y << 16);
  win::Rect rc;
  win::GetClientRect(window, &rc);
  uint16_t corner = 0;
  PixelToViewCell(rc.right, rc.bottom, &corner, OriginCell(g), GetHexSize());
  return static_cast<win::LResult>(OriginCell(g) | (static_cast<uint32_t>(corner) << 16));
}

void PaintOne(int px, int py, uint16_t hex, MapGraphics* g, int mode, int X0, int Y0) {
  if (GetHexSize() == 16)
    PaintHexSmall(px, py, hex, g, mode, X0, Y0);
  else
    PaintHex(px, py, hex, g, mode, X0, Y0);
}

win::LResult RedrawHex(win::Hwnd window, win::LParam lp) {
  MapGraphics* g = Graphics();
  if (g == nullptr) return 0;
  const int x = static_cast<int>(lp & 0xFF), y = static_cast<int>((lp >> 8) & 0xFF);
  // The high word chooses the kind of redraw: 0x00010305 is hex (5, 3) with the flag set, which
  // paints without showing; 0x00000305 redraws the hex with its surroundings and shows it.
  const int flag = static_cast<int>((static_cast<uint32_t>(lp) >> 16) & 0xFFFF);
  win::Rect rc;
  win::GetClientRect(window, &rc);
  const int s = GetHexSize();
  const int side = s == 16 ? 840 : 1680;
  int X0 = 0, Y0 = 0;
  ViewOriginPixel(g, &X0, &Y0);
  int ax = 0, ay = 0;
  HexToPixel(x, y, &ax, &ay);
  const int px = ax - X0, py = ay - Y0;
  const uint16_t place = static_cast<uint16_t>(x | (y << 8));
  if (flag != 0) {
    // One hex during the move animation: the moving troop only, shown by the next redraw.
    if (ax > side || ay > side || px > rc.right || py > rc.bottom) return 1;
    if (px < -2 * s || py < -2 * s) {
      PaintOffMapOverlays(px, py, g);
      return 1;
    }
    PaintOne(px, py, place, g, PAINT_MOVING, X0, Y0);
    return 1;
  }
  // Fresh terrain wipes what stood on the hex before. Since px + X0 is the hex's map pixel again,
  // the source matches the one used for the whole view.
  BlitKeyed(g->back, px, py, 2 * s, 2 * s, g->mapPicture, px + X0 + s, py + Y0 + s, 0);
  PaintMapFringe(g, X0, Y0, 2 * s, 2 * s, rc);
  // Entry 0 is the hex itself, 1 to 6 its neighbours. Neighbouring hex boxes overlap, so the
  // terrain just copied also covers parts of them and they have to be painted again.
  HexInfo around[7];
  GetHexInfo(x, y, &around[0]);
  GetHexNeighbours(x, y, around + 1);
  for (const HexInfo& h : around) {
    // Coordinate 255 lies outside the map, as for a missing neighbour of an edge hex, and has no
    // pixel position to paint at.
    if (h.x == 255 || h.y == 255) continue;
    int bx = 0, by = 0;
    HexToPixel(h.x, h.y, &bx, &by);
    bx -= X0;
    by -= Y0;
    if (bx > rc.right + 2 * s || by > rc.bottom + 2 * s || bx < -2 * s || by < -2 * s) continue;
    PaintOne(bx, by, static_cast<uint16_t>(h.x | (h.y << 8)), g, PAINT_NEIGHBOUR, X0, Y0);
  }
  BlitImageToWindow(window, g->back);
  return 1;
}

// Serves both centring and following; only the mode differs. The tooltip goes first because the
// map may move beneath it, and the repaint is left out when ShowHexInViewArea reports no need.
win::LResult CentreHex(win::Hwnd window, win::LParam lp, int mode) {
  ResetViewTip(window);
  MapGraphics* g = Graphics();
  if (g == nullptr) return 1;
  const uint16_t hex = static_cast<uint16_t>(Hx(lp) | (Hy16(lp) << 8));
  if (ShowHexInViewArea(window, g, hex, mode)) Refresh(window);
  return 1;
}

win::LResult EdgeScroll(win::Hwnd window, win::LParam point) {
  MapViewState* v = GetMapViewState();
  const int zone = ScrollZoneHitTest(window, point);
  ResetViewTip(window);
  // Scrolling is armed only when the first step succeeds. Tick then repeats it in the stored
  // direction for as long as autoScroll stays set.
  if (zone != SCROLL_NONE && v->graphics != nullptr && ScrollStep(window, v->graphics, zone)) {
    PaintMapView(window, v->graphics);
    v->autoScrollDirection = static_cast<uint8_t>(zone);
    v->autoScroll = 1;
  }
  return 1;
}

bool FrameIsActive() { return win::GetActiveWindow() == PeekFrameWindow(); }

win::LResult Tick(win::Hwnd window) {
  MapViewState* v = GetMapViewState();
  // The tick pauses while something else owns the picture: a tooltip, a drag, the computer's turn,
  // automatic deployment or a move animation. It also rests while the frame is not the active
  // window. The caller gets 1 in either case.
  if (!FrameIsActive() || IsToolTipShown() || v->graphics == nullptr || v->dragging ||
      IsComputerTurn() || IsAutoDeploying() || GetOrderState() == ORDER_MOVING)
    return 1;
  // The refresh below runs without a scroll step too, so that animated layers keep moving on a
  // still map.
  if (v->autoScroll) ScrollStep(window, v->graphics, v->autoScrollDirection);
  Refresh(window);
  return 1;
}

win::LResult PaletteFrame(win::Hwnd window, win::LParam colors) {
  MapViewState* v = GetMapViewState();
  if (v->graphics == nullptr) return 0;
  Options options;
  if (!FrameIsActive() || IsToolTipShown() || GetOrderState() == ORDER_MOVING || IsComputerTurn() ||
      !options.GetBlinkEf())
    return 1;
  // Only reached when the tests above pass, so a drag gives 0 here but 1 while, for instance, a
  // tooltip is shown.
  if (v->dragging) return 0;
  win::Rect rc;
  win::GetClientRect(window, &rc);
  // The back picture is kept 128 pixels larger than the client area each way. It is renewed before
  // the palette is applied, and Tick then paints into it; of Tick's own tests, automatic
  // deployment is the one not yet made here.
  RenewBackPicture(window, v->graphics, rc.right + 128, rc.bottom + 128);
  ApplyCycledPalette(window, v->graphics, reinterpret_cast<const gdi::PaletteEntry*>(colors));
  return Tick(window);
}

win::LResult SetViewHexSize(win::Hwnd window, int size) {
  ResetViewTip(window);
  win::Hwnd frame = GetMapViewWindow();
  if (frame == nullptr) return 0;
  win::Rect rc;
  win::GetClientRect(frame, &rc);
  // Any size other than 16 counts as 32. The size is set before the pictures are loaded and the
  // origin is clamped, as both must work with the new one.
  SetHexSize(static_cast<uint8_t>(size == 16 ? 16 : 32));
  constexpr uint32_t kResize = win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE;
  if (size == 16) {
    // The size is remembered here so that the branch for 32 can bring it back. A 1200 by 700
    // client then shrinks to 920 by 700.
    SetBigSize(rc.right, rc.bottom);
    win::SetWindowPos(frame, nullptr, 0, 0, std::min(rc.right, kSmallViewWidth),
                      std::min(rc.bottom, kSmallViewHeight), kResize);
  } else {
    // Width is in the low word and height in the high word: 0x02580320 is 800 by 600. A size below
    // 382 by 190 or larger than the full screen area is not used, and the stored window placement
    // takes over.
    const uint32_t big = GetBigSize();
    const int w = static_cast<int>(big & 0xFFFF), h = static_cast<int>(big >> 16);
    if (w >= kMinBigWidth && w <= win::GetSystemMetrics(win::SM_CXFULLSCREEN) &&
        h >= kMinBigHeight && h <= win::GetSystemMetrics(win::SM_CYFULLSCREEN)) {
      win::SetWindowPos(frame, nullptr, 0, 0, w, h, kResize);
    } else {
      RestoreWindowPlacement(frame, kMapViewPlacement, 0);
    }
  }
  MapGraphics* g = Graphics();
  win::SetCursor(win::LoadCursor(nullptr, win::IDC_WAIT));
  LoadEffectGraphics(window, g);
  // The view closed under the box of unreadable pictures: nothing is left to draw.
  if (!win::IsWindow(window)) return 0;
  // The old origin was counted for the other hex size, so the view starts again at the top left
  // corner and is painted there before it scrolls to the headquarters.
  if (g != nullptr) {
    g->origin.x = 0;
    g->origin.y = 0;
  }
  ClampScrollOrigin(window, g);
  PaintMapView(window, g);
  win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW));
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
  ScrollToPlayerHq(0);
  return 1;
}

win::LResult CentreOverviewPoint(win::Hwnd window, win::LParam point) {
  ResetViewTip(window);
  const int s = GetHexSize();
  // The point is a pixel of the size-32 picture scaled down 14 times; at size 16 the pixel of
  // the current picture lies half as far out.
  const int X = win::GetXParam(point) * kOverviewScale * s / 32;
  const int Y = win::GetYParam(point) * kOverviewScale * s / 32;
  uint16_t cell = 0;
  // The origin cell is 0 because the point is measured from the corner of the map, not from that
  // of the view.
  PixelToViewCell(X, Y, &cell, 0, s);
  uint16_t hex = 0;
  HexAtViewCell(cell, &hex);
  int px = 0, py = 0;
  HexToPixel(hex & 0xFF, hex >> 8, &px, &py);
  // At size 32 a hex more than 64 pixels beyond the 1680 picture is refused. At size 16 the test
  // is on the window instead: a client 856 or more wide or high is not moved.
  if (s == 32) {
    if (px > 1744 || py > 1744) return 0;
  } else {
    win::Rect rc;
    win::GetClientRect(window, &rc);
    if (rc.right >= 856 || rc.bottom >= 856) return 0;
  }
  // Posted, so the centring runs after this call has returned. The packed hex 0x0305 goes out as
  // 0x00030005, the form CentreHex reads.
  win::PostMessage(window, UM_VIEW_COMMAND, VIEWCMD_CENTER_HEX,
                   static_cast<win::LParam>((hex & 0xFF) | ((hex >> 8) << 16)));
  return 1;
}

}  // namespace

// Unknown codes return 1 just as handled ones do, so the result does not show whether a command
// was recognised.
win::LResult HandleViewCommand(win::Hwnd window, win::WParam code, win::LParam lp) {
  MapGraphics* g = Graphics();
  switch (code) {
    case VIEWCMD_SET_ORIGIN:
      ResetViewTip(window);
      if (g != nullptr) {
        // The coordinates are taken as given and only then clamped, so a caller may ask for an
        // origin too far right or down.
        g->origin.x = static_cast<uint8_t>(Hx(lp));
        g->origin.y = static_cast<uint8_t>(Hy16(lp));
        ClampScrollOrigin(window, g);
        Refresh(window);
      }
      return 1;
    case VIEWCMD_GET_ORIGIN:
      return GetOrigin(window, lp);
    case VIEWCMD_REDRAW:
      // Copies the back picture straight to the window instead of invalidating it, so no paint
      // message is needed.
      PaintMapView(window, g);
      if (g != nullptr) BlitImageToWindow(window, g->back);
      return 1;
    case VIEWCMD_REDRAW_HEX:
      return RedrawHex(window, lp);
    case VIEWCMD_CENTER_HEX:
      return CentreHex(window, lp, SHOW_HEX_CENTRE);
    case VIEWCMD_FOLLOW_HEX:
      return CentreHex(window, lp, SHOW_HEX_FOLLOW);
    case VIEWCMD_EDGE_SCROLL:
      return EdgeScroll(window, lp);
    case VIEWCMD_PALETTE_FRAME:
      return PaletteFrame(window, lp);
    case VIEWCMD_TICK:
      return Tick(window);
    case VIEWCMD_SET_HEX_SIZE:
      return SetViewHexSize(window, static_cast<int>(lp));
    case VIEWCMD_GET_HEX_LINES:
      return GetDispHex() & 0xFFFF;
    case VIEWCMD_TOGGLE_HEX_LINES:
      // Flips the setting only; this branch asks for no redraw, so the lines change on screen with
      // the next painting.
      SetDispHex(GetDispHex() == 0 ? 1 : 0);
      return 1;
    case VIEWCMD_GET_SIMPLE_HEX:
      return GetDispSimpleHex() & 0xFFFF;
    case VIEWCMD_TOGGLE_SIMPLE_HEX:
      SetDispSimpleHex(GetDispSimpleHex() == 0 ? 1 : 0);
      return 1;
    case VIEWCMD_CENTER_OVERVIEW_POINT:
      return CentreOverviewPoint(window, lp);
    default:
      return 1;
  }
}
