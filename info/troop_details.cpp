// The troop detail dialog: the troop's full sheet. Its static parts are drawn once into the
// background; the name, the movement, the set tiles and the chart are drawn again on each update.
#include "info/troop_details.h"

#include <cstdio>
#include <cstring>

#include "core/full_width_number.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "info/detail_sheet_parts.h"
#include "info/info_kit.h"
#include "info/info_launchers.h"
#include "info/weapon_explanation.h"
#include "info/weapon_messages.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/troop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "rules/experience.h"
#include "rules/reequip_costs.h"
#include "rules/troop_queries.h"
#include "ui/bitmap_buttons.h"
#include "ui/center_window.h"
#include "ui/confirmation_box.h"
#include "ui/icon_grid.h"
#include "ui/list_labels.h"
#include "ui/message_box_dialog.h"
#include "ui/name_entry_dialog.h"
#include "ui/tile_pictures.h"
#include "ui/tooltip.h"
#include "ui/troop_collection.h"
#include "ui/ui_upper_calls.h"
#include "ui/weapon_spec_chart.h"

using troop_details::BarStamps;
using troop_details::kAbilityGrid;
using troop_details::kArmDetailsButton;
using troop_details::kCloseButtonArea;
using troop_details::kCommanderButton;
using troop_details::kDeployButtonArea;
using troop_details::kExplanationButton;
using troop_details::kFormationCorner;
using troop_details::kLoadListButton;
using troop_details::kOffsetFromParentX;
using troop_details::kOffsetFromParentY;
using troop_details::kRenameButton;
using troop_details::kSetRowX;
using troop_details::kSetRowY;
using troop_details::kSetTilePitch;
using troop_details::kTechIconPitch;
using troop_details::kTechIconX;
using troop_details::kTechIconY;
using troop_details::kTerrainButton;

namespace {

constexpr int kCloseButton = 0, kDeleteButton = 4, kDeployButton = 5;
constexpr int kNameEntryMode = 3;

// The state of the one open sheet. The background holds the parts that do not change while the
// sheet is open; the back picture is a copy of it with the changing parts on top, and WM_PAINT
// shows only the back. Changing parts must stay out of the background, since buttons, the name and
// the set row are restored from it. set_column gives each armament set its tile's column, or -1
// for a set without arms.
struct TroopDetail {
  int mode = TROOP_DETAIL_CLOSE_ONLY;
  Picture background;  // "Detail3.bmp", with the static parts drawn in
  Picture back;
  int armed_sets = 0;
  int set_column[4] = {-1, -1, -1, -1};
  detail_sheet::AbilityIcons abilities;
  ConfirmationText confirmation{};
};
TroopDetail g_detail;

DibPicture* Bg() { return g_detail.background.get(); }
DibPicture* Back() { return g_detail.back.get(); }
int Subject() { return GetTroopDetailsSubject() & 0xFFFF; }

// Two tests in this order: the number must be in the table, and only then can the row's weapon
// tell whether it holds a troop.
bool AttachSubject(Troop* t) { return t->Attach(Subject()) && t->GetWeaponId() != TROOP_NONE; }

void Piece(DibPicture* into, int x, int y, int w, int h, DibPicture* sheet, int sx, int sy,
           int key = SPRITE_KEY_INDEX) {
  BlitKeyed(into, x, y, w, h, sheet, sx, sy, key);
}

void Text(win::Hwnd dialog, DibPicture* into, const char* text, win::Rect r, int height,
          uint32_t format, int color = 0, int bold = 1) {
  PictureText(dialog, into, text, r, color, height, kGothic, bold, format);
}

void Number(win::Hwnd dialog, DibPicture* into, long long value, win::Rect r, int height,
            int color = 0) {
  PictureNumber(dialog, into, value, r, color, height, kGothic, 1, kRight);
}

// The three bars share the same span: ten machines of 16 pixels or 80 stamps of 2 pixels, both 160
// wide from x 88.
void DrawBars(DibPicture* bg, DibPicture* icons, Troop& t) {
  // Held to 0 to 10, so a strength of 12 draws ten machines and the row never leaves the bar.
  const int machines = t.GetStrength() < 0 ? 0 : t.GetStrength() > 10 ? 10 : t.GetStrength();
  for (int i = 0; i < machines; ++i)
    Piece(bg, 88 + 16 * i, 128, 16, 12, icons, 68 + 16 * CountryFlagIndex(t.GetCountry()), 92);
  const int fuel = BarStamps(t.GetFuel(), t.GetMaxFuel());
  for (int i = 0; i < fuel; ++i) Piece(bg, 88 + 2 * i, 148, 2, 12, icons, 164, 92);
  // BarStamps gives a full bar for a maximum of 0, whatever the value, so no experience is sorted
  // out here and draws nothing.
  if (t.GetExperience() != 0) {
    const int exp = BarStamps(t.GetExperience(), GetNextLevelThreshold(t.GetLevel()));
    for (int i = 0; i < exp; ++i) Piece(bg, 88 + 2 * i, 168, 2, 12, icons, 170, 92);
  }
}

// These texts go into the background at the first drawing only. A value that may change while the
// sheet is open belongs in Draw instead, or UM_TROOP_UPDATE would leave the old one standing.
void DrawStaticTexts(win::Hwnd dialog, DibPicture* bg, Troop& t) {
  Weapon w;
  w.Attach(t.GetWeaponId());
  char text[64];
  TrimTrailingBlanks(text, sizeof text, t.GetCorpsName());
  Text(dialog, bg, text, {336, 20, 515, 37}, 17, kLeft);
  const int fuel = t.GetFuel(), max_fuel = t.GetMaxFuel();
  // Color 2 marks fuel below 30 percent: of 100, 29 gives 2900 < 3000 and is marked, 30 is not. A
  // maximum of 0 keeps color 0.
  const int fuel_color = max_fuel > 0 && fuel * 100 < max_fuel * 30 ? 2 : 0;
  Number(dialog, bg, max_fuel, {336, 144, 380, 161}, 17, fuel_color);
  Number(dialog, bg, fuel, {264, 144, 308, 161}, 17, fuel_color);
  Number(dialog, bg, t.GetStrength(), {264, 124, 308, 141}, 17);
  Text(dialog, bg, "10", {336, 124, 380, 141}, 17, kRight);
  Number(dialog, bg, t.GetExperience(), {260, 164, 310, 181}, 17);
  Number(dialog, bg, GetNextLevelThreshold(t.GetLevel()), {332, 164, 382, 181}, 17);
  TrimTrailingBlanks(text, sizeof text, t.GetWeaponName());
  Text(dialog, bg, text, {77, 48, 241, 63}, 15, kLeft);
  Text(dialog, bg, UnitClassLabel(w.GetUnitClass()), {76, 72, 125, 86}, 15, kCentre);
  if (t.GetActiveSkillEffect() != SKILL_NONE)
    Text(dialog, bg, t.GetSkillEffectName(), {96, 424, 221, 437}, 14, kLeft);
  // Loaded for this one drawing and freed at once: the lines are then part of the background, and
  // later updates need no explanation.
  LoadWeaponExplanation(BaseWeaponId(t.GetWeaponId()));
  detail_sheet::DrawExplanationLines(dialog, bg, 204);
  FreeExplanationFile();
  Number(dialog, bg, TimesTen(w.GetPrice()), {430, 320, 475, 335}, 16);
  Number(dialog, bg, t.GetDeployCost(), {432, 344, 475, 359}, 16);
  Text(dialog, bg, FullWidthDigit(t.GetLevel()), {186, 69, 205, 89}, 20, kRight);
  Number(dialog, bg, t.GetSightRange(), {216, 97, 237, 117}, 20);
  Number(dialog, bg, t.GetKills(), {310, 97, 355, 117}, 20);
}

// The first drawing: everything static goes into the background itself.
void DrawStatic(win::Hwnd dialog, Troop& t) {
  DibPicture* bg = Bg();
  Weapon w;
  w.Attach(t.GetWeaponId());
  Picture normal = LoadDataPicture("Op1_bt1.bmp");
  Picture icons = LoadDataPicture("Op1_bt4.bmp");
  DrawUnitPicture(dialog, bg, t.GetWeaponId(), 404, 52);
  // The mode is read here, at the first drawing, and never again for the buttons. Deploy and
  // delete share one place, and the close-only mode creates neither.
  if (g_detail.mode == TROOP_DETAIL_DEPLOY) CreateBitmapButton(dialog, kDeployButton, 384, 400);
  if (g_detail.mode == TROOP_DETAIL_DELETE) CreateBitmapButton(dialog, kDeleteButton, 384, 400);
  Piece(bg, 276, 16, 56, 24, normal.get(), 0, 92);
  Piece(bg, 16, 16, 56, 24, normal.get(), 56, 92);
  Piece(bg, 20, 97, 56, 24, normal.get(), 224, 92);
  Piece(bg, 24, 200, 56, 24, normal.get(), 280, 92);
  Piece(bg, 492, 52, 24, 60, normal.get(), 384, 0);
  Piece(bg, 32, 124, 48, 20, normal.get(), 296, w.IsGroupModel() ? 64 : 44, 0);
  Piece(bg, 236, 420, 80, 20, icons.get(), t.GetActiveSkillEffect() != SKILL_NONE ? 0 : 80, 116);
  // Sets with arms are packed to the left. With arms in sets 0 and 2 the columns become 0, -1, 1,
  // -1 and armed_sets 2, so the tile of set 2 stands at x 84 + 45 = 129.
  g_detail.armed_sets = 0;
  for (int set = 0; set < 4; ++set) {
    g_detail.set_column[set] = -1;
    if (!w.HasArms(set)) continue;
    Piece(bg, 84 + kSetTilePitch * g_detail.armed_sets, kSetRowY, 40, 20, normal.get(), 40 * set,
          116);
    g_detail.set_column[set] = g_detail.armed_sets++;
  }
  // The load list button and the cargo labels appear only for transports; OnLeftButton makes the
  // same test before it answers a click there.
  if (w.IsTransport()) {
    Piece(bg, 24, 228, 56, 24, normal.get(), 336, 92);
    detail_sheet::DrawCargoLabels(bg, normal.get(), w.LoadsAsCarrier() ? 12 : w.GetUnitClass(),
                                  232);
  }
  // The icons drawn are noted in g_detail.abilities, from which the mouse hit test takes their
  // count and the hint its contents.
  detail_sheet::DrawAbilityIcons(
      bg, icons.get(), 48, [&t](int a) { return t.HasAbility(a) != 0; }, &g_detail.abilities);
  // The troop's sheet draws its icons four pixels below where their clicks are taken.
  detail_sheet::DrawTechIcons(dialog, bg, w, kTechIconX, 276, kTechIconPitch);
  DrawStaticTexts(dialog, bg, t);
  DrawBars(bg, icons.get(), t);
  // Draw copied the background to the back before the static parts were in it, so it is copied
  // once more.
  BlitKeyed(Back(), 0, 0, bg->GetWidth(), bg->GetHeight(), bg, 0, 0, SPRITE_KEY_INDEX);
}

void DrawSetRow(win::Hwnd dialog, int set) {
  const int width = kSetTilePitch * g_detail.armed_sets;
  // The background holds all tiles unpressed, so this takes back the tile pressed before.
  BlitKeyed(Back(), kSetRowX, kSetRowY, width, 20, Bg(), kSetRowX, kSetRowY, SPRITE_KEY_INDEX);
  // A set outside 0 to 3 or one without arms leaves every tile unpressed.
  if (set >= 0 && set < 4 && g_detail.set_column[set] >= 0) {
    Picture pressed = LoadDataPicture("Op1_bt2.bmp");
    Piece(Back(), kSetRowX + kSetTilePitch * g_detail.set_column[set], kSetRowY, 40, 20,
          pressed.get(), 40 * set, 116);
  }
  RedrawArea(dialog, kSetRowX, kSetRowY, 123 + width + 1, 224);
}

// Draws the whole sheet anew: background, then set row, chart, name and movement. With first set
// it also builds the static parts; UM_TROOP_UPDATE comes with first false.
void Draw(win::Hwnd dialog, bool first) {
  Troop t;
  BlitKeyed(Back(), 0, 0, Bg()->GetWidth(), Bg()->GetHeight(), Bg(), 0, 0, 0);
  if (!AttachSubject(&t)) {
    RedrawWhole(dialog);  // a troop outside the table or an empty row: the bare sheet
    return;
  }
  // Must run before armed_sets is tested, because DrawStatic is what counts the sets.
  if (first) DrawStatic(dialog, t);
  // Without any arms the arm details button is shown disabled, and OnLeftButton ignores clicks on
  // it for the same reason.
  if (g_detail.armed_sets == 0) {
    Picture disabled = LoadDataPicture("Op1_bt3.bmp");
    Piece(Back(), 24, 200, 56, 24, disabled.get(), 280, 92);
  } else {
    EnsureUsableArmament(Subject());
    // Attached again after EnsureUsableArmament, so that the set marked below is read from the
    // troop as that call left it.
    t.Attach(Subject());
    DrawSetRow(dialog, t.GetArmamentSet());
  }
  DrawWeaponSpecChart(dialog, Back(), Subject(), 32, kTroopChartY);
  Text(dialog, Back(), t.GetName(), {74, 20, 257, 37}, 17, kLeft);
  Number(dialog, Back(), t.GetMovePoints(t.HasUnlimitedFuel()), {90, 97, 115, 117}, 20);
  RedrawWhole(dialog);
  CenterWindowOn(win::GetParent(dialog), dialog, 1);
  // Centred on a smaller owner (the deployment dialog) the 444-high sheet would reach below a
  // 640 x 480 screen, its buttons out of reach: it is kept inside the desktop.
  KeepWindowInsideDesktop(dialog);
}

// The pressed look of a button, its action, then its normal look again (at once, or 200 ms later
// for the buttons that open a window, so that the press is seen).
void PressButton(win::Hwnd dialog, const win::Rect& r, int sx, int sy, int w, int h, bool delayed,
                 void (*action)(win::Hwnd)) {
  detail_sheet::ShowButtonPressed(dialog, Back(), r, sx, sy, w, h);
  PlaySoundEffect(5);
  action(dialog);
  // The action may open a window with its own message loop, and the sheet may be gone when it
  // returns. Nothing of it may be touched before this test.
  if (!win::IsWindow(dialog) || !g_detail.back) return;
  detail_sheet::ShowButtonReleased(dialog, Back(), Bg(), r, w, h, delayed);
}

void OpenCommanderDetail(win::Hwnd dialog) {
  Troop t;
  if (AttachSubject(&t))
    GetUiUpperCalls().ShowCommanderDetailForCountry(dialog, t.GetCorps(), t.GetCountry());
}

void Rename(win::Hwnd dialog) {
  Troop t;
  if (!AttachSubject(&t)) return;
  ShowNameEntry(dialog, kNameEntryMode, t.GetName());
  const char* name = GetEnteredName();
  // A null name changes nothing. The troop is attached again because the name entry ran since the
  // first attach.
  if (name == nullptr || !t.Attach(Subject())) return;
  t.SetName(name);
  // The old name is wiped first, or its end would show behind a shorter new one. Only this field
  // is drawn again; the rest of the sheet does not depend on the name.
  BlitKeyed(Back(), 74, 20, 184, 18, Bg(), 74, 20, SPRITE_KEY_INDEX);
  Text(dialog, Back(), t.GetName(), {74, 20, 257, 37}, 17, kLeft);
  RedrawArea(dialog, 74, 20, 258, 38);
}

void OpenTerrainDetails(win::Hwnd dialog) {
  Troop t;
  if (AttachSubject(&t)) ShowTerrainDetails(dialog, t.GetWeaponId());
}
void OpenExplanation(win::Hwnd dialog) {
  Troop t;
  if (AttachSubject(&t)) ShowWeaponExplanation(dialog, BaseWeaponId(t.GetWeaponId()));
}
void OpenArmDetails(win::Hwnd dialog) { ShowArmDetails(dialog, 0, Subject()); }
void OpenLoadList(win::Hwnd dialog) { ShowLoadList(dialog, Subject()); }

// Finds the set under the mouse by its column, not by its number: with set 2 in column 1 its tile
// reaches from x 129 to 169. The tiles are 40 wide at a pitch of 45, so a click in the gap between
// two selects nothing.
void OnSetRow(win::Hwnd dialog, win::Point p) {
  if (!CanChangeArmament(static_cast<uint16_t>(Subject()))) return;
  Troop t;
  if (!AttachSubject(&t)) return;
  for (int set = 0; set < 4; ++set) {
    const int column = g_detail.set_column[set];
    if (column < 0) continue;
    const win::Rect tile{kSetRowX + kSetTilePitch * column, kSetRowY, 124 + kSetTilePitch * column,
                         223};
    if (!Inside(tile, p)) continue;
    t.SelectArmamentSet(set);
    // The row shows the choice at once; the posted update then redraws the chart and the movement
    // for the new set.
    DrawSetRow(dialog, set);
    win::PostMessage(dialog, UM_TROOP_UPDATE, 0, 0);
    return;
  }
}

// Handles the buttons that are only painted into the sheet. The areas are tried in turn and the
// first that holds the point ends the search, even when its action is not allowed.
void OnLeftButton(win::Hwnd dialog, win::WParam keys, win::LParam lp) {
  const win::Point p = MousePoint(lp);
  Troop t;
  const bool troop = AttachSubject(&t);
  Weapon weapon;
  weapon.Attach(troop ? t.GetWeaponId() : 0xFFFF);
  // The close and deploy buttons are real controls that answer through WM_COMMAND, so clicks in
  // their areas are left alone here.
  if (Inside(kCloseButtonArea, p)) return;
  if (g_detail.mode == TROOP_DETAIL_DEPLOY && Inside(kDeployButtonArea, p)) return;
  if (!troop) return;
  if (Inside(kCommanderButton, p))
    return PressButton(dialog, kCommanderButton, 0, 92, 56, 24, false, OpenCommanderDetail);
  if (Inside(kRenameButton, p)) {
    // Only troops of country 1 and of the stored army can be renamed; for others a box says so and
    // the button is not shown pressed.
    if (t.GetCountry() != 1 && t.GetCountry() != COUNTRY_STORED_ARMY) {
      ShowMessageBox(dialog, "自国以外の部隊名を変更することはできません!!");
      return;
    }
    return PressButton(dialog, kRenameButton, 56, 92, 56, 24, false, Rename);
  }
  if (Inside(kTerrainButton, p))
    return PressButton(dialog, kTerrainButton, 224, 92, 56, 24, true, OpenTerrainDetails);
  if (Inside(kArmDetailsButton, p)) {
    if (g_detail.armed_sets != 0)
      PressButton(dialog, kArmDetailsButton, 280, 92, 56, 24, true, OpenArmDetails);
    return;
  }
  // The row is as wide as the tiles drawn: two armed sets give a right edge of 123 + 90 = 213.
  const win::Rect set_row{kSetRowX, kSetRowY, 123 + kSetTilePitch * g_detail.armed_sets, 223};
  if (Inside(set_row, p)) return OnSetRow(dialog, p);
  if (Inside(kLoadListButton, p)) {
    if (weapon.IsTransport())
      PressButton(dialog, kLoadListButton, 336, 92, 56, 24, true, OpenLoadList);
    return;
  }
  if (Inside(kFormationCorner, p)) {
    // The formation window opens only with Shift held, from a corner of four pixels; a plain click
    // there does nothing.
    if (keys & win::MK_SHIFT) {
      PlaySoundEffect(5);
      ShowFormationWindow(dialog, 1, Subject());
    }
    return;
  }
  if (Inside(kExplanationButton, p)) {
    PressButton(dialog, kExplanationButton, 384, 0, 24, 60, false, OpenExplanation);
    return;
  }
  // Whatever no area above has claimed is tried on the technology icons.
  detail_sheet::OpenTechDetailsAt(dialog, weapon, p, kTechIconX, kTechIconY, kTechIconPitch);
}

// Asks first, then pays out the trade-in value and empties the troop's row. Any answer but 1
// leaves money and troop as they were.
void DeleteTroop(win::Hwnd dialog) {
  Troop t;
  if (!AttachSubject(&t)) return;
  g_detail.confirmation = ConfirmationText{};
  std::snprintf(g_detail.confirmation.lines[0], sizeof g_detail.confirmation.lines[0], "部隊 %s",
                t.GetName());
  std::snprintf(g_detail.confirmation.lines[1], sizeof g_detail.confirmation.lines[1],
                "を削除します。");
  std::snprintf(g_detail.confirmation.lines[2], sizeof g_detail.confirmation.lines[2],
                "よろしいですか？");
  // The text lies in g_detail rather than on the stack, so the address handed over stays good
  // beyond this function.
  SetConfirmation(&g_detail.confirmation);
  if (RunConfirmationBox(dialog) != 1) return;
  PlaySoundEffect(25);
  // Must come before Clear: the trade-in value is worked out from the troop, whose row is emptied
  // next.
  SetCampaignMoney(GetCampaignMoney() + TradeInValue(Subject()));
  t.Clear(Subject());
  // The lp of WM_CLOSE becomes the dialog's result; 1 tells the caller that the troop was deleted.
  win::PostMessage(dialog, win::WM_CLOSE, 0, 1);
}

void OnCommand(win::Hwnd dialog, int id) {
  switch (id) {
    case kCloseButton:
      PlaySoundEffect(10);
      win::PostMessage(dialog, win::WM_CLOSE, 0, 0);
      break;
    case kDeployButton:
      PlaySoundEffect(60);
      // Here 1 stands for deploy, the same value a deletion gives; the caller knows which was
      // meant by the mode it set.
      win::PostMessage(dialog, win::WM_CLOSE, 0, 1);
      break;
    case kDeleteButton:
      DeleteTroop(dialog);
      break;
    default:
      break;
  }
}

bool Open(win::Hwnd dialog) {
  // Every picture read may raise a box, under which the game may close the sheet: its pictures
  // stay until this returns, and it goes on only while the sheet lives.
  if (!LoadScreenPictures(dialog, "Detail3.bmp", &g_detail.background, &g_detail.back) ||
      !win::IsWindow(dialog))
    return false;
  win::Rect parent{};
  win::GetWindowRect(win::GetParent(dialog), &parent);
  // The size given here stays, but the position is a first one: Draw centres the sheet over its
  // owner. It lasts only when the subject is no troop, as Draw then returns before centring.
  win::SetWindowPos(dialog, nullptr, parent.left + kOffsetFromParentX,
                    parent.top + kOffsetFromParentY, Bg()->GetWidth(), Bg()->GetHeight(),
                    win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  CreateBitmapButton(dialog, kCloseButton, 460, 400);
  PlaySoundEffect(49);
  // Needs both pictures loaded and the mode set, since this first drawing fills the background and
  // creates the button of the mode.
  Draw(dialog, true);
  return true;
}

}  // namespace

// The maximum is tested first, so 0 of 0 is a full bar of 80, not an empty one.
int troop_details::BarStamps(int value, int maximum) {
  if (maximum <= 0) return kBarStamps;
  if (value <= 0) return 0;
  // Goes through a whole percentage, rounding down twice: 50 of 80 is 62 percent and gives 49
  // stamps, and 1 of 200 gives none. The wide type keeps value * 100 from overflowing.
  const long long stamps = static_cast<long long>(value) * 100 / maximum * kBarStamps / 100;
  // A value above its maximum, such as 120 of 100 with 96 stamps, is cut to the bar's length.
  return stamps > kBarStamps ? kBarStamps : static_cast<int>(stamps);
}

intptr_t TroopDetailDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      // Without its picture the sheet ends at once, as if closed.
      if (!Open(dialog) && win::IsWindow(dialog)) win::EndDialog(dialog, 0);
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(dialog, Back());
      return 1;
    case win::WM_DRAWITEM:
      DrawBitmapButton(dialog, reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    case win::WM_COMMAND:
      OnCommand(dialog, static_cast<int>(wp & 0xFFFF));
      return 1;
    case win::WM_LBUTTONDOWN:
      OnLeftButton(dialog, wp, lp);
      return 1;
    case win::WM_MOUSEMOVE:
      // Only notes which icon the mouse is on; the hint itself is drawn when UM_TOOLTIP_PAINT
      // arrives.
      g_detail.abilities.hovered =
          IconGridHitTest(dialog, lp, kAbilityGrid, g_detail.abilities.count);
      return 1;
    case UM_TOOLTIP_PAINT:
      detail_sheet::PaintAbilityHint(g_detail.abilities, wp, lp);
      return 1;
    case UM_TROOP_UPDATE:
      // Without a back picture there is nothing to draw on, so the update is dropped.
      if (g_detail.back) Draw(dialog, false);
      return 1;
    case win::WM_CLOSE:
      // Every close by message ends here, with lp as the result: 1 from deploy and delete, 0 from
      // the close button.
      win::EndDialog(dialog, lp);
      return 1;
    case win::WM_DESTROY:
      ReleaseBitmapButtons(dialog);
      // A handler still drawing (the opening, under a box the game closed with) keeps them.
      win::ResetAfterWindowCalls(dialog, &g_detail);
      return 1;
    default:
      return 0;
  }
}

// Call it before the dialog is opened: the mode is used while the sheet is first drawn, and the
// reset at WM_DESTROY puts it back to close-only.
void SetTroopDetailMode(int mode) { g_detail.mode = mode; }
int GetTroopDetailMode() { return g_detail.mode; }
DibPicture* IsTroopDetailOpen() { return g_detail.background.get(); }
void ResetTroopDetails() { g_detail = TroopDetail{}; }

namespace {
const StateReset kInfoTroopDetailsReset(ResetStage::kAreas, ResetTroopDetails);
}  // namespace
