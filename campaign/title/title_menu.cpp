// The title menu: start, load, settings and exit over "t_menu.mbm". Load stays disabled until a
// campaign was started once.
#include <memory>

#include "campaign/picture_screen.h"
#include "campaign/title/title_parts.h"
#include "core/messages.h"
#include "core/settings.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "ui/center_window.h"
#include "ui/screen_pictures.h"

// The hot areas differ a little from the sprites: load and exit answer from x 192, four pixels
// left of where they are drawn.
const TitleMenuButton kTitleMenuButtons[4] = {
    {16, 12, 0, {16, 12, 183, 62}, IDM_TITLE_START},
    {196, 12, 168, {192, 12, 359, 62}, IDM_TITLE_LOAD},
    {16, 72, 504, {16, 72, 183, 122}, static_cast<int>(UM_BK_SYSTEM_MENU)},
    {196, 72, 336, {192, 72, 359, 122}, IDM_TITLE_EXIT},
};

namespace {

constexpr int kLoad = 1;
// The first three are stored in states, and all four number the rows of the button sheet. kHover
// is only a look, chosen while drawing.
constexpr int kNormal = 0, kPressed = 1, kDisabled = 2, kHover = 3;
constexpr int kNone = -1;
constexpr int kSoundPress = 41;
constexpr win::Size kMenuSize{364, 124};

struct TitleMenuState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit TitleMenuState(win::LParam) {}
  std::unique_ptr<DibPicture> base;  // "t_menu.mbm"
  std::unique_ptr<DibPicture> work;
  std::unique_ptr<DibPicture> sheet;  // "title_bt.mbm", read once for the mouse moves
  int states[4] = {};
};

// Each button has its own column in the sheet and each look its own row: a disabled load comes
// from x 168, two button heights down.
void DrawButtons(DibPicture* picture, DibPicture* sheet, const int looks[4]) {
  for (int i = 0; i < 4; ++i) {
    const TitleMenuButton& b = kTitleMenuButtons[i];
    DrawSprite(picture, b.x, b.y, sheet, b.sheet_x, looks[i] * kTitleButtonHeight,
               kTitleButtonWidth, kTitleButtonHeight, 0);
  }
}

// The right and bottom edges count as inside, so x 16 to 183 is 168 pixels.
bool Over(const TitleMenuButton& b, win::Point p) {
  return p.x >= b.hot.left && p.x <= b.hot.right && p.y >= b.hot.top && p.y <= b.hot.bottom;
}

int ButtonAt(win::Point p) {
  for (int i = 0; i < 4; ++i)
    if (Over(kTitleMenuButtons[i], p)) return i;
  return kNone;
}

// The buttons in their states, `hover` (when normal) in its look under the mouse.
void Draw(win::Hwnd dialog, TitleMenuState* s, int hover) {
  int looks[4];
  for (int i = 0; i < 4; ++i)
    looks[i] = i == hover && s->states[i] == kNormal ? kHover : s->states[i];
  // The bare background goes in first, since the work picture still holds the buttons in their
  // previous looks.
  CopyPictureRect(s->work.get(), 0, 0, s->work->GetWidth(), s->work->GetHeight(), s->base.get(), 0,
                  0);
  DrawButtons(s->work.get(), s->sheet.get(), looks);
  win::InvalidateRect(dialog, nullptr, false);
  win::UpdateWindow(dialog);
}

// Undoes a press as well, so load has to be disabled anew each time.
void ResetStates(TitleMenuState* s) {
  for (int& state : s->states) state = kNormal;
  if (IsCampaignNotRunning()) s->states[kLoad] = kDisabled;
}

// Without a work picture it fails before the window is touched. The window gets its size before it
// is centred, because the centring depends on it, and the states are set before the first draw
// reads them.
bool OpenScreen(win::Hwnd dialog, TitleMenuState* s) {
  s->base = LoadScreenBackground(dialog, "t_menu.mbm");
  const win::Size size = ScreenSizeOf(s->base.get(), kMenuSize);
  s->work = MakeScreenPicture(dialog, size.cx, size.cy);
  if (s->work == nullptr) return false;
  win::SetWindowPos(dialog, nullptr, 0, 0, size.cx, size.cy, win::SWP_NOMOVE | win::SWP_NOZORDER);
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  s->sheet = LoadDataPicture("title_bt.mbm");
  ResetStates(s);
  Draw(dialog, s, kNone);
  return true;
}

// The coordinates are signed: while the mouse is captured it may be left of or above the dialog,
// and such points must miss the buttons.
win::Point PointOf(win::LParam lp) { return {win::GetXParam(lp), win::GetYParam(lp)}; }

// A disabled button gives no sound and takes no capture. The capture brings the release here even
// when the mouse has left the dialog by then.
void OnButtonDown(win::Hwnd dialog, TitleMenuState* s, win::Point p) {
  for (int i = 0; i < 4; ++i) {
    if (!Over(kTitleMenuButtons[i], p) || s->states[i] != kNormal) continue;
    s->states[i] = kPressed;
    PlaySoundEffect(kSoundPress);
    win::SetCapture(dialog);
    Draw(dialog, s, kNone);
    return;
  }
}

// A choice needs press and release on the same button. Pressing start and letting go over exit
// finds exit normal, so nothing is chosen, the press is undone and exit is drawn in its hover
// look.
void OnButtonUp(win::Hwnd dialog, TitleMenuState* s, win::Point p) {
  const int at = ButtonAt(p);
  if (at != kNone && s->states[at] == kPressed) {
    win::ReleaseCapture();
    win::EndDialog(dialog, kTitleMenuButtons[at].result);
    return;
  }
  ResetStates(s);
  Draw(dialog, s, at);
  win::ReleaseCapture();
}

intptr_t NothingToShow(win::Hwnd dialog, TitleMenuState* s) {
  return 0;
}  // nothing to draw on: no choice

DibPicture* ShownPicture(TitleMenuState* s) { return s->work.get(); }

void CloseScreen(win::Hwnd dialog, TitleMenuState* s) {
  s->sheet.reset();
  s->work.reset();
  s->base.reset();
}

// Returns 1 for the three mouse messages it handles and 0 for others. A move redraws the whole
// menu, even when the button under the mouse has not changed.
intptr_t OnScreenMessage(win::Hwnd dialog, TitleMenuState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  switch (msg) {
    case win::WM_MOUSEMOVE:
      Draw(dialog, s, ButtonAt(PointOf(lp)));
      return 1;
    case win::WM_LBUTTONDOWN:
      OnButtonDown(dialog, s, PointOf(lp));
      return 1;
    case win::WM_LBUTTONUP:
      OnButtonUp(dialog, s, PointOf(lp));
      return 1;
    default:
      return 0;
  }
}

}  // namespace

intptr_t TitleMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<TitleMenuState>(dialog, msg, wp, lp);
}
