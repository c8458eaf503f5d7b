/*
 * Shows one battle's result in a modal dialog. OnInit takes the box's size from the background
 * bitmap and composes both sides, whole, into an off-screen picture; OnPaint copies that picture
 * and on its first run marks the losses over it. The box then sends itself a message that starts
 * the timer whose expiry ends the dialog. All of this shares g_box, which ShowCombatResult resets
 * first, and the icon sheet, which must be loaded before OnInit composes the picture.
 */
#include "rules/combat_result_box.h"

#include <cstdio>

#include "campaign/level_digit.h"
#include "core/app_instance.h"
#include "core/waits.h"
#include "core/window_registry.h"
#include "map/troop_unit_picture.h"
#include "media/bitmap_file.h"
#include "media/canvas.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi.h"
#include "platform/win/dialog.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "rules/combat_record.h"
#include "rules/combat_stand_in_log.h"
#include "rules/victory_texts.h"
#include "ui/center_window.h"

namespace {

constexpr uint32_t kBoxStyle = 0x90000040;  // pop-up, visible, dialog font
constexpr uint32_t kCloseAfterMs = 1000;
// Serves twice: as the pause after each animation step and as the non-zero value that arms the
// animation in OnInit.
constexpr int kAnimationTicks = 3;
constexpr int kTextSize = 13;
constexpr int kTextStyle = 8;

// The sheet of machine icons, loaded by whoever shows machines.
gdi::Hbitmap g_icons = nullptr;

// The box's state; the box is modal, so there is one at a time.
struct ResultBox {
  // Borrowed from the caller for as long as the dialog runs; ShowCombatResult clears it
  // afterwards.
  CombatRecord* record = nullptr;
  gdi::Hbitmap back = nullptr;
  gdi::Hbitmap background = nullptr;
  gdi::Hfont font = nullptr;
  int width = 0;
  int height = 0;
  // Set by the first finished paint, so that the close timer is started only once.
  int painted = 0;
  int animation_wait = 0;
};
ResultBox g_box;

// Where one side's texts and picture go.
struct SidePlaces {
  int picture_x, name_x, level_x, class_x, corps_x, machines_x, side;
};
constexpr SidePlaces kAttackerPlaces{12, 104, 262, 104, 168, kResultAttackerMachineX, 1};
constexpr SidePlaces kDefenderPlaces{548, 332, 492, 332, 396, kResultDefenderMachineX, 0};

// Without a weapon the result is 0, which is also the first column of the icon sheet.
int MapIconOf(Troop& t) {
  Weapon w;
  if (!w.Attach(t.GetWeaponId())) return 0;
  return w.GetMapIcon();
}

// One side as it was before the battle: picture, name, level, unit class, corps and machines.
void DrawSide(gdi::Hdc dc, uint16_t troop, const SidePlaces& p) {
  Troop t;
  // The empty number 0xFFFF is turned away before Attach; a side without a troop or weapon simply
  // leaves its half of the background bare.
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return;
  DrawTroopUnitPicture(dc, p.picture_x, 8, troop);
  char text[64];
  std::snprintf(text, sizeof text, "%s", t.GetName());
  DrawStyledText(dc, p.name_x, 12, text, kTextSize, 0, 1, kTextStyle);
  std::snprintf(text, sizeof text, "Lv.%s", GetLevelDigitText(t.GetLevel()));
  DrawStyledText(dc, p.level_x, 12, text, kTextSize, 0, 1, kTextStyle);
  Weapon w;
  const int unit_class = w.Attach(t.GetWeaponId()) ? w.GetUnitClass() : 0;
  DrawStyledText(dc, p.class_x, 40, UnitClassName(unit_class), kTextSize, 0, 1, kTextStyle);
  DrawStyledText(dc, p.corps_x, 40, t.GetCorpsName(), kTextSize, 0, 1, kTextStyle);
  const int icon = MapIconOf(t);
  // Reads the troop's current strength, so the row shows the machines from before the battle only
  // while the losses have not yet been taken off the troop.
  for (int i = 0; i < t.GetStrength(); ++i)
    DrawCombatIcon(dc, p.machines_x + kResultMachineStep * i, kResultMachineY, icon, t.GetCountry(),
                   p.side, 1);
}

// Needs the size, background and font that OnInit has already put into g_box. With no record, the
// back picture is the bare background.
void ComposeBackPicture(win::Hwnd box) {
  g_box.back = Canvas::CreateWindowDdb(box, g_box.width, g_box.height, GetGameColorTable());
  Canvas canvas;
  gdi::Hdc dc = canvas.BeginMemoryDc(box, g_box.back);
  canvas.CopyBitmap(g_box.background, 0, 0, g_box.width, g_box.height);
  gdi::Hgdiobj old_font = gdi::SelectObject(dc, g_box.font);
  SelectGamePalette(dc);
  if (g_box.record != nullptr) {
    DrawSide(dc, g_box.record->GetAttacker(), kAttackerPlaces);
    DrawSide(dc, g_box.record->GetDefender(0), kDefenderPlaces);
  }
  // The font must leave the device context before OnDestroy deletes it, since GDI does not delete
  // a font that is still selected.
  if (old_font != nullptr) gdi::SelectObject(dc, old_font);
  canvas.EndMemoryDc(box);
}

intptr_t OnInit(win::Hwnd box) {
  g_box.painted = 0;
  g_box.animation_wait = kAnimationTicks;
  g_box.font = CreateFixedFont(16);
  g_box.background = LoadBitmapResource(box, kCombatResultBackground);
  gdi::Bitmap info;
  if (g_box.background == nullptr || !gdi::GetObject(g_box.background, &info) || info.bmWidth <= 0 ||
      info.bmHeight <= 0) {
    // Without its picture the box would have no size, never be painted and so never close.
    win::EndDialog(box, 0);
    return 1;
  }
  // The registered template sets no size, so the bitmap's own size becomes the box's, and the box
  // is given it before being centred.
  g_box.width = info.bmWidth;
  g_box.height = info.bmHeight;
  win::MoveWindow(box, 0, 9, g_box.width, g_box.height, false);
  win::Hwnd frame = PeekFrameWindow();
  CenterWindowOn(frame != nullptr ? frame : win::GetDesktopWindow(), box, 1);
  // Composed before the repaint is requested, because UpdateWindow can bring the paint straight
  // away and OnPaint copies this picture.
  ComposeBackPicture(box);
  win::InvalidateRect(box, nullptr, false);
  win::UpdateWindow(box);
  return 1;
}

// The losses marked one machine at a time on both rows, left to right, in step.
void Animate(gdi::Hdc dc) {
  CombatRecord* r = g_box.record;
  if (r == nullptr) return;
  // Of the six defender entries, the first that holds a troop and has kills supplies the
  // attacker's losses; later ones are not added. Kills of 0, 3 and 2 give 3.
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
  const int icon_a = has_a ? MapIconOf(a) : 0;
  const int icon_d = has_d ? MapIconOf(d) : 0;
  const int country_a = has_a ? a.GetCountry() : 1;
  const int country_d = has_d ? d.GetCountry() : 1;
  // Runs to the larger strength, and every step waits even when it marks nothing. With strengths
  // 10 and 6 and losses 2 and 3, steps 0 and 1 mark both rows, step 2 only the defender's, and the
  // other seven just pass the time.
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

void OnPaint(win::Hwnd box) {
  win::PaintStruct ps;
  gdi::Hdc dc = BeginPalettePaint(box, &ps);
  Canvas canvas;
  canvas.SetDc(dc);
  canvas.CopyBitmap(g_box.back, 0, 0, g_box.width, g_box.height);
  if (g_box.animation_wait != 0) {
    // Cleared first, so that a paint arriving during the animation's waits does not start it
    // over.
    g_box.animation_wait = 0;
    Animate(dc);
  }
  EndPalettePaint(box, &ps);
  // Sent after the paint has ended, and once only: setting the same timer again on a later repaint
  // would start its second over.
  if (!g_box.painted) {
    g_box.painted = 1;
    win::SendMessage(box, UM_RESULT_PAINTED, 0, 0);
  }
}

// Also runs when OnInit gave up early, so each handle is tested for null before it is deleted.
void OnDestroy(win::Hwnd box) {
  win::KillTimer(box, TIMER_COMBAT_RESULT);
  if (g_box.font != nullptr) gdi::DeleteObject(g_box.font);
  if (g_box.back != nullptr) gdi::DeleteObject(g_box.back);
  if (g_box.background != nullptr) gdi::DeleteObject(g_box.background);
  g_box.font = nullptr;
  g_box.back = nullptr;
  g_box.background = nullptr;
}

intptr_t CombatResultProc(win::Hwnd box, win::Msg msg, win::WParam /*wp*/, win::LParam /*lp*/) {
  switch (msg) {
    case win::WM_INITDIALOG:
      return OnInit(box);
    case win::WM_PAINT:
      OnPaint(box);
      return 1;
    case UM_RESULT_PAINTED:
      win::SetTimer(box, TIMER_COMBAT_RESULT, kCloseAfterMs, nullptr);
      return 1;
    case win::WM_TIMER:
    case win::WM_CLOSE:
      // The timer and a close request end the box alike with 1; a result of 0 comes from an OnInit
      // that found no usable background.
      win::EndDialog(box, 1);
      return 1;
    case win::WM_DESTROY:
      OnDestroy(box);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void RegisterCombatResultTemplate() {
  win::DialogTemplate box;
  box.style = kBoxStyle;
  win::RegisterDialogTemplate(IDD_COMBAT_RESULT, box);
}

int ShowCombatResult(win::Hwnd owner, CombatRecord* record) {
  // The attack's order of presentation can be read back from the log.
  RecordCombatStandInCall("ShowCombatResult", 0, record);
  win::Hwnd frame = PeekFrameWindow();
  if (frame == nullptr || win::IsIconic(frame)) return 0;
  if (win::FindDialogTemplate(IDD_COMBAT_RESULT) == nullptr) RegisterCombatResultTemplate();
  // Clears what the previous box left. Its bitmaps and font were already released by OnDestroy, so
  // no handle is lost here.
  g_box = ResultBox{};
  g_box.record = record;
  // Loaded before the dialog opens, as OnInit already draws machines and DrawCombatIcon draws
  // nothing without the sheet.
  LoadCombatIcons();
  const intptr_t result = win::DialogBoxParam(GetAppInstance(), IDD_COMBAT_RESULT, owner, CombatResultProc, 0);
  FreeCombatIcons();
  g_box.record = nullptr;
  return static_cast<int>(result);
}

// Loading twice keeps the first sheet. Loads are not counted, so a single FreeCombatIcons drops
// the sheet for every user.
void LoadCombatIcons() {
  if (g_icons == nullptr) g_icons = LoadBitmapResource(PeekFrameWindow(), kCombatIconSheet);
}

void FreeCombatIcons() {
  if (g_icons != nullptr) gdi::DeleteObject(g_icons);
  g_icons = nullptr;
}

// Finds an icon's top left corner in the sheet: the column follows the map icon, the row adds up
// country, side and state. Country 3 on side 1 with a lost machine gives 96 + 160 + 320 = 576.
void CombatIconCell(int map_icon, int country, int side, int alive, int* sx, int* sy) {
  int row = 32;  // country 1, also for any country without colours of its own
  switch (country) {
    case 2: row = 0; break;
    case 3: row = 96; break;
    case 4: row = 64; break;
    case 5: row = 128; break;
    default: break;
  }
  if (side == 1) row += 160;
  if (alive == 0) row += 320;
  *sx = map_icon * kCombatIconSize;
  *sy = row;
}

void DrawCombatIcon(gdi::Hdc dc, int x, int y, int map_icon, int country, int side, int alive) {
  if (g_icons == nullptr) return;
  int sx = 0, sy = 0;
  CombatIconCell(map_icon, country, side, alive, &sx, &sy);
  DrawMaskedBitmap(dc, x, y, g_icons, sx, sy, kCombatIconSize, kCombatIconSize);
}
