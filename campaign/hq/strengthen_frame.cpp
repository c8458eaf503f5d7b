// The frame of the strengthening section: the visit as a loop over tab numbers, the tab bar and
// its end button, the shared pictures and backups, the corps panel and its troop line, the money
// and the first-visit hints.
#include "campaign/hq/strengthen_frame.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "campaign/hq/corps_picker.h"
#include "campaign/hq/modification_tab.h"
#include "campaign/hq/production_tab.h"
#include "campaign/hq/reequip_tab.h"
#include "campaign/hq/roster_tab.h"
#include "campaign/hq/section_menu.h"
#include "campaign/hq/strengthen_text.h"
#include "campaign/hq/weapon_list.h"
#include "campaign/operations/top_menu.h"
#include "core/app_instance.h"
#include "core/full_width_number.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/game_message.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "resources/info_resources.h"
#include "resources/screen_templates.h"
#include "rules/campaign_events.h"
#include "rules/reequip_costs.h"
#include "ui/bitmap_buttons.h"
#include "ui/blink.h"
#include "ui/center_window.h"
#include "ui/commander_drawing.h"
#include "ui/confirmation_box.h"
#include "ui/corps_troops.h"
#include "ui/screen_pictures.h"
#include "ui/tile_effects.h"
#include "ui/tile_pictures.h"
#include "ui/troop_collection.h"

namespace {

using namespace strengthen;

constexpr int kSpriteKey = 0;
constexpr int kStrengthenMessage = 1045;
constexpr int kModifyMessage = 1046;
constexpr uint32_t kTitleBlinkMs = 800;
constexpr int kSoundEnd = 4;
constexpr int kSoundTab = 38;
constexpr int kSoundTroopHover = 42;
constexpr int kSoundPicker = 3;
constexpr int kNameBoldBelow = 19;

// Indexed by hint number, in step with the flags in FrameState::hints.
const char* const kHintTexts[kStrengthenHintCount] = {
    "削除した部隊の兵器は、生産費の半額で下取りされます。",
    "改造する兵器を選択して下さい。",
    "実行する改造技術を選択して下さい。",
    "乗り換えた部隊の前の兵器は、生産費の半額で下取りされます。",
};

// The title sprite's row of "Op2_bt4.bmp" for each tab.
constexpr int kTitleRows[4] = {200, 224, 248, 272};

// What the tabs share, with three lifetimes. The two pictures belong to one open tab and go in
// EndStrengthenSession. The backups and sheets last for a visit and go in EndVisit. The corps and
// the hint flags outlive both, until a confirmed end forgets the corps or a reset replaces
// everything.
struct FrameState {
  std::unique_ptr<DibPicture> background;
  std::unique_ptr<DibPicture> working;
  // The tab that owns the two pictures; EndStrengthenSession frees them for this window only.
  win::Hwnd window = nullptr;
  std::unique_ptr<DibPicture> cell_backup;
  std::unique_ptr<DibPicture> grid_backup;
  std::map<std::string, std::unique_ptr<DibPicture>> sheets;
  // The tab that was left for another one. FinishStrengthenOpening of the next tab closes it if
  // its window still exists.
  win::Hwnd previous_tab = nullptr;
  int corps = kNoStrengthenCorps;
  // The cell last drawn by hovering, so that moving within it neither redraws the grid nor repeats
  // the sound.
  int hovered_cell = -1;
  // 1 means the hint is still to be shown; showing it sets 0.
  int hints[kStrengthenHintCount] = {};
  // The troop row shown in each grid cell, -1 for an empty one. Presses and hovering read this
  // table, so it must match what PlaceCorpsPanel drew.
  int cells[kGridCells];
  int selected_cell = -1;
  int hovered_price = 0;
  // The tab, or the end, asked for while a tab is open; -1 for none. The loop in OpenStrengthenTab
  // reads it once the tab has ended.
  int requested = -1;
  bool in_visit = false;
  FrameState() {
    // Zero would name troop 0, so empty cells need -1 from the start.
    for (int& c : cells) c = -1;
  }
};

FrameState g;

void Restore(int x, int y, int w, int h) {
  RestoreFrom(g.working.get(), g.background.get(), x, y, w, h, SPRITE_KEY_INDEX);
}

void Sprite(DibPicture* to, int x, int y, const char* sheet, int sx, int sy, int w, int h,
            int key) {
  DrawSprite(to, x, y, GetStrengthenSheet(sheet), sx, sy, w, h, key);
}

// The first corps from 0 upwards whose commander slot is filled and that belongs to the player;
// corps 0 when there is none.
int FirstUserCorps() {
  Corps corps;
  for (int c = 0; c < static_cast<int>(CorpsRecord::kRows); ++c)
    if (corps.Attach(c) && corps.GetCommander() != Commander::kNone &&
        corps.GetState() == CORPS_USER)
      return c;
  return 0;
}

// Blocks until the tab's dialog has ended; what comes next is left in g.requested, not returned.
void RunTab(win::Hwnd owner, int tab) {
  EnsureScreenTemplates();
  switch (tab) {
    case STRENGTHEN_PRODUCTION:
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, owner, ProductionDlgProc, 0);
      break;
    case STRENGTHEN_MODIFICATION:
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, owner, ModificationDlgProc, 0);
      break;
    case STRENGTHEN_REEQUIP:
      ShowReequip(owner);
      break;
    case STRENGTHEN_ROSTER:
      ShowRoster(owner);
      break;
    default:
      break;
  }
}

void RunVisitEvents(win::Hwnd owner) {
  RunStageEvents(owner, kStrengthenMessage);
  RunStageEvents(owner, kModifyMessage);
}

// Clearing the sheets frees them, so pointers from GetStrengthenSheet must not be kept past this
// call. An unconfirmed end keeps the corps for the next visit, while a confirmed one lets
// GetStrengthenCorps choose afresh.
void EndVisit(bool confirmed) {
  g.cell_backup.reset();
  g.grid_backup.reset();
  g.sheets.clear();
  g.previous_tab = nullptr;
  if (confirmed) g.corps = kNoStrengthenCorps;
  g.in_visit = false;
}

// The troop line's pixels: the line area put back, the frame (or the refusal overlay) on the cell.
void LinePixels(int cell, int troop, int mode) {
  const win::Point o = TroopCellOrigin(cell);
  Restore(kGridX, kTroopLineY, 220, 20);
  bool refused = false;
  if (mode != 1) {
    // Widened to 64 bits so that the sum cannot overflow an int.
    const long long m =
        static_cast<long long>(GetCampaignMoney()) + TradeInValue(troop) - g.hovered_price;
    // At least 1 must remain. With money 500 and trade-in value 200, a price of 699 leaves 1 and
    // is accepted, while 700 leaves 0 and is refused.
    refused = m < 1;
  }
  if (refused) {
    Sprite(g.working.get(), o.x, o.y, "Op2_bt4.bmp", 308, 0, kCellSize, kCellSize, kSpriteKey);
  } else {
    Sprite(g.working.get(), o.x, o.y, "Op1_bt4.bmp", 84, 20, kCellSize, kCellSize, kSpriteKey);
  }
}

// The troop line's texts: mode 1 the troop's name, other modes its weapon's name; then its level.
void LineTexts(ScreenTextBatch* batch, int troop, int mode) {
  Troop t;
  // An empty row has weapon 0xFFFF. LinePixels has already restored the line area, so returning
  // here leaves the line blank.
  if (!t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return;
  if (mode == 1) {
    batch->Draw(t.GetName(), {36, kTroopLineY, 175, 286}, 0, 16, 1,
                gdi::DT_LEFT | gdi::DT_SINGLELINE);
  } else {
    // Names of up to 18 bytes are drawn with 1 in the argument after the size, longer ones with 0;
    // both share the space from x 30 to 189.
    const char* name = t.GetWeaponName();
    batch->Draw(name, {30, kTroopLineY, 189, 286}, 0, 16,
                std::strlen(name) < kNameBoldBelow ? 1 : 0, gdi::DT_LEFT | gdi::DT_SINGLELINE);
  }
  const char* digit = FullWidthDigit(t.GetLevel());
  // A level without a full-width digit shows as "Lv." alone, because a null must not reach the %s.
  char level[16];
  std::snprintf(level, sizeof level, "Lv.%s", digit != nullptr ? digit : "");
  batch->Draw(level, {195, kTroopLineY, 240, 286}, 0, 16, 1, gdi::DT_RIGHT | gdi::DT_SINGLELINE);
}

// The commander's name, the level digit and the skills.
void HeadingTexts(ScreenTextBatch* batch, int corps, int level_top) {
  Corps c;
  Commander commander;
  if (c.Attach(corps) && commander.Attach(c.GetCommander()))
    batch->Draw(commander.GetName(), kCommanderName, 0, 16, 1, gdi::DT_LEFT | gdi::DT_SINGLELINE);
  // The corps is attached again because the test above also fails when only the commander is
  // missing. A corps that cannot be attached shows level 0.
  const char* digit = FullWidthDigit(c.Attach(corps) ? c.GetLevel() : 0);
  batch->Draw(digit != nullptr ? digit : "", {92, level_top, 107, level_top + 15}, 0, 16, 1,
              gdi::DT_LEFT | gdi::DT_SINGLELINE);
  // The skill names are drawn straight into the batch's DC, so they are skipped when it has none.
  if (batch->dc() != nullptr)
    DrawCommanderSkillNames(batch->dc(), kSkillsX, kSkillsY, 0, 16, 14, 1, corps);
}

// The painter of production and roster: all pixels first, then all texts.
void DrawPlainCorps(win::Hwnd window, int corps) {
  // The order matters: PlaceCorpsPanel fills the cell table and saves the grid without a frame,
  // then the first troop gets its frame, then the texts go on top. The inner block ends the batch
  // before the repaint.
  if (g.working == nullptr) return;
  PlaceCorpsPanel(window, corps);
  g.selected_cell = g.cells[0] >= 0 ? 0 : -1;
  if (g.selected_cell == 0) LinePixels(0, g.cells[0], 1);
  {
    ScreenTextBatch batch(g.working.get());
    if (g.selected_cell == 0) LineTexts(&batch, g.cells[0], 1);
    HeadingTexts(&batch, corps, kLevelTop);
  }
  // Only the panel changed: repainting it alone costs a fifth of the whole window.
  RepaintArea(window, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
  // Remembered here so that the next tab opens with the same corps.
  g.corps = corps;
}

}  // namespace

void OpenStrengthenTab(int tab) {
  win::Hwnd owner = GetBkWindow();
  // Runs before the range check and before the visit test, so the stage events happen for every
  // call, including one for a tab that does not exist.
  RunVisitEvents(owner);
  if (tab < STRENGTHEN_PRODUCTION || tab > STRENGTHEN_ROSTER) return;
  if (g.in_visit) {  // a tab asking from inside the visit: the loop opens it next
    g.requested = tab;
    return;
  }
  g.in_visit = true;
  // Both backups are made before the first tab, so all tabs of the visit use the same ones.
  GetCellBackup();
  GetTroopGridBackup();
  int next = tab;
  for (;;) {
    // Cleared for each round; otherwise a tab closed from outside would leave the old request
    // standing and be opened again.
    g.requested = -1;
    RunTab(owner, next);
    const int asked = g.requested;
    if (asked >= STRENGTHEN_PRODUCTION && asked <= STRENGTHEN_ROSTER) {
      next = asked;  // its events ran when the tab bar asked for it
      continue;
    }
    // The end button confirmed: the events of the stages once more. A tab that ended without
    // asking for anything (its window closed from outside) ends the visit as well.
    if (asked == STRENGTHEN_END) RunVisitEvents(owner);
    EndVisit(asked == STRENGTHEN_END);
    return;
  }
}

int GetRequestedStrengthenTab() { return g.requested; }

void DrawStrengthenTabBar(win::Hwnd window, int tab) {
  if (g.working == nullptr) return;
  Restore(kTabX, kTabY, 243, 38);
  Sprite(g.working.get(), kTabX, kTabY, "Op2_bt4.bmp", 0, 0, 208, kTabH, kSpriteKey);
  Sprite(g.working.get(), kEndX, kTabY, "Op2_bt4.bmp", 348, 0, kEndWidth, kTabH, kSpriteKey);
  if (tab >= 0 && tab <= 3) {
    // The area goes back to the background first, so that nothing of the normal look remains
    // around or under the chosen look, taken from row 28 of the sheet.
    Restore(kTabX + kTabPitch * tab, kTabY, kTabPitch, kTabH);
    Sprite(g.working.get(), kTabX + kTabPitch * tab, kTabY, "Op2_bt4.bmp", kTabPitch * tab, 28,
           kTabPitch, kTabH, kSpriteKey);
  } else if (tab == STRENGTHEN_END) {
    Restore(kEndX, kTabY, kEndWidth, kTabH);
    Sprite(g.working.get(), kEndX, kTabY, "Op2_bt4.bmp", 348, 28, kEndWidth, kTabH, kSpriteKey);
  }
  RepaintArea(window, 12, 8, 256 - 12, 38 - 8);
}

// Answers 1 when the press was on the bar, even on the current tab or after a refused end, so the
// caller stops looking; 0 means the press is still free.
int HandleStrengthenTabClick(win::Hwnd window, int x, int y, int current_tab) {
  int hit = -1;
  for (int k = 0; k < 4 && hit < 0; ++k) {
    const win::Rect r{kTabX + kTabPitch * k, kTabY, 63 + kTabPitch * k, 35};
    if (r.Contains({x, y})) hit = k;
  }
  if (hit < 0 && win::Rect{kEndX, kTabY, 255, 35}.Contains({x, y})) hit = STRENGTHEN_END;
  if (hit < 0) return 0;
  if (hit == current_tab) return 1;
  if (hit == STRENGTHEN_END) {
    PlayEffect(kSoundEnd);
    DrawStrengthenTabBar(window, STRENGTHEN_END);
    if (AskConfirmation(window, "部隊の強化を終了します", "よろしいですか？", "") == 1) {
      StopBlink(window);
      // The request must be stored before the dialog ends, because the visit's loop reads it as
      // soon as RunTab returns.
      g.requested = STRENGTHEN_END;
      win::EndDialog(window, 1);
    } else {
      // Refused: the end button was drawn as chosen before the question, so the bar goes back to
      // the current tab.
      DrawStrengthenTabBar(window, current_tab);
    }
    return 1;
  }
  PlayEffect(kSoundTab);
  DrawStrengthenTabBar(window, hit);
  StopBlink(window);
  g.previous_tab = window;
  // The loop of the visit opens the asked tab once this one has ended: one tab at a time, and
  // the modal dialogs never nest.
  OpenStrengthenTab(hit);
  win::EndDialog(window, 1);
  return 1;
}

void BeginStrengthenSession(win::Hwnd window, DibPicture* /*background*/, DibPicture* /*working*/) {
  g.window = window;
  ResetWeaponListSession();
}

DibPicture* GetStrengthenBackground() { return g.background.get(); }
DibPicture* GetStrengthenWorking() { return g.working.get(); }
win::Hwnd GetStrengthenWindow() { return g.window; }

int GetStrengthenCorps(win::Hwnd /*window*/) {
  // Chosen on first use and then kept, so the search runs again only after the corps was
  // forgotten.
  if (g.corps == kNoStrengthenCorps) g.corps = FirstUserCorps();
  return g.corps;
}
void SetStrengthenCorps(int corps) { g.corps = corps; }

// A tab the campaign flow opens by itself (the re-equipment stage) finds them made as well.
DibPicture* GetCellBackup() {
  if (g.cell_backup == nullptr) g.cell_backup = MakeScreenPicture(GetBkWindow(), 152, 60);
  return g.cell_backup.get();
}
DibPicture* GetTroopGridBackup() {
  if (g.grid_backup == nullptr)
    g.grid_backup = MakeScreenPicture(GetBkWindow(), kGridWidth, kGridHeight);
  return g.grid_backup.get();
}
int GetStrengthenHint(int hint) {
  return hint >= 0 && hint < kStrengthenHintCount ? g.hints[hint] : 0;
}
void SetStrengthenHint(int hint, int flag) {
  if (hint >= 0 && hint < kStrengthenHintCount) g.hints[hint] = flag;
}

// Loads a sheet once and answers the cached one afterwards. The cache owns it, and callers only
// borrow the pointer until EndVisit. A null from the loader is cached as well and not tried again
// during the visit.
DibPicture* GetStrengthenSheet(const char* name) {
  auto it = g.sheets.find(name);
  if (it != g.sheets.end()) return it->second.get();
  std::unique_ptr<DibPicture> sheet = LoadDataPicture(name);
  // Taken before the move, which leaves `sheet` empty.
  DibPicture* raw = sheet.get();
  g.sheets[name] = std::move(sheet);
  return raw;
}

void DrawStrengthenMoney(win::Hwnd window) {
  if (g.working == nullptr) return;
  Restore(kMoney.left, kMoney.top, 100, 30);
  // Room for any 32-bit value: "-2147483648" takes 11 characters and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(GetCampaignMoney()));
  DrawScreenText(g.working.get(), text, kMoney, 0, 28, 0, gdi::DT_RIGHT | gdi::DT_SINGLELINE);
  RepaintArea(window, kMoney.left, kMoney.top, 100, 30);
}

// Puts a frame on the given cell but removes none, so when the cell changes the caller must first
// put the grid back from its backup, as HandleStrengthenHover does. The line and the cell are
// repainted as two separate areas.
void DrawTroopInfoLine(win::Hwnd window, int cell, int troop, int mode) {
  if (g.working == nullptr) return;
  LinePixels(cell, troop, mode);
  {
    ScreenTextBatch batch(g.working.get());
    LineTexts(&batch, troop, mode);
  }
  const win::Point o = TroopCellOrigin(cell);
  RepaintArea(window, kGridX, kTroopLineY, 220, 20);
  RepaintArea(window, o.x, o.y, kCellSize, kCellSize);
}

// Takes effect at the next troop line drawn in a mode other than 1, where LinePixels weighs it
// against the money.
void SetHoveredWeaponPrice(int price) { g.hovered_price = price; }

int HandleStrengthenHover(win::Hwnd window, win::Point mouse, int corps) {
  // 0xFFFF answers for a mouse above the hover area; below it the weapon list's own answer is
  // returned, whatever happens in the grid.
  if (mouse.y < kHoverTop) return 0xFFFF;
  const int result = HoverWeaponList(window, mouse);
  // Over a weapon cell the troop grid is left alone.
  for (int slot = 0; slot < kWeaponListPage && GetWeaponListPageTop() + slot < GetWeaponListCount();
       ++slot) {
    const win::Point o = WeaponCellOrigin(slot);
    if (win::Rect{o.x, o.y, o.x + 151, o.y + 59}.Contains(mouse)) return result;
  }
  if (corps == -1 || g.working == nullptr || !kGridArea.Contains(mouse)) return result;
  const int cell = TroopCellAt(mouse.x, mouse.y, CountCorpsTroops(corps), 39);
  if (cell < 0 || cell == g.hovered_cell) return result;
  g.hovered_cell = cell;
  // Puts back the icons without any frame, which removes the one on the cell hovered before. It
  // has to precede DrawTroopInfoLine, whose new frame it would otherwise wipe.
  CopyPictureRect(g.working.get(), kGridX, kGridY, kGridWidth, kGridHeight, GetTroopGridBackup(), 0,
                  0);
  Restore(36, kTroopLineY, 200, 17);
  DrawTroopInfoLine(window, cell, g.cells[cell], 1);
  RepaintArea(window, kGridX, kGridY, kGridWidth, kGridHeight);
  PlayEffect(kSoundTroopHover);
  return result;
}

void ResetStrengthenState() {
  SetTopMenuIntroFlag(1);
  // From chapter 2 on the flags stay as they are, so hints already shown do not come back.
  if (CampaignProgress().GetChapter() < 2)
    for (int& hint : g.hints) hint = 1;
}

void DrawProductionCorps(win::Hwnd window, int corps) { DrawPlainCorps(window, corps); }
void DrawRosterCorps(win::Hwnd window, int corps) { DrawPlainCorps(window, corps); }

int PlaceCorpsPanel(win::Hwnd window, int corps) {
  // Emptied before the picture test, so that even without a picture no press finds a troop of the
  // previous corps.
  for (int& c : g.cells) c = -1;
  if (g.working == nullptr) return 0;
  Restore(kPanelX, kPanelY, kPanelWidth, kPanelHeight);
  DrawFacePicture(window, g.working.get(), corps, kFaceX, kFaceY);
  // Fills the collection that CollectedTroopAt reads below, so nothing may collect another corps
  // in between.
  CollectCorpsTroops(corps, COLLECT_CLASS_ASCENDING);
  DibPicture* icons = GetStrengthenSheet("unit40.bmp");
  int placed = 0;
  for (int i = 0; i < kGridCells; ++i) {
    const int troop = CollectedTroopAt(i);
    if (troop < 0) break;
    const win::Point o = TroopCellOrigin(i);
    // Troops whose cell would start at y 421 or lower are neither drawn nor entered in the table,
    // so the answer can be less than the corps's number of troops.
    if (o.y >= 421) break;
    Troop t;
    Weapon w;
    t.Attach(troop);
    // The sheet has five icons to a row: icon 7 is at column 2, row 1. A weapon that cannot be
    // attached gets 255, which fails the range test.
    const int icon = w.Attach(t.GetWeaponId()) ? w.GetMapIcon() : 255;
    // A weapon without an icon of the 20 (a freed modified weapon) leaves its cell empty.
    if (icon >= 0 && icon < 20)
      DrawSprite(g.working.get(), o.x, o.y, icons, (icon % 5) * kCellSize, (icon / 5) * kCellSize,
                 kCellSize, kCellSize, kSpriteKey);
    // Entered even when no icon was drawn, so the troop can still be selected.
    g.cells[i] = troop;
    ++placed;
  }
  // Saved with the icons but before any frame; later copies from this backup are what removes a
  // frame.
  CopyPictureRect(GetTroopGridBackup(), 0, 0, kGridWidth, kGridHeight, g.working.get(), kGridX,
                  kGridY);
  return placed;
}

void DrawCorpsPanelHeading(win::Hwnd /*window*/, int corps, int level_top) {
  if (g.working == nullptr) return;
  ScreenTextBatch batch(g.working.get());
  HeadingTexts(&batch, corps, level_top);
}

int GetCorpsPanelTroop(int cell) { return cell >= 0 && cell < kGridCells ? g.cells[cell] : -1; }

// `extent` is the side of the part of a cell that takes the mouse, so a tab can choose its own.
// The search stops at the grid's size even when the count is larger.
int TroopCellAt(int x, int y, int count, int extent) {
  for (int i = 0; i < count && i < kGridCells; ++i) {
    const win::Point o = TroopCellOrigin(i);
    if (win::Rect{o.x, o.y, o.x + extent, o.y + extent}.Contains({x, y})) return i;
  }
  return -1;
}

// Cells fill row by row: cell kGridColumns is the first of the second row, one pitch below cell 0.
win::Point TroopCellOrigin(int cell) {
  return {kGridX + kCellPitch * (cell % kGridColumns), kGridY + kCellPitch * (cell / kGridColumns)};
}

// Answers -1 when the press was elsewhere, 255 for the portrait, and otherwise the picker's
// answer. The caller redraws the panel for a new corps.
int HandleCorpsPanelPress(win::Hwnd window, int x, int y, int corps) {
  if (kFaceHit.Contains({x, y})) {
    PressFaceTile(window, {kFaceX, kFaceY, kFaceX + 84, kFaceY + 96}, g.working.get(), corps);
    return 255;
  }
  if (!kPickerHit.Contains({x, y})) return -1;
  Sprite(g.working.get(), kPickerX, kPickerY, "Op2_bt2.bmp", 376, 0, kPickerWidth, kPickerHeight,
         SPRITE_KEY_INDEX);
  RepaintArea(window, kPickerX, kPickerY, kPickerWidth, kPickerHeight);
  PlayEffect(kSoundPicker);
  win::Point at{kPickerOpenX, kPickerHit.bottom + 3};
  // The picker is placed in screen coordinates, while the button's position is relative to the
  // window.
  win::ClientToScreen(window, &at);
  const int chosen = ShowCorpsPicker(window, at.x, at.y, corps);
  // The button's normal look comes from the background, so a tab using this must have drawn it
  // there.
  Restore(kPickerX, kPickerY, kPickerWidth, kPickerHeight);
  RepaintArea(window, kPickerX, kPickerY, kPickerWidth, kPickerHeight);
  return chosen;
}

bool OpenStrengthenPictures(win::Hwnd dialog, const char* picture) {
  std::unique_ptr<DibPicture> background = LoadScreenPicture(dialog, picture);
  // Both pictures are held locally until they exist, so a failure leaves the shared pair
  // unchanged.
  if (background == nullptr) return false;
  const int w = background->GetWidth(), h = background->GetHeight();
  std::unique_ptr<DibPicture> working = MakeScreenPicture(dialog, w, h);
  if (working == nullptr) return false;
  g.background = std::move(background);
  g.working = std::move(working);
  win::SetWindowPos(dialog, nullptr, 0, 0, w, h, win::SWP_NOMOVE | win::SWP_NOZORDER);
  CopyPictureRect(g.working.get(), 0, 0, w, h, g.background.get(), 0, 0);
  BeginStrengthenSession(dialog, g.background.get(), g.working.get());
  return true;
}

void FinishStrengthenOpening(win::Hwnd dialog, int tab, int hint) {
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  if (g.previous_tab != nullptr && g.previous_tab != dialog && win::IsWindow(g.previous_tab))
    win::SendMessage(g.previous_tab, win::WM_CLOSE, 0, 0);
  // The flag drops to 0 with the first showing, so each hint appears once until
  // ResetStrengthenState sets it again.
  if (hint >= 0 && hint < kStrengthenHintCount && g.hints[hint] == 1) {
    ShowGameMessageLater(dialog, -1, kHintTexts[hint]);
    g.hints[hint] = 0;
  }
  StartStrengthenTitleBlink(dialog, tab);
}

void StartStrengthenTitleBlink(win::Hwnd dialog, int tab) {
  if (g.working == nullptr || tab < 0 || tab > 3) return;
  Sprite(g.working.get(), kTitle.left, kTitle.top, "Op2_bt4.bmp", 200, kTitleRows[tab],
         kTitle.Width(), kTitle.Height(), kSpriteKey);
  RepaintArea(dialog, kTitle.left, kTitle.top, kTitle.Width(), kTitle.Height());
  // The two pictures differ in this area by the title sprite just drawn into the working one, and
  // the blink is given both.
  StartBlink(dialog, kTitleBlinkMs, kTitle.left, kTitle.top, kTitle.right, kTitle.bottom,
             g.working.get(), g.background.get());
}

void EndStrengthenSession(win::Hwnd dialog) {
  StopBlink(dialog);
  ReleaseBitmapButtons(dialog);
  // If another tab has begun its session in the meantime, the shared pictures are that tab's and
  // must survive the end of this one.
  if (dialog != g.window) return;
  g.window = nullptr;
  g.working.reset();
  g.background.reset();
}

void ResetStrengthenFrame() {
  EndVisit(true);
  // Assigning a fresh state also frees the pictures still open, clears the hint flags and sets the
  // cells to -1.
  g = FrameState{};
}

namespace {
const StateReset kCampaignHqStrengthenFrameReset(ResetStage::kAreas, ResetStrengthenFrame);
}  // namespace
