// The pop-up menu on show: a modal dialog of template 650 that holds the mouse capture, lights
// the item under the mouse and ends on a click.
#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/window_state.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/popup_menu_template.h"
#include "ui/popup_menu.h"
#include "ui/popup_menu_list.h"

namespace {

// A menu near the right edge of the desktop moves this far to the left.
constexpr int kRightEdgeShift = 80;

struct DestroyPicture {
  void operator()(DibPicture* p) const {
    if (p != nullptr) p->Destroy(1);
  }
};
using PicturePtr = std::unique_ptr<DibPicture, DestroyPicture>;

// What the menu on show owns: its back picture and the frame picture it is drawn from.
struct MenuState {
  explicit MenuState(win::LParam /*param*/) {}
  PicturePtr back;
  PicturePtr frame;
  int height = 0;
  bool closing = false;  // the menu gives the capture up for good
};

// Where the menu goes: below and right of the point asked for; 80 pixels further left when it
// would reach past the right edge, and upwards, its bottom at the point, when it would reach
// past the bottom. A menu those moves still leave partly off the desktop (one close to the right
// edge, one taller than the room above the point) is then pushed back inside.
win::Point PlaceMenu(int x, int y, int height) {
  const int desk_w = win::GetSystemMetrics(win::SM_CXSCREEN);
  const int desk_h = win::GetSystemMetrics(win::SM_CYSCREEN);
  if (x + kPopupMenuWidth > desk_w) x -= kRightEdgeShift;
  if (y + height > desk_h) y -= height;
  if (x + kPopupMenuWidth > desk_w) x = desk_w - kPopupMenuWidth;
  if (x < 0) x = 0;
  if (y + height > desk_h) y = desk_h - height;
  if (y < 0) y = 0;
  return {x, y};
}

intptr_t OnInit(win::Hwnd menu, MenuState* s) {
  const PopupMenuList& list = ThePopupMenu();
  s->height = PopupMenuHeight();
  // A plain menu without items has no rows to draw: no picture is made for it.
  if (s->height > 0)
    s->back.reset(new DibPicture(menu, kPopupMenuWidth, s->height, GetGameColorTable()));
  if (s->back != nullptr && s->back->HasPixels() && list.frame_picture[0] != '\0') {
    char path[kPathBytes];
    MakeDataPath(list.frame_picture, path);
    s->frame.reset(new DibPicture(path));
  }
  // Without either picture the menu stays empty, and the next click closes it.
  DrawPopupMenuItems(menu, {0, 0}, s->back.get(), s->frame.get());
  const win::Point at = PlaceMenu(list.x, list.y, s->height);
  win::MoveWindow(menu, at.x, at.y, kPopupMenuWidth, s->height, false);
  win::SetCapture(menu);
  return 1;
}

void OnPaint(win::Hwnd menu, MenuState* s) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(menu, &ps);
  SelectGamePalette(dc);
  if (s != nullptr && s->back != nullptr && s->back->HasPixels()) {
    gdi::MemoryDc source(dc);
    gdi::Selection picture(source.get(), s->back->GetBitmap());
    gdi::BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.Width(), ps.rcPaint.Height(),
                source.get(), ps.rcPaint.left, ps.rcPaint.top, gdi::SRCCOPY);
  }
  win::EndPaint(menu, &ps);
}

void OnMouseMove(win::Hwnd menu, MenuState* s, win::Point mouse) {
  DrawPopupMenuItems(menu, mouse, s->back.get(), s->frame.get());
  win::InvalidateRect(menu, nullptr, false);
  win::UpdateWindow(menu);
}

// Ends the menu; the command reaches the owner once the menu's loop has returned.
void Close(win::Hwnd menu, MenuState* s, int command, intptr_t result) {
  s->closing = true;
  win::PostMessage(ThePopupMenu().owner, win::WM_COMMAND, static_cast<win::WParam>(command), 0);
  win::EndDialog(menu, result);
}

void OnLeftButton(win::Hwnd menu, MenuState* s, win::Point mouse) {
  const int chosen = DrawPopupMenuItems(menu, mouse, s->back.get(), s->frame.get());
  if (chosen != kPopupNoItem)
    Close(menu, s, ThePopupMenu().items[chosen].command, 0);
  else
    Close(menu, s, IDM_CANCEL_ACTION, 1);
}

win::Point MousePoint(win::LParam lp) { return {win::GetXParam(lp), win::GetYParam(lp)}; }

}  // namespace

intptr_t PopupMenuDialogProc(win::Hwnd menu, win::Msg msg, win::WParam /*wp*/, win::LParam lp) {
  DialogState<MenuState> state(menu, msg, lp);
  if (!state) return 0;
  switch (msg) {
    case win::WM_INITDIALOG:
      return OnInit(menu, state.get());
    case win::WM_PAINT:
      OnPaint(menu, state.get());
      return 1;
    case win::WM_MOUSEMOVE:
      OnMouseMove(menu, state.get(), MousePoint(lp));
      return 1;
    case win::WM_CAPTURECHANGED:
      // Someone took the mouse while the menu is open: the menu takes it back.
      if (!state->closing && reinterpret_cast<win::Hwnd>(lp) != menu) {
        win::SetCapture(menu);
        win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW));
      }
      return 1;
    case win::WM_LBUTTONDOWN:
      OnLeftButton(menu, state.get(), MousePoint(lp));
      return 1;
    case win::WM_RBUTTONDOWN:
      Close(menu, state.get(), IDM_CANCEL_ACTION, 0);
      return 1;
    case win::WM_DESTROY:
      state->closing = true;
      state->back.reset();
      state->frame.reset();
      if (win::GetCapture() == menu) win::ReleaseCapture();
      return 1;
    default:
      return 0;
  }
}

int TrackPopupMenuAt(win::Hwnd owner, int x, int y, const char* frame_picture, int look) {
  PopupMenuList& list = ThePopupMenu();
  win::Point at{x, y};
  win::ClientToScreen(owner, &at);
  list.owner = owner;
  list.x = at.x;
  list.y = at.y;
  list.shown = list.added;
  list.added = 0;
  list.frame_picture[0] = '\0';
  if (frame_picture != nullptr) {
    size_t n = 0;
    while (n + 1 < sizeof list.frame_picture && frame_picture[n] != '\0') ++n;
    for (size_t i = 0; i < n; ++i) list.frame_picture[i] = frame_picture[i];
    list.frame_picture[n] = '\0';
  }
  list.look = look;
  EnsurePopupMenuTemplate();
  win::DialogBoxParam(GetAppInstance(), IDD_POPUP_MENU, owner, PopupMenuDialogProc, 0);
  return 0;
}
