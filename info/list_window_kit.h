// What the unit list and the weapon list share besides the toolkit: their settings read sound,
// their placement written back, the frame round them, their row colours, the tracking limits
// and the heights their rows snap to.
#pragma once

#include "platform/gdi/gdi_owned.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win/win.h"

class TableBitmap;
class TableIni;

// The rows of both lists are 24 pixels high.
constexpr int kListRowHeight = 24;

// A list window's place and size from section "Window" of its settings (each default written
// back when read). Settings files are outside input: the size is kept within the tracking limits
// and the MDI client, and a place outside the client is read as 0, as closing writes it.
struct ListPlacement {
  int left = 0, top = 0, width = 0, height = 0;
};
ListPlacement ReadListPlacement(TableIni* ini, int default_width, int default_height, int min_width,
                                int min_height, int max_width);
// Writes the window's place (offsets in the MDI client, 0 for one not inside it) and size.
void WriteListPlacement(TableIni* ini, win::Hwnd window);
// "kind" of section "SORT": 0 ascending or 1 descending (anything else reads as 0); "by": a key
// below `key_count`, else the default.
int ReadSortDirection(TableIni* ini);
int ReadSortKey(TableIni* ini, int key_count, int default_key);
// A column of section "Disp": shown for any value but 0.
bool ReadColumnShown(TableIni* ini, const char* key, int default_value);

// The MDI child of a list: no caption and no border in the game's client, its window size its
// client size; shown normally. The window, or null.
win::Hwnd CreateListWindow(const char* class_name, win::Hinstance instance,
                           const ListPlacement& place);
// Brings an open list to the front of the MDI client (a second opening).
void ActivateListWindow(win::Hwnd window);
// After a change of width: a list wider than the room left of it in the MDI client moves left,
// so that its right edge, with the close button, stays inside.
void KeepListInsideClient(win::Hwnd window);
// The width of the MDI client a list lies in (0 when there is none).
int ListRoomInClient();

// WM_GETMINMAXINFO: the values the system gave on the first call, with the list's minimum
// tracking size and maximum tracking width.
struct ListTracking {
  win::MinMaxInfo first;
  bool have_first = false;
};
void ApplyListTracking(ListTracking* tracking, win::MinMaxInfo* info, int min_width, int min_height,
                       int max_width);

// The remainder of a client height over the rows (heights snap to base + 24n); a truncating
// remainder, so a height below the base snaps upwards.
int ListHeightRemainder(int height, int base);

// The frame pieces of "butai\Table1_2.bmp" both lists share: the left edge and its bottom corner,
// the right top, the right edge from y 124 and the right bottom, and the bottom edge with its
// extension and end.
void DrawListFrameSides(gdi::Hdc dc, const TableBitmap* frame, int width, int height);
// Copies a piece at x = from, from + step, ... while x < to.
void TileAcross(gdi::Hdc dc, const TableBitmap* picture, int from, int to, int step, int y,
                int piece_width, int piece_height, int source_x, int source_y);

// The row cells of a list, copied from one strip picture selected once for the whole row.
class ListCellStrip {
 public:
  ListCellStrip(gdi::Hdc dc, const TableBitmap* strip);
  void Draw(int x, int y, int width, int strip_x, int strip_y) const;

 private:
  gdi::Hdc dc_;
  gdi::MemoryDc memory_;
  gdi::Selection picked_;
};

// The row texts: normal RGB(0x00, 0xFF, 0x00), selected RGB(0xC0, 0xDE, 0xC0) and drawn bold.
gdi::ColorRef ListRowTextColor(bool selected);
// The warning tones of a value: red below the first limit, yellow below the second, else the
// row's colour; brighter on a selected row.
enum ListValueTone : int { TONE_RED = 0, TONE_YELLOW = 1, TONE_NORMAL = 2 };
gdi::ColorRef ListValueColor(ListValueTone tone, bool selected);
// The brush the list control's empty rows below the last item show.
gdi::ColorRef ListBrushColor();

// Hides a column header; a header hidden before it was ever painted waits for no paint.
void HideHeader(win::Hwnd header);

// WM_PAINT of a list window: the invalid rectangle from its back buffer.
void PaintListFromBack(win::Hwnd window, const TableBitmap* back);
