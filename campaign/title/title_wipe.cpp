// The title wipe: three title pictures wiped in over each other in a cycle while the title's
// sound plays, then a wipe to black, between the opening and the title picture.
#include <memory>

#include "campaign/picture_screen.h"
#include "campaign/title/title_parts.h"
#include "core/messages.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "ui/center_window.h"
#include "ui/screen_pictures.h"
#include "ui/wipe_transitions.h"

namespace {

constexpr uintptr_t TIMER_TITLE_WIPE = 1000;
constexpr uint32_t kWipeTickMs = 20;
constexpr int kWipeSound = 52;
constexpr win::Size kScreenSize{640, 480};

struct TitleWipeState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit TitleWipeState(win::LParam) {}
  std::unique_ptr<DibPicture> pictures[3];  // "title101.mbm" to "title103.mbm"
  std::unique_ptr<DibPicture> black;
  std::unique_ptr<DibPicture> work;
  // Starts at 1 because OpenScreen itself brings in picture 0.
  int next = 1;         // the picture the next wipe brings
  bool ending = false;  // the wipe to black runs: its end ends the dialog
};

// Starts the first wipe, the sound and the timer that watches for the sound's end. The sound
// starts before the timer, so that a tick does not find the effect slot idle merely because
// nothing has been played yet.
bool OpenScreen(win::Hwnd dialog, TitleWipeState* s) {
  s->pictures[0] = LoadDataPicture("title101.mbm");
  s->pictures[1] = LoadDataPicture("title102.mbm");
  s->pictures[2] = LoadDataPicture("title103.mbm");
  const win::Size size = ScreenSizeOf(s->pictures[0].get(), kScreenSize);
  // SWP_NOMOVE makes the zero position count for nothing; the window is placed by the centring
  // below, which needs the final size.
  win::SetWindowPos(dialog, nullptr, 0, 0, size.cx, size.cy, win::SWP_NOMOVE | win::SWP_NOZORDER);
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  s->black = MakeScreenPicture(dialog, size.cx, size.cy);
  s->work = MakeScreenPicture(dialog, size.cx, size.cy);
  StartWipeStrided(dialog, s->work.get(), s->pictures[0].get(), 5, kWipeTickMs, 640, 480, 10, 10);
  PlaySoundEffect(kWipeSound);
  win::SetTimer(dialog, TIMER_TITLE_WIPE, kWipeTickMs, nullptr);
  return true;
}

// Both a click and the end of the sound lead here. The guard keeps a second click from starting
// the black wipe over again, and ending is set first so that the next UM_NEXT_STEP closes the
// dialog.
void WipeToBlack(win::Hwnd dialog, TitleWipeState* s) {
  if (s->ending) return;
  s->ending = true;
  win::KillTimer(dialog, TIMER_TITLE_WIPE);
  StartWipeStrided(dialog, s->work.get(), s->black.get(), 5, kWipeTickMs, 640, 480, 10, 10);
}

// Each finished wipe starts the next on the same work picture, so the cycle goes on until ending
// is set.
void OnWipeEnd(win::Hwnd dialog, TitleWipeState* s) {
  if (s->ending) {
    win::EndDialog(dialog, 0);
    return;
  }
  StartWipeStrided(dialog, s->work.get(), s->pictures[s->next].get(), 5, kWipeTickMs, 1, 480, 1, 3);
  // The order after picture 0 is 1, 2, 0, 1 and so on: from 2, (2 + 1) % 3 gives 0.
  s->next = (s->next + 1) % 3;
}

intptr_t NothingToShow(win::Hwnd dialog, TitleWipeState* s) {
  return 0;
}  // not reached: the wipe always opens

DibPicture* ShownPicture(TitleWipeState* s) { return s->work.get(); }

// Stops the wipe and the timer while the state still owns the pictures. Killing the timer again
// after WipeToBlack has done so does no harm.
void CloseScreen(win::Hwnd dialog, TitleWipeState* s) {
  StopWipe(dialog, 0);
  win::KillTimer(dialog, TIMER_TITLE_WIPE);
}

intptr_t OnScreenMessage(win::Hwnd dialog, TitleWipeState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  switch (msg) {
    case UM_NEXT_STEP:
      OnWipeEnd(dialog, s);
      return 1;
    case win::WM_TIMER:
      // The sound's length sets the length of the cycle: every 20 ms the tick asks whether the
      // effect slot is idle, and if it already is at the first tick the wipe to black starts then.
      if (wp == TIMER_TITLE_WIPE && IsEffectSlotIdle()) WipeToBlack(dialog, s);
      return 1;
    case win::WM_LBUTTONDOWN:
      WipeToBlack(dialog, s);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

intptr_t TitleWipeDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<TitleWipeState>(dialog, msg, wp, lp);
}
