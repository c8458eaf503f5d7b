/*
 * Composes the map view in the back picture in up to two passes. The first lays down the terrain,
 * then the off-map fringe, then the hexes in view, using the static painters while the map is
 * dragged. The second runs during an order other than a move, or while a skill is selected, and
 * adds either the combat layers or the selection frames. Both place a hex at its map pixel less
 * the view origin from ViewOriginPixel, so the two passes line up only as long as the origin stays
 * unchanged between them.
 */
#include "map/map_render.h"

#include "core/messages.h"
#include "core/window_registry.h"
#include "map/hex_geometry.h"
#include "map/hex_painters.h"
#include "map/hex_sheet_cells.h"
#include "map/map_graphics.h"
#include "map/order_context.h"
#include "media/dib_picture.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "platform/win/win.h"
#include "rules/computer_turn.h"
#include "rules/special_skills.h"

namespace {

constexpr int kNoSkill = 255;
constexpr int kMaxTroopMode = 2;

int PictureSide() { return GetHexSize() == 16 ? 840 : 1680; }

// The map view's client rectangle; at size 16 a side above the small picture counts as 872.
win::Rect ViewClient(win::Hwnd window) {
  // The limit works both ways: a client 1000 wide counts as 872, and so does one 850 wide, while
  // 840 or less stays as it is. 872 is the picture's 840 plus one hex box of 32.
  win::Rect rc;
  win::GetClientRect(window, &rc);
  if (GetHexSize() == 16) {
    if (rc.right > 840) rc.right = 872;
    if (rc.bottom > 840) rc.bottom = 872;
  }
  return rc;
}

// A hex box is 2 * s on a side, so boxes partly cut off at the left or top must still be painted:
// at size 32 a hex at px -64 passes and one at -65 is skipped.
bool OutOfView(int px, int py, int s, const win::Rect& rc) {
  return px > rc.right || py > rc.bottom || px < -2 * s || py < -2 * s;
}

// Packs a hex as the painters and AttachPos take it: x 5, y 3 gives 0x0305.
uint16_t Place(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }

// Steps 1 to 5 of the rendering: terrain, fringe and every visible hex through a painter.
bool PaintFirstPass(win::Hwnd window, MapGraphics* g, bool dragging) {
  // False makes PaintMapView leave out the second pass and the message to the overview as well.
  if (g == nullptr || g->back == nullptr || GetMapViewWindow() == nullptr) return false;
  const win::Rect rc = ViewClient(window);
  const int s = GetHexSize();
  int X0 = 0, Y0 = 0;
  ViewOriginPixel(g, &X0, &Y0);
  // Terrain comes first because everything after it is drawn on top. The map picture is read one
  // hex size further right and down than the view origin; RedrawHex uses the same shift.
  BlitKeyed(g->back, 0, 0, rc.right, rc.bottom, g->mapPicture, X0 + s, Y0 + s, 0);
  PaintMapFringe(g, X0, Y0, 2 * s, 2 * s, rc);
  // This pass runs past the 40 by 40 hexes of the second one, to 40 at size 16 and 41 at size 32.
  // The pixel limit is 904 or 1808.
  const int last = s == 16 ? 40 : 41;
  const int limit = PictureSide() + 4 * s;
  for (int y = 0; y <= last; ++y) {
    for (int x = 0; x <= last; ++x) {
      int ax = 0, ay = 0;
      HexToPixel(x, y, &ax, &ay);
      if (ax > limit || ay > limit) continue;
      const int px = ax - X0, py = ay - Y0;
      if (OutOfView(px, py, s, rc)) continue;
      if (dragging) {
        if (s == 16)
          PaintHexStaticSmall(px, py, Place(x, y), g, X0, Y0);
        else
          PaintHexStatic(px, py, Place(x, y), g, X0, Y0);
      } else {
        if (s == 16)
          PaintHexSmall(px, py, Place(x, y), g, PAINT_VIEW, X0, Y0);
        else
          PaintHex(px, py, Place(x, y), g, PAINT_VIEW, X0, Y0);
      }
    }
  }
  return true;
}

void PaintCombatLayers(MapGraphics* g, MapHex& hex, int px, int py, uint16_t place) {
  const int s = GetHexSize();
  const int b = 2 * s;
  // Drawn from bottom to top: effect, damage, then flash. The effect exists at size 32 only; the
  // other two have pictures for both sizes.
  if (s == 32 && hex.GetEffect() != 0) PaintHexEffect(g, px, py, b, b, place);
  if (hex.GetDamageMark() != 0) PaintHexDamage(g, px, py, b, b, place);
  if (hex.GetFlashKind() != 1) return;
  const int frame = hex.GetFlashFrame();
  if (s == 32) {
    // The large flash has four frames stacked 64 pixels apart, so frame 2 is read 128 below the
    // first. The small one has a single picture that blinks by being drawn on even frames only.
    if (frame >= 0 && frame < 4)
      BlitKeyed(g->back, px, py, b, b, g->marks, kLargeCombatFlash.x,
                kLargeCombatFlash.y + frame * 64, 0);
  } else if (frame % 2 == 0) {
    BlitKeyed(g->back, px, py, b, b, g->marks, kSmallCombatFlash.x, kSmallCombatFlash.y, 0);
  }
}

// The animated frame around the selected troop, or the hover frame of a skill target.
void PaintSelectionLayers(MapGraphics* g, MapHex& hex, int px, int py) {
  const int s = GetHexSize();
  const int idle = hex.GetIdleCounter();
  // The counter drives the animation and must be 0 to 7. At size 32 each of four frames lasts two
  // counts, so 5 shows frame 2; at size 16 two pictures alternate.
  if (idle < 0 || idle > 7) return;
  const OrderContext* order = GetOrderContext();
  const bool selected =
      order->orderState != ORDER_IDLE && hex.GetTroop() != 0xFFFF && hex.GetTroop() == order->troop;
  int row = -1;
  // In the computer's turn the selected troop gets no frame of its own, but its hex can still show
  // the hover frame below.
  if (selected && !IsComputerTurn()) {
    Troop troop;
    if (!troop.Attach(hex.GetTroop())) return;
    if (troop.GetMode() < 0 || troop.GetMode() > kMaxTroopMode) return;
    row = troop.GetMode() * kFrameHeight;
  } else if (hex.HasHoverMark()) {
    row = kHoverFrameRow;
  } else {
    return;
  }
  // The large frame starts 4 pixels left of and above the hex box, and its row tells the mode or
  // the hover. The small frame looks the same in either case, as it does not use the row.
  if (s == 32) {
    BlitKeyed(g->back, px - 4, py - 4, kFrameWidth, kFrameHeight, g->frames,
              (idle / 2) * kFrameWidth, row, 0);
  } else {
    BlitKeyed(g->back, px, py, 32, 32, g->marks, kSmallSelection.x + (idle % 2) * 32,
              kSmallSelection.y, 0);
  }
}

}  // namespace

void ViewOriginPixel(const MapGraphics* g, int* X0, int* Y0) {
  int p[2] = {0, 0};
  ViewCellToPixel(p, OriginCell(g), GetHexSize());
  *X0 = p[0];
  *Y0 = p[1];
}

void PaintMapView(win::Hwnd window, MapGraphics* g) {
  if (!PaintFirstPass(window, g, false)) return;
  const int state = GetOrderState();
  // A selected skill brings in this pass even when no order is in progress, because its target
  // hexes carry the hover mark.
  if ((state != ORDER_IDLE && state != ORDER_MOVING) || GetSelectedSkill() != kNoSkill) {
    const win::Rect rc = ViewClient(window);
    const int s = GetHexSize();
    const int side = PictureSide();
    int X0 = 0, Y0 = 0;
    ViewOriginPixel(g, &X0, &Y0);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        int ax = 0, ay = 0;
        HexToPixel(x, y, &ax, &ay);
        if (ax > side || ay > side) continue;
        const int px = ax - X0, py = ay - Y0;
        if (OutOfView(px, py, s, rc)) continue;
        MapHex hex;
        hex.AttachPos(Place(x, y));
        // Combat replaces the selection frames; the two kinds of layer are never drawn in one
        // pass.
        if (state == ORDER_COMBAT) {
          PaintCombatLayers(g, hex, px, py, Place(x, y));
        } else {
          PaintSelectionLayers(g, hex, px, py);
        }
      }
    }
  }
  // Posted rather than sent, so the overview follows after this painting has returned. The drag
  // version posts nothing.
  win::PostMessage(GetHqWindow(), UM_HQ_UPDATE, 1, 0);
}

void PaintMapViewWhileDragging(win::Hwnd window, MapGraphics* g) {
  PaintFirstPass(window, g, true);
}

void PaintMapFringe(MapGraphics* g, int X0, int Y0, int cw, int ch, const win::Rect& rc) {
  if (g == nullptr) return;
  const int last = 40 + 1;
  auto in_view = [&](int px, int py) {
    return px <= rc.right && py <= rc.bottom && px >= -cw && py >= -ch;
  };
  // The fringe is only tried near the map's edge: the top row while the origin is at most 2 down,
  // the left column only at origin x 0. Both loops start at 0, so the corner hex (-1, -1) is not
  // painted.
  if (g->origin.y <= 2) {
    for (int x = 0; x <= last; ++x) {
      int ax = 0, ay = 0;
      HexToPixel(x, -1, &ax, &ay);
      if (in_view(ax - X0, ay - Y0)) PaintOffMapLayers(g, ax - X0, ay - Y0, true);
    }
  }
  if (g->origin.x == 0) {
    for (int y = 0; y <= last; ++y) {
      int ax = 0, ay = 0;
      HexToPixel(-1, y, &ax, &ay);
      if (in_view(ax - X0, ay - Y0)) PaintOffMapLayers(g, ax - X0, ay - Y0, true);
    }
  }
}

void PaintOffMapOverlays(int px, int py, MapGraphics* g) { PaintOffMapLayers(g, px, py, false); }

void PaintHexEffect(MapGraphics* g, int px, int py, int w, int h, uint16_t place) {
  if (g == nullptr || GetHexSize() != 32) return;
  MapHex hex;
  if (!hex.AttachPos(place)) return;
  const int e = hex.GetEffect();
  const int frame = hex.GetEffectFrame();
  const int facing = hex.GetTroopFacing();
  // These ranges keep the table index and the source cell valid. Effect 4 is sheet 1 with offset
  // 256, so facing 2 and frame 3 read x 2 * 64 + 256 = 384, y 128.
  if (e < 1 || e > 24 || frame < 1 || frame > 4 || facing > 3) return;
  const EffectCell& cell = kEffectCells[e];
  BlitKeyed(g->back, px, py, w, h, g->effects[cell.sheet], facing * 64 + cell.offset,
            (frame - 1) * 64, 0);
}

void PaintHexDamage(MapGraphics* g, int px, int py, int w, int h, uint16_t place) {
  if (g == nullptr) return;
  MapHex hex;
  if (!hex.AttachPos(place)) return;
  const int k = hex.GetDamageMark();
  // The mark counts from 1, so 0 gives -1 and draws nothing. The eight frames lie in two rows of
  // four: mark 7 is frame 6, column 2 of row 1, at (128, 64) for size 32. At size 16 one sheet
  // serves all three kinds of damage.
  const int f = hex.GetDestroyedMark() - 1;
  if (k < 1 || k > 3 || f < 0 || f > 7) return;
  const int s = GetHexSize();
  DibPicture* picture = s == 16 ? g->damage[3] : g->damage[k - 1];
  BlitKeyed(g->back, px, py, w, h, picture, (f % 4) * 2 * s, (f / 4) * 2 * s, 0);
}
