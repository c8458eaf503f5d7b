/*
 * Runs a modal picture dialog that shows one corps with its troops beside the weapon list and
 * opens a detail dialog for whatever is pressed. PictureScreenProc drives a RosterState through
 * OpenScreen, OnScreenMessage and CloseScreen. The pictures, the panel's cell table and the
 * remembered corps belong to the strengthening frame, so the frame's pictures must open before
 * anything is drawn. Drawing goes into the working picture, while the background keeps what is
 * needed to put an area back. After a deletion the panel is rebuilt from the stored troops.
 */
#include "campaign/hq/roster_tab.h"

#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/weapon_list.h"
#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "media/dib_picture.h"
#include "model/game_image.h"
#include "model/modified_weapon.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/info_resources.h"
#include "ui/corps_troops.h"
#include "ui/deferred_actions.h"
#include "ui/screen_pictures.h"
#include "ui/tile_effects.h"

namespace {

using namespace strengthen;

constexpr win::Rect kFaceTileRect{kFaceX, kFaceY, kFaceX + 84, kFaceY + 96};

// The open tab: the corps its panel shows.
struct RosterState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit RosterState(win::LParam) {}
  int corps = 0;
};

DibPicture* Working() { return GetStrengthenWorking(); }
DibPicture* Background() { return GetStrengthenBackground(); }

void CopyWorkingToWindow(win::Hwnd window) {
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

// The picker's normal look and the inactive page arrows, drawn into the background.
void DrawStaticLooks() {
  // These looks go into the background so that restoring an area brings them back;
  // HandleCorpsPanelPress relies on this to release the pressed picker button.
  DibPicture* bg = Background();
  DrawSprite(bg, kPickerX, kPickerY, GetStrengthenSheet("Op2_bt1.bmp"), 376, 0, 48, 24,
             SPRITE_KEY_INDEX);
  DibPicture* inactive = GetStrengthenSheet("Op2_bt3.bmp");
  DrawSprite(bg, weapon_list::kArrowX, weapon_list::kDownArrowY, inactive, 384, 120, 24, 48,
             SPRITE_KEY_INDEX);
  DrawSprite(bg, weapon_list::kArrowX, weapon_list::kUpArrowY, inactive, 360, 120, 24, 48,
             SPRITE_KEY_INDEX);
}

bool OpenScreen(win::Hwnd dialog, RosterState* s) {
  if (!OpenStrengthenPictures(dialog, "Op2_2.bmp")) return false;
  s->corps = GetStrengthenCorps(dialog);
  GameImage().StoreTroops();
  UpdateUnitClassTabs(dialog, WEAPON_LIST_ALL);
  DrawStaticLooks();
  // OpenStrengthenPictures copied the background before the static looks were on it, so it is
  // copied again. This must come before the tab bar, the money and the corps, which exist in the
  // working picture alone and would be overwritten.
  CopyPictureRect(Working(), 0, 0, kTabWidth, kTabHeight, Background(), 0, 0);
  DrawStrengthenTabBar(dialog, STRENGTHEN_ROSTER);
  DrawStrengthenMoney(dialog);
  DrawRosterCorps(dialog, s->corps);
  win::SendMessage(dialog, win::WM_LBUTTONDOWN, 0, win::MakeLParam(kChooseClassX, kKeepClassY));
  FinishStrengthenOpening(dialog, STRENGTHEN_ROSTER, STRENGTHEN_HINT_ROSTER);
  return true;
}

void PressTroop(win::Hwnd window, const RosterState* s, int troop) {
  SetTroopDetailMode(TROOP_DETAIL_DELETE);
  const uint8_t result = ShowTroopDetails(window, troop);
  CopyWorkingToWindow(window);
  // A deletion: the troop detail dialog has emptied the row and paid its trade-in value.
  if (result != 0) {
    // The cell table still names the emptied row, so the troops are collected again before another
    // press can look one up.
    DrawRosterCorps(window, s->corps);
    DrawStrengthenMoney(window);
  }
}

void OnLeftButton(win::Hwnd window, RosterState* s, int x, int y) {
  // The first handler that takes the press ends the chain. After a tab switch the dialog is
  // already ending, so nothing below may run.
  if (HandleStrengthenTabClick(window, x, y, STRENGTHEN_ROSTER)) return;
  if (HandleWeaponListClick(window, x, y)) return;
  const int picked = HandleCorpsPanelPress(window, x, y, s->corps);
  if (picked >= 0) {
    // 255 is the answer to a press on the portrait, which changes no corps; other values from 0 up
    // are the picked corps.
    if (picked != 255) {
      s->corps = picked;
      DrawRosterCorps(window, picked);
    }
    return;
  }
  const int weapon = WeaponListHitTest(window, x, y, WEAPON_LOOK_ROSTER);
  if (weapon >= 0) {
    // Never refused: the detail dialog opens, with the delete button for a modified weapon.
    SetWeaponDetailMode(weapon >= kFirstModifiedWeapon ? WEAPON_DETAIL_DELETE
                                                       : WEAPON_DETAIL_NOT_MODIFIED);
    PostMessageDelayed(window, 270, UM_OPEN_WEAPON_DETAIL, 0, weapon);
    return;
  }
  // The count can exceed what the panel placed, because PlaceCorpsPanel stops at the lower edge of
  // the grid. Such a cell holds -1, hence the second test.
  const int cell = TroopCellAt(x, y, CountCorpsTroops(s->corps), kCellSize - 1);
  if (cell >= 0 && GetCorpsPanelTroop(cell) >= 0) PressTroop(window, s, GetCorpsPanelTroop(cell));
}

intptr_t NothingToShow(win::Hwnd, RosterState*) { return 0; }

DibPicture* ShownPicture(RosterState*) { return Working(); }

void CloseScreen(win::Hwnd dialog, RosterState*) { EndStrengthenSession(dialog); }

intptr_t OnScreenMessage(win::Hwnd dialog, RosterState* s, win::Msg msg, win::WParam,
                         win::LParam lp) {
  switch (msg) {
    case win::WM_LBUTTONDOWN:
      OnLeftButton(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_MOUSEMOVE:
      HoverFaceTile(dialog, kFaceTileRect, Working(), lp, s->corps);
      HandleStrengthenHover(dialog, {win::GetXParam(lp), win::GetYParam(lp)}, s->corps);
      return 1;
    case UM_OPEN_WEAPON_DETAIL:
      // Only the low byte of the answer counts: 0x100 would leave the panel as it is, 0x101 would
      // redraw it.
      if (ShowWeaponDetails(dialog, static_cast<int>(lp)) & 0xFF) DrawRosterCorps(dialog, s->corps);
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int ShowRoster(win::Hwnd owner) {
  EnsureInfoResources();
  return static_cast<int>(
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_NOTICE, owner, RosterDlgProc, 0));
}

intptr_t RosterDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<RosterState>(dialog, msg, wp, lp);
}
