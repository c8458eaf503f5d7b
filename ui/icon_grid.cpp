/*
 * Finds which icon of a three-column grid lies under the mouse, asks for a tooltip there, and
 * copies one hint row out of a picture strip. The index of the last icon found is kept between
 * calls, so the tooltip is asked for again only when the icon changes. Leaving the grid or a reset
 * puts that index back to -1.
 */
#include "ui/icon_grid.h"

#include "core/data_paths.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "ui/tooltip.h"

namespace {

constexpr int kColumns = 3;
constexpr int kPitch = 20;
constexpr int kRowPitch = 37;
constexpr int kRowX = 2;
constexpr int kRowY = 6;

int16_t g_hovered = -1;

}  // namespace

int IconGridHitTest(win::Hwnd window, win::LParam mouse, win::Rect grid, int count) {
  const win::Point p{win::GetXParam(mouse), win::GetYParam(mouse)};
  if (!grid.Contains(p)) {
    HideToolTip(window);
    g_hovered = -1;
    return -1;
  }
  int found = -1;
  for (int i = 0; i < count && found < 0; ++i) {
    // With 25 pixels across and 5 down, icon 0 ends at 19 and fails, while icon 1 ends at 39 and
    // is taken.
    const win::Rect test{grid.left, grid.top, grid.left + kPitch * (i % kColumns) + kPitch - 1,
                         grid.top + kPitch * (i / kColumns) + kPitch - 1};
    if (test.Contains(p)) found = i;
  }
  // Leaves the tooltip alone while the mouse stays on one icon or over an empty cell.
  if (found < 0 || found == g_hovered) return g_hovered;
  HideToolTip(window);
  ShowToolTip(window, p.x, p.y, kIconHintWidth, kIconHintHeight);
  g_hovered = static_cast<int16_t>(found);
  return found;
}

int GetHoveredIcon() { return g_hovered; }

void DrawListRowBackground(gdi::Hdc dc, int row) {
  char path[kPathBytes];
  MakeDataPath("Table9.bmp", path);
  DibPicture sheet(path);
  if (sheet.GetBitmap() == nullptr) return;
  gdi::MemoryDc memory(dc);
  if (!memory) return;
  gdi::Selection picked(memory.get(), sheet.GetBitmap());
  // Row 2 is read from y 80 (37 * 2 + 6).
  gdi::BitBlt(dc, 0, 0, kIconHintWidth, kIconHintHeight, memory.get(), kRowX,
              kRowPitch * row + kRowY, gdi::SRCCOPY);
}

void ResetIconGrid() { g_hovered = -1; }

namespace {
const StateReset kUiIconGridReset(ResetStage::kAreas, ResetIconGrid);
}  // namespace
