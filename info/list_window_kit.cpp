/*
 * Restores a list window's saved place, holds the window inside the MDI client and paints its
 * frame, row cells and background. ReadListPlacement turns the stored numbers into a usable
 * rectangle, CreateListWindow builds the window from it, and WriteListPlacement stores the place
 * again under the same keys. The drawing helpers select a picture into a memory DC once and then
 * copy many pieces from it. No state is kept here between calls: the tracking values live in a
 * ListTracking that the caller owns.
 */
#include "info/list_window_kit.h"

#include <algorithm>

#include "core/window_registry.h"
#include "info/list_helpers.h"
#include "info/table_bitmap.h"
#include "info/table_ini.h"
#include "platform/gdi/gdi.h"
#include "platform/win/mdi.h"

namespace {

// The MDI information windows' style bit beside WS_CLIPCHILDREN.
constexpr uint32_t kInfoWindowStyleBit = 0x0001;

// Gives 0 x 0 without an MDI client; ReadListPlacement takes a 0 extent as unknown and skips the
// limits that depend on it.
win::Size MdiClientSize() {
  int width = 0, height = 0;
  if (win::Hwnd client = GetMdiClient()) GetClientSize(client, &width, &height);
  return {width, height};
}

// How much of a list's top band, which drags it, a place must leave on the client.
constexpr int kBandKeptDown = 19;

// A place kept when it lies inside the client's extent (greater than 0, less than the extent).
int PlaceInside(int offset, int extent) { return offset > 0 && offset < extent ? offset : 0; }

}  // namespace

ListPlacement ReadListPlacement(TableIni* ini, int default_width, int default_height, int min_width,
                                int min_height, int max_width) {
  ListPlacement p;
  p.left = ini->ReadInt("Window", "left", 0);
  p.top = ini->ReadInt("Window", "top", 0);
  p.width = ini->ReadInt("Window", "width", default_width);
  p.height = ini->ReadInt("Window", "height", default_height);
  const win::Size client = MdiClientSize();
  // std::clamp needs min_width <= max_width. The minimum beats the client in the next step: with a
  // minimum of 400 and a client 300 wide, the width stays 400.
  p.width = std::clamp(p.width, min_width, max_width);
  if (client.cx > 0) p.width = std::min(p.width, std::max(min_width, client.cx));
  p.height = std::max(p.height, min_height);
  if (client.cy > 0) p.height = std::min(p.height, std::max(min_height, client.cy));
  // For a client 1000 wide, 999 is kept while 1000 and -5 become 0. Without a client only negative
  // places are dropped.
  p.left = client.cx > 0 ? PlaceInside(p.left, client.cx) : std::max(0, p.left);
  p.top = client.cy > 0 ? PlaceInside(p.top, client.cy) : std::max(0, p.top);
  // Some of its top band stays on the client: a list that would keep less (a place saved on a
  // larger screen) comes back onto the client whole. Across, the list is kept wholly inside the
  // client as it is laid out.
  if (client.cy > 0 && p.top > client.cy - kBandKeptDown) p.top = std::max(0, client.cy - p.height);
  // With a client 600 high and a list 400 high, a saved top of 590 is past 581 and becomes 200,
  // while 581 itself stays.
  return p;
}

void WriteListPlacement(TableIni* ini, win::Hwnd window) {
  win::Rect r;
  win::GetWindowRect(window, &r);
  win::Rect area;
  int left = r.left, top = r.top;
  if (win::Hwnd client = GetMdiClient(); client != nullptr && win::GetWindowRect(client, &area)) {
    const win::Size size = MdiClientSize();
    // Subtracting the client's screen corner gives the offset: a window at 250 over a client at 50
    // is stored as 200. Without a client the screen coordinates are stored as they are.
    left = PlaceInside(r.left - area.left, size.cx);
    top = PlaceInside(r.top - area.top, size.cy);
  }
  ini->WriteInt("Window", "left", left);
  ini->WriteInt("Window", "top", top);
  ini->WriteInt("Window", "width", r.Width());
  ini->WriteInt("Window", "height", r.Height());
}

int ReadSortDirection(TableIni* ini) { return ini->ReadInt("SORT", "kind", 0) == 1 ? 1 : 0; }

int ReadSortKey(TableIni* ini, int key_count, int default_key) {
  const int key = ini->ReadInt("SORT", "by", default_key);
  // Valid keys run from 0 to key_count - 1. The default is returned unchecked, so the caller must
  // pass one in that range.
  return key >= 0 && key < key_count ? key : default_key;
}

bool ReadColumnShown(TableIni* ini, const char* key, int default_value) {
  return ini->ReadInt("Disp", key, default_value) != 0;
}

win::Hwnd CreateListWindow(const char* class_name, win::Hinstance instance,
                           const ListPlacement& place) {
  const win::Hwnd client = GetMdiClient();
  if (client == nullptr) return nullptr;
  return win::CreateMDIWindow(class_name, "", win::WS_CLIPCHILDREN | kInfoWindowStyleBit,
                              place.left, place.top, place.width, place.height, client, instance,
                              0);
}

void ActivateListWindow(win::Hwnd window) {
  if (!win::IsWindowVisible(window)) win::ShowWindow(window, win::SW_SHOWNORMAL);
  // The MDI client does the switching, so the message goes to it and names the window in its first
  // parameter.
  if (win::Hwnd client = GetMdiClient())
    win::SendMessage(client, win::WM_MDIACTIVATE, reinterpret_cast<win::WParam>(window), 0);
}

void KeepListInsideClient(win::Hwnd window) {
  const win::Hwnd client = GetMdiClient();
  if (client == nullptr || win::GetParent(window) != client) return;
  win::Rect r;
  win::GetWindowRect(window, &r);
  // SetWindowPos places a child relative to its parent, so the screen corner is converted first.
  // With room 1000, a list 400 wide at x 700 moves to 600; one wider than the room gets a negative
  // x and loses its left part from view.
  win::Point corner{r.left, r.top};
  win::ScreenToClient(client, &corner);
  const int room = MdiClientSize().cx;
  // Moved with a redraw: the place it leaves shows the client again, and the window is drawn
  // where it goes.
  if (corner.x + r.Width() > room)
    win::SetWindowPos(window, nullptr, room - r.Width(), corner.y, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

int ListRoomInClient() { return MdiClientSize().cx; }

void ApplyListTracking(ListTracking* tracking, win::MinMaxInfo* info, int min_width, int min_height,
                       int max_width) {
  // Each reply starts from the values of the first call, so fields not set below, such as the
  // maximum track height, stay the same for the window's lifetime.
  if (!tracking->have_first) {
    tracking->first = *info;
    tracking->have_first = true;
  }
  *info = tracking->first;
  info->ptMinTrackSize = {min_width, min_height};
  info->ptMaxTrackSize.x = max_width;
}

// With base 100, height 130 gives 6 and snaps to 124; height 90 gives -10, and subtracting that
// leads up to 100.
int ListHeightRemainder(int height, int base) { return (height - base) % kListRowHeight; }

namespace {

// Copies pieces of one picture selected once.
class PieceSource {
 public:
  // A null picture, or one without a handle, leaves ready_ false and turns every Copy into a
  // no-op, so callers need no check.
  PieceSource(gdi::Hdc dc, const TableBitmap* picture)
      : dc_(dc),
        memory_(dc),
        picked_(memory_.get(), picture != nullptr ? picture->GetHandle() : nullptr),
        ready_(picture != nullptr && picture->GetHandle() != nullptr) {}
  void Copy(int x, int y, int width, int height, int source_x, int source_y) const {
    if (ready_)
      gdi::BitBlt(dc_, x, y, width, height, memory_.get(), source_x, source_y, gdi::SRCCOPY);
  }

 private:
  gdi::Hdc dc_;
  // Must stay declared before picked_: picked_ is built on this DC and is destroyed before it.
  gdi::MemoryDc memory_;
  gdi::Selection picked_;
  bool ready_;
};

}  // namespace

void TileAcross(gdi::Hdc dc, const TableBitmap* picture, int from, int to, int step, int y,
                int piece_width, int piece_height, int source_x, int source_y) {
  const PieceSource source(dc, picture);
  // The step must be above 0 or the loop never ends. The last piece may pass `to`: from 0 to 20 by
  // 8, pieces 8 wide end at 24.
  for (int x = from; x < to; x += step)
    source.Copy(x, y, piece_width, piece_height, source_x, source_y);
}

// The order matters: corner and end pieces are copied over tiles that run past their place, so
// drawing them earlier would hide them.
void DrawListFrameSides(gdi::Hdc dc, const TableBitmap* frame, int width, int height) {
  const PieceSource f(dc, frame);
  for (int y = 8; y < height; y += 8) f.Copy(0, y, 16, 8, 0, 88);
  f.Copy(0, height - 8, 16, 8, 52, 88);
  f.Copy(width - 32, 0, 32, 124, 628, 0);
  for (int y = 124; y < height; y += 8) f.Copy(width - 32, y, 32, 8, 16, 88);
  f.Copy(width - 32, height - 92, 32, 88, 16, 8);
  f.Copy(16, height - 8, 500, 8, 0, 80);
  // Starts at 500 although the fixed strip reaches 516, so the two overlap. At width 700 the last
  // tile covers 660 to 668, and the end piece then covers 652 to 668.
  for (int x = 500; x < width - 32; x += 8) f.Copy(x, height - 8, 8, 8, 68, 88);
  f.Copy(width - 48, height - 8, 16, 8, 68, 88);
}

// The strip is dereferenced at once, so unlike the frame pictures it must not be null.
ListCellStrip::ListCellStrip(gdi::Hdc dc, const TableBitmap* strip)
    : dc_(dc), memory_(dc), picked_(memory_.get(), strip->GetHandle()) {}

void ListCellStrip::Draw(int x, int y, int width, int strip_x, int strip_y) const {
  gdi::BitBlt(dc_, x, y, width, kListRowHeight, memory_.get(), strip_x, strip_y, gdi::SRCCOPY);
}

gdi::ColorRef ListRowTextColor(bool selected) {
  return selected ? gdi::Rgb(0xC0, 0xDE, 0xC0) : gdi::Rgb(0x00, 0xFF, 0x00);
}

gdi::ColorRef ListValueColor(ListValueTone tone, bool selected) {
  switch (tone) {
    case TONE_RED:
      return selected ? gdi::Rgb(0xFF, 0x00, 0x00) : gdi::Rgb(0xD2, 0x2D, 0x0C);
    case TONE_YELLOW:
      return selected ? gdi::Rgb(0xFF, 0xFF, 0x00) : gdi::Rgb(0xB4, 0xE1, 0x48);
    default:
      return ListRowTextColor(selected);
  }
}

gdi::ColorRef ListBrushColor() { return gdi::Rgb(0x12, 0x1C, 0x06); }

void HideHeader(win::Hwnd header) {
  win::ShowWindow(header, win::SW_HIDE);
  win::ValidateRect(header, nullptr);
}

void PaintListFromBack(win::Hwnd window, const TableBitmap* back) {
  win::PaintStruct ps;
  const gdi::Hdc dc = win::BeginPaint(window, &ps);
  // BeginPaint and EndPaint run even without a back buffer, since they validate the window;
  // otherwise WM_PAINT would keep coming.
  if (back != nullptr) {
    int x = 0, y = 0, w = 0, h = 0;
    PaintRectToXYWH(ps, &x, &y, &w, &h);
    back->Blit(dc, x, y, w, h, x, y);
  }
  win::EndPaint(window, &ps);
}
