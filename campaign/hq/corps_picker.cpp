/*
 * Shows a modal list of corps at a screen point and returns the one clicked. Run passes the
 * arguments to the dialog, which holds the mouse capture from opening to closing, so that clicks
 * outside the list reach it as well. Mouse moves and clicks go through the same
 * CorpsPickerHitTest, so a row lit by the mouse is one that a click can choose. FindUserCorps
 * searches without a window, by the same IsUserCorps test.
 */
#include "campaign/hq/corps_picker.h"

#include <memory>

#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "media/dib_picture.h"
#include "model/commander.h"
#include "model/corps.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/screen_templates.h"
#include "ui/picture_copies.h"
#include "ui/screen_pictures.h"

namespace {

// The size of the whole corps table, for the search and the check of the result; the list shows
// only the first kCorpsPickerRows.
constexpr int kCorpsRows = static_cast<int>(CorpsRecord::kRows);
constexpr int kPlateY = 0, kLitPlateY = 24, kEmptyPlateY = 48;
constexpr int kNameSize = 14, kNameStyle = 6, kLitNameStyle = 7;

struct PickerArgs {
  int x, y, highlighted, excluded;
};

struct PickerState {
  static constexpr bool kIdleWithoutPicture = false;
  // Copies the caller's arguments, because the highlighted row changes with the mouse.
  explicit PickerState(win::LParam lp) : args(*reinterpret_cast<const PickerArgs*>(lp)) {}
  PickerArgs args;
  std::unique_ptr<DibPicture> picture;
  bool ending = false;  // the picker is closing: the capture is let go
};

// Corps of the player that can be led into another screen: a commander and the user state.
bool IsUserCorps(int corps) {
  Corps c;
  return c.Attach(corps) && c.GetState() == CORPS_USER && c.GetCommander() != Commander::kNone;
}

void Redraw(win::Hwnd dialog, PickerState* s) {
  DrawCorpsPickerRows(dialog, s->picture.get(), 0, 0, s->args.highlighted);
  // No erasing, as the picture covers the whole window; UpdateWindow then paints at once instead
  // of waiting for the queue.
  win::InvalidateRect(dialog, nullptr, false);
  win::UpdateWindow(dialog);
}

bool OpenScreen(win::Hwnd dialog, PickerState* s) {
  s->picture = MakeScreenPicture(dialog, kCorpsPickerWidth, kCorpsPickerHeight);
  // Moves without repainting, since Redraw follows.
  win::MoveWindow(dialog, s->args.x, s->args.y, kCorpsPickerWidth, kCorpsPickerHeight, false);
  Redraw(dialog, s);
  win::SetCapture(dialog);
  return true;
}

void End(win::Hwnd dialog, PickerState* s, int result) {
  // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that handler would
  // otherwise take the capture back.
  s->ending = true;
  win::ReleaseCapture();
  win::EndDialog(dialog, result);
}

int Run(win::Hwnd owner, const PickerArgs& args) {
  EnsureScreenTemplates();
  // The call returns only after the dialog has closed, so the address of the arguments stays valid
  // throughout.
  const intptr_t chosen =
      win::DialogBoxParam(GetAppInstance(), IDD_CORPS_PICKER, owner, CorpsPickerDlgProc,
                          reinterpret_cast<win::LParam>(&args));
  // Turns the -1 of a failed dialog into kNoCorps.
  return chosen >= 0 && chosen < kCorpsRows ? static_cast<int>(chosen) : kNoCorps;
}

intptr_t NothingToShow(win::Hwnd dialog, PickerState* s) {
  return kNoCorps;
}  // not reached: the list always opens

DibPicture* ShownPicture(PickerState* s) { return s->picture.get(); }

void CloseScreen(win::Hwnd dialog, PickerState* s) {
  s->ending = true;
  s->picture.reset();
  win::ReleaseCapture();
}

intptr_t OnScreenMessage(win::Hwnd dialog, PickerState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  const win::Point p{win::GetXParam(lp), win::GetYParam(lp)};
  switch (msg) {
    case win::WM_MOUSEMOVE:
      s->args.highlighted = CorpsPickerHitTest(p, s->args.excluded);
      Redraw(dialog, s);
      return 1;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
      End(dialog, s, CorpsPickerHitTest(p, s->args.excluded));
      return 1;
    case win::WM_RBUTTONDOWN:
      End(dialog, s, kNoCorps);
      return 1;
    // For this message lp is the window gaining the capture, null after a plain release.
    case win::WM_CAPTURECHANGED:
      // Another window took the mouse while the list is open: take it back, with the arrow.
      if (!s->ending && reinterpret_cast<win::Hwnd>(lp) != dialog) {
        win::SetCapture(dialog);
        win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW));
      }
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void DrawCorpsPickerRows(win::Hwnd /*window*/, DibPicture* picture, int x, int y, int highlighted) {
  if (picture == nullptr || !picture->HasPixels()) return;
  std::unique_ptr<DibPicture> plates = LoadDataPicture("Name_bt1.mbm");
  Corps c;
  Commander commander;
  for (int i = 0; i < kCorpsPickerRows; ++i) {
    const bool user = c.Attach(i) && c.GetState() == CORPS_USER;
    const int row_y = y + kCorpsPickerRowHeight * i;
    const int source_y = !user ? kEmptyPlateY : (i == highlighted ? kLitPlateY : kPlateY);
    CopyPictureRect(picture, x, row_y, kCorpsPickerWidth, kCorpsPickerRowHeight, plates.get(), 0,
                    source_y);
    // A player's corps without a commander keeps its plate but shows no name.
    if (user && c.GetCommander() != Commander::kNone && commander.Attach(c.GetCommander()))
      DrawTextIntoPicture(picture, x + 5, row_y + 5, commander.GetName(), kNameSize, 1,
                          i == highlighted ? kLitNameStyle : kNameStyle);
  }
}

int CorpsPickerHitTest(win::Point mouse, int excluded) {
  // Under capture the mouse also reports points outside the window. Negative ones must go before
  // the division, which rounds toward zero: y = -5 would give row 0.
  if (mouse.x < 0 || mouse.x >= kCorpsPickerWidth || mouse.y < 0 || mouse.y >= kCorpsPickerHeight)
    return kNoCorps;
  // For example, y = 50 lies in row 2, which covers 48 to 71.
  const int corps = mouse.y / kCorpsPickerRowHeight;
  return IsUserCorps(corps) && corps != excluded ? corps : kNoCorps;
}

intptr_t CorpsPickerDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<PickerState>(dialog, msg, wp, lp);
}

int ShowCorpsPicker(win::Hwnd owner, int x, int y, int corps) {
  return ShowCorpsPickerExcept(owner, x, y, corps, kNoCorps);
}

int ShowCorpsPickerExcept(win::Hwnd owner, int x, int y, int corps, int excluded) {
  return Run(owner, PickerArgs{x, y, corps, excluded});
}

int FindUserCorps(win::Hwnd /*window*/, int start, int skipped, int mode) {
  const int first = mode == 2 ? start : start + 1;
  for (int c = first; c < kCorpsRows; ++c)
    if (c != skipped && IsUserCorps(c)) return c;
  // Wraps round to the corps before start. From start 5 in mode 0, with player's corps 2 and 5,
  // nothing is found above 5 and the answer is 2.
  for (int c = 0; c < start && c < kCorpsRows; ++c)
    if (c != skipped && IsUserCorps(c)) return c;
  // In mode 2 a start that qualifies gives the same answer, so the result alone does not tell a
  // hit from a miss.
  return start;
}
