/*
 * Runs a modal picture screen in which a new modified weapon is built up from an existing one.
 * OpenScreen allocates the new weapon's record and paints the pictures; the mouse handlers then
 * write each change straight into that record and redraw slots, price and stats from it. Drawing
 * goes into a working picture, and a clean base picture serves to wipe areas before they are
 * redrawn. OnCommand decides whether the record is kept or freed, and Close leads through WM_CLOSE
 * to EndDialog with the stored result. The slot flash runs from a timer callback, which reaches
 * the open screen's state through a global pointer.
 */
#include "campaign/hq/mod_tech_dialog.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "campaign/hq/mod_tech_rules.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/tech_grid.h"
#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/trimmed_text.h"
#include "info/game_message.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/technology.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/title_report_templates.h"
#include "ui/bitmap_buttons.h"
#include "ui/blink.h"
#include "ui/center_window.h"
#include "ui/confirmation_box.h"
#include "ui/deferred_actions.h"
#include "ui/icon_grid.h"
#include "ui/list_labels.h"
#include "ui/name_entry_dialog.h"
#include "ui/screen_pictures.h"
#include "ui/text_on_picture.h"
#include "ui/tile_effects.h"
#include "ui/tile_pictures.h"
#include "ui/tooltip.h"
#include "ui/troop_collection.h"
#include "ui/weapon_spec_chart.h"

namespace {

constexpr int kOk = 7;
constexpr int kCancel = 8;
constexpr int kFaceGothic = 2;
constexpr int kRestoreKey = 250;
constexpr int kSpriteKey = 0;
constexpr uint32_t kBlinkMs = 800;
constexpr uint32_t kFlashMs = 400;
constexpr uint32_t kCloseMs = 50;
constexpr int kListRebuildX = 4000;
constexpr int kListRebuildY = 20;
constexpr int kSoundHover = 42;
constexpr int kSoundApply = 60;
constexpr int kSoundName = 3;
constexpr int kSoundDelete = 5;
constexpr int kSoundOk = 38;
constexpr int kSoundCancel = 10;

constexpr win::Rect kButtonRects[2] = {{484, 424, 551, 467}, {560, 424, 627, 467}};
constexpr win::Rect kNameRect{358, 24, 529, 39};
constexpr win::Rect kLevelRect{479, 132, 501, 151};
constexpr win::Rect kClassRect{341, 136, 390, 150};
constexpr win::Rect kMoveRect{350, 156, 374, 175};
constexpr win::Rect kSightRect{476, 156, 495, 175};
constexpr win::Rect kFuelRect{516, 183, 560, 204};
constexpr win::Rect kPriceRect{556, 100, 603, 119};
constexpr win::Rect kMoneyRect{374, 431, 460, 461};
constexpr win::Rect kStatsArea{290, 130, 630, 420};
constexpr win::Rect kAbilityGrid{562, 136, 621, 175};
constexpr win::Rect kDoubleClickArea{36, 100, 247, 275};
// Covers all three slots with their full 32 x 32 icons: the last one starts at (408, 84) and so
// ends at (440, 116).
constexpr win::Rect kSlotsRepaint{328, 60, 440, 116};
constexpr int kAbilityIcon = 20;
constexpr int kGridRestoreHeight = 248;  // the grid is put back 212 x 248 after the overlays

struct ModTechState {
  static constexpr bool kIdleWithoutPicture = true;
  explicit ModTechState(win::LParam) {}
  std::unique_ptr<DibPicture> base, work, flash_save;
  int weapon = WEAPON_NONE;  // the modification weapon
  int fresh = WEAPON_NONE;   // the new modified weapon
  // The technologies carried over from the weapon when the screen opens, -1 for a slot with none.
  // OnCommand compares the final slots with them to see whether a modified weapon was really
  // changed.
  int remembered[kModTechSlots] = {-1, -1, -1};
  char default_name[25] = {};
  // Per grid position, whether a press may apply its technology. It is filled once in OpenScreen
  // and read by OnLeftButton.
  bool applicable[kTechGridPositions] = {};
  int abilities[kModTechAbilityIcons] = {-1, -1, -1, -1, -1, -1};
  int ability_count = 0;
  int hovered_ability = -1;
  // The slot ApplyTech filled last. It picks the flash picture and is the slot a right press on
  // the grid can undo. Taking a technology off does not reset it, so its content must be checked
  // before use.
  int last_slot = -1;
  // 0 when idle, 1 while waiting for the first tick, 2 while the flash picture is shown. Any value
  // but 0 blocks mouse presses and the unit tile's hover.
  int flash = 0;
  bool slot_hover = false;
  int result = 0;
  // Set only if LockWindowUpdate succeeded, so that CloseScreen releases no lock this dialog does
  // not hold.
  bool parent_locked = false;
};

// A Windows timer callback gets no user pointer, so SlotFlashTimerProc finds the state here. The
// pointer does not own the state.
ModTechState* g_open = nullptr;

bool Inside(const win::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// UpdateWindow paints at once instead of waiting for the message queue, so a pressed look is
// visible before a modal box or another step follows.
void Repaint(win::Hwnd dialog, const win::Rect& r) {
  win::InvalidateRect(dialog, &r, false);
  win::UpdateWindow(dialog);
}

void Text(win::Hwnd dialog, DibPicture* to, const char* text, const win::Rect& r, int color,
          int height, int bold, uint32_t format) {
  DrawTextOnPicture(dialog, to, text, r, 1, color, height, kFaceGothic, bold,
                    format | gdi::DT_SINGLELINE);
}

void Number(win::Hwnd dialog, DibPicture* to, int value, const win::Rect& r, int height, int bold) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  Text(dialog, to, text, r, 0, height, bold, gdi::DT_RIGHT);
}

// The sheet is loaded on each call and released on return; sx and sy choose the part of it to
// copy.
void Sprite(DibPicture* to, const char* sheet, int sx, int sy, int w, int h, int x, int y) {
  std::unique_ptr<DibPicture> sprites = LoadDataPicture(sheet);
  BlitKeyed(to, x, y, w, h, sprites.get(), sx, sy, kSpriteKey);
}

void Restore(ModTechState* s, int x, int y, int w, int h) {
  RestoreFrom(s->work.get(), s->base.get(), x, y, w, h, kRestoreKey);
}

// Attaches a handle to the new weapon's record by its id. The handlers rely on the record being
// shared: ApplyTech writes through one handle, and DrawPrice then reads the result through
// another.
Weapon Fresh(ModTechState* s) {
  Weapon w;
  w.Attach(s->fresh);
  return w;
}

// The icon of the technology at grid position i, from the grid backup, into slot j.
void SlotIcon(ModTechState* s, int j, int i) {
  // The backup starts at the grid's own corner, so the grid origin is subtracted from the cell's
  // screen position. The working picture would not do as a source, since OnMouseMove draws cursor
  // frames over its cells.
  const win::Point o = TechGridCell(i);
  const win::Rect& slot = kModTechSlotRects[j];
  BlitKeyed(s->work.get(), slot.left, slot.top, kTechIconSize, kTechIconSize, GetTechGridBackup(),
            o.x - kTechGridX, o.y - kTechGridY, kRestoreKey);
}

// Grid entries can be negative for cells without a technology, so a negative id is refused;
// otherwise it would match such a cell.
int GridPositionOf(int tech) {
  for (int i = 0; i < kTechGridPositions; ++i)
    if (GetTechGridEntry(i) == tech && tech >= 0) return i;
  return -1;
}

// The slots as the new weapon holds them: each technology's icon from the grid, an empty slot
// from the background.
void DrawSlots(win::Hwnd dialog, ModTechState* s) {
  Weapon w = Fresh(s);
  for (int j = 0; j < kModTechSlots; ++j) {
    const win::Rect& r = kModTechSlotRects[j];
    Restore(s, r.left, r.top, kTechIconSize, kTechIconSize);
    const uint16_t t = w.GetTechId(j);
    const int i = t == TECH_NONE ? -1 : GridPositionOf(t);
    if (i >= 0) SlotIcon(s, j, i);
  }
  Repaint(dialog, kSlotsRepaint);
}

void DrawName(win::Hwnd dialog, ModTechState* s) {
  Restore(s, kNameRect.left, kNameRect.top, kNameRect.Width(), kNameRect.Height());
  Weapon w = Fresh(s);
  Text(dialog, s->work.get(), w.GetName(), kNameRect, 3, 16, 1, gdi::DT_LEFT);
}

// The wiped area is a little larger than kPriceRect, starting two pixels higher, so nothing of the
// former digits remains.
void DrawPrice(win::Hwnd dialog, ModTechState* s) {
  Restore(s, 556, 98, 48, 22);
  Number(dialog, s->work.get(), TimesTen(Fresh(s).GetPrice()), kPriceRect, 18, 0);
}

// Wipes the whole stats area from the base picture and draws everything again from the record, so
// it must run after each change to the slots. It also refreshes the ability list that the tooltip
// handling reads.
void DrawModTechStats(win::Hwnd dialog, ModTechState* s) {
  Restore(s, kStatsArea.left, kStatsArea.top, kStatsArea.Width(), kStatsArea.Height());
  Weapon w = Fresh(s);
  Number(dialog, s->work.get(), w.GetMove(), kMoveRect, 20, 1);
  Number(dialog, s->work.get(), w.GetSight(), kSightRect, 20, 1);
  Number(dialog, s->work.get(), w.GetMaxFuel(), kFuelRect, 20, 1);
  s->ability_count = CollectAbilityIcons(s->fresh, s->abilities);
  std::unique_ptr<DibPicture> icons = LoadDataPicture("Op1_bt4.bmp");
  // Icons fill rows of three: the fifth (n = 4) lands in column 1 of row 1, at (582, 156). Its
  // picture lies at 20 times the ability number in the sheet, so ability 12 is taken from x = 240.
  for (int n = 0; n < s->ability_count; ++n)
    BlitKeyed(s->work.get(), kAbilityGrid.left + kAbilityIcon * (n % 3),
              kAbilityGrid.top + kAbilityIcon * (n / 3), kAbilityIcon, kAbilityIcon, icons.get(),
              kAbilityIcon * s->abilities[n], 0, kSpriteKey);
  Repaint(dialog, kAbilityGrid);
  DrawModificationSpecBars(dialog, s->work.get(), s->fresh);
}

void Close(win::Hwnd dialog, ModTechState* s, int result) {
  // The result is stored first because SendMessage runs the WM_CLOSE handler before it returns,
  // and that handler passes the stored value to EndDialog.
  s->result = result;
  win::SendMessage(dialog, win::WM_CLOSE, 0, 0);
}

// Takes the new weapon out of the carried-over state, frees its record and forgets the id.
// Forgetting it makes a second call harmless, which is needed because CloseScreen calls this again
// after OnCommand or DeleteWeapon has done so.
void FreeFresh(ModTechState* s) {
  if (s->fresh == WEAPON_NONE) return;
  CampaignCarryOver().SetWeaponState(s->fresh, WEAPON_NOT_AVAILABLE);
  Weapon w;
  w.FreeModified(s->fresh);
  s->fresh = WEAPON_NONE;
}

// Signals the parent through a left press at the agreed point (4000, 20) rather than through a
// message of its own. The parent's handler has to know that point, so the two must change
// together.
void RebuildParentList(win::Hwnd dialog) {
  win::Hwnd parent = win::GetParent(dialog);
  if (parent != nullptr)
    win::SendMessage(parent, win::WM_LBUTTONDOWN, 0, win::MakeLParam(kListRebuildX, kListRebuildY));
}

// Prepares the state and both pictures, and returns false if the pictures, the source weapon or a
// free record cannot be had. The order matters: what must survive a later Restore is painted into
// the base before it is copied to the working picture.
bool OpenScreen(win::Hwnd dialog, ModTechState* s) {
  g_open = s;
  if (!LoadFullScreenPictures(dialog, "Op2_4.bmp", &s->base, &s->work)) return false;
  win::Rect r;
  win::GetWindowRect(dialog, &r);
  win::MoveWindow(dialog, r.left, r.top, s->base->GetWidth(), s->base->GetHeight(), false);
  SetTechGridPictures(s->base.get(), s->work.get());
  ForgetTechGridHover();
  s->weapon = GetModificationWeapon();
  Weapon w;
  if (!w.Attach(s->weapon)) return false;

  CreateBitmapButton(dialog, kOk, kModTechOk.x, kModTechOk.y);
  CreateBitmapButton(dialog, kCancel, kModTechCancel.x, kModTechCancel.y);
  // Painted into the base, so that PressNameButton can bring back the unpressed look with a plain
  // Restore.
  Sprite(s->base.get(), "Op2_bt1.bmp", 268, 24, 56, 24, kModTechNameButton.left,
         kModTechNameButton.top);
  // Level and class lie inside the stats area that DrawModTechStats wipes from the base at every
  // change. They therefore go into the base itself; drawn only in the working picture, they would
  // vanish at the first redraw.
  const int level = w.GetTechLevel();
  Number(dialog, s->base.get(), level, kLevelRect, 20, 1);
  Text(dialog, s->base.get(), UnitClassLabel(w.GetUnitClass()), kClassRect, 0, 15, 1,
       gdi::DT_CENTER);
  CopyPictureRect(s->work.get(), 0, 0, s->base->GetWidth(), s->base->GetHeight(), s->base.get(), 0,
                  0);
  // Goes into the working picture only, so the two pictures handed to StartBlink below differ in
  // this 200 x 24 area.
  Sprite(s->work.get(), "Op2_bt4.bmp", 200, 224, 200, 24, 36, 40);
  DrawTechGrid(dialog);

  // Technologies below the weapon's level are marked in the grid and cannot be pressed.
  std::unique_ptr<DibPicture> marks = LoadDataPicture("Op2_bt5.bmp");
  Technology tech;
  for (int i = 0; i < GetTechGridCount() && i < kTechGridPositions; ++i) {
    const int t = GetTechGridEntry(i);
    // A weapon of level 3 accepts technologies of level 3 and up. CheckTechApplication does not
    // look at levels, so this flag is what enforces the limit. Cells without a technology count as
    // not applicable and get the mark too.
    s->applicable[i] = t >= 0 && tech.Attach(t) && tech.GetLevel() >= level;
    if (s->applicable[i] || GetTechGridBackup() == nullptr) continue;
    const win::Point o = TechGridCell(i);
    BlitKeyed(GetTechGridBackup(), o.x - kTechGridX, o.y - kTechGridY, kTechIconSize, kTechIconSize,
              marks.get(), 208, 0, kSpriteKey);
  }
  // The marks were drawn into the grid backup, so it is copied to the working picture to make them
  // visible. Later restores from the backup then keep them.
  CopyPictureRect(s->work.get(), kTechGridX, kTechGridY, kTechGridWidth, kGridRestoreHeight,
                  GetTechGridBackup(), 0, 0);

  Weapon fresh;
  s->fresh = fresh.AllocateModified(COUNTRY_STORED_ARMY);
  if (s->fresh == WEAPON_NONE) {
    ShowGameMessage(dialog, -1,
                    "改造ユニットは２０個までしか作ることができません。　　　　　　　　　　　"
                    "必要の無くなった改造兵器を削除してから行って下さい。");
    return false;
  }
  // A modified weapon is not used as a base itself: the new one starts from the same original
  // weapon, and the technologies are put on again further down.
  fresh.SetModifiedBase(BaseWeaponId(s->weapon));
  for (int j = 0; j < kModTechSlots; ++j) {
    const uint16_t t = w.GetTechId(j);
    // Slots are packed from 0, so the first empty one ends the list.
    if (t == TECH_NONE) break;
    const int i = GridPositionOf(t);
    if (i < 0) continue;
    s->remembered[j] = t;
    SlotIcon(s, j, i);
  }
  fresh.Attach(s->fresh);  // the base's values
  DrawUnitPicture(dialog, s->work.get(), s->weapon, kModTechUnitTile.left, kModTechUnitTile.top);
  char money[16];
  std::snprintf(money, sizeof money, "%d", GetCampaignMoney());
  Text(dialog, s->work.get(), money, kMoneyRect, 0, 28, 0, gdi::DT_RIGHT);
  Number(dialog, s->work.get(), TimesTen(w.GetPrice()), kPriceRect, 18, 0);
  // Kept in the state because OnCommand compares the final name with it to tell whether the player
  // entered another one. For a modified weapon too, the name starts from the original weapon's
  // name.
  MakeModifiedDefaultName(s->weapon, s->default_name);
  fresh.SetName(s->default_name);
  DrawName(dialog, s);
  // Ids from kWeaponTypeCount up are modified weapons, and only these get a delete button. Their
  // remembered technologies are set here, before the stats are drawn, so the first display already
  // includes them.
  if (s->weapon >= kWeaponTypeCount) {
    Sprite(s->base.get(), "Op2_bt5.bmp", 0, 0, 48, 24, kModTechDeleteButton.left,
           kModTechDeleteButton.top);
    Restore(s, kModTechDeleteButton.left, kModTechDeleteButton.top, 48, 24);
    for (int j = 0; j < kModTechSlots; ++j)
      if (s->remembered[j] >= 0) fresh.SetTechId(j, static_cast<uint16_t>(s->remembered[j]));
  }
  DrawModTechStats(dialog, s);
  win::InvalidateRect(dialog, nullptr, false);
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  // Keeps the parent from drawing while the dialog is open. Windows allows just one locked window
  // at a time, so the call can fail and its result is kept.
  if (win::Hwnd parent = win::GetParent(dialog)) s->parent_locked = win::LockWindowUpdate(parent);
  if (GetStrengthenHint(STRENGTHEN_HINT_MOD_TECH) == 1) {
    ShowGameMessageLater(dialog, -1, "実行する改造技術を選択して下さい。");
    // Clearing the hint makes the message appear once and not at every opening.
    SetStrengthenHint(STRENGTHEN_HINT_MOD_TECH, 0);
  }
  StartBlink(dialog, kBlinkMs, 36, 40, 236, 64, s->work.get(), s->base.get());
  return true;
}

void StartSlotFlash(win::Hwnd dialog, ModTechState* s);

// The three lines in the confirmation box: true for OK.
bool Confirm(win::Hwnd dialog, const char* a, const char* b, const char* c) {
  return AskConfirmation(dialog, a, b, c) != 0;
}

// Applies technology t of grid position i to the new weapon, after the checks in their order.
void ApplyTech(win::Hwnd dialog, ModTechState* s, int i) {
  const int t = GetTechGridEntry(i);
  int check = CheckTechApplication(s->fresh, t, false);
  // Both cases are silent by design of the check list: the press simply has no effect.
  if (check == TECH_CHECK_IN_SLOT || check == TECH_CHECK_NO_FREE_SLOT) return;
  if (check == TECH_CHECK_REPEATS_ABILITY) {
    if (!Confirm(dialog, "この改造技術の効果はすでに", "備わっていますが、改造しま", "すか？"))
      return;
    // Agreeing to a repeated ability only passes that one check. The ones after it still have to
    // run, so a technology can be refused, for instance for its group, after the player has said
    // yes.
    check = CheckTechApplication(s->fresh, t, true);
  }
  if (check != TECH_CHECK_APPLY) {
    ShowGameMessage(dialog, -1, TechCheckMessage(check));
    return;
  }
  PlayEffect(kSoundApply);
  // Cannot be -1 here, because full slots have already returned above.
  const int j = FirstFreeTechSlot(s->fresh);
  SlotIcon(s, j, i);
  Weapon w = Fresh(s);
  w.SetTechId(j, static_cast<uint16_t>(t));
  Repaint(dialog,
          {kModTechSlotRects[j].left, kModTechSlotRects[j].top,
           kModTechSlotRects[j].left + kTechIconSize, kModTechSlotRects[j].top + kTechIconSize});
  // Set before the flash starts, since the timer callback chooses its picture by this slot.
  s->last_slot = j;
  StartSlotFlash(dialog, s);
  DrawPrice(dialog, s);
  DrawModTechStats(dialog, s);
}

// A press on a filled slot takes its technology off; the later ones move up. While the slot
// flash runs the press is taken and nothing changes.
bool RemoveTechFromSlot(win::Hwnd dialog, ModTechState* s, int x, int y) {
  // The flash keeps a saved copy of the area around the slots and puts it back at its end, so a
  // slot changed meanwhile would be painted over with its old look. Both press handlers stop on
  // true, so every other press is ignored during the flash as well.
  if (s->flash != 0) return true;
  Weapon w = Fresh(s);
  for (int j = 0; j < kModTechSlots; ++j) {
    if (!Inside(kModTechSlotRects[j], x, y) || w.GetTechId(j) == TECH_NONE) continue;
    // Keeps the slots packed, which FirstFreeTechSlot and the loops that stop at an empty slot
    // depend on. With A, B, C in the slots, a press on the first leaves B, C and an empty last
    // slot.
    for (int k = j; k + 1 < kModTechSlots; ++k) w.SetTechId(k, w.GetTechId(k + 1));
    w.SetTechId(kModTechSlots - 1, TECH_NONE);
    DrawSlots(dialog, s);
    DrawModTechStats(dialog, s);
    DrawPrice(dialog, s);
    return true;
  }
  return false;
}

void PressNameButton(win::Hwnd dialog, ModTechState* s) {
  Sprite(s->work.get(), "Op2_bt2.bmp", 268, 24, 56, 24, kModTechNameButton.left,
         kModTechNameButton.top);
  Repaint(dialog, {kModTechNameButton.left, kModTechNameButton.top, kModTechNameButton.left + 56,
                   kModTechNameButton.top + 24});
  PlayEffect(kSoundName);
  // The entry dialog starts with the current name.
  SetNameEntryText(Fresh(s).GetName(), 1);
  OpenNameEntryDialog(dialog);
  Restore(s, kModTechNameButton.left, kModTechNameButton.top, 72, 28);
  Repaint(dialog, {kModTechNameButton.left, kModTechNameButton.top, kModTechNameButton.left + 72,
                   kModTechNameButton.top + 28});
  const char* entered = GetEnteredName();
  // No name or an empty one leaves the weapon's name as it was.
  if (entered == nullptr || entered[0] == '\0') return;
  Weapon w = Fresh(s);
  w.SetName(entered);
  DrawName(dialog, s);
}

// sy selects the look within the sheet: 0 for the normal button, 24 for the pressed one.
void DeleteButtonLook(win::Hwnd dialog, ModTechState* s, int sy) {
  Sprite(s->work.get(), "Op2_bt5.bmp", 0, sy, 48, 24, kModTechDeleteButton.left,
         kModTechDeleteButton.top);
  Repaint(dialog, {kModTechDeleteButton.left, kModTechDeleteButton.top,
                   kModTechDeleteButton.left + 48, kModTechDeleteButton.top + 24});
}

// Deletes the modified weapon being changed, and the stored troops that use it once the player
// has agreed to that too. Nothing is paid back for them.
void DeleteWeapon(win::Hwnd dialog, ModTechState* s) {
  PlayEffect(kSoundDelete);
  DeleteButtonLook(dialog, s, 24);
  char first[32];
  std::snprintf(first, sizeof first, "%sを", TrimTrailingSpaces(WeaponDisplayName(s->weapon)));
  // Nothing is changed until every question has been answered with yes; a refusal only puts the
  // button's normal look back.
  if (!Confirm(dialog, first, "削除します｡", "よろしいですか？")) {
    DeleteButtonLook(dialog, s, 0);
    return;
  }
  if (CountTroopsOfWeapon(s->weapon) > 0) {
    if (!Confirm(dialog, "この兵器を使っている部隊も", "削除されます｡", "よろしいですか？")) {
      DeleteButtonLook(dialog, s, 0);
      return;
    }
    // Troop rows name their weapon by id, so they are emptied while that id still belongs to this
    // weapon.
    ClearTroopsOfWeapon(s->weapon);
  }
  CampaignCarryOver().SetWeaponState(s->weapon, WEAPON_NOT_AVAILABLE);
  Weapon w;
  w.FreeModified(s->weapon);
  // The half-built weapon goes too, and both records are freed before the parent rebuilds its
  // list.
  FreeFresh(s);
  RebuildParentList(dialog);
  s->result = 0;
  StartAutoClose(dialog, kCloseMs);
}

void OnLeftButton(win::Hwnd dialog, ModTechState* s, int x, int y) {
  // Slots come first, and the flash block inside this call therefore covers everything below.
  if (RemoveTechFromSlot(dialog, s, x, y)) return;
  // OK and Cancel act through WM_COMMAND, so a press on their places is dropped here.
  for (const win::Rect& b : kButtonRects)
    if (Inside(b, x, y)) return;
  if (Inside(kModTechUnitTile, x, y)) {
    PlayEffect(kSoundHover);
    PressUnitTile(dialog, kModTechUnitTile, s->work.get(), s->fresh, UNIT_TILE_WEAPON);
    return;
  }
  if (s->weapon >= kWeaponTypeCount && Inside(kModTechDeleteButton, x, y)) {
    DeleteWeapon(dialog, s);
    return;
  }
  if (Inside(kModTechNameButton, x, y)) {
    PressNameButton(dialog, s);
    return;
  }
  const int i = TechGridPressAt(x, y);
  if (i < 0 || GetTechGridEntry(i) < 0 || !s->applicable[i]) return;
  ApplyTech(dialog, s, i);
}

// On a slot it works like a left press. On the grid it takes back the technology applied last,
// provided the pressed cell is that technology.
void OnRightButton(win::Hwnd dialog, ModTechState* s, int x, int y) {
  if (RemoveTechFromSlot(dialog, s, x, y)) return;
  if (s->last_slot < 0) return;
  const int i = TechGridPressAt(x, y);
  // The slot's content is compared as well as its number, because a removal may have emptied the
  // slot or moved another technology into it.
  if (i < 0 || GetTechGridEntry(i) < 0 || Fresh(s).GetTechId(s->last_slot) != GetTechGridEntry(i))
    return;
  const win::Rect& slot = kModTechSlotRects[s->last_slot];
  // Sends a left press just inside the slot, (369, 73) for the second one, so that removal has one
  // path only.
  win::SendMessage(dialog, win::WM_LBUTTONDOWN, 0, win::MakeLParam(slot.left + 1, slot.top + 1));
}

// The cursor frame from "Op2_bt4.bmp" at (x, y) of the working picture.
void CursorAt(ModTechState* s, int x, int y) {
  Sprite(s->work.get(), "Op2_bt4.bmp", 228, 60, 32, 32, x, y);
}

void OnMouseMove(win::Hwnd dialog, ModTechState* s, win::LParam lp) {
  const int x = win::GetXParam(lp), y = win::GetYParam(lp);
  // The unit tile overlaps the flash area, so its hover drawing waits until the flash has ended.
  if (s->flash == 0 && HoverUnitTile(dialog, kModTechUnitTile, s->work.get(), lp, s->fresh)) return;
  Weapon w = Fresh(s);
  int slot = -1;
  for (int j = 0; j < kModTechSlots; ++j)
    if (Inside(kModTechSlotRects[j], x, y) && w.GetTechId(j) != TECH_NONE) slot = j;
  if (slot >= 0) {
    // The frames are drawn and the sound played only on entering a slot, not at each move within
    // it.
    if (!s->slot_hover) {
      const int i = GridPositionOf(w.GetTechId(slot));
      // Wipes a cursor frame that grid hovering may have left before the matching cell gets its
      // own.
      CopyPictureRect(s->work.get(), kTechGridX, kTechGridY, kTechGridWidth, kTechGridHeight,
                      GetTechGridBackup(), 0, 0);
      if (i >= 0) {
        const win::Point o = TechGridCell(i);
        CursorAt(s, o.x, o.y);
      }
      CursorAt(s, kModTechSlotRects[slot].left, kModTechSlotRects[slot].top);
      Repaint(dialog,
              {kTechGridX, kTechGridY, kTechGridX + kTechGridWidth, kTechGridY + kTechGridHeight});
      Repaint(dialog, kSlotsRepaint);
      PlayEffect(kSoundHover);
      DrawTechDetails(dialog, i);
      // The grid has just been redrawn, so what the hover code remembers about it no longer
      // matches the picture.
      ForgetTechGridHover();
      s->slot_hover = true;
    }
  } else if (s->slot_hover) {
    DrawSlots(dialog, s);
    s->slot_hover = false;
  } else {
    HoverTechGrid(dialog, lp);
  }
  s->hovered_ability = IconGridHitTest(dialog, lp, kAbilityGrid, s->ability_count);
}

void OnCommand(win::Hwnd dialog, ModTechState* s, int id) {
  if (id == kCancel) {
    PlayEffect(kSoundCancel);
    FreeFresh(s);
    Close(dialog, s, 0);
    return;
  }
  if (id != kOk) return;
  PlayEffect(kSoundOk);
  Weapon fresh = Fresh(s);
  // For an original weapon, any technology is a change. For a modified one the slots are compared
  // with the remembered ones: A, B turned into A, B, C differs in the third slot, where -1 was
  // remembered.
  bool changed = true;
  if (s->weapon >= kWeaponTypeCount) {
    changed = false;
    for (int j = 0; j < kModTechSlots && fresh.GetTechId(j) != TECH_NONE; ++j)
      if (fresh.GetTechId(j) != s->remembered[j]) changed = true;
    if (!changed && std::strcmp(fresh.GetName(), s->default_name) != 0) {
      // Only a new name: the weapon being changed takes it, and no further weapon is made.
      Weapon w;
      w.Attach(s->weapon);
      w.SetName(fresh.GetName());
      FreeFresh(s);
      RebuildParentList(dialog);
      Close(dialog, s, 0);
      return;
    }
  }
  // A new name alone does not make an original weapon into a modified one: without a technology in
  // slot 0 the record is dropped.
  if (fresh.GetTechId(0) == TECH_NONE || !changed) {
    FreeFresh(s);
    Close(dialog, s, 0);
    return;
  }
  CampaignCarryOver().SetWeaponState(s->fresh, WEAPON_AVAILABLE);
  // Clearing the id hands the record over; otherwise FreeFresh in CloseScreen would free the
  // weapon just kept.
  s->fresh = WEAPON_NONE;  // kept
  RebuildParentList(dialog);
  Close(dialog, s, 1);
}

// Two ticks make one flash. The first saves the area and draws the flash picture over it; the
// second puts the saved part back and stops the timer.
void SlotFlashTimerProc(win::Hwnd dialog, win::Msg msg, uintptr_t, uint32_t) {
  ModTechState* s = g_open;
  // Without an open state or a working picture there is nothing to draw on, so the tick is
  // ignored.
  if (msg != win::WM_TIMER || s == nullptr || !s->work) return;
  const win::Rect& a = kModTechFlashArea;
  if (s->flash == 1) {
    s->flash_save = MakeScreenPicture(dialog, a.Width(), a.Height());
    CopyPictureRect(s->flash_save.get(), 0, 0, a.Width(), a.Height(), s->work.get(), a.left, a.top);
    // The flash pictures lie 64 pixels apart in the sheet: slot 2 takes the one at y = 60 + 128 =
    // 188.
    Sprite(s->work.get(), "Op2_bt5.bmp", 152, 60 + 64 * (s->last_slot < 0 ? 0 : s->last_slot),
           a.Width(), a.Height(), a.left, a.top);
    s->flash = 2;
  } else {
    if (s->flash_save)
      CopyPictureRect(s->work.get(), a.left, a.top, a.Width(), a.Height(), s->flash_save.get(), 0,
                      0);
    s->flash_save.reset();
    s->flash = 0;
    win::KillTimer(dialog, TIMER_MENU_ANIMATION);
  }
  Repaint(dialog, a);
}

void StartSlotFlash(win::Hwnd dialog, ModTechState* s) {
  // Phase 1 applies at once, so presses are already blocked during the 400 ms before the first
  // tick.
  s->flash = 1;
  win::SetTimer(dialog, TIMER_MENU_ANIMATION, kFlashMs, SlotFlashTimerProc);
}

intptr_t NothingToShow(win::Hwnd dialog, ModTechState* s) { return 0; }

DibPicture* ShownPicture(ModTechState* s) { return s->work.get(); }

// The timer and the blink are stopped before the pictures are released, because both work on those
// pictures.
void CloseScreen(win::Hwnd dialog, ModTechState* s) {
  s->flash = 0;
  win::KillTimer(dialog, TIMER_MENU_ANIMATION);
  // Windows invalidates what the parent tried to draw while locked, so a list rebuilt behind the
  // dialog can appear now.
  if (s->parent_locked) win::LockWindowUpdate(nullptr);
  StopBlink(dialog);
  ReleaseBitmapButtons(dialog);
  FreeFresh(s);  // a dialog ended from outside keeps no half-built weapon
  s->flash_save.reset();
  s->base.reset();
  s->work.reset();
  g_open = nullptr;
}

intptr_t OnScreenMessage(win::Hwnd dialog, ModTechState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  switch (msg) {
    case win::WM_LBUTTONDOWN:
      OnLeftButton(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_LBUTTONDBLCLK:
      // Windows reports the second press of a quick pair as a double click. Inside this area it
      // counts as a normal press; elsewhere it is swallowed, so double-clicking a slot takes off
      // one technology, not two.
      if (Inside(kDoubleClickArea, win::GetXParam(lp), win::GetYParam(lp)))
        OnLeftButton(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_RBUTTONDOWN:
      OnRightButton(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_MOUSEMOVE:
      OnMouseMove(dialog, s, lp);
      return 1;
    case win::WM_COMMAND:
      OnCommand(dialog, s, static_cast<int>(win::LoWord(wp)));
      return 1;
    case UM_TOOLTIP_PAINT:
      // The index is checked against the count because taking off a technology can shorten the
      // ability list while the older hover index remains.
      if (wp == 1 && s->hovered_ability >= 0 && s->hovered_ability < s->ability_count)
        DrawListRowBackground(reinterpret_cast<gdi::Hdc>(lp), s->abilities[s->hovered_ability]);
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, s->result);
      return 1;
    case win::WM_DRAWITEM:
      DrawBitmapButton(dialog, reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    default:
      return 0;
  }
}

}  // namespace

intptr_t ModTechDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<ModTechState>(dialog, msg, wp, lp);
}

int RunModTechDialog(win::Hwnd tab) {
  return static_cast<int>(
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN_EX, tab, ModTechDlgProc, 0));
}

int GetModTechNewWeapon() { return g_open ? g_open->fresh : WEAPON_NONE; }
int GetModTechFlashPhase() { return g_open ? g_open->flash : 0; }
int GetModTechLastSlot() { return g_open ? g_open->last_slot : -1; }

namespace {
// Clears the pointer only; it frees nothing, since the state is owned elsewhere.
const StateReset kCampaignHqModTechDialogReset(ResetStage::kAreas, [] { g_open = nullptr; });
}  // namespace
