// The small event notice: one troop's picture with its country, class and strength, and what
// happened to it. While the computer plays it closes by itself after a second.
#include "info/event_notice.h"

#include <cstdio>
#include <cstring>

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "info/notice_kit.h"
#include "info/rule_notices.h"
#include "info/troop_window.h"
#include "media/sound_effects.h"
#include "model/troop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/info_resources.h"
#include "rules/computer_turn.h"
#include "ui/deferred_actions.h"
#include "ui/list_labels.h"
#include "ui/tile_pictures.h"

namespace {

constexpr int kOkX = 236, kOkY = 92;

struct SmallEvent {
  NoticePictures pictures;
  int clicked = 0;
};
SmallEvent g_notice;
// ReplenishedLine subtracts this from the present strength to get its left figure: strength 10 and
// a value of 4 write 6 and then 10 machines. It must be set before the notice is shown, as Compose
// reads it while the dialog opens.
int g_previous_count = 0;

// "補充を受けます。" and its second line: the machines before and after, and the price.
void ReplenishedLine(Troop& t, char* out, size_t size) {
  const int machines = t.GetStrength();
  Weapon w;
  w.Attach(t.GetWeaponId());
  std::snprintf(out, size, "%d機 → %d機   $-%u", machines - g_previous_count, machines,
                static_cast<unsigned>(w.GetPrice() & 0xFFFF));
}

// Draws the notice's picture once, when the dialog opens. The OK strip comes before the troop is
// checked, so that a bare notice has it too.
void Compose(win::Hwnd dialog, int troop, int kind) {
  DibPicture* back = g_notice.pictures.back.get();
  DrawOkStrip(back, kOkX, kOkY, false);
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return;  // the bare notice
  DrawUnitPicture(dialog, back, t.GetWeaponId(), 24, 12);
  Picture bands = LoadDataPicture("Basicbt1.bmp");
  const int country = t.GetCountry();
  if (country >= 1 && country <= 5)
    BlitKeyed(back, 24, 12, 80, 20, bands.get(), 0, (country - 1) * 20, 0);
  Weapon w;
  w.Attach(t.GetWeaponId());
  const int order = UnitClassOrder(w.GetUnitClass());
  // The sheet's first column holds the country bands and the class pieces follow, five to a
  // column: order 7 is taken from (160, 40). It is drawn second at the same place, so it lies over
  // the country band.
  BlitKeyed(back, 24, 12, 80, 20, bands.get(), 80 * (1 + order / 5), 20 * (order % 5), 0);
  // The pieces run from strength 10 down: a shown 10 is taken from x 0, a shown 7 from x 60.
  BlitKeyed(back, 24, 52, 20, 20, bands.get(),
            20 * (10 - troop_window::StrengthShown(t.GetStrength())), 120, 0);
  if (t.GetActiveSkillEffect() != SKILL_NONE) {
    Picture buttons = LoadDataPicture("Basic_bt.bmp");
    BlitKeyed(back, 76, 44, 24, 24, buttons.get(), 0, 88, 0);
  }
  PictureText(dialog, back, TroopSerialLabel(troop), {128, 16, 184, 29}, 0, 13, kGothic, 0, kLeft);
  PictureText(dialog, back, t.GetName(), {192, 16, 331, 29}, 0, 13, kGothic, 0, kLeft);
  PictureText(dialog, back, SmallEventLine1(kind), {132, 44, 341, 57}, 0, 13, kGothic, 0, kCentre);
  char line2[64];
  std::snprintf(line2, sizeof line2, "%s", SmallEventLine2(kind));
  if (kind == NOTICE_REPLENISHED) ReplenishedLine(t, line2, sizeof line2);
  PictureText(dialog, back, line2, {132, 62, 341, 75}, 0, 13, kGothic, 0, kCentre);
}

}  // namespace

const char* SmallEventLine1(int kind) {
  switch (kind) {
    case NOTICE_CRITICAL_HIT:
      return "敵に対して有利なポジションを";
    case NOTICE_AMBUSHED:
      return "敵の待ち伏せにあいました！";
    case NOTICE_SURPRISE_ATTACK:
      return "敵に奇襲をかけました！";
    case NOTICE_FUEL_CRASH:
      return "燃料切れで墜落しました！";
    case NOTICE_REPLENISHED:
      return "補充を受けます。";
    default:
      return "何かが起きました！";
  }
}

const char* SmallEventLine2(int kind) { return kind == NOTICE_CRITICAL_HIT ? "とりました！" : ""; }

void SetEventPreviousCount(int count) { g_previous_count = count; }

intptr_t SmallEventDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG: {
      g_notice.clicked = 0;
      // When the pictures cannot be opened, EndDialog during WM_INITDIALOG ends the dialog before
      // it is shown.
      if (!OpenNoticePictures(dialog, "Evt_win2.bmp", &g_notice.pictures)) {
        win::EndDialog(dialog, 0);
        return 1;
      }
      // The high word is the troop and the low word the kind, read as signed: 0x01230005 is troop
      // 291 with kind 5.
      const uint32_t packed = static_cast<uint32_t>(lp);
      Compose(dialog, static_cast<int>(packed >> 16), static_cast<int16_t>(packed & 0xFFFF));
      if (!win::IsWindow(dialog)) return 1;  // closed under a box over a picture
      CentreOnScreen(dialog);
      PlaySoundEffect(49);
      if (IsComputerTurn()) StartAutoClose(dialog, kSmallEventAutoCloseMs);
      return 1;
    }
    case win::WM_PAINT:
      PaintFromPicture(dialog, g_notice.pictures.back.get());
      return 1;
    case win::WM_LBUTTONDOWN:
      if (IsComputerTurn()) {
        // The computer's turn goes on at the first click; later clicks find nothing to do.
        if (g_notice.clicked == 0) {
          g_notice.clicked = 1;
          win::SendMessage(dialog, win::WM_CLOSE, 0, 0);
        }
      } else if (StartAutoClose(dialog, 500) == 0) {
        // On the player's turn the first click shows the strip pressed and lets the notice close
        // after 500 ms; a further click makes StartAutoClose return non-zero, and the press is not
        // drawn or sounded again.
        PressOkStrip(dialog, g_notice.pictures.back.get(), kOkX, kOkY);
        PlaySoundEffect(42);
      }
      return 1;
    case win::WM_CLOSE:
      g_notice.clicked = 0;
      // EndDialog does not destroy a modal dialog at once, so the pictures are kept until
      // WM_DESTROY for a paint that still comes.
      win::EndDialog(dialog, 0);
      return 1;
    case win::WM_DESTROY:
      ReleaseNoticePictures(dialog, &g_notice.pictures);
      return 1;
    default:
      return 0;
  }
}

int ShowSmallEventDialog(win::Hwnd owner, uint16_t troop, int kind) {
  EnsureInfoResources();
  // The kind is cut to 16 bits, since a negative one would otherwise spill into the troop's half.
  const win::LParam packed =
      static_cast<win::LParam>(static_cast<uint32_t>(troop) << 16 | (kind & 0xFFFF));
  // The call is modal: it returns only when the notice has ended, and its result is not used.
  win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_NOTICE, owner, SmallEventDialogProc, packed);
  return 1;
}

namespace {
const StateReset kInfoEventNoticeReset(ResetStage::kAreas, [] {
  SetEventPreviousCount(0);
  g_notice = SmallEvent{};
});
}  // namespace
