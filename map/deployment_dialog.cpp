/*
 * Runs the modal dialog in which the current country picks an undeployed troop of one corps for a
 * given hex. ShowDeployment stores the hex and the corps in g_deploy before the dialog starts,
 * because the handlers read them from there. Moving over the grid shows a troop's details, and a
 * click checks funds and terrain and asks in the detail dialog. The chosen troop number then comes
 * back through EndDialog, and ShowDeployment takes the cost from the country's funds and returns
 * the number. Each redraw also refills DeploymentListSlots, which the hit test and the cell
 * marking depend on.
 */
#include "map/deployment_dialog.h"

#include <cstdio>
#include <memory>

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/game_message.h"
#include "info/troop_details.h"
#include "map/dialog_pictures.h"
#include "map/order_context.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "resources/title_report_templates.h"
#include "rules/capture.h"
#include "rules/hex_info.h"
#include "rules/troop_queries.h"
#include "rules/upper_calls.h"
#include "ui/commander_drawing.h"
#include "ui/confirmation_box.h"
#include "ui/level_digit.h"
#include "ui/list_labels.h"
#include "ui/picture_copies.h"
#include "ui/picture_window.h"
#include "ui/tile_effects.h"
#include "ui/tile_pictures.h"
#include "ui/troop_collection.h"

namespace {

using namespace deployment;

constexpr uint16_t kNone = 0xFFFF;
// How far below zero a deployment may take the funds.
constexpr int kCredit = 10000;

// What the dialog knows and owns; one deployment dialog at a time.
struct DeploymentDialog {
  // The working picture is drawn on and painted from; the clean one restores the background at
  // each redraw.
  std::unique_ptr<DibPicture> working, clean;
  // Button, icon and badge sheets. The dialog also runs without them, as Copy skips a sheet that
  // is not usable.
  std::unique_ptr<DibPicture> icons, op1_bt4, close_up, close_down, badges;
  // The hex to deploy on, x in the low byte and y in the high byte.
  uint16_t target_hex = kNone;
  int corps = 0xFF;
  // hit is the result of the latest hit test, while shown is the troop the picture area stands
  // for. They differ when the mouse leaves the grid: hit becomes kNone and shown keeps the last
  // troop.
  uint16_t hit = kNone, shown = kNone;
  // Set when the button goes down; a release acts only if it falls on the same button while its
  // flag is set.
  bool close_pressed = false, auto_pressed = false;
  // Tell that a hover mark lies on the working picture, which only a redraw can take off again.
  bool portrait_mark = false, picture_mark = false;
  // Kept here so that it outlives the call that hands its address to the confirmation box.
  ConfirmationText confirmation{};
};
DeploymentDialog g_deploy;
// The troops of the grid cells in order, 0xFFFF for an empty cell.
uint16_t DeploymentListSlots[kCells] = {kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                                        kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                                        kNone, kNone, kNone, kNone, kNone, kNone};

// The right and bottom edges are outside, so a point on the border of two cells belongs to one of
// them only.
bool In(const win::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

int CurrentCountry() { return Scenario().GetCurrentCountry(); }

int32_t Funds() {
  Country c;
  return c.Attach(CurrentCountry()) ? c.GetFunds() : 0;
}

// A piece of a sheet into the picture, key colour 0; nothing when the sheet is missing.
void Copy(DibPicture* to, int x, int y, int w, int h, const std::unique_ptr<DibPicture>& sheet,
          int sx, int sy) {
  if (IsUsable(sheet)) BlitKeyed(to, x, y, w, h, sheet.get(), sx, sy, 0);
}

// Frees the pictures alone; the hex, the corps and the mouse state stay.
void FreeAll() {
  DeploymentDialog& d = g_deploy;
  d.working.reset();
  d.clean.reset();
  d.icons.reset();
  d.op1_bt4.reset();
  d.close_up.reset();
  d.close_down.reset();
  d.badges.reset();
}

// Without a commander only the portrait is drawn, and the names, the prompt and the funds are left
// out.
void DrawDeploymentHeader(win::Hwnd window, DibPicture* picture, int corps) {
  if (corps == 0xFF) return;
  DrawCommanderPortrait(window, picture, corps, kPortrait.left, kPortrait.top);
  Corps c;
  Commander commander;
  if (!c.Attach(corps) || c.GetCommander() == Commander::kNone ||
      !commander.Attach(c.GetCommander()))
    return;
  Country country;
  if (country.Attach(CurrentCountry())) DrawPictureText(picture, 60, 16, country.GetName(), 16, 2);
  DrawPictureText(picture, 314, 16, commander.GetName(), 16, 2);
  DrawPictureText(picture, 126, 60, "配備する部隊を選択して下さい", 14, 2);
  const int32_t funds = Funds();
  char text[24];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(funds));
  // Three styles by state of the funds: 0 and above take style 2, -1 to -10000 style 13, and
  // -10001 or less style 5.
  DrawPictureText(picture, 430, 60, text, 16, funds < -kCredit ? 5 : funds < 0 ? 13 : 2);
}

// Besides drawing, this rebuilds the slot table, so what a click hits is what was drawn last.
void DrawDeploymentList(win::Hwnd /*window*/, DibPicture* picture, int x, int y) {
  DeploymentDialog& d = g_deploy;
  for (uint16_t& s : DeploymentListSlots) s = kNone;
  int next = 0, cx = x, cy = y;
  for (int i = 0; i < kCollectedTroopCount; ++i) {
    const int troop = CollectedTroopAt(i);
    Troop t;
    // Entries that are negative, cannot be attached or are already deployed are passed over
    // without using up a cell, so the grid has no holes.
    if (troop < 0 || !t.Attach(troop) || (t.GetStatus() & TROOP_UNDEPLOYED) == 0) continue;
    // The qualified call attaches the weapon part of the troop, which the icon is read from. When
    // that fails, icon 0 is drawn.
    const int icon = t.Weapon::Attach(t.GetWeaponId()) ? t.GetMapIcon() : 0;
    // The sheet holds five icons of 40 pixels to a row: icon 13 is cut from x 3 * 40 = 120 and y 2
    // * 40 = 80.
    Copy(picture, cx, cy, 40, 40, d.icons, icon % 5 * 40, icon / 5 * 40);
    DeploymentListSlots[next++] = static_cast<uint16_t>(troop);
    cx += kCell;
    if (next % kCellsPerRow == 0) {
      cx = x;
      cy += kCell;
    }
  }
}

int SlotIndex(uint16_t troop) {
  // Empty cells hold this same value, so without the test a missing troop would match the first
  // empty cell.
  if (troop == kNone) return -1;
  for (int i = 0; i < kCells; ++i)
    if (DeploymentListSlots[i] == troop) return i;
  return -1;
}

// Finds the cell through the slot table, so the list must have been drawn first. A troop that is
// not in the grid gets no details.
void DrawDeploymentTroopDetails(win::Hwnd window, DibPicture* picture, uint16_t troop) {
  const int index = SlotIndex(troop);
  Troop t;
  if (index < 0 || !t.Attach(troop) || t.GetWeaponId() == kNone ||
      !t.Weapon::Attach(t.GetWeaponId()))
    return;
  // Marks the troop's own cell by laying a piece of the button sheet over its icon.
  Copy(picture, kGridX + kCell * (index % kCellsPerRow), kGridY + kCell * (index / kCellsPerRow),
       40, 40, g_deploy.op1_bt4, 84, 20);
  DrawTroopWeaponPicture(window, picture, 144, 96, troop);
  const int32_t cost = t.GetDeployCost();
  // One style serves all the details, so their colour tells whether the troop can be paid for, is
  // on credit or is out of reach.
  const int style = DeploymentCostStyle(Funds(), cost);
  DrawPictureText(picture, 292, 97, t.Weapon::GetName(), 14, style);
  DrawPictureText(picture, 440, 97, UnitClassLabel(t.GetUnitClass()), 14, style);
  DrawPictureText(picture, 292, 117, t.GetName(), 14, style);
  DrawPictureText(picture, 468, 117, GetLevelDigitText(t.GetLevel()), 14, style);
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(cost));
  DrawPictureText(picture, 340, 138, text, 14, style);
}

void DrawAutoDeployButton(win::Hwnd /*window*/, DibPicture* picture, bool pressed) {
  Copy(picture, kAutoButton.left, kAutoButton.top, 84, 44, g_deploy.op1_bt4, pressed ? 84 : 0, 136);
}

void DrawDeploymentCloseButton(win::Hwnd /*window*/, DibPicture* picture, bool pressed) {
  // The sheet holds both looks of the button side by side, the pressed one 84 pixels to the right.
  Copy(picture, kCloseButton.left, kCloseButton.top, 64, 44,
       pressed ? g_deploy.close_down : g_deploy.close_up, 128, 0);
}

void DrawButtons(win::Hwnd dialog) {
  DrawAutoDeployButton(dialog, g_deploy.working.get(), g_deploy.auto_pressed);
  DrawDeploymentCloseButton(dialog, g_deploy.working.get(), g_deploy.close_pressed);
}

// The clean picture, the header, the grid, the details of the troop and the buttons, shown.
void Redraw(win::Hwnd dialog, uint16_t troop) {
  DeploymentDialog& d = g_deploy;
  // The background must come first, as it wipes everything, and the list must come before the
  // details, which look up their cell in it.
  CopyImageOverClient(dialog, d.working.get(), d.clean.get());
  DrawDeploymentHeader(dialog, d.working.get(), d.corps);
  DrawDeploymentList(dialog, d.working.get(), kGridX, kGridY);
  DrawDeploymentTroopDetails(dialog, d.working.get(), troop);
  DrawButtons(dialog);
  ShowNow(dialog);
}

// Returns -1 only when one of the two background copies is missing. The caller then ends the
// dialog.
intptr_t OnInit(win::Hwnd dialog) {
  DeploymentDialog& d = g_deploy;
  d.working = LoadMapPicture("haichi1.mbm");
  if (IsUsable(d.working)) d.clean = LoadMapPicture("haichi1.mbm");
  if (!IsUsable(d.working) || !IsUsable(d.clean)) {
    FreeAll();
    return -1;
  }
  d.icons = LoadMapPicture("unit40.mbm");
  d.op1_bt4 = LoadMapPicture("Op1_bt4.mbm");
  d.close_up = LoadMapPicture("Op1_bt1.mbm");
  d.close_down = LoadMapPicture("Op1_bt2.mbm");
  d.badges = LoadMapPicture("Basicbt1.mbm");
  // A picture that cannot be read raises a box, under which the game may close the dialog: its
  // pictures stay until this returns, and it goes no further.
  if (!win::IsWindow(dialog)) return 0;
  d.close_pressed = d.auto_pressed = false;
  const int w = d.working->GetWidth(), h = d.working->GetHeight();
  win::Rect screen;
  win::GetWindowRect(win::GetDesktopWindow(), &screen);
  // Centred, but never to the left of the screen: a width of 500 on 1024 gives x 262, and a
  // picture wider than the screen starts at 0.
  const int x = screen.Width() > w ? (screen.Width() - w) / 2 : 0;
  const int y = screen.Height() > h ? (screen.Height() - h) / 2 : 0;
  win::MoveWindow(dialog, x, y, w, h, false);
  // Fills the collection that DrawDeploymentList reads, so it must come before the first redraw.
  CollectCorpsTroops(d.corps, COLLECT_CLASS_ASCENDING);
  d.hit = d.shown = kNone;
  Redraw(dialog, kNone);
  // The window may be gone by now, and then it must not take the mouse capture.
  if (!win::IsWindow(dialog)) return 0;
  win::SetCapture(dialog);
  d.portrait_mark = d.picture_mark = false;
  PlaySoundEffect(49);
  return 0;
}

// The portrait and the weapon picture are tested first and get a hover mark. The first move off
// them only redraws to remove the mark, and the grid is tested again from the next move on.
intptr_t OnMouseMove(win::Hwnd dialog, int x, int y) {
  DeploymentDialog& d = g_deploy;
  if (In(kPortrait, x, y)) {
    DrawDetailMark(d.working.get(), kPortrait.left, kPortrait.top);
    BlitImageToWindow(dialog, d.working.get());
    d.portrait_mark = true;
    return 1;
  }
  if (In(kUnitPicture, x, y) && d.shown != kNone) {
    Copy(d.working.get(), 150, 98, 68, 48, d.badges, 244, 188);
    BlitImageToWindow(dialog, d.working.get());
    d.picture_mark = true;
    return 1;
  }
  if (d.portrait_mark || d.picture_mark) {
    Redraw(dialog, d.shown);
    d.portrait_mark = d.picture_mark = false;
    return 0;
  }
  d.hit = DeploymentListHitTest(dialog, win::Point{x, y});
  // Empty cells and the troop already shown cause no redraw, so the last details stay while the
  // mouse is between cells or outside the grid.
  if (d.hit == kNone || d.hit == d.shown) return 0;
  Redraw(dialog, d.hit);
  d.shown = d.hit;
  return 0;
}

// The troop detail dialog with the deploy button where the troop may stand; true when the
// player chose to deploy it.
bool AskTroopDetails(win::Hwnd dialog, uint16_t troop, bool pressed_picture) {
  PlaySoundEffect(35);
  // Switched on for the detail dialog only; every path through this function switches it off again
  // below.
  SetArmamentChangeOverride(1);
  int answer = 0;
  if (pressed_picture) {
    // Details opened from the picture appear even when the troop cannot be deployed, just without
    // the deploy mode. For a click on a cell, OnButtonDown has already made this check, so the
    // other branch sets the mode at once.
    if (CheckDeploymentHex(dialog, troop) == 1) SetTroopDetailMode(TROOP_DETAIL_DEPLOY);
    answer = PressAndShowTroopDetails(dialog, win::Rect{144, 94, 228, 152}, g_deploy.working.get(),
                                      troop);
  } else {
    SetTroopDetailMode(TROOP_DETAIL_DEPLOY);
    answer = ShowTroopDetails(dialog, troop);
  }
  SetArmamentChangeOverride(0);
  EndEnemyRange();
  // 255 means another detail dialog was open: nothing was chosen.
  return answer != 0 && answer != 255;
}

// The portrait is handled first and ends the call. The two button branches do not return, so a
// press on them still passes through the picture and grid tests below.
intptr_t OnButtonDown(win::Hwnd dialog, int x, int y) {
  DeploymentDialog& d = g_deploy;
  if (In(kPortrait, x, y)) {
    PlaySoundEffect(42);
    PressFaceTile(dialog, kPortrait, d.working.get(), d.corps);
    return 1;
  }
  if (In(kCloseButton, x, y) && !d.close_pressed) {
    d.close_pressed = true;
    PlaySoundEffect(7);
    DrawDeploymentCloseButton(dialog, d.working.get(), true);
    ShowNow(dialog);
    // With the capture the release reaches the dialog even when the mouse has left it, so the
    // button cannot stay pressed.
    win::SetCapture(dialog);
  } else if (In(kAutoButton, x, y) && !d.auto_pressed) {
    d.auto_pressed = true;
    PlaySoundEffect(42);
    DrawButtons(dialog);
    ShowNow(dialog);
    win::SetCapture(dialog);
  }
  if (In(kUnitPicture, x, y) && d.shown != kNone) {
    // A copy, so the number handed to EndDialog is the one the player was asked about, even if
    // d.shown changes during the detail dialog.
    const uint16_t troop = d.shown;
    if (AskTroopDetails(dialog, troop, true)) win::EndDialog(dialog, troop);
    return 1;
  }
  d.hit = DeploymentListHitTest(dialog, win::Point{x, y});
  if (d.hit == kNone) {
    // A click outside the occupied cells drops the troop, and the weapon picture no longer reacts
    // until another one is shown.
    d.shown = kNone;
    return 1;
  }
  // The check has already told the player the reason, so the dialog just stays open for another
  // choice.
  if (CheckDeploymentHex(dialog, d.hit) == 0) return 1;
  const uint16_t troop = d.hit;
  if (AskTroopDetails(dialog, troop, false)) win::EndDialog(dialog, troop);
  return 1;
}

intptr_t OnButtonUp(win::Hwnd dialog, int x, int y) {
  DeploymentDialog& d = g_deploy;
  if (In(kCloseButton, x, y) && d.close_pressed) {
    d.close_pressed = false;
    DrawDeploymentCloseButton(dialog, d.working.get(), false);
    ShowNow(dialog);
    win::EndDialog(dialog, DEPLOY_RESULT_NONE);
    win::ReleaseCapture();
    return 1;
  }
  if (In(kAutoButton, x, y) && d.auto_pressed) {
    d.auto_pressed = false;
    DrawButtons(dialog);
    ShowNow(dialog);
    d.confirmation = ConfirmationText{};
    std::snprintf(d.confirmation.lines[0], sizeof d.confirmation.lines[0], "%s",
                  "全軍団の部隊を自動配置しま");
    std::snprintf(d.confirmation.lines[1], sizeof d.confirmation.lines[1], "%s",
                  "す。よろしいですか？");
    std::snprintf(d.confirmation.lines[2], sizeof d.confirmation.lines[2], "%s", " ");
    SetConfirmation(&d.confirmation);
    const int yes = RunConfirmationBox(dialog);
    // The box is given the text only while it runs.
    SetConfirmation(nullptr);
    // Any other answer falls through to the common end, which redraws and keeps the dialog open.
    if (yes == 1) {
      win::EndDialog(dialog, DEPLOY_RESULT_AUTO);
      win::ReleaseCapture();
      return 1;
    }
  }
  // A release away from the pressed button lands here: both flags are cleared and the redraw shows
  // the buttons raised, without any action.
  d.close_pressed = d.auto_pressed = false;
  Redraw(dialog, d.hit);
  win::ReleaseCapture();
  return 0;
}

}  // namespace

// With funds of 3000, a cost up to 3000 gives style 2, one up to 13000 style 13, and 13001 style
// 5. Style 5 marks just the troops that CheckDeploymentHex refuses for lack of funds.
int DeploymentCostStyle(int32_t funds, int32_t cost) {
  if (funds >= cost) return 2;
  // Added in 64 bits, because funds near the top of the 32-bit range would overflow with the
  // credit on top.
  return static_cast<int64_t>(cost) <= static_cast<int64_t>(funds) + kCredit ? 13 : 5;
}

// Returns 1 when the troop may be deployed on the target hex. A missing troop gives 0 in silence,
// while lack of funds or unfit terrain gives 0 after a message.
int CheckDeploymentHex(win::Hwnd owner, uint16_t troop) {
  Troop t;
  if (troop == kNone || !t.Attach(troop)) return 0;
  if (static_cast<int64_t>(Funds()) + kCredit < static_cast<int64_t>(t.GetDeployCost())) {
    ShowGameMessage(owner, -1, "資金が足りないため、配備できません。");
    return 0;
  }
  HexInfo h;
  GetHexInfo(g_deploy.target_hex & 0xFF, g_deploy.target_hex >> 8, &h);
  // The weapon part is attached first, so that the move cost is that of this troop's weapon. A
  // cost of 0 for the terrain class means the troop cannot stand there.
  if (!t.Weapon::Attach(t.GetWeaponId()) || t.GetMoveCost(h.terrain_class) == 0) {
    ShowGameMessage(owner, -1, "選択された部隊は、この位置に配備できません。");
    return 0;
  }
  return 1;
}

// Returns the content of the cell, so an empty cell and a point outside the grid give the same
// kNone.
uint16_t DeploymentListHitTest(win::Hwnd /*window*/, win::Point p) {
  for (int i = 0; i < kCells; ++i) {
    const int left = kGridX + kCell * (i % kCellsPerRow), top = kGridY + kCell * (i / kCellsPerRow);
    if (In(win::Rect{left, top, left + kCell, top + kCell}, p.x, p.y))
      return DeploymentListSlots[i];
  }
  return kNone;
}

// Saves an area of 80 by 60 pixels, lays the pressed look over it, runs the detail dialog and puts
// the area back. Only the corner of rect places the copies; its full size is used for repainting.
int PressAndShowTroopDetails(win::Hwnd window, win::Rect rect, DibPicture* picture,
                             uint16_t troop) {
  constexpr int kW = 80, kH = 60;
  std::unique_ptr<DibPicture> kept = MakeBlankMapPicture(window, kW, kH);
  // If no blank picture could be made, nothing is saved and the restore below is skipped too.
  if (kept) BlitKeyed(kept.get(), 0, 0, kW, kH, picture, rect.left, rect.top, SPRITE_KEY_INDEX);
  std::unique_ptr<DibPicture> overlay = LoadMapPicture("Op2_bt4.mbm");
  if (IsUsable(overlay)) BlitKeyed(picture, rect.left, rect.top, kW, kH, overlay.get(), 0, 228, 0);
  win::InvalidateRect(window, &rect, false);
  // Paints at once, so the pressed look is on the screen before the detail dialog takes over.
  win::UpdateWindow(window);
  const int answer = ShowTroopDetails(window, troop);
  if (!win::IsWindow(window)) return 0;  // the game closed under the detail
  if (kept) BlitKeyed(picture, rect.left, rect.top, kW, kH, kept.get(), 0, 0, SPRITE_KEY_INDEX);
  win::InvalidateRect(window, &rect, false);
  win::UpdateWindow(window);
  return answer;
}

void DrawTroopWeaponPicture(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop) {
  Troop t;
  if (troop == kNone || !t.Attach(troop) || t.GetWeaponId() == kNone) return;
  int weapon = t.GetWeaponId();
  Weapon w;
  // A modified weapon is shown with the picture of the weapon it was made from.
  if (w.Attach(weapon) && w.GetModifiedBase() != kNone) weapon = w.GetModifiedBase();
  DrawUnitPicture(window, picture, weapon, x, y);
}

intptr_t DeploymentDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam /*wp*/, win::LParam lp) {
  // Mouse messages carry client coordinates here, but WM_NCHITTEST carries screen coordinates,
  // which is why that case converts them first.
  const int x = win::GetXParam(lp), y = win::GetYParam(lp);
  switch (msg) {
    case win::WM_INITDIALOG:
      // Without its pictures the dialog ends at once, deploying nothing.
      if (OnInit(dialog) < 0) win::EndDialog(dialog, DEPLOY_RESULT_NONE);
      return 0;
    case win::WM_PAINT:
      PaintFromMapPicture(dialog, g_deploy.working.get());
      return 1;
    case win::WM_NCHITTEST: {
      if (!g_deploy.working) return 0;
      win::Point p{x, y};
      win::ScreenToClient(dialog, &p);
      // Over the buttons and the grid the default handling applies, so that clicks there arrive as
      // ordinary mouse messages.
      if (In(kCloseButton, p.x, p.y) || In(kAutoButton, p.x, p.y) ||
          In(win::Rect{12, 194, 490, 284}, p.x, p.y))
        return 0;
      win::Rect client;
      win::GetClientRect(dialog, &client);
      return DialogCaptionHitTest(dialog, lp,
                                  win::Rect{14, 50, client.right - 14, client.bottom - 60});
    }
    case win::WM_MOUSEMOVE:
      return g_deploy.working ? OnMouseMove(dialog, x, y) : 0;
    case win::WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click, so it is handled like a press
    // and does not get lost.
    case win::WM_LBUTTONDBLCLK:
      return g_deploy.working ? OnButtonDown(dialog, x, y) : 0;
    case win::WM_LBUTTONUP:
      return g_deploy.working ? OnButtonUp(dialog, x, y) : 0;
    // The right button closes the dialog without deploying.
    case win::WM_RBUTTONDOWN:
      win::EndDialog(dialog, DEPLOY_RESULT_NONE);
      return 1;
    case win::WM_DESTROY:
      // A handler still waiting for a box or the troop detail keeps the pictures it draws on.
      win::ReleaseAfterWindowCalls(dialog, FreeAll);
      win::ReleaseCapture();
      return 0;
    default:
      return 0;
  }
}

uint16_t ShowDeployment(win::Hwnd owner, int x, int y, uint16_t target_hex, int corps) {
  GetUpperCalls().SetAutoDeploying(0);
  // Both must be set before the dialog runs: OnInit collects the troops of this corps, and
  // CheckDeploymentHex reads the hex.
  g_deploy.target_hex = target_hex;
  g_deploy.corps = corps;
  EnsureTitleReportTemplates();
  const intptr_t result =
      win::DialogBoxParam(GetAppInstance(), IDD_POPUP_SCREEN, owner, DeploymentDialogProc,
                          static_cast<win::LParam>((y & 0xFFFF) << 16 | (x & 0xFFFF)));
  // Automatic deployment is passed on through the flag alone; the return value is the same as for
  // no choice.
  if (result == DEPLOY_RESULT_AUTO) {
    GetUpperCalls().SetAutoDeploying(1);
    return DEPLOY_RESULT_NONE;
  }
  // A negative result means that the dialog could not be run, and it is treated like no choice.
  if (result < 0 || result == DEPLOY_RESULT_NONE) return DEPLOY_RESULT_NONE;
  const uint16_t slot = static_cast<uint16_t>(result);
  Troop t;
  Country country;
  // The cost is charged only here, once the dialog has closed. The credit lets the funds go
  // negative: 3000 less a cost of 12000 leaves -9000.
  if (t.Attach(slot) && country.Attach(CurrentCountry()))
    country.SetFunds(country.GetFunds() - t.GetDeployCost());
  // Told after the charge, so that the other windows can show the new funds.
  NotifyCountryInfoWindow();
  NotifySituationWindow();
  return slot;
}

// Looks through all the troops and returns silently at the first one of this corps that still
// waits for deployment. The message appears when none is found, so also for a corps that has no
// troops.
void AnnounceCorpsDeployed(int country, int corps) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    // A record without a weapon is not counted as a troop.
    if (!t.Attach(i) || t.GetWeaponId() == 0xFFFF) continue;
    if (t.GetCountry() == country && t.GetCorps() == corps &&
        (t.GetStatus() & TROOP_UNDEPLOYED) != 0)
      return;
  }
  ShowGameMessage(PeekFrameWindow(), corps, "全ての所属部隊を配置しました");
}

namespace {
void ResetDeploymentDialog() {
  // Assigning a fresh value also frees any pictures still held. The slot table lies outside the
  // struct and needs its own loop.
  g_deploy = DeploymentDialog{};
  for (uint16_t& s : DeploymentListSlots) s = kNone;
}
const StateReset kMapDeploymentDialogReset(ResetStage::kAreas, ResetDeploymentDialog);
}  // namespace
