// The dialog procedure of the campaign's picture screens. Each such screen keeps all it owns in
// one state, made from the dialog's parameter when the dialog opens and freed with the dialog;
// it opens by loading its pictures and sizing itself to them, ends at once when it has nothing
// to show, paints from the picture it shows and frees its pictures when it is destroyed (once no
// handler of the screen runs any more: a box one raised may have let the game close it). What
// lies between is the screen's own. Its state type has
//
//   explicit State(win::LParam)       from the dialog's parameter (DialogState)
//   static constexpr bool kIdleWithoutPicture
//                                     true: while the screen shows no picture, every message
//                                     after WM_INITDIALOG is left to the dialog (0), WM_PAINT and
//                                     WM_DESTROY too
//
// and the screen's functions beside it, found by its state's type:
//
//   bool OpenScreen(win::Hwnd, State*)          WM_INITDIALOG: the pictures, the size, the first
//                                               drawing; false when there is nothing to show
//   intptr_t NothingToShow(win::Hwnd, State*)   then: what the dialog ends with, at once
//   DibPicture* ShownPicture(State*)            what WM_PAINT paints (PaintFromPicture)
//   void CloseScreen(win::Hwnd, State*)         WM_DESTROY: timers and captures let go, the
//                                               pictures freed
//   intptr_t OnScreenMessage(win::Hwnd, State*, win::Msg, win::WParam, win::LParam)
//                                               every other message: 1 handled, 0 left to the
//                                               dialog
//
// The screen's dialog procedure is then PictureScreenProc<State>, run from the screen's own
// named procedure; its functions that others call with the screen's window (or find the window
// of) reach its state through PictureScreenState.
#pragma once

#include <cstdint>

#include "core/window_state.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/win_types.h"
#include "platform/win/window_calls.h"
#include "ui/screen_pictures.h"

template <class State>
intptr_t PictureScreenProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  DialogState<State> state(dialog, msg, lp);
  State* s = state.get();
  if (s == nullptr) return 0;
  if (msg == win::WM_INITDIALOG) {
    // A picture that cannot be read raises a box, under which the game may close the screen:
    // a screen gone meanwhile does nothing more.
    if (!OpenScreen(dialog, s) && win::IsWindow(dialog))
      win::EndDialog(dialog, NothingToShow(dialog, s));
    return 1;
  }
  if (State::kIdleWithoutPicture && ShownPicture(s) == nullptr) return 0;
  switch (msg) {
    case win::WM_PAINT:
      PaintFromPicture(dialog, ShownPicture(s));
      return 1;
    case win::WM_DESTROY:
      // A handler still running (a box it raised let the game close the screen) keeps what it
      // draws on until it has returned.
      win::ReleaseAfterWindowCalls(dialog, [dialog, s] { CloseScreen(dialog, s); });
      return 1;
    default:
      return OnScreenMessage(dialog, s, msg, wp, lp);
  }
}

// The state of `dialog` when it is a live dialog that `proc` runs (PictureScreenProc<State> within
// it), else null: a window of another screen, one destroyed, or none.
template <class State>
State* PictureScreenState(win::Hwnd dialog, win::DlgProc proc) {
  if (dialog == nullptr || !win::IsWindow(dialog) ||
      win::GetWindowLong(dialog, win::DWL_DLGPROC) != reinterpret_cast<intptr_t>(proc))
    return nullptr;
  return reinterpret_cast<State*>(win::GetWindowLong(dialog, win::DWL_USER));
}
