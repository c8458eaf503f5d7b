// The arm details window. The page sheet holds the arm panels of the set shown; a page change
// covers the page area with one wipe and reveals the new page with a second. While the tabs
// only browse (the troop may not change its armament where it stands), the troop's set is
// switched only for as long as a page is drawn, so that an attack, an autosave or the
// computer's turn while the window is open never sees the browsed set with the old ammunition.
#include "info/arm_details_window.h"

#include <cstring>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/info_kit.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "rules/troop_queries.h"
#include "ui/bitmap_buttons.h"
#include "ui/center_window.h"
#include "ui/list_labels.h"
#include "ui/wipe_transitions.h"

namespace {

using namespace arm_details;

constexpr int kSets = 4;
// The page area spans x 24 to 524 and y 68 to 413. Whatever DrawPanel draws must stay inside it,
// since DrawPage restores only this area before drawing. The last panel reaches 272 + 247 = 519
// and 180 + 223 = 403.
constexpr int kPageX = 24, kPageY = 68, kPageW = 500, kPageH = 345;
constexpr win::Point kPanelAt[4] = {{0, 0}, {272, 0}, {0, 180}, {272, 180}};
constexpr int kButtonW = 64, kButtonH = 24;
constexpr win::Point kButtonAt[2] = {{380, 416}, {458, 416}};
constexpr win::Point kButtonLook[2] = {{56, 40}, {120, 40}};

struct ArmDetails {
  Picture background;  // "Table7.bmp"
  // What WM_PAINT shows. The page sheet reaches the screen only by being copied or wiped into it.
  Picture back;
  Picture page;     // the arm panels of the shown set
  Picture cover;    // "Tabl_bt5.bmp" during the first wipe
  Picture reveal;   // the new page during the second wipe
  Picture buttons;  // "Kanky_bt.bmp" while the buttons are up
  int source = kSourceTroop;
  // A troop or a weapon type number, depending on source; cut to 16 bits by FreshShowing.
  int subject = 0;
  int page_set = 0;
  int starting_set = 0;
  // 1 while a tab click also switches the troop's own set; stays 0 for a weapon type.
  int apply = 0;
  // Set at the end of FreshShowing and cleared by Close; decides whether an update message redraws
  // the page or starts a new showing.
  int shown = 0;
  // 0 idle, 1 covering, 2 revealing; tab clicks are ignored unless it is 0.
  int wipe = 0;
  win::Hwnd button[2] = {nullptr, nullptr};
};
ArmDetails g_arms;

// For a troop that cannot be attached this gives TROOP_NONE, so callers must check the
// Weapon::Attach they pass it to.
int SubjectWeapon() {
  if (g_arms.source == kSourceWeapon) return g_arms.subject;
  Troop t;
  return t.Attach(g_arms.subject) ? t.GetWeaponId() : TROOP_NONE;
}

void Text(win::Hwnd hwnd, const char* text, win::Rect r, int bold, uint32_t format) {
  PictureText(hwnd, g_arms.page.get(), text, r, 0, 15, kGothic, bold, format);
}
void Number(win::Hwnd hwnd, int value, win::Rect r, uint32_t format) {
  PictureNumber(hwnd, g_arms.page.get(), value, r, 0, 15, kGothic, 1, format);
}

void DrawArmPicture(DibPicture* page, int picture_number, int x, int y) {
  const char* name = WeaponPictureName(picture_number);
  if (name == nullptr) return;
  char path[kPathBytes];
  DibPicture picture(MakeWeaponPath(name, path));
  BlitKeyed(page, x, y, 192, 48, &picture, 0, 0, 0);
}

// Draws one arm at the panel's offset. With a troop the figures come from that troop; with t null
// they are the weapon type's own, and the ammunition is the maximum.
void DrawPanel(win::Hwnd hwnd, Weapon& w, Troop* t, int set, int slot) {
  const int x = kPanelAt[slot].x, y = kPanelAt[slot].y;
  DrawArmPicture(g_arms.page.get(), w.GetArmPicture(set, slot), x + 40, y + 72);
  char name[64];
  TrimTrailingBlanks(name, sizeof name, w.GetArmName(set, slot));
  Text(hwnd, name, {x + 40, y + 121, x + 239, y + 136}, 1, kCentre);
  // The box is 175 pixels wide, so a category name of 21 bytes or more is drawn without bold.
  const char* category = ArmamentCategoryName(w.GetArmType(set, slot));
  Text(hwnd, category, {x + 52, y + 144, x + 227, y + 159}, std::strlen(category) >= 21 ? 0 : 1,
       kCentre);
  for (int c = 0; c < 5; ++c) {
    // The two GetAttackVs take their arguments in different orders: the troop's has the column
    // first, the weapon's has it last. Column 2 is drawn from x + 148 to x + 175.
    const int value = t ? t->GetAttackVs(c, set, slot) : w.GetAttackVs(set, slot, c);
    Number(hwnd, value, {x + 76 + 36 * c, y + 184, x + 103 + 36 * c, y + 199}, kCentre);
  }
  const int range = t ? t->GetArmRange(set, slot) : w.GetArmRange(set, slot);
  Number(hwnd, range, {x + 71, y + 208, x + 89, y + 223}, kRight);
  const char* kind =
      t ? TroopAttackKind(range, t->HasSpecialAttack() != 0, t->HasMultiAttack() != 0)
        : WeaponAttackKind(range, w.HasMultiAttack() != 0 || w.HasAreaArm() != 0);
  Text(hwnd, kind, {x + 151, y + 208, x + 185, y + 223}, 1, kRight);
  Number(hwnd, t ? t->GetAmmo(slot) : w.GetMaxAmmo(set, slot), {x + 222, y + 208, x + 241, y + 223},
         kRight);
}

// The panels of the shown set into the page sheet.
void DrawPage(win::Hwnd hwnd) {
  DibPicture* page = g_arms.page.get();
  if (page == nullptr) return;
  // Clears the previous set's panels; a slot without an arm then shows the plain background.
  CopyPictureArea(page, kPageX, kPageY, kPageW, kPageH, g_arms.background.get(), kPageX, kPageY);
  Weapon w;
  if (!w.Attach(SubjectWeapon())) return;
  const int set = g_arms.page_set;
  if (g_arms.source == kSourceWeapon) {
    for (int slot = 0; slot < 4; ++slot)
      if (w.HasArm(set, slot)) DrawPanel(hwnd, w, nullptr, set, slot);
    return;
  }
  Troop t;
  if (!t.Attach(g_arms.subject)) return;
  // Browsing: the troop's set number is the browsed one only while its panels are drawn.
  const int own = t.GetArmamentSet();
  t.SetArmamentSet(set);
  for (int slot = 0; slot < 4; ++slot)
    if (w.HasArm(set, slot)) DrawPanel(hwnd, w, &t, set, slot);
  // No return may be added between the two SetArmamentSet calls, or the troop would keep the
  // browsed set. In apply mode ClickTab has already switched the troop, so both calls normally set
  // the same number.
  t.SetArmamentSet(own);
}

// Each look is a block of four tabs 32 pixels high, so looks lie 128 apart: 0 for a set with arms,
// 128 for the one shown, 256 for a set without arms. Tab 2 as the shown one is taken from y 128 +
// 64 = 192 and drawn at x 352.
void DrawTab(DibPicture* to, int i, int look_y) {
  Picture tabs = LoadDataPicture("Tabl_bt4.bmp");
  BlitKeyed(to, 176 + 88 * i, 12, 80, 32, tabs.get(), 0, look_y + 32 * i, 0);
}

// The id is at once the control id that comes back in WM_COMMAND and WM_DRAWITEM and the index
// into the button tables.
void CreateButton(win::Hwnd hwnd, int id) {
  g_arms.button[id] = win::CreateWindowEx(
      0, "BUTTON", "", win::WS_CHILD | win::WS_VISIBLE | win::BS_OWNERDRAW, kButtonAt[id].x,
      kButtonAt[id].y, kButtonW, kButtonH, hwnd, id, GetAppInstance(), nullptr);
}

void DestroyButtons() {
  for (win::Hwnd& b : g_arms.button) {
    if (b != nullptr && win::IsWindow(b)) win::DestroyWindow(b);
    b = nullptr;
  }
  g_arms.buttons.reset();
}

// Starts a showing from nothing: picks the set to open on, paints the tabs into the background,
// builds the back and page sheets from it, then shows the window and adds the buttons. Any source
// other than kSourceWeapon counts as a troop, and a subject that cannot be attached opens on set
// 0.
void FreshShowing(win::Hwnd hwnd, int source, int subject) {
  g_arms.source = source == kSourceWeapon ? kSourceWeapon : kSourceTroop;
  g_arms.subject = subject & 0xFFFF;
  g_arms.apply = 0;
  Weapon w;
  if (g_arms.source == kSourceWeapon) {
    g_arms.page_set = w.Attach(g_arms.subject) ? w.GetDefaultArmamentSet() : 0;
  } else {
    Troop t;
    const bool known = t.Attach(g_arms.subject) && t.GetWeaponId() != TROOP_NONE;
    g_arms.page_set = known ? t.GetArmamentSet() : 0;
    g_arms.starting_set = g_arms.page_set;
    g_arms.apply = known && CanChangeArmament(static_cast<uint16_t>(g_arms.subject)) ? 1 : 0;
  }
  const bool armed = w.Attach(SubjectWeapon()) != 0;
  DibPicture* background = g_arms.background.get();
  Picture tabs = LoadDataPicture("Tabl_bt4.bmp");
  BlitKeyed(background, 544, 0, 40, 432, tabs.get(), 80, 0, SPRITE_KEY_INDEX);
  // The tabs go into the background itself, so that NextStep can later restore the whole strip
  // from it.
  for (int i = 0; i < kSets; ++i)
    BlitKeyed(background, 176 + 88 * i, 12, 80, 32, tabs.get(), 0,
              (armed && w.HasArms(i) ? 0 : 256) + 32 * i, 0);
  CopyWholePicture(g_arms.back.get(), background);
  // The page sheet must exist before DrawPage, which returns at once without it.
  g_arms.page = MakeBackBuffer(hwnd, background);
  CopyWholePicture(g_arms.page.get(), background);
  DrawPage(hwnd);
  DrawTab(g_arms.back.get(), g_arms.page_set, 128);
  CenterWindowOn(win::GetParent(hwnd), hwnd, 1);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
  BlitKeyed(g_arms.back.get(), kPageX, kPageY, kPageW, kPageH, g_arms.page.get(), kPageX, kPageY,
            SPRITE_KEY_INDEX);
  g_arms.buttons = LoadDataPicture("Kanky_bt.bmp");
  CreateButton(hwnd, kCloseButton);
  if (g_arms.apply) CreateButton(hwnd, kApplyButton);
  g_arms.shown = 1;
  RedrawArea(hwnd, 0, 0, 540, 410);
}

// Starts a page change. Clicks on the tab already shown or on a set without arms do nothing.
void ClickTab(win::Hwnd hwnd, win::LParam lp) {
  if (g_arms.wipe != 0 || !g_arms.shown) return;
  const win::Point p = MousePoint(lp);
  Weapon w;
  if (!w.Attach(SubjectWeapon())) return;
  for (int i = 0; i < kSets; ++i) {
    if (!Inside(TabRect(i), p) || !w.HasArms(i) || i == g_arms.page_set) continue;
    // In apply mode the troop changes set at the click, before either wipe, so the page drawn
    // later reads the troop's new state.
    if (g_arms.source == kSourceTroop && g_arms.apply) {
      Troop t;
      if (t.Attach(g_arms.subject)) t.SelectArmamentSet(i);
    }
    g_arms.page_set = i;
    // During the wipes the other tabs all take the look at 256, even those with arms; NextStep
    // gives them back their own look at the end.
    for (int k = 0; k < kSets; ++k) DrawTab(g_arms.back.get(), k, k == i ? 128 : 256);
    PlaySoundEffect(60);
    RedrawArea(hwnd, 170, 12, 490, 43);
    g_arms.cover = LoadDataPicture("Tabl_bt5.bmp");
    StartWipeEx(hwnd, g_arms.back.get(), g_arms.cover.get(), 5, 20, 1, 2, 1, 170, kPageX, kPageY);
    g_arms.wipe = 1;
    return;
  }
}

// Runs on UM_NEXT_STEP and moves the page change on by one stage; with wipe at 0 it does nothing.
void NextStep(win::Hwnd hwnd) {
  if (g_arms.wipe == 1) {
    g_arms.wipe = 2;
    // Sent, not posted: as shown is set, the handler runs DrawPage before this returns, so the
    // page sheet already holds the new set when it is copied into the reveal picture.
    win::SendMessage(hwnd, UM_ARM_DETAILS_UPDATE, 0, 0);
    DibPicture* cover = g_arms.cover.get();
    // The reveal takes the cover's size so that both wipes run over the same area; if the cover
    // did not load, the page area's size is used.
    const int w = cover && cover->HasPixels() ? cover->GetWidth() : kPageW;
    const int h = cover && cover->HasPixels() ? cover->GetHeight() : kPageH;
    g_arms.reveal = MakeBlankPicture(hwnd, w, h);
    BlitKeyed(g_arms.reveal.get(), 0, 0, w, h, g_arms.page.get(), kPageX, kPageY, SPRITE_KEY_INDEX);
    StartWipeEx(hwnd, g_arms.back.get(), g_arms.reveal.get(), 5, 20, 1, 2, 1, 170, kPageX, kPageY);
    PlaySoundEffect(37);
    g_arms.cover.reset();
  } else if (g_arms.wipe == 2) {
    g_arms.reveal.reset();
    g_arms.wipe = 0;
    // Brings back the tab strip as FreshShowing painted it, then the tab of the new set is drawn
    // over it as the shown one.
    BlitKeyed(g_arms.back.get(), 150, 0, 400, 50, g_arms.background.get(), 150, 0,
              SPRITE_KEY_INDEX);
    DrawTab(g_arms.back.get(), g_arms.page_set, 128);
    RedrawArea(hwnd, 0, 0, 540, 410);
  }
}

// What the window leaves behind: the kept set told to the window that shows the troop.
void Commit(win::Hwnd hwnd) {
  if (g_arms.source != kSourceTroop || !g_arms.apply) return;
  win::Hwnd parent = win::GetParent(hwnd);
  // A parent other than the frame window is told directly, without a subject; under the frame, the
  // troop window gets the message with the troop's number.
  if (parent != PeekFrameWindow())
    win::PostMessage(parent, UM_TROOP_UPDATE, 0, 0);
  else
    win::PostMessage(GetTroopWindow(), UM_TROOP_UPDATE, 0, g_arms.subject);
}

void OnCommand(win::Hwnd hwnd, int id) {
  if (id == kApplyButton) {
    PlaySoundEffect(38);
    // Must come before apply is cleared, because Commit posts nothing when apply is 0.
    Commit(hwnd);
    g_arms.apply = 0;
  } else if (id == kCloseButton) {
    PlaySoundEffect(10);
    // Cleared first, so the Commit that follows posts nothing.
    g_arms.apply = 0;
    Commit(hwnd);
  } else {
    return;
  }
  // Posted so that the button's click is finished before Close destroys the button.
  win::PostMessage(hwnd, win::WM_CLOSE, 0, 0);
}

void DrawButton(const win::DrawItemStruct* item) {
  // The id check keeps the index inside the two entries of kButtonLook.
  if (item == nullptr || item->CtlType != win::ODT_BUTTON || item->CtlID > 1 ||
      g_arms.buttons == nullptr || g_arms.buttons->GetBitmap() == nullptr)
    return;
  const win::Point look = kButtonLook[item->CtlID];
  // The pressed look lies one button height lower: 40 + 24 = 64.
  const int y = look.y + ((item->itemState & win::ODS_SELECTED) ? kButtonH : 0);
  gdi::MemoryDc memory(item->hDC);
  if (!memory) return;
  // Declared after the memory DC, so it is destroyed before it.
  gdi::Selection picked(memory.get(), g_arms.buttons->GetBitmap());
  SelectGamePalette(item->hDC);
  SelectGamePalette(memory.get());
  gdi::BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, kButtonW, kButtonH, memory.get(),
              look.x, y, gdi::SRCCOPY);
}

// Hides the window without destroying it. The background and back sheets stay for the next
// showing, which starts afresh because shown is 0.
void Close(win::Hwnd hwnd) {
  // Comes before the cover and reveal pictures are released, as a running wipe was started on
  // them.
  StopWipe(hwnd, 0);
  g_arms.shown = 0;
  g_arms.wipe = 0;
  g_arms.apply = 0;
  g_arms.page.reset();
  g_arms.cover.reset();
  g_arms.reveal.reset();
  DestroyButtons();
  win::ShowWindow(hwnd, win::SW_HIDE);
}

win::LResult OnCreate(win::Hwnd hwnd) {
  return CreateWithPictures(hwnd, "Table7.bmp", &g_arms.background, &g_arms.back);
}

}  // namespace

win::LResult ArmDetailsWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnCreate(hwnd);
    case win::WM_DESTROY:
      ReleaseBitmapButtons(hwnd);
      // The page sheet exists only from FreshShowing until Close, so this branch runs when the
      // window is destroyed while still open, and an apply mode still on is then committed.
      if (g_arms.page) {
        StopWipe(hwnd, 0);
        g_arms.shown = 0;
        g_arms.wipe = 0;
        Commit(hwnd);
      }
      DestroyButtons();
      // FreshShowing goes on using these sheets after ShowWindow, which can dispatch messages, so
      // they are not released on the spot.
      win::ReleaseAfterWindowCalls(hwnd, [] {
        g_arms.background.reset();
        g_arms.back.reset();
        g_arms.page.reset();
        g_arms.cover.reset();
        g_arms.reveal.reset();
      });
      g_arms.apply = 0;
      return 0;
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_arms.back.get());
      return 0;
    case win::WM_CLOSE:
      Close(hwnd);
      return 1;
    case win::WM_DRAWITEM:
      DrawButton(reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    case win::WM_NCHITTEST:
      return BodyHitTest(hwnd, lp, {TabRect(0), TabRect(1), TabRect(2), TabRect(3)});
    case win::WM_COMMAND:
      OnCommand(hwnd, static_cast<int>(wp & 0xFFFF));
      return 0;
    case win::WM_LBUTTONDOWN:
      ClickTab(hwnd, lp);
      return 0;
    case UM_ARM_DETAILS_UPDATE:
      if (g_arms.back == nullptr) return 0;
      // While shown, wp and lp are ignored and only the page sheet is redrawn, which NextStep
      // relies on. Otherwise wp is the source and lp the subject.
      if (g_arms.shown)
        DrawPage(hwnd);
      else
        FreshShowing(hwnd, static_cast<int>(wp), static_cast<int>(lp));
      return 0;
    case UM_NEXT_STEP:
      NextStep(hwnd);
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

// Must match where DrawTab puts the 80 by 32 tab; tab 3 spans x 440 to 520.
win::Rect arm_details::TabRect(int i) { return {176 + 88 * i, 12, 256 + 88 * i, 44}; }

const char* arm_details::WeaponAttackKind(int range, bool multi_or_area) {
  return range > 1 && multi_or_area ? "広域" : "通常";
}

// From range 3 up, special wins over multi. At range 2 special is ignored, so a special troop
// without multi gets "通常"; at range 1 neither counts.
const char* arm_details::TroopAttackKind(int range, bool special, bool multi) {
  if (range > 2) return special ? "特殊" : multi ? "広域" : "通常";
  if (range == 2) return multi ? "広域" : "通常";
  return "通常";
}

namespace arm_details {
int GetShownSet() { return g_arms.page_set; }
int GetApplyMode() { return g_arms.apply; }
int GetWipeState() { return g_arms.wipe; }
int GetSource() { return g_arms.source; }
int GetSubject() { return g_arms.subject; }
}  // namespace arm_details

void ResetArmDetails() { g_arms = ArmDetails{}; }

namespace {
// Nothing refers to this object by name; constructing it at program start is what hands over
// ResetArmDetails for the kAreas stage.
const StateReset kInfoArmDetailsWindowReset(ResetStage::kAreas, ResetArmDetails);
}  // namespace
