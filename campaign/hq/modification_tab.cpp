/*
 * Supplies the opening, message, picture and closing steps that PictureScreenProc needs to run
 * this tab, with the per-window data in ModificationState. A left press is offered to the tab bar,
 * then to the list's controls, then to the weapon cells; a weapon hit runs the technology dialog
 * and redraws the grid afterwards. If that dialog made a weapon, its cell is saved, drawn
 * highlighted and put back by a timer, and mouse input is blocked in between. The background and
 * working pictures belong to the strengthening section and are shared with the technology grid,
 * which has to be pointed at them before it draws.
 */
#include "campaign/hq/modification_tab.h"

#include <memory>

#include "campaign/hq/mod_tech_dialog.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/tech_grid.h"
#include "campaign/hq/weapon_list.h"
#include "campaign/picture_screen.h"
#include "core/messages.h"
#include "info/game_message.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "ui/blink.h"
#include "ui/screen_pictures.h"

namespace {

constexpr int kSoundPress = 60;
constexpr int kSoundNewWeapon = 69;
constexpr uint32_t kHighlightMs = 300;
constexpr int kSpriteKey = 0;

// The open tab: the unit class its grid shows, the new weapon's cell while it is highlighted
// (mouse input is ignored meanwhile).
struct ModificationState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit ModificationState(win::LParam) {}
  win::Hwnd dialog = nullptr;
  // Holds a picture just from the start of a highlight to its end, so a null value tells
  // EndNewWeaponHighlight that there is nothing to put back.
  std::unique_ptr<DibPicture> cell;  // the highlighted cell as it was
  win::Point cell_at{};
  // Starts at -1 so that the class chosen during opening differs from it and the grid gets its
  // first drawing.
  int grid_class = -1;
  int input = 1;
};

// Can be null, so callers test the result before using it.
ModificationState* StateOf(win::Hwnd window) {
  return PictureScreenState<ModificationState>(window, ModificationDlgProc);
}

// Invalidates without erasing, which avoids a flash of the window background, and then paints at
// once instead of waiting for the message queue.
void Repaint(win::Hwnd window, const win::Rect& r) {
  win::InvalidateRect(window, &r, false);
  win::UpdateWindow(window);
}

// Loads the sheet anew for each call and frees it on return; the pixels are in the target picture
// by then.
void Sprite(DibPicture* to, const char* sheet, int sx, int sy, int w, int h, int x, int y) {
  std::unique_ptr<DibPicture> sprites = LoadDataPicture(sheet);
  BlitKeyed(to, x, y, w, h, sprites.get(), sx, sy, kSpriteKey);
}

// A window timer repeats until killed, so this relies on EndNewWeaponHighlight to kill it after
// one tick. Input is released last, once the cell is back in place.
void HighlightTimerProc(win::Hwnd window, win::Msg msg, uintptr_t, uint32_t) {
  if (msg != win::WM_TIMER) return;
  EndNewWeaponHighlight(window);
  if (ModificationState* s = StateOf(window)) s->input = 1;
}

bool OpenScreen(win::Hwnd dialog, ModificationState* s) {
  // Failing here leaves s->dialog null, and CloseScreen then skips the cleanup of things that were
  // not set up.
  if (!OpenStrengthenPictures(dialog, "Op2_3.bmp")) return false;
  s->dialog = dialog;
  SetTechGridPictures(GetStrengthenBackground(), GetStrengthenWorking());
  CreateTechGridBackup(dialog);
  ForgetTechGridHover();
  UpdateUnitClassTabs(dialog, WEAPON_LIST_ALL);
  // The page arrows start inactive.
  DibPicture* background = GetStrengthenBackground();
  DibPicture* inactive = GetStrengthenSheet("Op2_bt3.bmp");
  BlitKeyed(background, weapon_list::kArrowX, weapon_list::kUpArrowY, weapon_list::kArrowWidth,
            weapon_list::kArrowHeight, inactive, 360, 120, kSpriteKey);
  BlitKeyed(background, weapon_list::kArrowX, weapon_list::kDownArrowY, weapon_list::kArrowWidth,
            weapon_list::kArrowHeight, inactive, 384, 120, kSpriteKey);
  // Copied after the arrows went into the background, so both pictures hold them. The tab bar and
  // the money are drawn after the copy, which would otherwise overwrite them in the working
  // picture.
  CopyPictureRect(GetStrengthenWorking(), 0, 0, background->GetWidth(), background->GetHeight(),
                  background, 0, 0);
  DrawStrengthenTabBar(dialog, STRENGTHEN_MODIFICATION);
  DrawStrengthenMoney(dialog);
  // Sent, not posted: the press runs through OnLeftButton before the next line, choosing a class
  // and drawing the grid for it.
  win::SendMessage(dialog, win::WM_LBUTTONDOWN, 0, win::MakeLParam(kChooseClassX, kKeepClassY));
  FinishStrengthenOpening(dialog, STRENGTHEN_MODIFICATION, STRENGTHEN_HINT_MODIFICATION);
  return true;
}

// A negative entry is an empty position, so a grid can have positions and still hold no
// technology.
bool GridHoldsATechnology() {
  for (int i = 0; i < GetTechGridCount() && i < kTechGridPositions; ++i)
    if (GetTechGridEntry(i) >= 0) return true;
  return false;
}

void OnLeftButton(win::Hwnd dialog, ModificationState* s, int x, int y) {
  if (HandleStrengthenTabClick(dialog, x, y, STRENGTHEN_MODIFICATION)) return;
  if (HandleWeaponListClick(dialog, x, y)) {
    // Paging within the same class also counts as a list click, but leaves the grid as it is.
    if (GetSelectedUnitClass() != s->grid_class) {
      s->grid_class = GetSelectedUnitClass();
      DrawTechGrid(dialog);
    }
    return;
  }
  const int weapon = WeaponListHitTest(dialog, x, y, WEAPON_LOOK_MODIFICATION);
  // A grid without positions ignores the press silently; one with positions but no technology gets
  // the message below.
  if (weapon < 0 || GetTechGridCount() == 0) return;
  if (!GridHoldsATechnology()) {
    ShowGameMessage(dialog, -1, "改造する技術を所有していません。");
    return;
  }
  PlayEffect(kSoundPress);
  // Stops a pending deferred action from firing while the technology dialog runs.
  win::KillTimer(dialog, TIMER_DEFERRED_ACTION);
  // Has to come before the dialog runs, since RunModTechDialog is not given the weapon.
  SetModificationWeapon(weapon);
  StopBlink(dialog);
  const int made = RunModTechDialog(dialog);
  if (made != 0) HighlightNewModifiedWeapon(dialog);
  win::InvalidateRect(dialog, nullptr, false);
  // The grid is pointed at this tab's pictures again before it is redrawn, whatever the dialog
  // left it with.
  SetTechGridPictures(GetStrengthenBackground(), GetStrengthenWorking());
  DrawTechGrid(dialog);
  StartStrengthenTitleBlink(dialog, STRENGTHEN_MODIFICATION);
}

intptr_t NothingToShow(win::Hwnd, ModificationState*) { return 0; }

// The working picture is shared by the section's tabs, so it is offered only while this dialog is
// the section's current window.
DibPicture* ShownPicture(ModificationState* s) {
  return s->dialog != nullptr && GetStrengthenWindow() == s->dialog ? GetStrengthenWorking()
                                                                    : nullptr;
}

void CloseScreen(win::Hwnd dialog, ModificationState* s) {
  if (s->dialog == dialog) {
    win::KillTimer(dialog, TIMER_DEFERRED_ACTION);
    s->cell.reset();
    FreeTechGridBackup();
    // Drops the grid's picture pointers before the session that supplied the pictures ends.
    SetTechGridPictures(nullptr, nullptr);
  }
  EndStrengthenSession(dialog);
}

intptr_t OnScreenMessage(win::Hwnd dialog, ModificationState* s, win::Msg msg, win::WParam,
                         win::LParam lp) {
  switch (msg) {
    case win::WM_LBUTTONDOWN:
      // A press during a highlight is swallowed: it does nothing but still counts as handled.
      if (s->input == 1) OnLeftButton(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_MOUSEMOVE:
      if (s->input == 1) {
        HandleStrengthenHover(dialog, {win::GetXParam(lp), win::GetYParam(lp)}, -1);
        HoverTechGrid(dialog, lp);
      }
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// Relies on the new weapon being the last entry of the list.
void HighlightNewModifiedWeapon(win::Hwnd window) {
  ModificationState* s = StateOf(window);
  DibPicture* work = GetStrengthenWorking();
  const int n = GetWeaponListCount();
  if (s == nullptr || work == nullptr || n <= 0) return;
  s->input = 0;
  // Working from n - 1 keeps a full last page right. If a page held 10 entries, 20 weapons would
  // give top 10 and cell 9, and 21 would give top 20 and cell 0.
  SetWeaponListPageCursor(kWeaponListPage * ((n - 1) / kWeaponListPage));
  DrawWeaponListPage(window);
  s->cell_at = WeaponCellOrigin((n - 1) % kWeaponListPage);
  const win::Point o = s->cell_at;
  // Saved after the page is drawn and before the highlight goes on, so that the copy shows the
  // plain cell of the right page.
  s->cell = MakeScreenPicture(window, weapon_list::kCellWidth, weapon_list::kCellHeight);
  CopyPictureRect(s->cell.get(), 0, 0, weapon_list::kCellWidth, weapon_list::kCellHeight, work, o.x,
                  o.y);
  Sprite(work, "Op2_bt5.bmp", 0, 72, weapon_list::kCellWidth, weapon_list::kCellHeight, o.x, o.y);
  Repaint(window, {o.x, o.y, o.x + weapon_list::kCellWidth, o.y + weapon_list::kCellHeight});
  PlayEffect(kSoundNewWeapon);
  win::SetTimer(window, TIMER_DEFERRED_ACTION, kHighlightMs, HighlightTimerProc);
}

// Can be called with no highlight running: the cell is null then, and just the timer is killed.
void EndNewWeaponHighlight(win::Hwnd window) {
  if (ModificationState* s = StateOf(window)) {
    const win::Point o = s->cell_at;
    if (s->cell && GetStrengthenWorking() != nullptr) {
      CopyPictureRect(GetStrengthenWorking(), o.x, o.y, weapon_list::kCellWidth,
                      weapon_list::kCellHeight, s->cell.get(), 0, 0);
      Repaint(window, {o.x, o.y, o.x + weapon_list::kCellWidth, o.y + weapon_list::kCellHeight});
    }
    s->cell.reset();
  }
  win::KillTimer(window, TIMER_DEFERRED_ACTION);
}

intptr_t ModificationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<ModificationState>(dialog, msg, wp, lp);
}

// Answers 1 when this tab is not the open one.
int GetModificationInputFlag() {
  const ModificationState* s = StateOf(GetStrengthenWindow());
  return s != nullptr ? s->input : 1;
}
