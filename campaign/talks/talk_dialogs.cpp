#include "campaign/talks/talk_dialogs.h"

#include "campaign/screen_pictures.h"
#include "campaign/talks/talk_screen.h"
#include "campaign/talks/talk_state.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "core/window_state.h"
#include "media/typewriter.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/screen_templates.h"

namespace {

struct TalkDialogState {
  explicit TalkDialogState(win::LParam lp) {
    if (const char* name = reinterpret_cast<const char*>(lp)) screen.background = name;
  }
  TalkScreen screen;
  bool open = false;  // the pictures were made
};

intptr_t TalkDialogProc(TalkVariant variant, win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  DialogState<TalkDialogState> state(dialog, msg, lp);
  TalkDialogState* d = state.get();
  if (d == nullptr) return 0;
  TalkScreen* s = &d->screen;
  switch (msg) {
    case win::WM_INITDIALOG:
      s->variant = variant;
      d->open = OpenTalkScreen(dialog, s);
      // Without its pictures the talk cannot be shown or clicked away: it ends at once.
      if (!d->open) win::EndDialog(dialog, 0);
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(dialog, d->open ? s->display.get() : nullptr);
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
    case win::WM_DESTROY:
      if (d->open) CloseTalkScreen(dialog, s);
      d->open = false;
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
  return TalkDialogProc(TalkVariant::kEvent, dialog, msg, wp, lp);
}

intptr_t SituationTalkDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return TalkDialogProc(TalkVariant::kSituation, dialog, msg, wp, lp);
}

intptr_t ArmyRegistrationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return TalkDialogProc(TalkVariant::kRegistration, dialog, msg, wp, lp);
}

int ShowEventTalkDialog(win::Hwnd owner) { return RunTalk(owner, EventDlgProc, nullptr, TALK_PANEL_STIPPLED); }

int ShowSituationTalkDialog(win::Hwnd owner) {
  return RunTalk(owner, SituationTalkDlgProc, nullptr, TALK_PANEL_STIPPLED);
}

int ShowEventTalk(win::Hwnd owner, const char* background, int style) {
  return RunTalk(owner, EventDlgProc, background, style);
}

int ShowArmyRegistration(win::Hwnd owner, const char* background, int style) {
  return RunTalk(owner, ArmyRegistrationDlgProc, background, style);
}
