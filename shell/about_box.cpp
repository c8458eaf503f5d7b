/*
 * Runs the About box as a modal dialog whose whole face is one picture. Initialisation loads the
 * picture, fits the window to it and draws the button into it; painting copies the picture to the
 * screen and writes the version on top. Mouse messages change the button by drawing its other look
 * into the same picture and repainting. AboutState carries the picture and the button state from
 * message to message.
 */
#include "shell/about_box.h"

#include <cstring>
#include <memory>

#include "core/app_instance.h"
#include "core/settings.h"
#include "core/window_state.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "media/styled_text.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/shell_templates.h"
#include "ui/box_pictures.h"
#include "ui/screen_pictures.h"

namespace {

constexpr int kSoundOpen = 49;
constexpr int kSoundPress = 42;
constexpr int kVersionCharacters = 12;  // "Version 1.01", never the release part after it
constexpr int kVersionStyle = 2;

// What the open box owns.
struct AboutState {
  explicit AboutState(win::LParam) {}
  std::unique_ptr<DibPicture> picture;  // the product picture, the button drawn in
  // 1 from a press on the button until the mouse button is released. A release closes the box only
  // when this is set, so a press begun elsewhere does not count.
  int pressed = 0;
};

// Copies one look of the button sheet, read from its file for this copy, into the picture.
void DrawButton(AboutState* s, int pressed) {
  std::unique_ptr<DibPicture> sheet = LoadDataPicture("Err_bt.mbm");
  // The sheet holds the released look in its top 24 rows and the pressed look in the 24 rows
  // below.
  BlitKeyed(s->picture.get(), kAboutButtonX, kAboutButtonY, kAboutButtonWidth, kAboutButtonHeight,
            sheet.get(), 0, pressed ? kAboutButtonHeight : 0, 0);
}

void Redraw(win::Hwnd box) {
  // The background is not erased, since the picture covers it and erasing would flicker.
  // UpdateWindow then paints at once, without waiting for the message queue.
  win::InvalidateRect(box, nullptr, false);
  win::UpdateWindow(box);
}

bool InButton(win::LParam lp) {
  const int x = win::GetXParam(lp);
  const int y = win::GetYParam(lp);
  return x >= kAboutButtonX && x < kAboutButtonX + kAboutButtonWidth && y >= kAboutButtonY &&
         y < kAboutButtonY + kAboutButtonHeight;
}

intptr_t OnInit(win::Hwnd box, AboutState* s) {
  s->picture = LoadDataPicture("seihin.mbm");
  if (!s->picture->HasPixels()) {
    // Without the product picture the box keeps its template's size, centred, and still shows
    // the version and the button.
    const win::Size size = TemplateSizeOf(box);
    s->picture = MakeScreenPicture(box, size.cx, size.cy);
    if (s->picture == nullptr) {
      win::EndDialog(box, 0);
      return 0;
    }
  }
  const int w = s->picture->GetWidth();
  const int h = s->picture->GetHeight();
  const int x = (win::GetSystemMetrics(win::SM_CXSCREEN) - w) / 2;
  const int y = (win::GetSystemMetrics(win::SM_CYSCREEN) - h) / 2;
  // A picture larger than the screen would get a negative origin: 800 wide on 640 gives -80. It is
  // placed at 0 so that its top left corner stays visible.
  win::MoveWindow(box, x < 0 ? 0 : x, y < 0 ? 0 : y, w, h, true);
  s->pressed = 0;
  DrawButton(s, 0);
  PlaySoundEffect(kSoundOpen);
  return 0;
}

void OnPaint(win::Hwnd box, AboutState* s) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(box, &ps);
  if (dc != nullptr && s->picture != nullptr && s->picture->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(dc);
    if (memory) {
      gdi::Selection picked(memory.get(), s->picture->GetBitmap());
      SelectGamePalette(dc);
      SelectGamePalette(memory.get());
      const win::Rect& r = ps.rcPaint;
      // The picture sits at the client origin, so the same coordinates serve as source and target,
      // and mouse positions can be compared directly with the button constants.
      gdi::BitBlt(dc, r.left, r.top, r.Width(), r.Height(), memory.get(), r.left, r.top,
                  gdi::SRCCOPY);
    }
    // strncpy adds no terminator when it copies all 12 characters; the zeroed 13th byte provides
    // it.
    char version[kVersionCharacters + 1] = {};
    std::strncpy(version, GetVersionText(), kVersionCharacters);
    DrawStyledText(dc, kAboutVersionX, kAboutVersionY, version, kAboutVersionSize, 0, 1,
                   kVersionStyle);
  }
  // Runs even when nothing could be drawn, because every BeginPaint needs its EndPaint.
  win::EndPaint(box, &ps);
}

}  // namespace

intptr_t AboutDialogProc(win::Hwnd box, win::Msg msg, win::WParam wp, win::LParam lp) {
  DialogState<AboutState> state(box, msg, lp);
  AboutState* s = state.get();
  if (s == nullptr) return 0;
  if (msg == win::WM_INITDIALOG) return OnInit(box, s);
  // Covers messages that arrive after a failed initialisation or after WM_DESTROY has released the
  // picture.
  if (s->picture == nullptr) return 0;
  switch (msg) {
    case win::WM_PAINT:
      OnPaint(box, s);
      return 1;
    case win::WM_LBUTTONDOWN:
      if (InButton(lp) && s->pressed == 0) {
        win::SetCapture(box);
        s->pressed = 1;
        DrawButton(s, 1);
        Redraw(box);
        PlaySoundEffect(kSoundPress);
      }
      return 1;
    case win::WM_LBUTTONUP:
      if (InButton(lp) && s->pressed == 1) {
        win::ReleaseCapture();
        // EndDialog only marks the dialog to close, so the picture still exists for the redraw
        // below.
        win::EndDialog(box, 0);
      }
      s->pressed = 0;
      DrawButton(s, 0);
      Redraw(box);
      return 1;
    case win::WM_COMMAND:
      // 1 and 2 are the standard OK and Cancel ids, which the dialog manager sends for Enter and
      // Escape.
      if (win::LoWord(static_cast<uintptr_t>(wp)) == 1) win::EndDialog(box, 1);
      if (win::LoWord(static_cast<uintptr_t>(wp)) == 2) win::EndDialog(box, 0);
      return 1;
    case win::WM_DESTROY:
      s->picture.reset();
      return 1;
    default:
      return 0;
  }
}

int ShowAboutBox(win::Hwnd owner) {
  // The templates must be registered before DialogBoxParam looks up IDD_ABOUT. The dialog's own
  // result is dropped.
  EnsureShellTemplates();
  win::DialogBoxParam(GetAppInstance(), IDD_ABOUT, owner, AboutDialogProc, 0);
  return 1;
}
