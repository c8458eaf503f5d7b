// The production-count panel: the count of troops to produce between two arrows, limited by the
// room in the corps and by the money, with the produce and cancel buttons.
#include "info/production_panel.h"

#include "core/state_resets.h"
#include "info/info_kit.h"
#include "info/info_upper_calls.h"
#include "info/weapon_details.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "ui/bitmap_buttons.h"
#include "ui/corps_troops.h"
#include "ui/deferred_actions.h"
#include "ui/troop_collection.h"

using production_panel::kButtonAreas;
using production_panel::kButtonY;
using production_panel::kCancelButtonX;
using production_panel::kCorpsLimit;
using production_panel::kDownArrow;
using production_panel::kProduceButtonX;
using production_panel::kUpArrow;

namespace {

constexpr int kCancelButton = 2, kProduceButton = 3;

// The background is the clean copy from which the number box and the arrows are restored; painting
// reads only the back picture.
struct Panel {
  int count = 1;
  Picture background;  // the dialog's background from (320, 320), with the arrows and the box
  Picture back;
};
Panel g_panel;

// The cost of one step of the count: a price of 30 makes 300 a troop. It is 0 when the weapon
// cannot be attached, and the money checks then pass.
int PriceTimesTen() {
  Weapon w;
  return w.Attach(GetProductionPanelWeapon()) ? w.GetPrice() * 10 : 0;
}

void DrawCount(win::Hwnd panel) {
  // The empty box is copied back first, or the new digits would be drawn over the old ones.
  BlitKeyed(g_panel.back.get(), 28, 20, 24, 15, g_panel.background.get(), 28, 20, SPRITE_KEY_INDEX);
  PictureNumber(panel, g_panel.back.get(), g_panel.count, {28, 20, 47, 35}, 0, 16, kGothic, 1,
                kRight);
}

// Cuts the panel's background out of the open weapon detail dialog's picture, so that dialog must
// have its picture before this child is created. Returning -1 makes the creation fail.
win::LResult OnCreate(win::Hwnd panel) {
  DibPicture* dialog_background = IsWeaponDetailOpen();
  // The picture must reach beyond (320, 320), or the width or height computed below would be zero
  // or negative.
  if (dialog_background == nullptr || dialog_background->GetWidth() <= kProductionPanelX ||
      dialog_background->GetHeight() <= kProductionPanelY)
    return -1;
  const int w = dialog_background->GetWidth() - kProductionPanelX;
  const int h = dialog_background->GetHeight() - kProductionPanelY;
  g_panel.background = MakeBlankPicture(panel, w, h);
  CopyPictureArea(g_panel.background.get(), 0, 0, w, h, dialog_background, kProductionPanelX,
                  kProductionPanelY);
  win::SetWindowPos(panel, nullptr, kProductionPanelX, kProductionPanelY, w, h,
                    win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  Picture normal = LoadDataPicture("Op1_bt1.bmp");
  // The normal arrows and the box go into the background before the back picture is copied from
  // it, so that DrawCount and PressArrow can restore them from there.
  BlitKeyed(g_panel.background.get(), 24, 8, 26, 12, normal.get(), 268, 44, SPRITE_KEY_INDEX);
  BlitKeyed(g_panel.background.get(), 24, 36, 26, 12, normal.get(), 268, 56, SPRITE_KEY_INDEX);
  BlitKeyed(g_panel.background.get(), 24, 20, 24, 16, normal.get(), 244, 44, SPRITE_KEY_INDEX);
  g_panel.back = MakeBackBuffer(panel, g_panel.background.get());
  CopyWholePicture(g_panel.back.get(), g_panel.background.get());
  CreateBitmapButton(panel, kCancelButton, kCancelButtonX, kButtonY);
  // Without room for one more troop or the money for it there is no produce button and the count
  // is 0. The up arrow still refuses then: with 20 troops the room left is 0, equal to the count,
  // and with too little money the cost of the first troop is not covered.
  if (CountCorpsTroops(-1) < kCorpsLimit && GetCampaignMoney() >= PriceTimesTen())
    CreateBitmapButton(panel, kProduceButton, kProduceButtonX, kButtonY);
  else
    g_panel.count = 0;
  DrawCount(panel);
  return 0;
}

// Shows the pressed arrow, changes the count and lets the arrow spring back. sy is the arrow's row
// in the button sheet, 44 for up and 56 for down. The limits are the caller's to check before the
// call.
void PressArrow(win::Hwnd panel, const win::Rect& arrow, int sy, int step) {
  Picture pressed = LoadDataPicture("Op1_bt2.bmp");
  BlitKeyed(g_panel.back.get(), arrow.left, arrow.top, 26, 12, pressed.get(), 268, sy,
            SPRITE_KEY_INDEX);
  RedrawArea(panel, arrow.left, arrow.top, arrow.left + 26, arrow.top + 12);
  PlaySoundEffect(13);
  g_panel.count += step;
  DrawCount(panel);
  // The normal arrow returns to the back picture only after the pressed one has been redrawn; the
  // delayed invalidation then brings it to the screen.
  BlitKeyed(g_panel.back.get(), arrow.left, arrow.top, 26, 12, g_panel.background.get(), arrow.left,
            arrow.top, SPRITE_KEY_INDEX);
  InvalidateDelayed(panel, 30, arrow.left, arrow.top, arrow.left + 26, arrow.top + 12);
}

void OnLeftButton(win::Hwnd panel, win::LParam lp) {
  const win::Point p = MousePoint(lp);
  for (const win::Rect& r : kButtonAreas)
    if (Inside(r, p)) return;
  if (Inside(kUpArrow, p)) {
    // Widened before the multiplication so that a high price cannot overflow int. At 300 a troop
    // and a count of 2, the step to 3 needs 900.
    const long long next_total = static_cast<long long>(PriceTimesTen()) * (g_panel.count + 1);
    // The count stops at the room left in the corps: with 17 troops there, 20 - 17 lets it rise to
    // 3 and no further.
    if (g_panel.count == kCorpsLimit - CountCorpsTroops(-1) || GetCampaignMoney() < next_total) {
      PlaySoundEffect(9);
      return;
    }
    PressArrow(panel, kUpArrow, 44, 1);
  } else if (Inside(kDownArrow, p)) {
    // The count never steps below 1, and a count of 0 stays as it is.
    if (g_panel.count <= 1) {
      PlaySoundEffect(9);
      return;
    }
    PressArrow(panel, kDownArrow, 56, -1);
  }
}

}  // namespace

win::LResult SimpleCommentWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnCreate(hwnd);
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_panel.back.get());
      return 0;
    case win::WM_DRAWITEM:
      DrawBitmapButton(hwnd, reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    case win::WM_LBUTTONDOWN:
      OnLeftButton(hwnd, lp);
      return 0;
    case win::WM_COMMAND:
      if ((wp & 0xFFFF) == kProduceButton) {
        // The dialog closes only when ProduceTroops answers non-zero; otherwise the panel stays
        // open with its count. The close is posted, so this handler returns before the parent acts
        // on it.
        if (GetInfoUpperCalls().ProduceTroops(g_panel.count))
          win::PostMessage(win::GetParent(hwnd), win::WM_CLOSE, 0, 0);
      } else if ((wp & 0xFFFF) == kCancelButton) {
        PlaySoundEffect(10);
        win::PostMessage(win::GetParent(hwnd), win::WM_CLOSE, 0, 0);
      }
      return 0;
    case win::WM_CLOSE:
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 0;
    case win::WM_DESTROY:
      ReleaseBitmapButtons(hwnd);
      // This also sets the count back to 1 for the next panel, which OnCreate relies on: it sets
      // the count only when nothing can be produced.
      win::ResetAfterWindowCalls(hwnd, &g_panel);
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

int GetProductionCount() { return g_panel.count; }
void ResetProductionPanel() { g_panel = Panel{}; }

namespace {
const StateReset kInfoProductionPanelReset(ResetStage::kAreas, ResetProductionPanel);
}  // namespace
