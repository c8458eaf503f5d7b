#include "campaign/talks/talk_dialogs.h"

#include "campaign/picture_screen.h"
#include "campaign/talks/talk_screen.h"
#include "campaign/talks/talk_state.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "media/typewriter.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/screen_templates.h"
#include "ui/screen_pictures.h"

namespace {

// The opening's next step (StepTalkOpening), a message the dialog posts itself: the dialog's loop
// pumps the display between two of them, and the dialog stays hidden until they are done (the
// posted steps come before any input, paint or timer), so the player sees it as before.
constexpr win::Msg kTalkOpeningStep = win::WM_USER + 131;

// One talk dialog of the three kinds: its state, made from the dialog's parameter (the talk's
// background, or the default one for null).
template <TalkVariant kVariant>
struct TalkDialogState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit TalkDialogState(win::LParam lp) {
    if (const char* name = reinterpret_cast<const char*>(lp)) screen.background = name;
  }
  TalkScreen screen;
  bool open = false;  // the pictures were made
};

template <TalkVariant kVariant>
bool OpenScreen(win::Hwnd dialog, TalkDialogState<kVariant>* d) {
  d->screen.variant = kVariant;
  d->open = BeginTalkScreen(dialog, &d->screen);
  if (d->open) win::PostMessage(dialog, kTalkOpeningStep, 0, 0);
  return d->open;
}

// Without its pictures the talk cannot be shown or clicked away: it ends at once.
template <TalkVariant kVariant>
intptr_t NothingToShow(win::Hwnd dialog, TalkDialogState<kVariant>* d) {
  return 0;
}

template <TalkVariant kVariant>
DibPicture* ShownPicture(TalkDialogState<kVariant>* d) {
  return d->open ? d->screen.display.get() : nullptr;
}

template <TalkVariant kVariant>
void CloseScreen(win::Hwnd dialog, TalkDialogState<kVariant>* d) {
  if (d->open) CloseTalkScreen(dialog, &d->screen);
  d->open = false;
}

template <TalkVariant kVariant>
intptr_t OnScreenMessage(win::Hwnd dialog, TalkDialogState<kVariant>* d, win::Msg msg,
                         win::WParam wp, win::LParam lp) {
  TalkScreen* s = &d->screen;
  switch (msg) {
    case kTalkOpeningStep:
      if (d->open && StepTalkOpening(dialog, s)) win::PostMessage(dialog, kTalkOpeningStep, 0, 0);
      return 1;
    case UM_NEXT_STEP:
      if (d->open && !OnTalkWipeEnd(dialog, s)) win::EndDialog(dialog, 0);
      return 1;
    case UM_TALK_ANIMATE:
      if (d->open) DrawTalkTick(dialog, s);
      return 1;
    case UM_TYPEWRITER:
      return d->open ? OnTalkTypewriter(dialog, s, wp, lp) : 1;
    case win::WM_LBUTTONDOWN:
      if (d->open) PressTalk(dialog, s);
      return 1;
    case win::WM_LBUTTONUP:
      if (d->open && s->pressed && !ReleaseTalk(dialog, s)) win::EndDialog(dialog, 0);
      return 1;
    default:
      return 0;
  }
}

int RunTalk(win::Hwnd owner, win::DlgProc proc, const char* background, int style) {
  EnsureScreenTemplates();
  GetTalkState().panel_style = style;
  const intptr_t result = win::DialogBoxParam(GetAppInstance(), IDD_EVENT_TALK, owner, proc,
                                              reinterpret_cast<win::LParam>(background));
  return static_cast<int>(result);
}

}  // namespace

intptr_t EventDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<TalkDialogState<TalkVariant::kEvent>>(dialog, msg, wp, lp);
}

intptr_t SituationTalkDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<TalkDialogState<TalkVariant::kSituation>>(dialog, msg, wp, lp);
}

intptr_t ArmyRegistrationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<TalkDialogState<TalkVariant::kRegistration>>(dialog, msg, wp, lp);
}

int ShowEventTalkDialog(win::Hwnd owner) {
  return RunTalk(owner, EventDlgProc, nullptr, TALK_PANEL_STIPPLED);
}

int ShowSituationTalkDialog(win::Hwnd owner) {
  return RunTalk(owner, SituationTalkDlgProc, nullptr, TALK_PANEL_STIPPLED);
}

int ShowEventTalk(win::Hwnd owner, const char* background, int style) {
  return RunTalk(owner, EventDlgProc, background, style);
}

int ShowArmyRegistration(win::Hwnd owner, const char* background, int style) {
  return RunTalk(owner, ArmyRegistrationDlgProc, background, style);
}
