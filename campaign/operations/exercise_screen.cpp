/*
 * Runs a picture screen as a small state machine held in ExerciseState. Opening starts a wipe from
 * the loaded picture; UM_NEXT_STEP then sets up the operation and waits, a left click starts the
 * wipe to black, and the next UM_NEXT_STEP ends the dialog with the stored start result.
 * PictureScreenProc drives the hooks defined here.
 */
#include "campaign/operations/exercise_screen.h"

#include <memory>

#include "campaign/operations/operation_select.h"
#include "campaign/picture_screen.h"
#include "core/game_flow_calls.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "media/dib_picture.h"
#include "media/game_music.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "ui/screen_pictures.h"
#include "ui/wipe_transitions.h"

namespace {

constexpr uint32_t kWipeStepMs = 20;

struct ExerciseState {
  static constexpr bool kIdleWithoutPicture = true;
  explicit ExerciseState(win::LParam) {}
  std::unique_ptr<DibPicture> picture;  // "ensyu.mbm"
  std::unique_ptr<DibPicture> work;     // what the screen shows
  std::unique_ptr<DibPicture> black;
  int state = 0;  // 0 wiping in, 1 waiting for the click, 2 wiping out
  // Kept from the set-up until the wipe to black is over, because it becomes the dialog's result.
  int started = 0;
};

void Wipe(win::Hwnd dialog, ExerciseState* s, DibPicture* from) {
  StartWipeStrided(dialog, s->work.get(), from, 5, kWipeStepMs, 640, 480, 10, 10);
}

bool OpenScreen(win::Hwnd dialog, ExerciseState* s) {
  s->picture = LoadScreenPicture(dialog, "ensyu.mbm");
  if (!s->picture) return false;
  const int w = s->picture->GetWidth();
  const int h = s->picture->GetHeight();
  CentreOnDesktop(dialog, {w, h});
  s->work = MakeScreenPicture(dialog, w, h);
  s->black = MakeScreenPicture(dialog, w, h);
  if (!s->work || !s->black) return false;
  s->state = 0;
  Wipe(dialog, s, s->picture.get());
  return true;
}

// Nothing to show: the exercise is set up at once.
intptr_t NothingToShow(win::Hwnd dialog, ExerciseState* s) {
  s->started = GetShellCalls().StartOperationFromStage(0);
  return s->started;
}

DibPicture* ShownPicture(ExerciseState* s) { return s->work.get(); }

void CloseScreen(win::Hwnd dialog, ExerciseState* s) {
  // The wipe was started with raw pointers to these pictures, so it stops before they are freed.
  StopWipe(dialog, 0);
  s->picture.reset();
  s->work.reset();
  s->black.reset();
}

intptr_t OnScreenMessage(win::Hwnd dialog, ExerciseState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  switch (msg) {
    case UM_NEXT_STEP:
      if (s->state == 0) {
        s->state = 1;
        // Building the table loads one stage after another and changes the chosen file, so it has
        // to be over before the start.
        BuildOperationTable(PeekFrameWindow());
        s->started = GetShellCalls().StartOperationFromStage(0);
        StopMusic();
      } else if (s->state == 2) {
        win::EndDialog(dialog, s->started);
      }
      return 1;
    case win::WM_LBUTTONDOWN:
      // A click during either wipe is swallowed, so the wipe to black starts once.
      if (s->state == 1) {
        Wipe(dialog, s, s->black.get());
        s->state = 2;
      }
      return 1;
    default:
      return 0;
  }
}

}  // namespace

intptr_t ExerciseDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<ExerciseState>(dialog, msg, wp, lp);
}
