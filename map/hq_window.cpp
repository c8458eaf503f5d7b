/*
 * Runs the small overview window of the map: it composes the picture, outlines the part the map
 * view shows and turns clicks into view commands. Drawing goes through layers: the scaled
 * background is copied into the map image, the pieces are drawn over it, the result goes into the
 * frame picture, and painting adds the outline there. The map view drives it with UM_HQ_UPDATE,
 * and it answers by posting centring commands back. The layers belong to a per-window state, which
 * OnCreate fills and WM_DESTROY empties.
 */
#include "map/hq_window.h"

#include <cstring>
#include <memory>

#include "core/app_timer_slot.h"
#include "core/data_paths.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "map/comment_window.h"
#include "map/dialog_pictures.h"
#include "map/hex_geometry.h"
#include "map/hq_cells.h"
#include "map/hq_display_dialog.h"
#include "map/map_graphics.h"
#include "map/map_view_state.h"
#include "map/view_commands.h"
#include "media/dib_picture.h"
#include "platform/gdi/gdi.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "ui/picture_copies.h"
#include "ui/window_snapping.h"

namespace {

using namespace hq_layout;

// What one HQ window owns, from its creation to its destruction.
struct HqState {
  explicit HqState(const win::CreateStruct&) {}
  std::unique_ptr<DibPicture> sheet;       // "hqtip.mbm"
  std::unique_ptr<DibPicture> frame;       // "Basic4.mbm", what the window shows
  std::unique_ptr<DibPicture> background;  // the map picture scaled down, made once
  std::unique_ptr<DibPicture> map_image;   // the background with the pieces over it
  // In map-image pixels; OnPaint adds kMapX and kMapY to reach the frame. It stays empty until the
  // first HQ_FOLLOW_VIEW.
  win::Rect view{0, 0, 0, 0};
  bool dragging = false;
  // Set only by a press on the button, so a release there opens the dialog only if the press began
  // there too.
  bool pressed = false;
  // True while the pointer is over the button and the comment text is shown, so that the text is
  // sent once on entry and cleared once on leaving.
  bool hint = false;
  // Whether OnCreate got as far as starting the second timer; WM_DESTROY stops it only then.
  bool timer = false;
};

bool OnMap(int x, int y) {
  return x >= kMapX && x < kMapX + kHqMapSize && y >= kMapY && y < kMapY + kHqMapSize;
}
// The hit area is 144 high against a drawn height of 142, so it covers x 136 to 155 and y 0 to
// 143, two rows below the picture.
bool OnButton(int x, int y) {
  return x >= kButtonX && x < kButtonX + kButtonWidth && y >= kButtonY &&
         y < kButtonY + kButtonHitHeight;
}

void DrawButton(HqState* s, int face_x) {
  std::unique_ptr<DibPicture> faces = LoadMapPicture("basi2_bt.mbm");
  BlitKeyed(s->frame.get(), kButtonX, kButtonY, kButtonWidth, kButtonHeight, faces.get(), face_x, 0,
            0);
}

void CopyMapIntoFrame(HqState* s) {
  // Besides showing the new map image, this overwrites the outline that OnPaint drew into the
  // frame earlier, except where the image has the key colour 255.
  BlitKeyed(s->frame.get(), kMapX, kMapY, kHqMapSize, kHqMapSize, s->map_image.get(), 0, 0, 255);
}

void DrawAllPieces(HqState* s) {
  // Starting again from the untouched background removes the pieces of the last drawing, which a
  // blink phase or filter may now hide.
  CopyPixels(s->map_image.get(), s->background.get());
  DrawHqPieces(s->map_image.get(), s->sheet.get(), DrawHqCell);
  CopyMapIntoFrame(s);
}

// The map view, made before this window, holds the map picture too: the background is scaled
// from it rather than from the file read once more, unless its file changed since. Null when no
// view holds that file unchanged.
DibPicture* ViewsMapPicture(const char* path) {
  // The picture returned still belongs to the map view; the caller only reads it and must not free
  // it.
  const MapGraphics* graphics = GetMapViewState()->graphics;
  DibPicture* map = graphics != nullptr ? graphics->mapPicture : nullptr;
  if (map == nullptr || std::strcmp(map->GetFileName(), path) != 0 || !map->IsFileUnchanged())
    return nullptr;
  return map;
}

// Each picture is tried only when the one before it exists, so a null map_image stands for a
// failure at any step. The pictures made so far are then freed and -1 makes the window's creation
// fail.
win::LResult OnCreate(win::Hwnd hwnd, HqState* s) {
  s->sheet = LoadMapPicture("hqtip.mbm");
  if (s->sheet) s->frame = LoadMapPicture("Basic4.mbm");
  if (s->frame) s->background = MakeBlankMapPicture(hwnd, kHqMapSize, kHqMapSize);
  if (s->background) s->map_image = MakeBlankMapPicture(hwnd, kHqMapSize, kHqMapSize);
  if (!s->map_image) {
    s->background.reset();
    s->frame.reset();
    s->sheet.reset();
    return -1;
  }
  win::MoveWindow(hwnd, 0, 0, s->frame->GetWidth(), s->frame->GetHeight(), false);
  char path[kPathBytes];
  MapPictureName(path);
  // Owns the picture only when it had to be read here; a picture borrowed from the view leaves
  // this null, so nothing of the view's is freed at return.
  std::unique_ptr<DibPicture> read;
  DibPicture* map = ViewsMapPicture(path);
  if (map == nullptr) {
    read = std::make_unique<DibPicture>(path);
    map = read.get();
  }
  // Without map pixels the window still opens with its frame, but no timer is started and no saved
  // placement is restored.
  if (!map->HasPixels()) return 0;
  ScaleHqBackground(map, s->background.get(), GetHexSize());
  DrawAllPieces(s);
  DrawButton(s, kButtonReleasedX);
  s->timer = StartHqSecondTimer();
  s->view = win::Rect{0, 0, 0, 0};
  RestoreWindowPlacement(hwnd, kPlacement, 1);
  s->pressed = s->hint = s->dragging = false;
  return 0;
}

void OnPaint(win::Hwnd hwnd, HqState* s) {
  if (s != nullptr && s->frame) {
    PictureDc dc(s->frame.get());
    if (dc) {
      gdi::Selection pen(dc.get(), gdi::GetStockObject(gdi::WHITE_PEN));
      // The null brush leaves the inside of the rectangle unfilled, so the map stays visible
      // within the outline.
      gdi::Selection brush(dc.get(), gdi::GetStockObject(gdi::NULL_BRUSH));
      gdi::Rectangle(dc.get(), s->view.left + kMapX, s->view.top + kMapY, s->view.right + kMapX,
                     s->view.bottom + kMapY);
    }
  }
  PaintFromMapPicture(hwnd, s != nullptr ? s->frame.get() : nullptr);
}

// The upper test is against kHqMapSize, not against high: left and top pass kHqMapSize - 1 to stay
// on the last pixel, while right and bottom may equal kHqMapSize because Rectangle leaves out
// those edges.
int Clamp(int value, int high) { return value <= 0 ? 0 : (value >= kHqMapSize ? high : value); }

void FollowView(win::Hwnd hwnd, HqState* s) {
  // The answer packs two view cells: the top left one in the low word and the bottom right one in
  // the high word.
  const uint32_t cells = static_cast<uint32_t>(SendViewCommand(VIEWCMD_GET_ORIGIN, 0));
  int p[2] = {0, 0};
  ViewCellToPixel(p, static_cast<uint16_t>(cells & 0xFFFF), 32);
  s->view.left = Clamp(p[0] / kHqScale, kHqMapSize - 1);
  s->view.top = Clamp(p[1] / kHqScale, kHqMapSize - 1);
  ViewCellToPixel(p, static_cast<uint16_t>(cells >> 16), 32);
  s->view.right = Clamp(p[0] / kHqScale, kHqMapSize);
  s->view.bottom = Clamp(p[1] / kHqScale, kHqMapSize);
  // The old outline is part of the frame picture, so the map must be copied over it before the
  // next paint draws the new one.
  CopyMapIntoFrame(s);
  ShowNow(hwnd);
}

void OnUpdate(win::Hwnd hwnd, HqState* s, win::WParam wp) {
  if (s == nullptr || !s->map_image) return;
  switch (wp) {
    case HQ_FOLLOW_VIEW:
      FollowView(hwnd, s);
      break;
    case HQ_REDRAW:
    case HQ_BLINK_REDRAW:
      // A hidden window skips the drawing; the blink phases go on, since ToggleHqBlink flips them
      // before it sends the message.
      if (!win::IsWindowVisible(hwnd)) return;
      DrawAllPieces(s);
      win::InvalidateRect(hwnd, nullptr, true);
      win::UpdateWindow(hwnd);
      break;
    default:
      break;
  }
}

// The point must lie on the map, as both callers check, or the differences would turn negative and
// spoil the packing. A click at client (63, 31) becomes x 50 and y 20, posted as 0x00140032.
void CentreView(int x, int y) {
  if (win::Hwnd view = GetMapViewWindow())
    win::PostMessage(view, UM_VIEW_COMMAND, VIEWCMD_CENTER_OVERVIEW_POINT,
                     static_cast<win::LParam>(static_cast<uint32_t>(x - kMapX) |
                                              (static_cast<uint32_t>(y - kMapY) << 16)));
}

void OnButtonDown(win::Hwnd hwnd, HqState* s, int x, int y) {
  if (OnMap(x, y)) {
    s->dragging = true;
    CentreView(x, y);
  } else if (OnButton(x, y) && !s->pressed) {
    s->pressed = true;
    DrawButton(s, kButtonPressedX);
  }
  // With the capture the release reaches this window even when the pointer has left it, so
  // dragging and pressed are sure to be cleared.
  win::SetCapture(hwnd);
  win::InvalidateRect(hwnd, nullptr, true);
  win::UpdateWindow(hwnd);
}

void OnMouseMove(win::Hwnd hwnd, HqState* s, win::WParam wp, int x, int y) {
  if (OnButton(x, y)) {
    DrawButton(s, kButtonHoverX);
    if (!s->hint) {
      // OnHitTest reports the surroundings of the button as caption, where no WM_MOUSEMOVE would
      // arrive. The capture brings the move that leaves the button, which then clears the hint.
      win::SetCapture(hwnd);
      s->hint = true;
      ShowCommentText("ＨＱマップの表示環境を変更します");
    }
  } else {
    DrawButton(s, s->pressed ? kButtonPressedX : kButtonReleasedX);
    if (s->hint) {
      // While the left button alone is down the capture is kept, because a press or drag still
      // waits for its release.
      if (wp != win::MK_LBUTTON) win::ReleaseCapture();
      s->hint = false;
      ShowCommentText(nullptr);
    }
  }
  if (OnMap(x, y) && s->dragging) CentreView(x, y);
  ShowNow(hwnd);
  BlitImageToWindowAndUpdate(hwnd, s->frame.get());
}

void OnButtonUp(win::Hwnd hwnd, HqState* s, int x, int y) {
  if (OnButton(x, y) && s->pressed) ShowHqDisplayDialog(hwnd);
  s->dragging = false;
  s->pressed = false;
  win::ReleaseCapture();
  DrawButton(s, kButtonReleasedX);
  ShowNow(hwnd);
  BlitImageToWindowAndUpdate(hwnd, s->frame.get());
}

// Everything but the map and the button counts as title bar, so the user can move the window by
// its frame picture.
win::LResult OnHitTest(win::Hwnd hwnd, win::LParam lp) {
  win::Point p{win::GetXParam(lp), win::GetYParam(lp)};
  win::ScreenToClient(hwnd, &p);
  return OnMap(p.x, p.y) || OnButton(p.x, p.y) ? win::HTCLIENT : win::HTCAPTION;
}

}  // namespace

void ToggleHqBlink() {
  FlipHqBlinkPhases();
  if (win::Hwnd hq = GetHqWindow()) win::SendMessage(hq, UM_HQ_UPDATE, HQ_BLINK_REDRAW, 0);
}

win::LResult HQWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<HqState> state(hwnd, msg, lp);
  HqState* s = state.get();
  // False before the pictures are loaded and again once WM_DESTROY has freed them, which keeps
  // late mouse messages from drawing into a null frame.
  const bool ready = s != nullptr && s->frame != nullptr;
  switch (msg) {
    case win::WM_CREATE:
      return s != nullptr ? OnCreate(hwnd, s) : -1;
    case win::WM_DESTROY:
      if (s != nullptr && s->timer) StopHqSecondTimer();
      if (s != nullptr) {
        s->sheet.reset();
        s->frame.reset();
        s->background.reset();
        s->map_image.reset();
      }
      return 1;
    case win::WM_MOVE:
      SnapWindowToNeighbours(hwnd, lp);
      return 0;
    case win::WM_PAINT:
      OnPaint(hwnd, s);
      return 1;
    // Closing is handed to the main frame as its menu command, and without the default handling
    // this message does not destroy the window by itself.
    case win::WM_CLOSE:
      if (win::Hwnd frame = PeekFrameWindow())
        win::SendMessage(frame, win::WM_COMMAND, IDM_HQ_WINDOW, 0);
      return 1;
    case win::WM_NCHITTEST:
      return OnHitTest(hwnd, lp);
    case win::WM_LBUTTONDOWN:
      if (ready) OnButtonDown(hwnd, s, win::GetXParam(lp), win::GetYParam(lp));
      return 0;
    case win::WM_MOUSEMOVE:
      if (ready) OnMouseMove(hwnd, s, wp, win::GetXParam(lp), win::GetYParam(lp));
      return 0;
    case win::WM_LBUTTONUP:
      if (ready) OnButtonUp(hwnd, s, win::GetXParam(lp), win::GetYParam(lp));
      return 0;
    case UM_HQ_UPDATE:
      OnUpdate(hwnd, s, wp);
      return 0;
    default:
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
  }
}

win::Rect GetHqViewRect(win::Hwnd hq) {
  WindowState<HqState> state(hq, 0, 0);
  return state ? state->view : win::Rect{};
}

DibPicture* GetHqMapImage(win::Hwnd hq) {
  WindowState<HqState> state(hq, 0, 0);
  return state ? state->map_image.get() : nullptr;
}
