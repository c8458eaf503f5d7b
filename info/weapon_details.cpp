// The weapon detail dialog: a weapon type or modified weapon in full, with the action of its
// caller's mode: the production count, re-equipment, deleting a modified weapon, or, while the
// map-clear report announces a weapon, a click anywhere to go on.
#include "info/weapon_details.h"

#include "core/messages.h"
#include "core/state_resets.h"
#include "info/detail_sheet_parts.h"
#include "info/game_message.h"
#include "info/info_classes.h"
#include "info/info_kit.h"
#include "info/info_launchers.h"
#include "info/info_upper_calls.h"
#include "info/production_panel.h"
#include "info/weapon_explanation.h"
#include "info/weapon_messages.h"
#include "media/sound_effects.h"
#include "model/carry_over.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "ui/bitmap_buttons.h"
#include "ui/center_window.h"
#include "ui/confirmation_box.h"
#include "ui/icon_grid.h"
#include "ui/list_labels.h"
#include "ui/tile_pictures.h"
#include "ui/tooltip.h"
#include "ui/troop_collection.h"
#include "ui/weapon_spec_chart.h"

using weapon_details::kAbilityGrid;
using weapon_details::kArmsButton;
using weapon_details::kButtonAreas;
using weapon_details::kDeletedClickX;
using weapon_details::kDeletedClickY;
using weapon_details::kExplanationButton;
using weapon_details::kTechIconPitch;
using weapon_details::kTechIconX;
using weapon_details::kTechIconY;
using weapon_details::kTerrainButton;

namespace {

// These are control ids as well as button numbers, and WM_COMMAND is switched on them. The usual
// dialog ids 1 for Enter and 2 for Escape are not among them, so those keys do nothing here.
constexpr int kCloseButton = 0, kDeleteButton = 4, kReequipButton = 6;
constexpr int kLastWeaponId = 599;

// The dialog's one record. The caller sets the mode before the dialog opens, and it falls back to
// plain when the dialog closes or fails to open. The two pictures are layers: the background has
// the pieces but no text, while the back picture adds chart and texts and is the one painted. The
// background is kept because a released button gets its normal look back from it.
struct WeaponDetail {
  int mode = WEAPON_DETAIL_PLAIN;
  Picture background;  // "Detail2.bmp" with the picture pieces drawn in
  Picture back;
  int arms_count = 0;
  detail_sheet::AbilityIcons abilities;
  int opening = 0;  // a dialog or window it opened runs: the announcement leaves the mouse alone
  ConfirmationText confirmation{};
};
WeaponDetail g_detail;

DibPicture* Bg() { return g_detail.background.get(); }
DibPicture* Back() { return g_detail.back.get(); }
// Asked for anew at each use and cut to 16 bits; the dialog keeps no copy of the weapon's id.
int Subject() { return GetWeaponDetailsSubject() & 0xFFFF; }

void Piece(DibPicture* into, int x, int y, int w, int h, DibPicture* sheet, int sx, int sy,
           int key = SPRITE_KEY_INDEX) {
  BlitKeyed(into, x, y, w, h, sheet, sx, sy, key);
}

void Text(win::Hwnd dialog, const char* text, win::Rect r, int height, int bold, uint32_t format) {
  PictureText(dialog, Back(), text, r, 0, height, kGothic, bold, format);
}

void Number(win::Hwnd dialog, long long value, win::Rect r, int height) {
  PictureNumber(dialog, Back(), value, r, 0, height, kGothic, 1, kRight);
}

// Draws into the background and not the back picture, so it must run before Open copies one to the
// other. It also creates the buttons of the mode and records what later clicks and hints rely on:
// the number of arms and the ability icons.
void DrawPieces(win::Hwnd dialog, Weapon& w) {
  DibPicture* bg = Bg();
  Picture normal = LoadDataPicture("Op1_bt1.bmp");
  DrawUnitPicture(dialog, bg, Subject(), 404, 24);
  // The production mode gets no close button here. The re-equip and delete buttons share the place
  // at 384, 324, which works because a dialog has a single mode.
  if (g_detail.mode != WEAPON_DETAIL_PRODUCE) CreateBitmapButton(dialog, kCloseButton, 460, 324);
  if (g_detail.mode == WEAPON_DETAIL_REEQUIP) CreateBitmapButton(dialog, kReequipButton, 384, 324);
  if (g_detail.mode == WEAPON_DETAIL_DELETE) CreateBitmapButton(dialog, kDeleteButton, 384, 324);
  Piece(bg, 20, 68, 56, 24, normal.get(), 224, 92);
  Piece(bg, 492, 24, 24, 60, normal.get(), 384, 0);
  g_detail.arms_count = 0;
  // Sets without arms leave no gap: with sets 0 and 2 present, their icons come from x 0 and 80 of
  // the sheet but stand at 84 and 129. The count also decides whether the arms button answers a
  // click.
  for (int set = 0; set < 4; ++set) {
    if (!w.HasArms(set)) continue;
    Piece(bg, 84 + 45 * g_detail.arms_count, 156, 40, 20, normal.get(), 40 * set, 116);
    ++g_detail.arms_count;
  }
  if (g_detail.arms_count > 0) {
    Piece(bg, 24, 152, 56, 24, normal.get(), 280, 92);
  } else {
    // Without arms the button is drawn from another sheet, and OnLeftButton ignores clicks on it.
    Picture disabled = LoadDataPicture("Op1_bt3.bmp");
    Piece(bg, 24, 152, 56, 24, disabled.get(), 280, 92);
  }
  if (w.IsTransport()) {
    Piece(bg, 184, 20, 64, 20, normal.get(), 180, 44, 0);
    // A weapon that loads as a carrier gets the labels of class 12 instead of those of its own
    // class.
    detail_sheet::DrawCargoLabels(bg, normal.get(), w.LoadsAsCarrier() ? 12 : w.GetUnitClass(),
                                  184);
  }
  Picture icons = LoadDataPicture("Op1_bt4.bmp");
  detail_sheet::DrawAbilityIcons(
      bg, icons.get(), 20, [&w](int a) { return w.HasAbility(a) != 0; }, &g_detail.abilities);
  // OnLeftButton tests clicks against the same three constants, so the icons and the places that
  // answer stay together.
  detail_sheet::DrawTechIcons(dialog, bg, w, kTechIconX, kTechIconY, kTechIconPitch);
}

// Writes on the back picture, which must already hold the copied background. Nothing drawn here
// reaches the background.
void DrawTexts(win::Hwnd dialog, Weapon& w) {
  Text(dialog, WeaponDisplayName(Subject()), {77, 20, 241, 35}, 15, 1, kLeft);
  Text(dialog, UnitClassLabel(w.GetUnitClass()), {77, 43, 125, 58}, 15, 1, kCentre);
  detail_sheet::DrawExplanationLines(dialog, Back(), 156);
  // Price and deploy value go through TimesTen; the other numbers are shown as the weapon gives
  // them.
  Number(dialog, TimesTen(w.GetPrice()), {430, 272, 475, 287}, 16);
  Number(dialog, TimesTen(w.GetDeployValue()), {432, 296, 475, 311}, 16);
  Number(dialog, w.GetMove(), {91, 68, 113, 88}, 20);
  Number(dialog, w.GetTechLevel(), {216, 40, 237, 62}, 20);
  Number(dialog, w.GetSight(), {216, 68, 235, 88}, 20);
  Number(dialog, w.GetMaxFuel(), {264, 104, 308, 121}, 20);
  // The explanation was loaded by Open and its lines are drawn above, so it can be released from
  // here on.
  FreeExplanationFile();
  Picture gauge = LoadDataPicture("Op2_bt4.bmp");
  // The gauge is drawn full whatever the weapon's fuel: 80 strips of 2 pixels cover 160 pixels,
  // from x 88 up to 248.
  for (int k = 0; k < 80; ++k) Piece(Back(), 88 + 2 * k, 108, 2, 12, gauge.get(), 240, 92);
}

// Builds both pictures and then starts what the mode asks for. On false the dialog may already be
// gone, so the WM_INITDIALOG branch checks the window before it ends it.
bool Open(win::Hwnd dialog) {
  Weapon w;
  const int id = Subject();
  // A weapon id past the modified weapons, or one that names nothing, ends the dialog.
  if (id > kLastWeaponId || !w.Attach(id) || w.GetRecordInUse() == nullptr) return false;
  // Every picture read and the explanation may raise a box, under which the game may close the
  // dialog: its pictures stay until this returns, and it goes on only while the dialog lives.
  if (!LoadScreenPictures(dialog, "Detail2.bmp", &g_detail.background, &g_detail.back) ||
      !win::IsWindow(dialog))
    return false;
  // The dialog takes the size of its picture here and is centred further down, once that size is
  // final.
  win::SetWindowPos(dialog, nullptr, 0, 0, Bg()->GetWidth(), Bg()->GetHeight(),
                    win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  PlaySoundEffect(49);
  // A modified weapon is explained by the text of the weapon it is based on, hence the base id.
  LoadWeaponExplanation(BaseWeaponId(id));
  if (!win::IsWindow(dialog)) return false;
  DrawPieces(dialog, w);
  if (!win::IsWindow(dialog)) return false;
  // The order matters: the finished background is copied first, then chart and texts go on top. A
  // piece added to the background after this would not be seen until a button's release copied
  // that part over.
  BlitKeyed(Back(), 0, 0, Bg()->GetWidth(), Bg()->GetHeight(), Bg(), 0, 0, SPRITE_KEY_INDEX);
  DrawWeaponSpecChart(dialog, Back(), id, 32, 331);
  DrawTexts(dialog, w);
  if (!win::IsWindow(dialog)) return false;
  RedrawWhole(dialog);
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  if (g_detail.mode == WEAPON_DETAIL_PRODUCE) {
    // The panel is told its weapon before it is created. If it can't be created, the detail dialog
    // stays up without it.
    SetProductionPanelWeapon(id);
    if (win::Hwnd panel = CreateProductionCountPanel(dialog)) win::ShowWindow(panel, win::SW_SHOW);
  }
  // With the capture held, a click outside the dialog also arrives as its WM_LBUTTONDOWN, which is
  // how a click anywhere can go on.
  if (g_detail.mode == WEAPON_DETAIL_ANNOUNCE) win::SetCapture(dialog);
  if (g_detail.mode == WEAPON_DETAIL_NOT_MODIFIED)
    ShowGameMessageLater(dialog, -1, "削除することができるのは、改造兵器のみです");
  return true;
}

// The announcement holds the mouse, so that a click anywhere goes on; but not while a window it
// opened is up, or that window's clicks would close the announcement instead.
bool AnOpenedWindowIsUp() {
  // The count covers whatever is still running inside PressButton or Confirm. The three windows
  // asked for below stay up after the call that opened them has returned, so they are found by
  // their visibility.
  if (g_detail.opening != 0) return true;
  for (win::Hwnd w : {GetTechDetailsWindow(), GetTerrainDetailsWindow(), GetArmDetailsWindow()})
    if (w != nullptr && win::IsWindowVisible(w)) return true;
  return false;
}

void RetakeCapture(win::Hwnd dialog) {
  // A missing back picture means the dialog is not set up or has been released. The check of the
  // present holder avoids taking the mouse twice.
  if (g_detail.mode == WEAPON_DETAIL_ANNOUNCE && g_detail.back && !AnOpenedWindowIsUp() &&
      win::GetCapture() != dialog)
    win::SetCapture(dialog);
}

// After a window was opened: the announcement lets go of the mouse while that window is up.
void LeaveTheMouseToOpenedWindows(win::Hwnd dialog) {
  // Releasing the mouse sends WM_CAPTURECHANGED, whose handler tries to take it back. That does
  // not happen here because RetakeCapture finds the opened window up. A capture held by some other
  // window is left alone.
  if (g_detail.mode == WEAPON_DETAIL_ANNOUNCE && AnOpenedWindowIsUp() &&
      win::GetCapture() == dialog)
    win::ReleaseCapture();
}

// A button's pressed look from "Op1_bt2.bmp", its action, its normal look back (200 ms later for
// the windows that stay up, so that the press is seen; at once after a modal dialog).
void PressButton(win::Hwnd dialog, const win::Rect& r, int sx, int sy, int w, int h, int sound,
                 bool delayed, void (*action)(win::Hwnd)) {
  detail_sheet::ShowButtonPressed(dialog, Back(), r, sx, sy, w, h);
  PlaySoundEffect(sound);
  // A count and not a flag, so that one opening inside another does not end the outer one early.
  ++g_detail.opening;
  action(dialog);
  --g_detail.opening;
  // The action may have run long enough for the dialog to be closed. Without a window or a back
  // picture there is nothing to restore.
  if (!win::IsWindow(dialog) || !g_detail.back) return;
  RetakeCapture(dialog);
  detail_sheet::ShowButtonReleased(dialog, Back(), Bg(), r, w, h, delayed);
}

void OnLeftButton(win::Hwnd dialog, win::LParam lp) {
  const win::Point p = MousePoint(lp);
  // A click in one of these areas ends here, so it does not close the announcement either.
  for (const win::Rect& r : kButtonAreas)
    if (Inside(r, p)) return;
  if (Inside(kTerrainButton, p))
    return PressButton(dialog, kTerrainButton, 224, 92, 56, 24, 4, true,
                       [](win::Hwnd d) { ShowTerrainDetails(d, Subject()); });
  // Returns with or without arms: a click on the disabled button is used up and does not count as
  // the announcement's click to go on.
  if (Inside(kArmsButton, p)) {
    if (g_detail.arms_count > 0)
      PressButton(dialog, kArmsButton, 280, 92, 56, 24, 4, true,
                  [](win::Hwnd d) { ShowArmDetails(d, 1, Subject()); });
    return;
  }
  if (Inside(kExplanationButton, p))
    return PressButton(dialog, kExplanationButton, 384, 0, 24, 60, 5, false,
                       [](win::Hwnd d) { ShowWeaponExplanation(d, BaseWeaponId(Subject())); });
  // The tech icons are tried after the fixed buttons. If the weapon can't be attached, the click
  // is treated as one beside the icons.
  Weapon w;
  if (w.Attach(Subject()) &&
      detail_sheet::OpenTechDetailsAt(dialog, w, p, kTechIconX, kTechIconY, kTechIconPitch))
    return;
  // Posted, so the dialog closes after this handler has returned, and by the same way as its close
  // button, with the sound.
  if (g_detail.mode == WEAPON_DETAIL_ANNOUNCE)
    win::PostMessage(dialog, win::WM_COMMAND, kCloseButton, 0);
}

// Shows up to three lines and returns true for the answer 1 alone. The text lies in g_detail
// because SetConfirmation gets a pointer to it, which must stay valid while the box runs. The
// raised count keeps the announcement from taking the mouse from the box.
bool Confirm(win::Hwnd dialog, const char* a, const char* b, const char* c) {
  g_detail.confirmation = ConfirmationText{};
  CutWholeCharacters(g_detail.confirmation.lines[0], a, 31);
  CutWholeCharacters(g_detail.confirmation.lines[1], b, 31);
  CutWholeCharacters(g_detail.confirmation.lines[2], c, 31);
  SetConfirmation(&g_detail.confirmation);
  ++g_detail.opening;
  const int answer = RunConfirmationBox(dialog);
  --g_detail.opening;
  return answer == 1;
}

}  // namespace

// Asks once for the weapon and, when stored troops use it, a second time for them; a refusal at
// either question leaves everything unchanged. The troops are cleared before the weapon is freed,
// so that no troop of the stored army is left with the id of a freed weapon.
void DeleteModifiedWeapon(win::Hwnd dialog) {
  const int id = Subject();
  if (!Confirm(dialog, "この改造兵器を削除します", "よろしいですか？", "")) return;
  Troop t;
  int users = 0;
  // Troops of other countries are not counted, even if they use the weapon. The clearing loop
  // repeats the same test, so it removes exactly the troops the user was asked about.
  for (int i = 0; i < kTroopCount; ++i)
    if (t.Attach(i) && t.GetCountry() == COUNTRY_STORED_ARMY && t.GetWeaponId() == id) ++users;
  if (users > 0) {
    if (!Confirm(dialog, "この兵器を使っている部隊も", "削除されます｡", "よろしいですか？")) return;
    for (int i = 0; i < kTroopCount; ++i)
      if (t.Attach(i) && t.GetCountry() == COUNTRY_STORED_ARMY && t.GetWeaponId() == id) t.Clear(i);
  }
  // An id below kWeaponTypeCount is an ordinary weapon type: nothing is freed for it, but the
  // click and the close below still follow.
  if (id >= kWeaponTypeCount) {
    CampaignCarryOver().SetWeaponState(id, 0);
    Weapon().FreeModified(id);
  }
  // Sent and not posted: the parent handles this click at a fixed point before the dialog's close
  // is even queued.
  win::SendMessage(win::GetParent(dialog), win::WM_LBUTTONDOWN, win::MK_LBUTTON,
                   win::MakeLParam(kDeletedClickX, kDeletedClickY));
  win::PostMessage(dialog, win::WM_CLOSE, 0, users > 0 ? 1 : 0);
}

intptr_t WeaponDetailDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      // Three outcomes: opened; failed with the window alive, where the pictures are released here
      // and the dialog ends with 0; or failed because the window is gone, where WM_DESTROY takes
      // care of the pictures. An ordinary close ends with 1.
      if (!Open(dialog)) {
        g_detail.mode = WEAPON_DETAIL_PLAIN;
        if (!win::IsWindow(dialog)) return 1;  // closed under a box: released with the dialog
        g_detail.background.reset();
        g_detail.back.reset();
        win::EndDialog(dialog, 0);
      }
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(dialog, Back());
      return 1;
    case win::WM_DRAWITEM:
      DrawBitmapButton(dialog, reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    case win::WM_LBUTTONDOWN:
      OnLeftButton(dialog, lp);
      return 1;
    case win::WM_MOUSEMOVE:
      // Keeps the icon under the mouse for the hint, which is painted later in UM_TOOLTIP_PAINT.
      g_detail.abilities.hovered =
          IconGridHitTest(dialog, lp, kAbilityGrid, g_detail.abilities.count);
      // Moving the mouse is another chance to take the capture back, for instance after an opened
      // window was hidden.
      RetakeCapture(dialog);
      return 1;
    case UM_TOOLTIP_PAINT:
      detail_sheet::PaintAbilityHint(g_detail.abilities, wp, lp);
      return 1;
    case win::WM_CAPTURECHANGED:
      // lp names the window that gains the mouse. When it is another one, the announcement takes
      // the mouse back unless a window it opened is up.
      if (reinterpret_cast<win::Hwnd>(lp) != dialog) RetakeCapture(dialog);
      return 1;
    case win::WM_ACTIVATE:
      // A window it opened comes up: the announcement lets go of the mouse; back from it, the
      // announcement holds the mouse again.
      if ((wp & 0xFFFF) == win::WA_INACTIVE)
        LeaveTheMouseToOpenedWindows(dialog);
      else
        RetakeCapture(dialog);
      return 0;
    case win::WM_COMMAND:
      switch (wp & 0xFFFF) {
        case kCloseButton:
          PlaySoundEffect(10);
          win::PostMessage(dialog, win::WM_CLOSE, 0, 0);
          break;
        case kDeleteButton:
          DeleteModifiedWeapon(dialog);
          break;
        case kReequipButton:
          PlaySoundEffect(60);
          GetInfoUpperCalls().ExecuteReequip();
          win::PostMessage(dialog, win::WM_CLOSE, 0, 1);
          break;
        default:
          break;
      }
      return 1;
    case win::WM_CLOSE:
      if (g_detail.mode == WEAPON_DETAIL_ANNOUNCE) {
        // The mode must change before the mouse is released: ReleaseCapture sends
        // WM_CAPTURECHANGED, and in announcement mode RetakeCapture would take the mouse again at
        // once.
        g_detail.mode = WEAPON_DETAIL_PLAIN;
        if (win::GetCapture() == dialog) win::ReleaseCapture();
      }
      g_detail.mode = WEAPON_DETAIL_PLAIN;
      win::EndDialog(dialog, 1);
      return 1;
    case win::WM_DESTROY:
      ReleaseBitmapButtons(dialog);
      // With no icons counted and none hovered, a late mouse move or hint finds nothing to show.
      g_detail.abilities.count = 0;
      g_detail.abilities.hovered = -1;
      // A handler still drawing (the opening, under a box the game closed with) keeps them.
      win::ReleaseAfterWindowCalls(dialog, [] {
        g_detail.background.reset();
        g_detail.back.reset();
      });
      return 1;
    default:
      return 0;
  }
}

// To be called before the dialog opens, since Open and DrawPieces choose buttons and panel by it.
// Just the low byte is kept.
void SetWeaponDetailMode(int mode) { g_detail.mode = mode & 0xFF; }
int GetWeaponDetailMode() { return g_detail.mode; }
// The background picture serves as the sign of an open dialog: it is set while Open loads the
// pictures and goes null when they are released, which can be a little after the window is
// destroyed.
DibPicture* IsWeaponDetailOpen() { return g_detail.background.get(); }
// Assigning a fresh record also releases both pictures and sets the mode back to plain.
void ResetWeaponDetails() { g_detail = WeaponDetail{}; }

namespace {
const StateReset kInfoWeaponDetailsReset(ResetStage::kAreas, ResetWeaponDetails);
}  // namespace
