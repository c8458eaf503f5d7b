/*
 * Runs a modal box that types a text onto a background picture and closes by a button drawn into
 * the same picture. Setting up the dialog loads the pictures and starts the typewriter, whose
 * messages come back to the dialog procedure to draw characters, clear a full page and show the
 * button at the end. Drawing goes into the background picture first, and painting copies it to the
 * window. The state object of the dialog holds the pictures, the copied text and the press.
 */
#include "ui/message_box_dialog.h"

#include <memory>

#include "core/app_instance.h"
#include "core/window_state.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "media/styled_text.h"
#include "media/typewriter.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "resources/box_templates.h"
#include "ui/box_pictures.h"
#include "ui/screen_pictures.h"
#include "ui/whole_characters.h"

namespace {

constexpr int kSoundOpen = 49;
constexpr int kSoundTyped = 5;
constexpr int kSoundPress = 42;

// Four lines of 26 half-width cells, 8 x 16 pixels each, typed at once.
constexpr uint8_t kTextLines = 4;
constexpr uint8_t kTextCells = 26;
constexpr int kCellWidth = 8;
constexpr int kLineHeight = 16;
constexpr int kTextSize = 14;

// Fits the typed grid exactly: 26 cells of 8 pixels fill the 208 from 96 to 304, and 4 lines of 16
// fill the 64 from 20 to 84. Change these numbers together.
constexpr win::Rect kTextArea{kMessageTextLeft, kMessageTextTop, kMessageTextRight,
                              kMessageTextBottom};

// What one box owns; the text comes in the dialog's parameter.
struct MessageBoxState {
  explicit MessageBoxState(win::LParam lp) {
    // The initialiser of the text field runs before this body, so it does not wipe the copy.
    CopyWholeCharacters(text, sizeof text, reinterpret_cast<const char*>(lp));
  }
  std::unique_ptr<DibPicture> picture;  // the background, drawn on
  std::unique_ptr<DibPicture> button;   // "Err_bt.mbm": normal at y 0, pressed at y 24
  char text[kMessageBoxTextBytes + 1] = {};
  int pressed = 0;
};

// Changes only the picture, not the window. Without a button picture nothing is drawn, but
// InButton still accepts clicks at the same place.
void DrawButton(MessageBoxState* s, int pressed) {
  if (s->button == nullptr) return;
  BlitKeyed(s->picture.get(), kMessageButtonX, kMessageButtonY, kMessageButtonWidth,
            kMessageButtonHeight, s->button.get(), 0, pressed ? kMessageButtonHeight : 0, 0);
}

// Copies the whole picture, not just the button, so characters that DrawCharacter has put into it
// reach the window too.
void ShowButton(win::Hwnd box, MessageBoxState* s, int pressed) {
  DrawButton(s, pressed);
  DibPicture* picture = s->picture.get();
  if (picture != nullptr)
    ShowPictureRect(box, picture, win::Rect{0, 0, picture->GetWidth(), picture->GetHeight()});
}

// The hit area is smaller than the drawn look: x 309 still counts, while 310 and 311 are drawn but
// do not.
bool InButton(win::LParam lp) {
  const int x = win::GetXParam(lp);
  const int y = win::GetYParam(lp);
  return x >= kMessageButtonX && x < kMessageButtonHitRight && y >= kMessageButtonY &&
         y < kMessageButtonHitBottom;
}

// Row and column count from the text area's corner: column 3 in row 2 is drawn at x 120, y 52.
void DrawCharacter(win::Hwnd box, MessageBoxState* s, const TypewriterChar* c) {
  if (c == nullptr || s->picture->GetBitmap() == nullptr) return;
  win::WindowDc window_dc(box);
  gdi::MemoryDc memory(window_dc.get());
  if (!memory) return;
  gdi::Selection picked(memory.get(), s->picture->GetBitmap());
  SelectGamePalette(memory.get());
  DrawStyledText(memory.get(), c->column * kCellWidth + kMessageTextLeft,
                 c->row * kLineHeight + kMessageTextTop, c->text, kTextSize, 0, 1, 0);
}

// A text longer than four lines goes on from the first line of a clean text area.
void ClearTextArea(MessageBoxState* s) {
  // The background is loaded afresh because the box's own picture already has the text drawn over
  // it.
  std::unique_ptr<DibPicture> clean = LoadDataPicture("Err.mbm");
  RestorePictureRect(s->picture.get(), clean->HasPixels() ? clean.get() : nullptr, kTextArea);
}

intptr_t OnInit(win::Hwnd box, MessageBoxState* s) {
  s->picture = LoadDataPicture("Err.mbm");
  if (!s->picture->HasPixels()) {
    // Without its background the box keeps its template's size and still shows its text.
    const win::Size size = TemplateSizeOf(box);
    s->picture = MakeScreenPicture(box, size.cx, size.cy);
    if (s->picture == nullptr) {
      // Nothing to draw on: the text goes to the system box and the box ends at once.
      win::MessageBox(win::GetParent(box), s->text, "", win::MB_OK);
      // The picture is still null here, so the dialog procedure answers 0 to the messages that
      // follow and its handlers never touch it.
      win::EndDialog(box, 0);
      return 1;
    }
  }
  const int w = s->picture->GetWidth();
  const int h = s->picture->GetHeight();
  int x = (win::GetSystemMetrics(win::SM_CXSCREEN) - w) / 2;
  int y = (win::GetSystemMetrics(win::SM_CYSCREEN) - h) / 2;
  // A picture larger than the screen starts at 0: 800 pixels on a 640-pixel screen would otherwise
  // begin at -80.
  win::MoveWindow(box, x < 0 ? 0 : x, y < 0 ? 0 : y, w, h, true);
  s->button = LoadDataPicture("Err_bt.mbm");

  const TypewriterPause at_sign{"@", 0, 0};
  SetTypewriterPauses(&at_sign, 1);
  TypewriterRequest request;
  request.rows = kTextLines;
  request.columns = kTextCells;
  request.text = s->text;
  request.marker = "\r\n";
  request.flags = TYPEWRITER_NO_WAIT;
  // The picture must exist before this call, because the dialog procedure drops typewriter
  // messages while it is null.
  RunTypewriter(box, &request);

  DrawButton(s, 0);
  s->pressed = 0;
  PlaySoundEffect(kSoundOpen);
  return 1;
}

intptr_t OnTypewriter(win::Hwnd box, MessageBoxState* s, win::WParam code, win::LParam lp) {
  switch (code) {
    case TYPEWRITER_CHAR:
      DrawCharacter(box, s, reinterpret_cast<const TypewriterChar*>(lp));
      return 1;
    case TYPEWRITER_PAGE_FULL:
      ClearTextArea(s);
      return 1;
    case TYPEWRITER_DONE:
      PlaySoundEffect(kSoundTyped);
      ShowButton(box, s, 0);
      return 1;
    default:
      DefTypewriterProc(box, UM_TYPEWRITER, code, lp);
      return 1;
  }
}

}  // namespace

intptr_t MessageBoxDialogProc(win::Hwnd box, win::Msg msg, win::WParam wp, win::LParam lp) {
  DialogState<MessageBoxState> state(box, msg, lp);
  MessageBoxState* s = state.get();
  if (msg == win::WM_INITDIALOG) return s ? OnInit(box, s) : 1;
  // Also covers messages that arrive after WM_DESTROY has released the pictures.
  if (s == nullptr || s->picture == nullptr) return 0;
  switch (msg) {
    case UM_TYPEWRITER:
      return OnTypewriter(box, s, wp, lp);
    case win::WM_LBUTTONDOWN:
      if (InButton(lp)) {
        s->pressed = 1;
        ShowButton(box, s, 1);
        PlaySoundEffect(kSoundPress);
        // With the capture, a release outside the box still arrives here, so the press is cleared
        // and the button is drawn normal again.
        win::SetCapture(box);
      }
      return 1;
    case win::WM_LBUTTONUP:
      // Closes only if the press began on the button too; sliding off before the release cancels
      // it.
      if (InButton(lp) && s->pressed == 1) {
        s->pressed = 0;
        ShowButton(box, s, 0);
        // The dialog is not destroyed until this procedure has returned, so the state can still be
        // used below and the capture is released on this path as well.
        win::EndDialog(box, 0);
      }
      s->pressed = 0;
      ShowButton(box, s, 0);
      win::ReleaseCapture();
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(box, s->picture.get());
      return 1;
    case win::WM_DESTROY:
      s->picture.reset();
      s->button.reset();
      return 1;
    default:
      return 0;
  }
}

// The call returns only after the box has closed, so the text has to stay valid just that long.
// The templates are prepared first because the dialog is created from one of them.
int ShowMessageBox(win::Hwnd owner, const char* text) {
  EnsureBoxTemplates();
  return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_MESSAGE_BOX, owner,
                                              MessageBoxDialogProc,
                                              reinterpret_cast<win::LParam>(text)));
}
