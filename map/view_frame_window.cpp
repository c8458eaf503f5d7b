/*
 * Runs the window around the map: it paints a title strip, border and bars, keeps the map child
 * sized to the space inside them, and turns mouse positions into resizing, button presses or edge
 * scrolling. ViewWindowProc fetches the per-window state and hands messages to the helpers, while
 * view commands go on to the child and bring back its answer. The strip is composed in an
 * off-screen picture, so a new width or button state needs it composed again before it is shown.
 * HitTest decides which points the system treats as borders or caption; the points it calls client
 * reach the mouse handlers here.
 */
#include "map/view_frame_window.h"

#include <algorithm>
#include <cstdio>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "map/hex_geometry.h"
#include "map/map_view_state.h"
#include "map/map_view_window.h"
#include "map/view_commands.h"
#include "map/view_scroll.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "model/country.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "rules/capture.h"
#include "ui/picture_copies.h"
#include "ui/tooltip.h"
#include "ui/window_snapping.h"

namespace {

constexpr int kStripHeight = 20;
constexpr int kBorder = 32;
constexpr int kTopBar = 52;  // the map starts under the strip and the top bar
// Both bars keep this width at any window size: the top one starts at the left edge, the bottom
// one ends at the right edge.
constexpr int kBarWidth = 500;
constexpr int kMapViewPlacement = 31;
constexpr int kMinWidth = 382;
constexpr int kMinHeight = 190;

// Cursors of the edge zones.
constexpr int kCursorDown = 142;
constexpr int kCursorLeft = 144;
constexpr int kCursorRight = 145;
constexpr int kCursorUp = 146;

// Owns the five pictures and releases them with the window's state. Null ones are skipped because
// OnCreate can stop before all are loaded. The child is only a handle and is not destroyed here.
struct ViewFrameState {
  explicit ViewFrameState(const win::CreateStruct&) {}
  ~ViewFrameState() {
    for (DibPicture* p : {pieces, strip, border, bars, panels})
      if (p != nullptr) p->Destroy(1);
  }
  win::Hwnd child = nullptr;
  DibPicture* pieces = nullptr;  // Gamewaku.mbm
  DibPicture* strip = nullptr;
  DibPicture* border = nullptr;  // Map_waku.mbm
  DibPicture* bars = nullptr;    // Mapwaku2.mbm
  DibPicture* panels = nullptr;  // basicbt3.mbm
  // 0 released, 1 pressed. A press sets the state, and the button-up handler acts on it and clears
  // it.
  int left_state = 0;
  int right_state = 0;
};

DibPicture* LoadData(const char* name) {
  char path[kPathBytes];
  return new DibPicture(MakeDataPath(name, path));
}

int ClientWidth(win::Hwnd window) {
  win::Rect rc;
  win::GetClientRect(window, &rc);
  return rc.right;
}

// The new strip has no content yet, so callers must compose it with PaintViewTitleBar before
// showing it. A width of 0 still makes a picture one pixel wide.
void ReplaceStrip(win::Hwnd window, ViewFrameState* s, int width) {
  if (s->strip != nullptr) s->strip->Destroy(1);
  s->strip = new DibPicture(window, std::max(width, 1), kStripHeight, GetGameColorTable());
}

// Composes the strip and puts it on the window at once, so a button change shows without waiting
// for WM_PAINT.
void ShowStrip(win::Hwnd window, ViewFrameState* s) {
  PaintViewTitleBar(window, s->strip, s->pieces, s->left_state, s->right_state);
  BlitImageToWindow(window, s->strip);
}

// The buttons are 32 pixels wide and touch: at W = 500 the right one covers x 460 to 491 and the
// left one 428 to 459. PaintViewTitleBar and HitTest use the same offsets, so all three must
// change together.
bool OverRightButton(int x, int W) { return x >= W - 40 && x < W - 8; }
bool OverLeftButton(int x, int W) { return x >= W - 72 && x < W - 40; }

void Copy(gdi::Hdc dc, gdi::Hdc memory, int x, int y, int w, int h, int sx, int sy) {
  gdi::BitBlt(dc, x, y, w, h, memory, sx, sy, gdi::SRCCOPY);
}

void Text(gdi::Hdc dc, int x, int y, const char* text, int size, int style) {
  DrawStyledText(dc, x, y, text, size, 0, 0, style);
}

// Answers 0 to go on; -1 makes the creation of the window fail.
win::LResult OnCreate(win::Hwnd hwnd, ViewFrameState* s) {
  // The frame is in the registry before its map view is made, so that the map view can reach
  // it while it is being created (the remembered small hex size is applied there).
  SetMapViewWindow(hwnd);
  s->child = CreateViewChildWindow(hwnd);
  // Each step below may raise a box over an unreadable picture, under which the game may close:
  // the frame's state stays until this returns, the frame itself is looked for after each.
  if (!win::IsWindow(hwnd)) return -1;
  s->pieces = LoadData("Gamewaku.mbm");
  if (!win::IsWindow(hwnd)) return -1;
  // This first strip has 128 spare pixels of width; OnSize replaces it with one of the exact
  // client width.
  ReplaceStrip(hwnd, s, ClientWidth(hwnd) + 128);
  s->border = LoadData("Map_waku.mbm");
  s->bars = LoadData("Mapwaku2.mbm");
  s->panels = LoadData("basicbt3.mbm");
  if (!win::IsWindow(hwnd)) return -1;
  // The placement is restored after the pictures are loaded, because a change of size runs OnSize,
  // which composes the strip from the pieces.
  RestoreWindowPlacement(hwnd, kMapViewPlacement, 0);
  s->left_state = s->right_state = 0;
  StopEdgeScrolling();
  PaintViewTitleBar(hwnd, s->strip, s->pieces, 0, 0);
  return 0;
}

// The child gets what the strip and border leave: a client area of 500 x 400 puts it at (32, 52)
// with a size of 436 x 316.
void OnSize(win::Hwnd hwnd, ViewFrameState* s, int width, int height) {
  ReplaceStrip(hwnd, s, width);
  PaintViewTitleBar(hwnd, s->strip, s->pieces, s->left_state, s->right_state);
  if (s->child != nullptr && win::IsWindow(s->child))
    win::MoveWindow(s->child, kBorder, kTopBar, width - 2 * kBorder, height - kTopBar - kBorder,
                    true);
}

// Draws the frame first and the finished strip over the top 20 rows. Without a strip bitmap only
// the frame is drawn.
void PaintAll(win::Hwnd hwnd, ViewFrameState* s, gdi::Hdc dc) {
  PaintViewWindowFrame(hwnd, dc, s->border, s->bars, s->panels);
  if (s->strip == nullptr || s->strip->GetBitmap() == nullptr) return;
  gdi::MemoryDc memory(dc);
  gdi::Selection picture(memory.get(), s->strip->GetBitmap());
  SelectGamePalette(dc);
  SelectGamePalette(memory.get());
  Copy(dc, memory.get(), 0, 0, ClientWidth(hwnd), kStripHeight, 0, 0);
}

// Limits the size to the main window's client area or to a maximum that depends on the hex size,
// whichever is smaller, plus the strip's height. With small hexes and a client area of 1024 x 768
// the result is 920 x 788. The track size gets the same limit, so dragging a border cannot go
// beyond the maximised size.
void OnGetMinMaxInfo(win::LParam lp) {
  auto* mmi = reinterpret_cast<win::MinMaxInfo*>(lp);
  if (mmi == nullptr) return;
  win::Rect frame{};
  if (win::Hwnd f = PeekFrameWindow()) win::GetClientRect(f, &frame);
  const int limit = GetHexSize() == 16 ? 920 : 1776;
  const int w = std::min(frame.right, limit), h = std::min(frame.bottom, limit);
  mmi->ptMaxSize = {w, h + kStripHeight};
  mmi->ptMaxTrackSize = mmi->ptMaxSize;
  mmi->ptMaxPosition = {0, 0};
  mmi->ptMinTrackSize = {kMinWidth, kMinHeight};
}

// Works in screen coordinates, as WM_NCHITTEST delivers them. The order of the tests matters: the
// 32-pixel corner squares come before the 8-pixel edges, and the edges before the strip. With the
// window at (0, 0), the point (5, 30) is a corner, (5, 100) the left edge, (100, 5) the top edge
// and (100, 15) the caption. The border's inner part, 8 to 32 pixels in, stays client so that it
// can serve for edge scrolling.
win::LResult HitTest(win::Hwnd hwnd, win::LParam lp) {
  win::Rect r;
  win::GetWindowRect(hwnd, &r);
  const int x = win::GetXParam(lp), y = win::GetYParam(lp);
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  if (x >= L && x < L + 32 && y >= T + 20 && y < T + 52) return win::HTTOPLEFT;
  if (x >= R - 32 && x < R && y >= T + 20 && y < T + 52) return win::HTTOPRIGHT;
  if (x >= R - 32 && x < R && y >= B - 32 && y < B) return win::HTBOTTOMRIGHT;
  if (x >= L && x < L + 32 && y >= B - 32 && y < B) return win::HTBOTTOMLEFT;
  if (x > L && x <= L + 8) {
    if (y > T && y <= T + 8) return win::HTTOPLEFT;
    if (y >= B - 8 && y < B) return win::HTBOTTOMLEFT;
    return win::HTLEFT;
  }
  if (x >= R - 8 && x < R) {
    if (y > T && y <= T + 8) return win::HTTOPRIGHT;
    if (y >= B - 8 && y < B) return win::HTBOTTOMRIGHT;
    return win::HTRIGHT;
  }
  if (y > T && y <= T + 8) return win::HTTOP;
  if (y >= B - 8 && y < B) return win::HTBOTTOM;
  // The buttons must answer client, or their clicks would never reach OnLButtonDown. The rest of
  // the strip answers caption, which lets the system move the window.
  if (y > T && y <= T + 20) {
    win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW));
    win::ReleaseCapture();
    if ((x >= R - 40 && x < R - 8) || (x >= R - 72 && x < R - 40)) return win::HTCLIENT;
    return win::HTCAPTION;
  }
  return win::HTCLIENT;
}

// Chooses the cursor and the mouse capture from the pointer's place. While the map is being
// dragged it leaves both alone.
void OnMouseMove(win::Hwnd hwnd, win::LParam lp) {
  if (GetMapViewState()->dragging) return;
  win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW));
  if (win::GetYParam(lp) < kStripHeight) {
    StopEdgeScrolling();
    win::ReleaseCapture();
    return;
  }
  const int zone = ScrollZoneHitTest(hwnd, lp);
  if (zone == SCROLL_NONE) {
    win::ReleaseCapture();
    HideToolTip(hwnd);
    return;
  }
  StopEdgeScrolling();
  // The diagonal zones fall to the default case and keep the arrow that was set above.
  int cursor = 0;
  switch (zone) {
    case SCROLL_UP:
      cursor = kCursorUp;
      break;
    case SCROLL_LEFT:
      cursor = kCursorLeft;
      break;
    case SCROLL_DOWN:
      cursor = kCursorDown;
      break;
    case SCROLL_RIGHT:
      cursor = kCursorRight;
      break;
    default:
      break;
  }
  if (cursor != 0) win::SetCursor(win::LoadCursor(GetAppInstance(), cursor));
  // With the capture held, moves keep arriving after the pointer has left the window, so a later
  // move can find no zone and release it.
  win::SetCapture(hwnd);
  HideToolTip(hwnd);
}

// A press in the strip only marks the button; the window moves on release. A press below the strip
// goes to the child as an edge-scroll command.
win::LResult OnLButtonDown(win::Hwnd hwnd, ViewFrameState* s, win::LParam lp) {
  if (GetMapViewState()->dragging) return 0;
  const int x = win::GetXParam(lp), y = win::GetYParam(lp);
  if (y > 0 && y <= kStripHeight) {
    const int W = ClientWidth(hwnd);
    bool pressed = false;
    if (OverRightButton(x, W) && s->right_state == 0) {
      s->right_state = 1;
      pressed = true;
    }
    if (OverLeftButton(x, W) && s->left_state == 0) {
      s->left_state = 1;
      pressed = true;
    }
    if (pressed) {
      ShowStrip(hwnd, s);
      // The capture brings the release here even when the mouse is let go outside the window, so a
      // button cannot stay drawn as pressed.
      win::SetCapture(hwnd);
    }
    return 0;
  }
  if (s->child == nullptr) return 0;
  // The point is passed on in this window's client coordinates, not the child's, because the
  // command is defined that way.
  return win::SendMessage(s->child, UM_VIEW_COMMAND, VIEWCMD_EDGE_SCROLL, lp);
}

// A button acts only when the release falls on the same button that was pressed; a release
// elsewhere cancels it. Either way scrolling stops, the capture goes and both buttons are drawn
// released.
void OnLButtonUp(win::Hwnd hwnd, ViewFrameState* s, win::LParam lp) {
  if (GetMapViewState()->dragging) return;
  const int x = win::GetXParam(lp), y = win::GetYParam(lp);
  if (y > 0 && y <= kStripHeight) {
    win::Rect frame{};
    if (win::Hwnd f = PeekFrameWindow()) win::GetClientRect(f, &frame);
    const int W = ClientWidth(hwnd);
    if (OverRightButton(x, W) && s->right_state == 1) {
      // Both moves leave 20 pixels free at the bottom. In a client area 600 high, the right button
      // makes the window 580 high from the top, and the left one puts a window 190 high at 390,
      // which also ends at 580.
      win::MoveWindow(hwnd, 0, 0, frame.right, frame.bottom - kStripHeight, true);
    } else if (OverLeftButton(x, W) && s->left_state == 1) {
      win::MoveWindow(hwnd, 0, frame.bottom - 210, kMinWidth, kMinHeight, true);
    }
  }
  StopEdgeScrolling();
  win::ReleaseCapture();
  s->left_state = s->right_state = 0;
  ShowStrip(hwnd, s);
}

}  // namespace

// The limits themselves belong to the milder style: -10000 gives 13, -10001 gives 5 and 0 gives 7.
int FundsTextStyle(int32_t funds) {
  if (funds < -10000) return 5;
  if (funds < 0) return 13;
  return 7;
}

// Lays a 192-pixel left part, repeats an 8-pixel piece, then covers the remainder with the right
// end. At W = 500, 38 pieces reach x = 496 and the end piece covers 492 to 499. The buttons come
// last because they lie over the filling.
void PaintViewTitleBar(win::Hwnd window, DibPicture* strip, DibPicture* pieces, int left_state,
                       int right_state) {
  if (strip == nullptr) return;
  const int W = ClientWidth(window);
  BlitKeyed(strip, 0, 0, 192, kStripHeight, pieces, 0, 0, 0);
  for (int k = 0; k < (W - 192) / 8; ++k)
    BlitKeyed(strip, 192 + 8 * k, 0, 8, kStripHeight, pieces, 232, 0, 0);
  BlitKeyed(strip, W - 8, 0, 8, kStripHeight, pieces, 241, 0, 0);
  // In the pieces picture the released buttons are at row 40 and the pressed ones at row 60.
  BlitKeyed(strip, W - 40, 0, 32, kStripHeight, pieces, 64, right_state ? 60 : 40, 0);
  BlitKeyed(strip, W - 72, 0, 32, kStripHeight, pieces, 32, left_state ? 60 : 40, 0);
}

// Later layers cover the rough ends of earlier ones: border tiles, bars, two corners, the country
// panel, then the texts.
void PaintViewWindowFrame(win::Hwnd window, gdi::Hdc dc, DibPicture* border, DibPicture* bars,
                          DibPicture* panels) {
  win::Rect rc;
  win::GetClientRect(window, &rc);
  const int W = rc.right, H = rc.bottom;
  SelectGamePalette(dc);
  if (border != nullptr && border->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picture(memory.get(), border->GetBitmap());
    SelectGamePalette(memory.get());
    // Tiles go only where no bar will cover them fully. At W = 800 the top row starts at x = 480
    // and the bottom row ends with the tile at 288, which the bar starting at 300 overlaps.
    for (int i = 0; i < W / kBorder; ++i) {
      const int x = i * kBorder;
      if (x >= 468) Copy(dc, memory.get(), x, kStripHeight, kBorder, kBorder, 32, 0);
      if (W - kBarWidth > 0 && x <= W - kBarWidth)
        Copy(dc, memory.get(), x, H - kBorder, kBorder, kBorder, 192, 0);
    }
    for (int i = 0; i < (H - kStripHeight) / kBorder; ++i) {
      const int y = kStripHeight + i * kBorder;
      Copy(dc, memory.get(), 0, y, kBorder, kBorder, 96, 0);
      Copy(dc, memory.get(), W - kBorder, y, kBorder, kBorder, 128, 0);
    }
  }
  if (bars != nullptr && bars->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picture(memory.get(), bars->GetBitmap());
    SelectGamePalette(memory.get());
    Copy(dc, memory.get(), 0, kStripHeight, kBarWidth, kBorder, 0, 0);
    Copy(dc, memory.get(), W - kBarWidth, H - kBorder, kBarWidth, kBorder, 0, 32);
  }
  // These corners must follow the bars: in a window narrower than 500 pixels both bars run across
  // them. The top-right corner also holds a plain side tile from the loop above.
  if (border != nullptr && border->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picture(memory.get(), border->GetBitmap());
    SelectGamePalette(memory.get());
    Copy(dc, memory.get(), W - kBorder, kStripHeight, kBorder, kBorder, 64, 0);
    Copy(dc, memory.get(), 0, H - kBorder, kBorder, kBorder, 160, 0);
  }
  int country = Scenario().GetCurrentCountry();
  // The number selects a row of the panel picture and the country to attach, so anything outside 1
  // to 5 falls back to 1. Country 3 takes the panel at row 48.
  if (country < 1 || country > 5) country = 1;
  if (W > kBarWidth && panels != nullptr && panels->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picture(memory.get(), panels->GetBitmap());
    SelectGamePalette(memory.get());
    Copy(dc, memory.get(), W - kBarWidth, H - 28, 156, 22, 0, (country - 1) * 24);
  }
  Scenario scenario;
  char text[32];
  // Texts of the top bar are placed from the left edge and dropped when the window is too narrow
  // to hold them; those of the bottom bar are placed from the right edge.
  if (W >= 300) Text(dc, 108, 28, scenario.GetMapName(), 16, 7);
  if (W >= 420) {
    std::snprintf(text, sizeof text, "%2d", scenario.GetTurn());
    Text(dc, 372, 28, text, 16, 7);
  }
  if (W >= 464) {
    std::snprintf(text, sizeof text, "%2d", scenario.GetTurnLimit());
    Text(dc, 416, 28, text, 16, 7);
  }
  Country c;
  c.Attach(country);
  if (W > kBarWidth) Text(dc, W - 492, H - 24, c.GetName(), 14, 7);
  const int32_t funds = c.GetFunds();
  std::snprintf(text, sizeof text, "%6d", static_cast<int>(funds));
  Text(dc, W - 232, H - 24, text, 16, FundsTextStyle(funds));
  std::snprintf(text, sizeof text, "%2d", CountCommanderTroops(country, TROOP_UNDEPLOYED));
  Text(dc, W - 104, H - 24, text, 16, 7);
  std::snprintf(text, sizeof text, "%2d", CountCommanderTroops(country, 0));
  Text(dc, W - 60, H - 24, text, 16, 7);
}

// The state can be null, so the cases that need it test it first.
win::LResult ViewWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<ViewFrameState> state(hwnd, msg, lp);
  ViewFrameState* s = state.get();
  switch (msg) {
    case win::WM_CREATE:
      return s ? OnCreate(hwnd, s) : -1;
    case win::WM_DESTROY:
      // The registry is cleared only while it still names this window, so another registered map
      // view keeps its entry.
      if (GetMapViewWindow() == hwnd) SetMapViewWindow(nullptr);
      return 0;
    case win::WM_MOVE:
      SnapWindowToNeighbours(hwnd, lp);
      return 0;
    case win::WM_SIZE:
      // GetXParam and GetYParam give signed values; the mask turns them back into sizes of 0 to
      // 65535.
      if (s) OnSize(hwnd, s, win::GetXParam(lp) & 0xFFFF, win::GetYParam(lp) & 0xFFFF);
      return 1;
    case win::WM_PAINT: {
      win::PaintStruct ps;
      gdi::Hdc dc = win::BeginPaint(hwnd, &ps);
      if (s) PaintAll(hwnd, s, dc);
      win::EndPaint(hwnd, &ps);
      return 0;
    }
    case win::WM_GETMINMAXINFO:
      OnGetMinMaxInfo(lp);
      return 0;
    case win::WM_NCHITTEST:
      if (GetMapViewState()->dragging) return win::DefMDIChildProc(hwnd, msg, wp, lp);
      return HitTest(hwnd, lp);
    case win::WM_MOUSEMOVE:
      OnMouseMove(hwnd, lp);
      return 0;
    case win::WM_LBUTTONDOWN:
      return s ? OnLButtonDown(hwnd, s, lp) : 0;
    case win::WM_LBUTTONUP:
      if (s) OnLButtonUp(hwnd, s, lp);
      return 0;
    case win::WM_COMMAND:
    case UM_VIEW_COMMAND:
    case UM_TOOLTIP_PAINT:
      return s && s->child ? win::SendMessage(s->child, msg, wp, lp) : 0;
    case UM_VIEW_REPAINT:
      if (s) {
        // Paints at once, then invalidates without erasing, so the forced WM_PAINT redraws over
        // the picture without a cleared background in between.
        win::WindowDc dc(hwnd);
        PaintAll(hwnd, s, dc.get());
        win::InvalidateRect(hwnd, nullptr, false);
        win::UpdateWindow(hwnd);
      }
      return 0;
    default:
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
  }
}
