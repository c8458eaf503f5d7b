// The troop information window: the selected troop's name, country, level, weapon and class,
// picture and commander, strength, fuel and experience bars, movement, abilities, skill effect
// and the arms of its current set. Its hot spots show hints and open the troop and commander
// details, switch the armament set and toggle the multi-attack mode.
#include "info/troop_window.h"

#include <cstdio>
#include <cstring>

#include "core/debug_flags.h"
#include "core/full_width_number.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/info_kit.h"
#include "info/info_upper_calls.h"
#include "media/sound_effects.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/troop.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "rules/combat_resolution.h"
#include "rules/computer_turn.h"
#include "rules/experience.h"
#include "rules/troop_queries.h"
#include "ui/list_labels.h"
#include "ui/tile_effects.h"
#include "ui/tile_pictures.h"
#include "ui/troop_collection.h"
#include "ui/ui_upper_calls.h"
#include "ui/window_snapping.h"

using troop_window::ArmamentHint;
using troop_window::ExperienceBarStamps;
using troop_window::FuelBarStamps;
using troop_window::FuelColor;
using troop_window::kActiveArea;
using troop_window::kArmamentButton;
using troop_window::kArmRowStep;
using troop_window::kArmRowY;
using troop_window::kBarX;
using troop_window::kCleanRows;
using troop_window::kCommanderFace;
using troop_window::kExperienceBarY;
using troop_window::kFuelBarY;
using troop_window::kMultiAttackButton;
using troop_window::kUnitPicture;
using troop_window::StrengthShown;

namespace {

// The window keeps one back picture in g_window. Redraw composes it from a troop, the mouse
// handlers paint single hot spots into it, and WM_PAINT only copies it out. Anything drawn must
// therefore go into Back() and then be passed to RedrawArea or RedrawWhole.
constexpr int kPlacement = 20;
// Values of hover. kMultiClicked is set only by ClickMultiAttack, so that the next mouse move over
// the button renews the hint without painting the hover look over the mode just chosen.
constexpr int kNone = -1, kFace = 0, kArmament = 1, kMultiAttack = 2, kUnit = 4, kMultiClicked = 10;
constexpr uint16_t kNoTroop = 0xFFFF;

struct TroopWindowModule {
  // Row of the troop shown, or kNoTroop. It is kept as a number, not as an attached Troop, so each
  // handler attaches afresh and sees the troop's present state.
  uint16_t selected = kNoTroop;
  Picture background;  // "Basic1.bmp"
  Picture back;
  Picture clean;    // the top rows of the back buffer as last drawn, without hover highlights
  Picture titles;   // "Basicbt1.bmp", loaded while the window is shown
  Picture buttons;  // "Basic_bt.bmp", the same
  // Armament sets of the shown weapon that hold arms, counted by DrawTroop and read later by the
  // hover hint.
  int usable_sets = 0;
  // Set to 1 by ClickArmament and back to 0 by Redraw. While it is 1 the clean copy is out of
  // date.
  int pressed = 0;
  int hover = kNone;
};
TroopWindowModule g_window;

// Loads only what is missing, so both Redraw and WM_SHOWWINDOW may call it without reading a sheet
// twice.
void LoadSheets() {
  if (!g_window.titles) g_window.titles = LoadDataPicture("Basicbt1.bmp");
  if (!g_window.buttons) g_window.buttons = LoadDataPicture("Basic_bt.bmp");
}

void FreeSheets() {
  g_window.titles.reset();
  g_window.buttons.reset();
}

DibPicture* Back() { return g_window.back.get(); }

void CopyBackground() {
  DibPicture* bg = g_window.background.get();
  BlitKeyed(Back(), 0, 0, bg->GetWidth(), bg->GetHeight(), bg, 0, 0, 0);
}

// Call this only when the back picture carries no hover look, since RestoreClean later brings back
// exactly these rows.
void KeepCleanCopy() {
  BlitKeyed(g_window.clean.get(), 0, 0, Back()->GetWidth(), kCleanRows, Back(), 0, 0, 0);
}

void RestoreClean(win::Hwnd hwnd) {
  // After an armament click the clean copy still shows the old set, so restoring it would undo the
  // new button look. Redraw clears pressed and takes a fresh copy.
  if (g_window.hover == kNone || g_window.pressed == 1) return;
  BlitKeyed(Back(), 0, 0, Back()->GetWidth(), kCleanRows, g_window.clean.get(), 0, 0,
            SPRITE_KEY_INDEX);
  // One rectangle that covers all four hot spots, so the caller need not know which of them was
  // highlighted.
  RedrawArea(hwnd, 8, 60, 244, 160);
}

void DrawArmamentLook(int set) {
  // The four looks form a 2 x 2 block in the sheet: set 1 is at (128, 68), set 2 at (196, 48). A
  // set outside 0 to 3 leaves the button as it is.
  const int xs[4] = {128, 128, 196, 196};
  const int ys[4] = {48, 68, 48, 68};
  if (set < 0 || set > 3) return;
  BlitKeyed(Back(), 40, 136, 68, 20, g_window.buttons.get(), xs[set], ys[set], SPRITE_KEY_INDEX);
}

void DrawMultiAttackLook(Troop& t) {
  // The look for a troop that cannot toggle replaces the on or off look, whatever the stored mode
  // is.
  int sx = 0, sy = t.GetMultiAttack() ? 68 : 48;
  if (!t.CanToggleMultiAttack()) sx = 64, sy = 68;
  BlitKeyed(Back(), 176, 136, 64, 20, g_window.buttons.get(), sx, sy, 0);
}

// The face of the corps commander, a 48 x 68 tile of "Basi_cha.bmp", twelve to a row.
void DrawCorpsCommanderFace(win::Hwnd, DibPicture* picture, int corps, int x, int y) {
  Corps c;
  Commander commander;
  int face = 0;
  // If either attach fails, face stays 0 and the first tile is drawn. Faces count from 1: face 14
  // gives index 13, which is column 1 of row 1, at (48, 68).
  if (c.Attach(corps) && commander.Attach(c.GetCommander())) face = commander.GetFace();
  const int index = face > 0 ? face - 1 : 0;
  Picture faces = LoadDataPicture("Basi_cha.bmp");
  BlitKeyed(picture, x, y, 48, 68, faces.get(), index % 12 * 48, index / 12 * 68, 0);
}

// A bar of 2 x 4 stamps, one per pixel of its length, from (40, y).
void DrawBar(int y, int stamps, int stamp_y) {
  // The stamps are 2 pixels wide but move on by 1, so they overlap and n stamps cover n + 1
  // pixels. 144 stamps fill x 40 to 184.
  for (int i = 0; i < stamps; ++i)
    BlitKeyed(Back(), kBarX + i, y, 2, 4, g_window.titles.get(), 258, stamp_y, 0);
}

// Draws everything over a fresh background, so Redraw must call CopyBackground and LoadSheets
// first. The caller's t must be attached to the selected troop, and it is attached again on the
// way.
void DrawTroop(win::Hwnd hwnd, Troop& t) {
  DibPicture* back = Back();
  const int weapon = t.GetWeaponId();
  const int country = t.GetCountry();
  Weapon w;
  w.Attach(weapon);
  g_window.usable_sets = 0;
  for (int set = 0; set < 4; ++set) g_window.usable_sets += w.HasArms(set) ? 1 : 0;

  DrawArmamentLook(t.GetArmamentSet());
  DrawMultiAttackLook(t);
  DrawUnitPicture(hwnd, back, weapon, 8, 60);
  BlitKeyed(back, 4, 4, 244, 24, g_window.titles.get(), 0, 116 + 24 * country, 0);
  DrawCorpsCommanderFace(hwnd, back, t.GetCorps(), 192, 60);
  // The strength icons run from 10 down to 0 in the sheet: strength 10 is at x 0, strength 3 at x
  // 140.
  BlitKeyed(back, 12, 92, 20, 20, g_window.titles.get(), (10 - StrengthShown(t.GetStrength())) * 20,
            120, 0);
  const int fuel = t.GetFuel(), max_fuel = t.GetMaxFuel();
  // Multiplied out to avoid rounding. With a maximum of 50, a fuel of 14 is low (1400 < 1500) and
  // 15 is not. A maximum of 0 is never low.
  const bool low = max_fuel > 0 && fuel * 100 < max_fuel * 30;
  DrawBar(kFuelBarY, FuelBarStamps(fuel, max_fuel), low ? 104 : 112);
  DrawBar(kExperienceBarY, ExperienceBarStamps(t.GetExperience(), t.GetLevel()), 108);
  Picture icons = LoadDataPicture("Op1_bt4.bmp");
  // n counts only the abilities the troop has, so the icons stand without gaps. Abilities 3 and 7
  // alone are drawn at x 80 and 100, from sheet x 60 and 140.
  for (int ability = 0, n = 0; ability <= 18; ++ability) {
    if (!t.HasAbility(ability)) continue;
    BlitKeyed(back, 80 + 20 * n, 164, 20, 20, icons.get(), 20 * ability, 0, 0);
    ++n;
  }
  if (const char* effect = t.GetSkillEffectName(); effect && effect[0])
    PictureText(hwnd, back, effect, {88, 64, 188, 75}, 0, 12, kGothic, 0, kCentre);
  PictureNumber(hwnd, back, max_fuel, {155, 96, 179, 109}, 0, 14, kGothic, 1, kRight);
  PictureNumber(hwnd, back, fuel, {122, 96, 146, 109}, FuelColor(fuel, max_fuel), 14, kGothic, 1,
                kRight);
  PictureText(hwnd, back, t.GetName(), {16, 8, 176, 24}, 3, 16, kGothic, 1, kLeft);
  PictureNumber(hwnd, back, t.GetMovePoints(t.HasUnlimitedFuel()), {136, 80, 156, 93}, 0, 14,
                kGothic, 1, kRight);
  if (t.GetStatus() & TROOP_DONE)
    PictureText(hwnd, back, "E", {68, 88, 88, 112}, 0, 24, kMincho, 1, kLeft);
  char level[16] = "Lv.";
  // The limit of sizeof level - 4 leaves room for the three characters of "Lv." and the
  // terminator. A level without a digit text shows "Lv." alone.
  if (const char* digit = FullWidthDigit(t.GetLevel()))
    std::strncat(level, digit, sizeof level - 4);
  PictureText(hwnd, back, level, {200, 8, 242, 23}, 3, 16, kGothic, 1, kLeft);
  PictureText(hwnd, back, WeaponDisplayName(weapon), {11, 33, 187, 49}, 0, 16, kGothic, 1, kLeft);
  PictureText(hwnd, back, UnitClassLabel(w.GetUnitClass()), {194, 33, 243, 49}, 0, 16, kGothic, 1,
              kCentre);

  // EnsureUsableArmament works on the troop's row and not on t, so t is attached again and the set
  // is read after the call. The arm rows below then show the set in force.
  EnsureUsableArmament(g_window.selected);
  t.Attach(g_window.selected);
  const int set = t.GetArmamentSet();
  // The rows end at the first slot without an arm, so an arm after a gap would not be shown. The
  // four possible rows start at y 228, 248, 268 and 288.
  for (int slot = 0; slot < 4 && w.HasArm(set, slot); ++slot) {
    const int y = kArmRowY + kArmRowStep * slot;
    PictureText(hwnd, back, w.GetArmName(set, slot), {12, y, 242, y + 13}, 0, 14, kGothic, 0,
                kLeft);
    // One grade column for each of the five values of c, 14 pixels apart: c = 2 fills x 158 to
    // 171.
    for (int c = 0; c < 5; ++c)
      PictureText(hwnd, back, GradeMark(t.GetAttackVs(c, set, slot)),
                  {130 + 14 * c, y, 143 + 14 * c, y + 13}, 0, 14, kGothic, 0, kRight);
    PictureNumber(hwnd, back, t.GetArmRange(set, slot), {200, y, 220, y + 13}, 0, 14, kGothic, 0,
                  kRight);
    PictureNumber(hwnd, back, t.GetAmmo(slot), {220, y, 240, y + 13}, 0, 14, kGothic, 0, kRight);
  }
}

void Redraw(win::Hwnd hwnd, win::LParam lp) {
  if (!g_window.back) return;
  // An lp of -1 redraws the troop already selected. Any other value selects its low 16 bits, so
  // 0xFFFF clears the selection and must not be confused with -1.
  if (lp != -1) g_window.selected = static_cast<uint16_t>(lp & 0xFFFF);
  g_window.pressed = 0;
  CopyBackground();
  // Without a selection the bare background is drawn and the window is neither shown nor hidden.
  // The clean copy may stay old here, because HasShownTroop keeps the mouse handlers from using
  // it.
  if (g_window.selected == kNoTroop) {
    RedrawWhole(hwnd);
    return;
  }
  // Hiding the window frees the sheets, and the drawing comes before ShowWindow, so they must be
  // loaded here and not left to WM_SHOWWINDOW.
  LoadSheets();
  Troop t;
  if (!t.Attach(g_window.selected) || t.GetWeaponId() == TROOP_NONE) {
    // A troop outside the table or an empty row shows the bare background.
    RedrawWhole(hwnd);
    win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
    KeepCleanCopy();
    return;
  }
  DrawTroop(hwnd, t);
  RedrawWhole(hwnd);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
  KeepCleanCopy();
}

// On true, t is left attached to the selected troop, and the callers go on to use it. The test
// matches the one by which Redraw decides to draw a troop.
bool HasShownTroop(Troop* t) {
  return g_window.selected != kNoTroop && t->Attach(g_window.selected) &&
         t->GetWeaponId() != TROOP_NONE;
}

const char* MultiAttackHint(Troop& t) {
  return t.GetMultiAttack() ? "マルチアタック起動　　　　　　　        "
                              "一度に２部隊の隣接している敵に対する攻撃が可能です"
                            : "ＯＮにすると、マルチアタックモードに切り替わります";
}

void Enter(win::Hwnd hwnd, int state, const win::Rect& spot, const char* hint) {
  // Mouse moves within the same spot end here, so the highlight is drawn and the hint sent once
  // per entry.
  if (g_window.hover == state) return;
  if (state == kMultiAttack && g_window.hover == kMultiClicked) {
    g_window.hover = state;
  } else {
    // Must come before hover changes, because RestoreClean reads the old state to tell whether
    // there is a highlight to remove.
    RestoreClean(hwnd);
    g_window.hover = state;
    // The sheet is read only for the two picture spots. The button highlights come from the
    // buttons sheet, which is already loaded.
    Picture hovers = state == kUnit || state == kFace ? LoadDataPicture("Shosai_m.bmp") : nullptr;
    if (state == kUnit) BlitKeyed(Back(), 8, 60, 80, 60, hovers.get(), 84, 0, 0);
    if (state == kFace) BlitKeyed(Back(), 192, 60, 48, 68, hovers.get(), 164, 0, 0);
    if (state == kArmament) BlitKeyed(Back(), 40, 136, 68, 20, g_window.buttons.get(), 88, 88, 0);
    if (state == kMultiAttack)
      BlitKeyed(Back(), 176, 136, 64, 20, g_window.buttons.get(), 24, 88, 0);
    // The hot spots are one pixel smaller than their pictures on the right and at the bottom: the
    // unit picture spot ends at 87, its 80-pixel picture at 88.
    RedrawArea(hwnd, spot.left, spot.top, spot.right + 1, spot.bottom + 1);
  }
  GetInfoUpperCalls().ShowCommentText(hint);
  // With the capture, moves outside the window still arrive here. Without it, a pointer that left
  // the window straight from a spot would leave the highlight and the hint standing.
  win::SetCapture(hwnd);
}

void OnMouseMove(win::Hwnd hwnd, win::LParam lp) {
  Troop t;
  if (!HasShownTroop(&t)) return;
  const win::Point p = MousePoint(lp);
  if (Inside(kUnitPicture, p))
    return Enter(hwnd, kUnit, kUnitPicture, "左クリックで部隊の詳細を開きます");
  if (Inside(kCommanderFace, p))
    return Enter(hwnd, kFace, kCommanderFace,
                 "左クリックで、この部隊の所属している軍団長の詳細を開きます");
  if (Inside(kArmamentButton, p))
    return Enter(hwnd, kArmament, kArmamentButton,
                 ArmamentHint(g_window.usable_sets, CanChangeArmament(g_window.selected)));
  if (Inside(kMultiAttackButton, p))
    return Enter(hwnd, kMultiAttack, kMultiAttackButton, MultiAttackHint(t));
  // Reached when the pointer is on no spot. The highlight is removed while hover still names it,
  // and only then is hover cleared.
  if (g_window.hover == kNone) return;
  RestoreClean(hwnd);
  win::ReleaseCapture();
  g_window.hover = kNone;
  GetInfoUpperCalls().ShowCommentText(" ");
}

// Steps to the next armament set that has arms. Only the button is repainted here. The arm rows
// change with the next Redraw, which pressed calls for.
void ClickArmament(win::Hwnd hwnd, Troop& t) {
  const bool anywhere = GetDebugFlag(2) != 0;
  if (!anywhere && !CanChangeArmament(g_window.selected)) return;
  Weapon w;
  w.Attach(t.GetWeaponId());
  int listed[4], count = 0;
  for (int set = 0; set < 4; ++set)
    if (w.HasArms(set)) listed[count++] = set;
  int usable = count;
  // With debug flag 2 the place is not checked, the fuel is filled up and the click counts even
  // for a weapon with a single set.
  if (anywhere) {
    usable = 2;
    t.SetFuel(t.GetMaxFuel());
  }
  if (usable >= 2 && count > 0) {
    BlitKeyed(Back(), 40, 136, 68, 20, g_window.buttons.get(), 196, 88, SPRITE_KEY_INDEX);
    RedrawArea(hwnd, 40, 136, 108, 156);
    PlaySoundEffect(33);
    const int current = t.GetArmamentSet();
    for (int i = 0; i < count; ++i) {
      if (listed[i] != current) continue;
      // Wraps round the listed sets. With sets 0 and 2 listed and 2 current, i is 1 and (1 + 1) %
      // 2 picks set 0. With one set it picks the same one again. A current set that is not listed
      // stays unchanged.
      t.SelectArmamentSet(listed[(i + 1) % count]);
      break;
    }
  }
  DrawArmamentLook(t.GetArmamentSet());
  // Also set when the set did not change. Until the next Redraw it keeps RestoreClean from
  // bringing back the old button.
  g_window.pressed = 1;
  RedrawArea(hwnd, 40, 136, 108, 156);
}

void ClickMultiAttack(win::Hwnd hwnd, Troop& t, win::LParam lp) {
  if (!t.CanToggleMultiAttack() || HumanCountryOrZero(t.GetCountry()) == 0) return;
  BlitKeyed(Back(), 176, 136, 64, 20, g_window.buttons.get(), 64, 48, 0);
  RedrawArea(hwnd, 176, 136, 240, 156);
  if (t.GetMultiAttack()) {
    PlaySoundEffect(40);
    t.SetMultiAttack(0);
  } else {
    PlaySoundEffect(5);
    t.SetMultiAttack(1);
  }
  DrawMultiAttackLook(t);
  RedrawArea(hwnd, 176, 136, 240, 156);
  // DrawMultiAttackLook has just covered the hover look in the same rectangle, so the copy takes
  // in the new mode. Without it, leaving the button would show the old mode again.
  KeepCleanCopy();
  win::ReleaseCapture();
  g_window.hover = kMultiClicked;
  // The move is sent by hand so that OnMouseMove shows the hint for the new mode and takes the
  // capture again. With hover still at kMultiAttack, Enter would return at once and the old hint
  // would stay.
  win::SendMessage(hwnd, win::WM_MOUSEMOVE, 0, lp);
  GetInfoUpperCalls().ShowSelectedRange();
}

void OnLeftButton(win::Hwnd hwnd, win::LParam lp) {
  Troop t;
  if (!HasShownTroop(&t)) return;
  const win::Point p = MousePoint(lp);
  if (Inside(kUnitPicture, p)) {
    PlaySoundEffect(42);
    PressUnitTile(hwnd, kUnitPicture, Back(), g_window.selected, 0);
    // Repaints the whole window for the same troop, which removes the pressed tile and renews the
    // clean copy.
    Redraw(hwnd, -1);
  } else if (Inside(kCommanderFace, p)) {
    Picture hovers = LoadDataPicture("Shosai_m.bmp");
    BlitKeyed(Back(), 192, 60, 48, 68, hovers.get(), 212, 0, 0);
    RedrawArea(hwnd, 192, 60, 240, 128);
    PlaySoundEffect(42);
    GetUiUpperCalls().ShowCommanderDetailForCountry(hwnd, t.GetCorps(), t.GetCountry());
    // (40, 40) lies above every hot spot, so this move takes the leaving path in OnMouseMove: the
    // pressed face is restored, the capture released and the hint blanked.
    win::SendMessage(hwnd, win::WM_MOUSEMOVE, 0, win::MakeLParam(40, 40));
  } else if (Inside(kArmamentButton, p)) {
    ClickArmament(hwnd, t);
  } else if (Inside(kMultiAttackButton, p)) {
    ClickMultiAttack(hwnd, t, lp);
  }
}

win::LResult OnCreate(win::Hwnd hwnd) {
  // Returning -1 from WM_CREATE makes the window's creation fail, so the window does not exist
  // without its pictures.
  if (!LoadScreenPictures(hwnd, "Basic1.bmp", &g_window.background, &g_window.back)) return -1;
  g_window.clean = MakeBackBuffer(hwnd, g_window.back.get());
  win::SetWindowPos(hwnd, nullptr, 0, 0, g_window.back->GetWidth(), g_window.back->GetHeight(),
                    win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  LoadSheets();
  RestoreWindowPlacement(hwnd, kPlacement, 1);
  return 0;
}

}  // namespace

win::LResult TroopWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnCreate(hwnd);
    case win::WM_DESTROY:
      win::ResetAfterWindowCalls(hwnd, &g_window);
      // The registered handle is cleared only if it is this window's, so a window registered in
      // the meantime is kept.
      if (GetTroopWindow() == hwnd) SetTroopWindow(nullptr);
      return 0;
    case win::WM_MOVE:
      SnapWindowToNeighbours(hwnd, lp);
      // An MDI child must pass WM_MOVE on, since the default procedure keeps the MDI client's
      // scroll bars up to date with it.
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
    case win::WM_PAINT:
      PaintFromPicture(hwnd, Back());
      return 0;
    case win::WM_CLOSE:
      // Closing only hides the window, so the selection and the back picture last until it is
      // shown again. The hiding brings WM_SHOWWINDOW with wp 0, which frees the sheets.
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_SHOWWINDOW:
      if (wp == 0)
        FreeSheets();
      else
        LoadSheets();
      return 0;
    case win::WM_NCHITTEST: {
      Troop t;
      // With no troop shown or during a computer turn the whole window counts as a title bar: it
      // can be dragged, and button presses on it do not arrive as WM_LBUTTONDOWN.
      if (!HasShownTroop(&t) || IsComputerTurn()) return win::HTCAPTION;
      return BodyHitTest(hwnd, lp, {kActiveArea});
    }
    case win::WM_MOUSEMOVE:
      OnMouseMove(hwnd, lp);
      return 0;
    case win::WM_LBUTTONDOWN:
      OnLeftButton(hwnd, lp);
      return 0;
    case UM_TROOP_UPDATE:
      Redraw(hwnd, lp);
      return 0;
    default:
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
  }
}

int IsTroopWindowButtonPressed() { return g_window.pressed; }

void RepaintTroopWindow(win::Hwnd window) { CopyPictureToClient(window, Back()); }

int troop_window::GetSelectedTroop() {
  return g_window.selected == kNoTroop ? -1 : g_window.selected;
}
namespace troop_window {
int GetHoverState() { return g_window.hover; }
}  // namespace troop_window

int troop_window::FuelBarStamps(int fuel, int max_fuel) {
  if (fuel <= 0 || max_fuel <= 0) return 0;
  // Rounds down: 30 of 50 gives 4320 / 50 = 86 stamps, and 1 of 200 gives none. The cap below
  // matters when the fuel exceeds the maximum.
  const int stamps = fuel * kBarMaxStamps / max_fuel;
  return stamps > kBarMaxStamps ? kBarMaxStamps : stamps;
}

int troop_window::ExperienceBarStamps(int experience, int level) {
  // Level 1 starts from 0, a higher level from the threshold of the level before it. If those
  // thresholds were 100 and 300, an experience of 150 would be 50 into a width of 200, which is 36
  // stamps.
  const int below = level > 1 ? GetNextLevelThreshold(level - 1) : 0;
  const int within = level > 1 ? experience - below : experience;
  const int width = GetNextLevelThreshold(level) - below;
  if (within <= 0 || width <= 0) return 0;
  const int stamps = within * kBarMaxStamps / width;
  return stamps > kBarMaxStamps ? kBarMaxStamps : stamps;
}

int troop_window::StrengthShown(int machines) {
  return machines < 0 ? 0 : machines > 10 ? 10 : machines;
}

int troop_window::FuelColor(int fuel, int max_fuel) {
  if (fuel <= 0) return 2;
  // With a maximum of 50, a fuel of 25 gives 0, 24 down to 15 give 5, and 14 gives 2. The 30
  // percent limit is the one DrawTroop uses for the bar, so change both together.
  if (max_fuel <= 0 || fuel * 2 >= max_fuel) return 0;
  return fuel * 100 >= max_fuel * 30 ? 5 : 2;
}

const char* troop_window::ArmamentHint(int usable_sets, int can_change) {
  // The number of sets is tested first: a weapon with nothing to change to gets that hint wherever
  // the troop stands.
  if (usable_sets <= 1) return "この兵器には武装交換できる装備がありません";
  if (can_change) return "左クリックで、装備を変更できます";
  return "補充のできる建物（空母）の上でしか武装交換を行うことはできません";
}

// Leaves no back picture, so a Redraw that comes before the next WM_CREATE returns without
// drawing.
void ResetTroopWindow() { g_window = TroopWindowModule{}; }

namespace {
const StateReset kInfoTroopWindowReset(ResetStage::kAreas, ResetTroopWindow);
}  // namespace
