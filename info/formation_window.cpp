// The formation window. Each update redraws the whole back picture for the troop; the
// comparison is drawn twice, once with the troop's mode set to the normal formation for the
// duration of that pass and once in its own mode.
#include "info/formation_window.h"

#include "core/messages.h"
#include "core/state_resets.h"
#include "info/info_kit.h"
#include "info/info_upper_calls.h"
#include "ui/troop_defence.h"
#include "media/sound_effects.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "ui/center_window.h"
#include "ui/deferred_actions.h"
#include "ui/list_labels.h"
#include "ui/tile_pictures.h"
#include "ui/weapon_spec_chart.h"

using formation_window::BarStamps;
using formation_window::kCloseButton;
using formation_window::kModeRow;
using formation_window::ModeDescription;
using formation_window::ModeTitle;
using formation_window::MovementBar;

namespace {

// A mode change for a troop of this country leaves the map's movement range alone; see the end of
// OnClick.
constexpr int kStoredArmy = 7;
constexpr int kModes = 3;

// The state of the one formation window. `background` stays as loaded, `back` is the composed
// picture that WM_PAINT shows, and both live as long as the window. The troop number and the
// caller's mode outlive it, and a click needs them to send the next update.
struct Formation {
  Picture background;  // "Mode.bmp"
  Picture back;
  int troop = -1;
  win::WParam caller_mode = 0;
};
Formation g_formation;

// Draws one column of values for whatever mode `t` holds at the moment, so the caller sets the
// mode first. Pass 0 is the left column and pass 1 the right one: for c = 2 the numbers start at x
// = 256 in pass 0 and at 290 in pass 1.
void DrawComparison(win::Hwnd hwnd, DibPicture* back, Troop& t, int pass, int color) {
  const int set = t.GetArmamentSet();
  const int* slots = ComputeWeaponMaxima(t.GetWeaponId(), set);
  for (int c = 0; c < 5; ++c) {
    const int x = 120 + 68 * c + 34 * pass;
    PictureNumber(hwnd, back, t.GetAttackVs(c, set, slots[c]), {x, 156, x + 27, 171}, color, 16,
                  kGothic, 1, kCentre);
    PictureNumber(hwnd, back, TroopDefenceVs(t, c), {x, 180, x + 27, 195}, color, 16, kGothic, 1,
                  kCentre);
  }
  PictureNumber(hwnd, back, t.GetMovePoints(t.HasUnlimitedFuel()),
                {396 + 32 * pass, 204, 414 + 32 * pass, 219}, color, 16, kGothic, 1, kCentre);
}

// Rebuilds the back picture from the clean background, so nothing of the troop shown before can
// remain. Without a back picture it returns before storing anything, and the remembered troop and
// caller mode stay as they were.
void Redraw(win::Hwnd hwnd, win::WParam caller_mode, int troop) {
  DibPicture* back = g_formation.back.get();
  if (back == nullptr) return;
  g_formation.caller_mode = caller_mode;
  g_formation.troop = troop;
  CopyWholePicture(back, g_formation.background.get());
  Troop t;
  Weapon w;
  // A troop outside the table or an empty row shows the bare background.
  if (t.Attach(troop) && t.GetWeaponId() != TROOP_NONE && w.Attach(t.GetWeaponId())) {
    Picture close = LoadDataPicture("Evt2_bt.bmp");
    BlitKeyed(back, 336, 232, 116, 16, close.get(), 0, 0, SPRITE_KEY_INDEX);
    Picture modes = LoadDataPicture("Mode_bt.bmp");
    // All three mode buttons are drawn first in the look at y 48 of the strip; the current one is
    // then drawn over in the look at y 0. For mode 2 that is x = 276 on the window, taken from x =
    // 136 of the strip.
    for (int i = 0; i < kModes; ++i)
      BlitKeyed(back, 132 + 72 * i, 36, 68, 48, modes.get(), 68 * i, 48, 0);
    // A mode outside 0 to 2 marks no button, although the title and description below fall back to
    // those of mode 0.
    const int mode = t.GetMode();
    if (mode >= 0 && mode < kModes)
      BlitKeyed(back, 132 + 72 * mode, 36, 68, 48, modes.get(), 68 * mode, 0, 0);
    DrawUnitPicture(hwnd, back, t.GetWeaponId(), 24, 24);
    Picture bands = LoadDataPicture("Basicbt1.bmp");
    BlitKeyed(back, 24, 16, 80, 20, bands.get(), 0, 20 * (CountryFlagIndex(t.GetCountry()) - 1), 0);
    const int order = UnitClassOrder(w.GetUnitClass());
    // The first 80 pixel column of the strip holds the country bands, so the class bands begin one
    // column further, five to a column. Order 7 is taken from x = 160, y = 40.
    BlitKeyed(back, 24, 16, 80, 20, bands.get(), 80 * (order / 5 + 1), 20 * (order % 5), 0);
    PictureText(hwnd, back, TroopSerialLabel(troop), {132, 16, 180, 29}, 0, 13, kGothic, 0, kLeft);
    PictureText(hwnd, back, t.GetName(), {196, 16, 335, 29}, 0, 13, kGothic, 1, kLeft);
    PictureText(hwnd, back, ModeTitle(mode), {24, 96, 443, 109}, 0, 13, kGothic, 1, kLeft);
    PictureText(hwnd, back, ModeDescription(mode), {24, 112, 443, 125}, 0, 13, kGothic, 1, kLeft);
    // The normal formation's values: the mode is changed only for this pass.
    t.SetMode(0);
    const int normal_move = t.GetMovePoints(t.HasUnlimitedFuel());
    DrawComparison(hwnd, back, t, 0, 3);
    // The troop's own mode has to be back before `own_move` is read and the second pass drawn,
    // because both depend on it. Leaving early between the two SetMode calls would leave the troop
    // in the normal formation.
    t.SetMode(mode);
    const int own_move = t.GetMovePoints(t.HasUnlimitedFuel());
    DrawComparison(hwnd, back, t, 1, 5);
    // Each point of movement is one stamp, 12 pixels wide. With 6 points in the normal formation
    // and 9 in mode 2, stamps 0 to 5 get the first look and 6 to 8 the second, starting at x =
    // 184.
    const BarStamps bar = MovementBar(mode, normal_move, own_move);
    Picture stamps = LoadDataPicture("Lvup_bt.bmp");
    for (int k = bar.first_look_from; k < bar.first_look_to; ++k)
      BlitKeyed(back, 112 + 12 * k, 204, 12, 16, stamps.get(), 104, 48, SPRITE_KEY_INDEX);
    for (int k = bar.second_look_from; k < bar.second_look_to; ++k)
      BlitKeyed(back, 112 + 12 * k, 204, 12, 16, stamps.get(), 116, 48, SPRITE_KEY_INDEX);
  }
  // The window is shown only after its picture is complete, and also when the troop was not valid
  // and just the background is there.
  CenterWindowOn(win::GetParent(hwnd), hwnd, 1);
  RedrawWhole(hwnd);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
}

void OnClick(win::Hwnd hwnd, win::LParam lp) {
  const win::Point p = MousePoint(lp);
  if (Inside(kCloseButton, p)) {
    if (StartAutoClose(hwnd, 0) != 0) return;  // a close was pending: the window is closed
    Picture close = LoadDataPicture("Evt2_bt.bmp");
    // The pressed look stays in the back picture until the next Redraw starts again from the
    // background and draws the button released.
    BlitKeyed(g_formation.back.get(), 336, 232, 116, 16, close.get(), 0, 16, SPRITE_KEY_INDEX);
    RedrawArea(hwnd, 336, 232, 452, 248);
    PlaySoundEffect(42);
    StartAutoClose(hwnd, 0);
    return;
  }
  for (int i = 0; i < kModes; ++i) {
    // The click area is 64 wide although the button picture is 68, so the last pixels of a button
    // and the gap after it do nothing. Mode 1 answers from x = 204 to 268.
    if (!Inside(win::Rect{132 + 72 * i, 36, 196 + 72 * i, 84}, p)) continue;
    Troop t;
    // The troop is looked up again at each click, since its row may have been emptied while the
    // window was open.
    if (!t.Attach(g_formation.troop) || t.GetWeaponId() == TROOP_NONE) return;
    t.SetMode(i);
    PlaySoundEffect(42);
    // Sent, not posted, so the picture already shows the new mode when the map range is refreshed
    // below. The remembered caller mode goes along because Redraw stores whatever it is given. A
    // click on the current mode takes the same path.
    win::SendMessage(hwnd, UM_FORMATION_UPDATE, g_formation.caller_mode, g_formation.troop);
    // The movement range on the map changes with the mode.
    if (t.GetCountry() != kStoredArmy) GetInfoUpperCalls().ShowSelectedRange();
    return;
  }
}

win::LResult OnCreate(win::Hwnd hwnd) {
  return CreateWithPictures(hwnd, "Mode.bmp", &g_formation.background, &g_formation.back);
}

}  // namespace

win::LResult FormationWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnCreate(hwnd);
    case win::WM_DESTROY:
      // The subject stays known: a new window for the next request starts from it.
      win::ReleaseAfterWindowCalls(hwnd, [] {
        g_formation.background.reset();
        g_formation.back.reset();
      });
      return 0;
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_formation.back.get());
      return 0;
    // Closing only hides the window. It keeps its pictures, and the next update message shows it
    // again.
    case win::WM_CLOSE:
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_NCHITTEST:
      // kModeRow runs from 132 to 340, the outer edges of the three click areas in OnClick, so
      // moving a button means changing both places.
      return BodyHitTest(hwnd, lp, {kCloseButton, kModeRow});
    case win::WM_LBUTTONDOWN:
      OnClick(hwnd, lp);
      return 0;
    // wParam carries the caller's mode value and lParam the troop number.
    case UM_FORMATION_UPDATE:
      PlaySoundEffect(49);
      Redraw(hwnd, wp, static_cast<int>(lp));
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

// The ranges are half open, so equal ends draw no stamp. With 6 points normally and 3 in mode 1,
// the first look covers stamps 0 to 5 and the second is then drawn over 0 to 2.
formation_window::BarStamps formation_window::MovementBar(int mode, int normal_move, int own_move) {
  BarStamps bar{0, normal_move, 0, 0};
  if (mode == 2) bar.second_look_from = normal_move, bar.second_look_to = own_move;
  if (mode == 1) bar.second_look_from = 0, bar.second_look_to = own_move;
  return bar;
}

namespace formation_window {
int GetShownTroop() { return g_formation.troop; }
int GetCallerMode() { return static_cast<int>(g_formation.caller_mode); }
}  // namespace formation_window

const char* formation_window::ModeTitle(int mode) {
  static const char* const kTitles[kModes] = {"[機動モード]", "[戦闘モード]", "[移動モード]"};
  return kTitles[mode >= 0 && mode < kModes ? mode : 0];
}

const char* formation_window::ModeDescription(int mode) {
  static const char* const kTexts[kModes] = {
      "通常の隊列。どのような局面でも柔軟に対応が可能｡",
      "戦闘態勢。攻防共に有利な状態だが、移動には不向きといえる｡",
      "高速移動隊形。最大の機動力を発揮できるが、戦闘力は激減。"};
  return kTexts[mode >= 0 && mode < kModes ? mode : 0];
}

// Leaves the pictures alone: they belong to the window and go with it in WM_DESTROY.
void ResetFormationWindow() {
  g_formation.troop = -1;
  g_formation.caller_mode = 0;
}

namespace {
const StateReset kInfoFormationWindowReset(ResetStage::kAreas, ResetFormationWindow);
}  // namespace
