/*
 * Computes new scroll origins for the map view and writes them into the MapGraphics it is given;
 * it draws nothing, so callers must redraw. The functions turn the client size and the picture
 * size into view cells and compare the two to find how far the origin may go. Positions are packed
 * into 16 bits, column in the low byte and row in the high byte. Columns are one hex size wide,
 * rows half a hex size high.
 */
#include "map/view_scroll.h"

#include "core/window_registry.h"
#include "map/hex_geometry.h"
#include "map/map_graphics.h"
#include "platform/win/win.h"

namespace {

// Both sides equal 52.5 hex sizes, so the cell limits do not depend on the hex size.
int PictureSide() { return GetHexSize() == 16 ? 840 : 1680; }

int CellX(uint16_t cell) { return cell & 0xFF; }
int CellY(uint16_t cell) { return cell >> 8; }

// The view cell at a pixel counted from cell (0, 0).
uint16_t CellAt(int X, int Y) {
  uint16_t cell = 0;
  PixelToViewCell(X, Y, &cell, 0, GetHexSize());
  return cell;
}

// The last cell of the map picture, (53, 105) at both sizes.
uint16_t PictureCell() { return CellAt(PictureSide(), PictureSide()); }

// The cell under the bottom-right client corner, counted from cell (0, 0), tells how many columns
// and rows the window spans.
uint16_t ClientCell(win::Hwnd window) {
  win::Rect rc;
  win::GetClientRect(window, &rc);
  return CellAt(rc.right, rc.bottom);
}

}  // namespace

// Tests only the right and bottom edges. With 32-pixel hexes and a client height of 500, the last
// row is (1680 - 500) / 16 = 73, lowered to the even 72. A view larger than the picture gets
// origin 0.
int ClampScrollOrigin(win::Hwnd window, MapGraphics* g) {
  if (g == nullptr) return 0;
  win::Rect rc;
  win::GetClientRect(window, &rc);
  const int s = GetHexSize();
  const int side = PictureSide();
  int p[2];
  ViewCellToPixel(p, OriginCell(g), s);
  int clamped = 0;
  if (p[1] + rc.bottom >= side) {
    int oy = (side - rc.bottom > 0 ? side - rc.bottom : 0) / (s / 2);
    if (oy & 1) --oy;
    g->origin.y = static_cast<uint8_t>(oy);
    clamped = 1;
  }
  if (p[0] + rc.right >= side) {
    int ox = (side - rc.right > 0 ? side - rc.right : 0) / s;
    if (ox & 1) --ox;
    g->origin.x = static_cast<uint8_t>(ox);
    clamped = 1;
  }
  return clamped;
}

// Places the hex half a view from the origin, or stops at the picture's edge. With a view of 10
// columns and a last column of 53, column 3 gives origin 0, column 20 gives 15 and then 14, and
// column 50 gives 43 and then 42.
int ShowHexInViewArea(win::Hwnd window, MapGraphics* g, uint16_t hex, int mode) {
  if (g == nullptr) return 0;
  int bx = 0, by = 0;
  HexToPixel(hex & 0xFF, hex >> 8, &bx, &by);
  const uint16_t cell = CellAt(bx, by);
  const int hx = CellX(cell), hy = CellY(cell);
  const uint16_t client = ClientCell(window);
  const int vx = static_cast<uint8_t>(CellX(client) - 2);
  const int vy = static_cast<uint8_t>(CellY(client) - 4);
  const int hx2 = vx / 2, hy2 = vy / 2;
  const int ox = g->origin.x, oy = g->origin.y;
  if (mode == SHOW_HEX_FOLLOW && ox <= hx && hx < ox + vx + 1 && oy <= hy && hy < oy + vy + 2)
    return 0;
  const uint16_t picture = PictureCell();
  const int mx = CellX(picture), my = CellY(picture);
  int nx = hx <= hx2 ? 0 : (hx + hx2 > mx ? mx - vx : hx - hx2);
  int ny = hy <= hy2 ? 0 : (hy + hy2 > my ? my - vy : hy - hy2);
  // A view wider than the picture would put the origin before it: the picture's corner instead.
  if (nx < 0) nx = 0;
  if (ny < 0) ny = 0;
  if (nx & 1) --nx;
  if (ny & 1) --ny;
  g->origin.x = static_cast<uint8_t>(nx);
  g->origin.y = static_cast<uint8_t>(ny);
  return 1;
}

// The margins taken from the framed window's size make up for the frame around the map. Rows move
// by two to stay even; columns move by one, or by two in a diagonal step. In a diagonal step, one
// axis can still move when the other is at its end.
int ScrollStep(win::Hwnd window, MapGraphics* g, int direction) {
  if (g == nullptr) return 0;
  const uint16_t client = ClientCell(GetMapViewWindow());
  const bool small = GetHexSize() == 16;
  const int vx = CellX(client) - (small ? 4 : 2);
  const int vy = CellY(client) - (small ? 14 : 8);
  const uint16_t picture = PictureCell();
  const int mx = CellX(picture), my = CellY(picture);
  int ox = g->origin.x, oy = g->origin.y;
  if (oy & 1) --oy;
  bool up = false, down = false, left = false, right = false, diagonal = false;
  switch (direction) {
    case SCROLL_UP:
      up = true;
      break;
    case SCROLL_DOWN:
      down = true;
      break;
    case SCROLL_LEFT:
      left = true;
      break;
    case SCROLL_RIGHT:
      right = true;
      break;
    case SCROLL_UP_LEFT:
      up = left = diagonal = true;
      break;
    case SCROLL_UP_RIGHT:
      up = right = diagonal = true;
      break;
    case SCROLL_DOWN_LEFT:
      down = left = diagonal = true;
      break;
    case SCROLL_DOWN_RIGHT:
      down = right = diagonal = true;
      break;
    default:
      return 0;
  }
  int moved = 0;
  if (up && oy > 0) {
    oy -= 2;
    moved = 1;
  }
  if (down && oy + vy < my) {
    oy += 2;
    moved = 1;
  }
  if (left && ox > 0) {
    ox -= diagonal ? 2 : 1;
    if (ox < 0) ox = 0;
    moved = 1;
  }
  if (right && ox + vx < mx) {
    ox += diagonal ? 2 : 1;
    moved = 1;
  }
  g->origin.x = static_cast<uint8_t>(ox);
  g->origin.y = static_cast<uint8_t>(oy);
  return moved;
}

// Both points are converted with the same origin and rounded down to even cells, so the view moves
// by their difference: dragging from column 10 to column 7 counts as 10 to 6 and adds 4. A move
// past a limit is dropped for that axis, not shortened.
int ScrollByDrag(win::Hwnd window, MapGraphics* g, int x, int y, int sx, int sy) {
  if (g == nullptr) return 0;
  const uint16_t client = ClientCell(window);
  const int bx = CellX(client) - 2, by = CellY(client) - 4;
  const uint16_t picture = PictureCell();
  const int mx = CellX(picture), my = CellY(picture);
  const int s = GetHexSize();
  uint16_t c1 = 0, c0 = 0;
  PixelToViewCell(x, y, &c1, OriginCell(g), s);
  PixelToViewCell(sx, sy, &c0, OriginCell(g), s);
  const int c1x = CellX(c1) & ~1, c1y = CellY(c1) & ~1;
  const int c0x = CellX(c0) & ~1, c0y = CellY(c0) & ~1;
  const int nx = g->origin.x + c0x - c1x;
  if (nx >= 0 && nx <= mx - bx) g->origin.x = static_cast<uint8_t>(nx);
  const int ny = g->origin.y + c0y - c1y;
  if (ny >= 0 && ny <= my - by) g->origin.y = static_cast<uint8_t>(ny);
  if (g->origin.y & 1) ++g->origin.y;
  return 0;
}

// The sides are tested first and combined with top or bottom to give the corners. In a window 500
// wide, (490, 30) is SCROLL_UP_RIGHT. The top zone starts below the 20-pixel title strip.
int ScrollZoneHitTest(win::Hwnd window, win::LParam point) {
  const int x = win::GetXParam(point), y = win::GetYParam(point);
  win::Rect rc;
  win::GetClientRect(GetMapViewWindow(), &rc);
  const int W = rc.right, H = rc.bottom;
  const bool left = x > 0 && x <= 32;
  const bool right = x >= W - 32 && x < W;
  const bool top = y > 20 && y <= 52;
  const bool bottom = y >= H - 32 && y < H;
  int zone = SCROLL_NONE;
  if (left) {
    zone = top ? SCROLL_UP_LEFT : bottom ? SCROLL_DOWN_LEFT : SCROLL_LEFT;
  } else if (right) {
    zone = top ? SCROLL_UP_RIGHT : bottom ? SCROLL_DOWN_RIGHT : SCROLL_RIGHT;
  } else if (top) {
    zone = SCROLL_UP;
  } else if (bottom) {
    zone = SCROLL_DOWN;
  }
  if (zone == SCROLL_NONE && x >= 32 && x <= W - 32 && y >= 52 && y <= H - 32) {
    win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW));
    win::ReleaseCapture();
  }
  return zone;
}
