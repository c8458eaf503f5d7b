// Stand-in until the info-window helpers land: the icon grid's hit test with its hint, the hint
// row's background, and the window snapping (none).
#include "core/data_paths.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "ui/info_helpers_stand_in.h"
#include "ui/tooltip.h"

namespace {
// Kept between calls of IconGridHitTest so that it can tell a new icon from the one already
// hinted; -1 means none.
int g_hovered = -1;
}  // namespace

int IconGridHitTest(win::Hwnd window, win::LParam mouse, win::Rect grid, int count) {
  // The casts keep the sign: a low word of 0xFFFF is x -1, left of the client area, not 65535.
  const int x = static_cast<int16_t>(mouse & 0xFFFF), y = static_cast<int16_t>((mouse >> 16) & 0xFFFF);
  if (x < grid.left || x >= grid.right || y < grid.top || y >= grid.bottom) {
    if (g_hovered != -1) HideToolTip(window);
    g_hovered = -1;
    return -1;
  }
  // The division comes first and drops the remainder: an offset of 45 across and 25 down gives 1 *
  // 3 + 2, cell 5.
  const int cell = (y - grid.top) / 20 * 3 + (x - grid.left) / 20;
  // Without the column test an offset of 65 in the first row would give cell 3, which belongs to
  // the second row.
  if (cell >= count || (x - grid.left) / 20 > 2) return g_hovered;
  if (cell != g_hovered) {
    HideToolTip(window);
    ShowToolTip(window, x, y, 256, 38);
    g_hovered = cell;
  }
  return g_hovered;
}

int GetHoveredIcon() { return g_hovered; }

void DrawListRowBackground(gdi::Hdc dc, int row) {
  char path[kPathBytes];
  DibPicture sheet(MakeDataPath("Table9.bmp", path));
  if (!sheet.HasPixels() || dc == nullptr) return;
  gdi::MemoryDc memory(dc);
  gdi::Selection picked(memory.get(), sheet.GetBitmap());
  SelectGamePalette(dc);
  gdi::BitBlt(dc, 0, 0, 256, 38, memory.get(), 2, 37 * row + 6, gdi::SRCCOPY);
}

void ResetIconGrid() { g_hovered = -1; }

void SnapWindowToNeighbours(win::Hwnd, win::LParam) {}
