// The turn-start banner: the country's banner and name, the turn and the funds; it goes by
// itself after three seconds or at a click.
#include "info/turn_start_notice.h"

#include "core/app_instance.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "info/notice_kit.h"
#include "media/sound_effects.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/info_resources.h"
#include "ui/deferred_actions.h"
#include "ui/whole_characters.h"

namespace {

// Keeps the pictures between messages: WM_INITDIALOG opens and composes them, WM_PAINT copies the
// back picture and WM_DESTROY releases them. There is one such object, so only one banner may be
// open at a time.
struct TurnStart {
  NoticePictures pictures;
};
TurnStart g_banner;

// Runs once per banner; later paints reuse the result. The banner strips are 40 pixels high, so
// country 3 with row 3 is read from y 120.
void Compose(win::Hwnd dialog, const TurnStartNotice& notice) {
  DibPicture* back = g_banner.pictures.back.get();
  Picture banners = LoadDataPicture("Sta_bt1.bmp");
  BlitKeyed(back, 8, 16, 236, 40, banners.get(), 0, 40 * TurnStartBannerRow(notice.country),
            SPRITE_KEY_INDEX);
  PictureNumber(dialog, back, notice.turn, {72, 164, 111, 203}, 0, 34, kGothic, 1, kRight);
  PictureNumber(dialog, back, notice.funds, {136, 237, 219, 264}, TurnStartFundsColor(notice.funds),
                25, kGothic, 0, kRight);
  PictureText(dialog, back, notice.name, {36, 28, 215, 47}, 3, 20, kMincho, 1, kCentre);
}

void Close(win::Hwnd dialog) {
  PlaySoundEffect(7);
  win::EndDialog(dialog, 0);
}

}  // namespace

// The strips are not in country order: 1 and 2 are exchanged, and so are 3 and 4. A country
// outside 1 to 5 gets country 1's strip.
int TurnStartBannerRow(int country) {
  switch (country) {
    case 1:
      return 1;
    case 2:
      return 0;
    case 3:
      return 3;
    case 4:
      return 2;
    case 5:
      return 4;
    default:
      return 1;
  }
}

int TurnStartFundsColor(int32_t funds) {
  if (funds >= 0) return 0;
  // Funds of -10000 still give 5, and -10001 gives 2.
  return funds >= -10000 ? 5 : 2;
}

intptr_t TurnStartDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG: {
      if (!OpenNoticePictures(dialog, "Start.bmp", &g_banner.pictures)) {
        win::EndDialog(dialog, 0);
        return 1;
      }
      // The banner works on its own copy of the record, taken now.
      TurnStartNotice notice;
      // Without a record the defaults are shown: country 0, which falls to country 1's strip, with
      // turn and funds 0 and no name.
      if (lp != 0) notice = *reinterpret_cast<const TurnStartNotice*>(lp);
      notice.name[sizeof notice.name - 1] = '\0';
      CentreOnScreen(dialog);
      win::ShowWindow(dialog, win::SW_HIDE);
      Compose(dialog, notice);
      if (!win::IsWindow(dialog)) return 1;  // closed under a box over a picture
      PlaySoundEffect(14);
      // Started after the drawing and the sound call, so the time spent composing does not shorten
      // the three seconds.
      StartAutoClose(dialog, kTurnStartAutoCloseMs);
      return 1;
    }
    case win::WM_PAINT:
      PaintFromPicture(dialog, g_banner.pictures.back.get());
      return 1;
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
      // The timer goes first, so that no automatic close follows the one made by the click.
      win::KillTimer(dialog, TIMER_DEFERRED_ACTION);
      Close(dialog);
      return 1;
    case win::WM_CLOSE:
      Close(dialog);
      return 1;
    case win::WM_DESTROY:
      ReleaseNoticePictures(dialog, &g_banner.pictures);
      return 1;
    default:
      return 0;
  }
}

int ShowTurnStartDialog(win::Hwnd parent, const TurnStartNotice* notice) {
  EnsureInfoResources();
  // The call is modal and returns when the dialog has ended, so the notice need only live as long
  // as this function runs. The dialog's own result is not used.
  win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_NOTICE, parent, TurnStartDialogProc,
                      reinterpret_cast<win::LParam>(notice));
  return 1;
}

namespace {
const StateReset kInfoTurnStartNoticeReset(ResetStage::kAreas, [] { g_banner = TurnStart{}; });
}  // namespace
