#include "campaign/operations/exercise_screen.h"

#include <memory>

#include "campaign/operations/operation_select.h"
#include "campaign/screen_pictures.h"
#include "core/game_flow_calls.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "media/dib_picture.h"
#include "media/game_music.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "ui/wipe_transitions.h"

namespace {

constexpr uint32_t kWipeStepMs = 20;

struct ExerciseState {
  explicit ExerciseState(win::LParam) {}
  std::unique_ptr<DibPicture> picture;  // "ensyu.mbm"
  std::unique_ptr<DibPicture> work;     // what the screen shows
  std::unique_ptr<DibPicture> black;
  int state = 0;  // 0 wiping in, 1 waiting for the click, 2 wiping out
  int started = 0;
};

void Wipe(win::Hwnd dialog, ExerciseState* s, DibPicture* from) {
  StartWipeStrided(dialog, s->work.get(), from, 5, kWipeStepMs, 640, 480, 10, 10);
}

bool Open(win::Hwnd dialog, ExerciseState* s) {
  s->picture = LoadScreenPicture(dialog, "ensyu.mbm");
  if (!s->picture) return false;
  const int w = s->picture->GetWidth();
  const int h = s->picture->GetHeight();
  int x = (win::GetSystemMetrics(win::SM_CXSCREEN) - w) / 2;
  int y = (win::GetSystemMetrics(win::SM_CYSCREEN) - h) / 2;
  win::MoveWindow(dialog, x < 0 ? 0 : x, y < 0 ? 0 : y, w, h, false);
  s->work = MakeScreenPicture(dialog, w, h);
  s->black = MakeScreenPicture(dialog, w, h);
  if (!s->work || !s->black) return false;
  s->state = 0;
  Wipe(dialog, s, s->picture.get());
  return true;
}

}  // namespace

intptr_t ExerciseDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  DialogState<ExerciseState> state(dialog, msg, lp);
  ExerciseState* s = state.get();
  if (s == nullptr) return 0;
  if (msg == win::WM_INITDIALOG) {
    if (!Open(dialog, s)) {
      // Nothing to show: the exercise is set up at once.
      s->started = GetShellCalls().StartOperationFromStage(0);
      win::EndDialog(dialog, s->started);
    }
    return 1;
  }
  if (!s->work) return 0;
  switch (msg) {
    case UM_NEXT_STEP:
      if (s->state == 0) {
        s->state = 1;
        BuildOperationTable(PeekFrameWindow());
        s->started = GetShellCalls().StartOperationFromStage(0);
        StopMusic();
      } else if (s->state == 2) {
        win::EndDialog(dialog, s->started);
      }
      return 1;
    case win::WM_LBUTTONDOWN:
      if (s->state == 1) {
        Wipe(dialog, s, s->black.get());
        s->state = 2;
      }
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(dialog, s->work.get());
      return 1;
    case win::WM_DESTROY:
      StopWipe(dialog, 0);
      s->picture.reset();
      s->work.reset();
      s->black.reset();
      return 1;
    default:
      return 0;
  }
}
