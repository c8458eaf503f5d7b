/*
 * Holds the commanders of the three sortie slots while they are being handed out, and draws and
 * hit-tests the portraits and buttons used for it. A screen fills the pool once, takes commanders
 * out or returns them, and composes its picture again from the pool and its own lower row. The
 * value 255 marks an empty place throughout. The sortie slots themselves are only read here;
 * writing them back is left to the caller.
 */
#include "campaign/commanders/commander_pool.h"

#include "campaign/commanders/sortie_commanders.h"
#include "media/dib_picture.h"
#include "platform/win/win.h"
#include "ui/commander_drawing.h"
#include "ui/screen_pictures.h"

namespace {

constexpr win::Size kControlsSize{420, 360};
constexpr int kButtonX = 340, kConfirmY = 264, kCancelY = 308, kButtonWidth = 64,
              kButtonHeight = 44;
constexpr int kCancelSourceX = 128;
constexpr int kPortraitWidth = 84, kPortraitHeight = 96;

const char* SheetOfLook(int look) {
  if (look == 0) return "Op1_bt1.mbm";
  return look == 1 ? "Op1_bt2.mbm" : "Op1_bt3.mbm";
}

}  // namespace

// Both arrays start equal, but only pool changes afterwards; slots remembers where each corps
// belongs so that Return can find its place.
void CommanderPool::Fill() {
  for (int i = 0; i < 3; ++i) {
    const int corps = GetSortieCommander(i);
    pool[i] = static_cast<uint8_t>(corps);
    slots[i] = static_cast<uint8_t>(corps);
  }
}

int CommanderPool::Take(int i) {
  if (i < 0 || i > 2) return 255;
  // With pool {4, 255, 9}, Take(2) answers 9 and leaves {4, 255, 255}; Return(9) then finds 9 in
  // slots[2] and restores it there.
  const int corps = pool[i];
  pool[i] = 255;
  return corps;
}

bool CommanderPool::Return(int corps) {
  // Without this test 255 would match an empty sortie slot and be reported as returned.
  if (corps == 255) return false;
  for (int i = 0; i < 3; ++i) {
    if (slots[i] != corps) continue;
    pool[i] = static_cast<uint8_t>(corps);
    return true;
  }
  return false;
}

int PortraitX(int i) { return 50 + 92 * i; }

// Left and top edges count, right and bottom ones do not. Portrait 0 covers x 50 to 133 and
// portrait 1 starts at 142, so the 8 pixels between them answer -1. An empty position still
// answers its index, so the caller has to test for 255.
int PortraitAt(win::Point p, int row_y) {
  if (p.y < row_y || p.y >= row_y + kPortraitHeight) return -1;
  for (int i = 0; i < 3; ++i)
    if (p.x >= PortraitX(i) && p.x < PortraitX(i) + kPortraitWidth) return i;
  return -1;
}

bool OnConfirmButton(win::Point p) { return p.x >= 340 && p.x <= 404 && p.y >= 264 && p.y <= 308; }
// Row 308 belongs to the confirm button, hence the strict comparison here: no point can hit both.
bool OnCancelButton(win::Point p) { return p.x >= 340 && p.x <= 404 && p.y > 308 && p.y <= 352; }

void DrawDeployButtons(win::Hwnd /*window*/, DibPicture* picture, int confirm_look,
                       int cancel_look) {
  std::unique_ptr<DibPicture> confirm_sheet = LoadDataPicture(SheetOfLook(confirm_look));
  DrawSprite(picture, kButtonX, kConfirmY, confirm_sheet.get(), 0, 0, kButtonWidth, kButtonHeight,
             0);
  // With equal looks the sheet already loaded is passed on instead of loaded again. That empties
  // confirm_sheet, so the confirm button has to be drawn before this line.
  std::unique_ptr<DibPicture> cancel_sheet = cancel_look == confirm_look
                                                 ? std::move(confirm_sheet)
                                                 : LoadDataPicture(SheetOfLook(cancel_look));
  DrawSprite(picture, kButtonX, kCancelY, cancel_sheet.get(), kCancelSourceX, 0, kButtonWidth,
             kButtonHeight, 0);
}

int PoolButtons::Press(win::Hwnd window, win::Point p) {
  const int which = OnConfirmButton(p) ? 1 : (OnCancelButton(p) ? 0 : -1);
  if (which < 0) return -1;
  (which == 1 ? confirm : cancel) = true;
  // The capture brings the release to this window even when the mouse has left it, so that the
  // flag does not stay set.
  win::SetCapture(window);
  return which;
}

int PoolButtons::Release(win::Hwnd window, win::Point p) {
  // The release must be over the same button as the press: pressing confirm and letting go over
  // cancel gives -1. This is worked out before the flags are cleared below.
  const int which = confirm && OnConfirmButton(p) ? 1 : (cancel && OnCancelButton(p) ? 0 : -1);
  confirm = false;
  cancel = false;
  // Only a capture held by this window is released, so one taken over by another window is left
  // alone.
  if (win::GetCapture() == window) win::ReleaseCapture();
  return which;
}

void PoolButtons::Draw(win::Hwnd window, DibPicture* picture) const {
  DrawDeployButtons(window, picture, confirm ? 1 : 0, cancel ? 1 : 0);
}

intptr_t NothingToShow(win::Hwnd /*window*/, PoolScreenState* /*s*/) { return 0; }

DibPicture* ShownPicture(PoolScreenState* s) { return s->pictures.composed.get(); }

void CloseScreen(win::Hwnd /*window*/, PoolScreenState* s) {
  s->pictures.background.reset();
  s->pictures.composed.reset();
}

bool OpenPoolScreen(win::Hwnd window, const char* background, PoolScreenPictures* pictures) {
  pictures->background = LoadDataPicture(background);
  // The size is fixed before a missing background is replaced, so the blank background and the
  // composition both get it.
  const win::Size size = ScreenSizeOf(pictures->background.get(), kControlsSize);
  if (!pictures->background->HasPixels()) {
    ReportMissingPicture(window, background);
    pictures->background = MakeScreenPicture(window, size.cx, size.cy);
  }
  pictures->composed = MakeScreenPicture(window, size.cx, size.cy);
  if (pictures->background == nullptr || pictures->composed == nullptr) return false;
  CentreOnDesktop(window, size);
  return true;
}

void ComposePortraits(win::Hwnd window, PoolScreenPictures* pictures, const uint8_t (&pool)[3],
                      const uint8_t* lower, int lower_count) {
  DibPicture* to = pictures->composed.get();
  // Copying the whole background first wipes the earlier portraits, which is how a commander taken
  // away disappears. Whatever else was drawn on the composition, buttons included, has to be drawn
  // again afterwards.
  CopyPictureRect(to, 0, 0, to->GetWidth(), to->GetHeight(), pictures->background.get(), 0, 0);
  for (int i = 0; i < 3; ++i)
    if (pool[i] != 255) DrawCommanderPortrait(window, to, pool[i], PortraitX(i), kPoolRowY);
  for (int k = 0; k < lower_count; ++k)
    if (lower[k] != 255) DrawCommanderPortrait(window, to, lower[k], PortraitX(k), kLowerRowY);
}

void ShowComposition(win::Hwnd window, PoolScreenPictures* /*pictures*/) {
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}
