/*
 * Shows a modal box with both sides of one combat, plays the losses in its first paint and then
 * closes itself. A ResultBox is made from the dialog's parameter and holds the pictures while the
 * box is open. OnInit draws the whole scene into the back bitmap, OnPaint copies it and lets
 * Animate draw the losses on top, and a message to the box itself then starts the closing timer.
 * The machine rows are as long as the troops' present strength, so the box expects them as they
 * were before the losses.
 */
#include "map/combat_result_box.h"

#include "core/app_instance.h"
#include "core/waits.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "media/bitmap_file.h"
#include "media/canvas.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "model/troop.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "realfight/troop_unit_picture.h"
#include "resources/box_templates.h"
#include "rules/combat_record.h"
#include "ui/center_window.h"

namespace {

constexpr uint32_t kCloseAfterMs = 1000;
constexpr int kAnimationTicks = 3;
constexpr int kTextSize = 13;
constexpr int kTextStyle = 8;

// What one box owns, made from the dialog's parameter: the record of the combat it shows.
struct ResultBox {
  explicit ResultBox(win::LParam lp) : record(reinterpret_cast<CombatRecord*>(lp)) {}
  // Belongs to the caller and may be null; drawing then leaves both sides out.
  CombatRecord* record;
  gdi::Object back;        // the background with both sides drawn over it
  gdi::Object background;  // the bare background picture
  gdi::Object font;
  int width = 0;
  int height = 0;
  bool painted = false;
  // Any value but 0 means that the loss animation has yet to start; the pace itself comes from
  // kAnimationTicks.
  int animation_wait = kAnimationTicks;
};

// Where one side's texts and picture go.
struct SidePlaces {
  int picture_x, name_x, level_x, class_x, corps_x, machines_x, side;
};
constexpr SidePlaces kAttackerPlaces{12, 104, 262, 104, 168, kResultAttackerMachineX, 1};
constexpr SidePlaces kDefenderPlaces{548, 332, 492, 332, 396, kResultDefenderMachineX, 0};

// One side as it was before the battle: picture, name, level, unit class, corps and machines.
void DrawSide(gdi::Hdc dc, uint16_t troop, const SidePlaces& p) {
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return;
  DrawTroopUnitPicture(dc, p.picture_x, 8, troop);
  DrawCombatSideTexts(dc, troop,
                      {p.name_x, p.level_x, p.class_x, p.corps_x, kTextSize, kTextStyle});
  const int icon = CombatMapIconOf(troop);
  // The last argument 1 draws a machine as it stood; Animate later draws over the same places with
  // 0 for the lost ones.
  for (int i = 0; i < t.GetStrength(); ++i)
    DrawCombatIcon(dc, p.machines_x + kResultMachineStep * i, kResultMachineY, icon, t.GetCountry(),
                   p.side, 1);
}

void ComposeBackPicture(win::Hwnd box, ResultBox& s) {
  s.back.Reset(Canvas::CreateWindowDdb(box, s.width, s.height, GetGameColorTable()));
  Canvas canvas;
  gdi::Hdc dc = canvas.BeginMemoryDc(box, s.back.get());
  canvas.CopyBitmap(s.background.get(), 0, 0, s.width, s.height);
  {
    // The inner block puts the old font back before EndMemoryDc gives up the device context.
    gdi::Selection font(dc, s.font.get());
    SelectGamePalette(dc);
    if (s.record != nullptr) {
      DrawSide(dc, s.record->GetAttacker(), kAttackerPlaces);
      DrawSide(dc, s.record->GetDefender(0), kDefenderPlaces);
    }
  }
  canvas.EndMemoryDc(box);
}

intptr_t OnInit(win::Hwnd box, ResultBox& s) {
  s.font.Reset(CreateFixedFont(16));
  s.background.Reset(LoadBitmapResource(box, kCombatResultBackground));
  gdi::Bitmap info;
  if (!s.background || !gdi::GetObject(s.background.get(), &info) || info.bmWidth <= 0 ||
      info.bmHeight <= 0) {
    // Without its picture the box would have no size, never be painted and so never close.
    win::EndDialog(box, 0);
    return 1;
  }
  s.width = info.bmWidth;
  s.height = info.bmHeight;
  win::MoveWindow(box, 0, 9, s.width, s.height, false);
  win::Hwnd frame = PeekFrameWindow();
  CenterWindowOn(frame != nullptr ? frame : win::GetDesktopWindow(), box, 1);
  // Needs the width and height set above and has to come before the box is painted, since OnPaint
  // copies back as it is.
  ComposeBackPicture(box, s);
  win::InvalidateRect(box, nullptr, false);
  win::UpdateWindow(box);
  return 1;
}

// The losses marked one machine at a time on both rows, left to right, in step.
void Animate(gdi::Hdc dc, const CombatRecord* r) {
  if (r == nullptr) return;
  // The first filled slot with any kills gives the attacker's losses: kills of 0, 3 and 2 give 3,
  // not 5.
  int attacker_losses = 0;
  for (int d = 0; d < 6; ++d) {
    if (r->GetDefender(d) != 0xFFFF && r->GetDefenderKills(d) != 0) {
      attacker_losses = r->GetDefenderKills(d);
      break;
    }
  }
  const int defender_losses = r->GetDefenderLosses(0);
  Troop a, d;
  const bool has_a = r->GetAttacker() != 0xFFFF && a.Attach(r->GetAttacker());
  const bool has_d = r->GetDefender(0) != 0xFFFF && d.Attach(r->GetDefender(0));
  const int sa = has_a ? a.GetStrength() : 0;
  const int sd = has_d ? d.GetStrength() : 0;
  const int icon_a = has_a ? CombatMapIconOf(r->GetAttacker()) : 0;
  const int icon_d = has_d ? CombatMapIconOf(r->GetDefender(0)) : 0;
  const int country_a = has_a ? a.GetCountry() : 1;
  const int country_d = has_d ? d.GetCountry() : 1;
  // The loop runs over the longer row, so the time depends on strengths and not on losses: 10
  // against 6 machines take 10 steps of 3 ticks, and with 4 losses the first 4 steps mark a
  // machine.
  for (int i = 0; i < (sa > sd ? sa : sd); ++i) {
    if (i < attacker_losses)
      DrawCombatIcon(dc, kResultAttackerMachineX + kResultMachineStep * i, kResultMachineY, icon_a,
                     country_a, 1, 0);
    if (i < defender_losses)
      DrawCombatIcon(dc, kResultDefenderMachineX + kResultMachineStep * i, kResultMachineY, icon_d,
                     country_d, 0, 0);
    WaitTicks(kAnimationTicks);
  }
}

void OnPaint(win::Hwnd box, ResultBox& s) {
  win::PaintStruct ps;
  gdi::Hdc dc = BeginPalettePaint(box, &ps);
  Canvas canvas;
  canvas.SetDc(dc);
  canvas.CopyBitmap(s.back.get(), 0, 0, s.width, s.height);
  if (s.animation_wait != 0) {
    // Cleared first, so that a paint arriving during the animation's waits does not start it
    // over.
    s.animation_wait = 0;
    Animate(dc, s.record);
  }
  EndPalettePaint(box, &ps);
  // Sent once, after painting has ended: a later paint would otherwise start the countdown again.
  // In an undisturbed first paint the animation is already over, so the one second is counted from
  // its end.
  if (!s.painted) {
    s.painted = true;
    win::SendMessage(box, UM_RESULT_PAINTED, 0, 0);
  }
}

intptr_t CombatResultProc(win::Hwnd box, win::Msg msg, win::WParam /*wp*/, win::LParam lp) {
  // Messages that come before the state exists get the default handling.
  DialogState<ResultBox> state(box, msg, lp);
  if (!state) return 0;
  switch (msg) {
    case win::WM_INITDIALOG:
      return OnInit(box, *state);
    case win::WM_PAINT:
      OnPaint(box, *state);
      return 1;
    case UM_RESULT_PAINTED:
      win::SetTimer(box, TIMER_COMBAT_RESULT, kCloseAfterMs, nullptr);
      return 1;
    // Timer and close both answer 1, so the caller cannot tell them apart.
    case win::WM_TIMER:
    case win::WM_CLOSE:
      win::EndDialog(box, 1);
      return 1;
    case win::WM_DESTROY:
      win::KillTimer(box, TIMER_COMBAT_RESULT);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int ShowCombatResult(win::Hwnd owner, CombatRecord* record) {
  win::Hwnd frame = PeekFrameWindow();
  if (frame == nullptr || win::IsIconic(frame)) return 0;
  if (win::FindDialogTemplate(IDD_COMBAT_RESULT) == nullptr) RegisterCombatResultTemplate();
  // The icons have to stay loaded for as long as the box is open, since both the composing and the
  // animation draw them.
  LoadCombatIcons();
  const intptr_t result =
      win::DialogBoxParam(GetAppInstance(), IDD_COMBAT_RESULT, owner, CombatResultProc,
                          reinterpret_cast<win::LParam>(record));
  FreeCombatIcons();
  return static_cast<int>(result);
}
