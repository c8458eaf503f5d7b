/*
 * Shows the options as sprites painted into an off-screen picture and turns mouse clicks on that
 * picture into changed settings. OpenScreen loads the pictures, brings stray values into range,
 * draws each position and keeps a snapshot of it. After that a click goes through OnButtonDown to
 * a handler that writes the setting at once, paints the work picture and repaints the window. The
 * state hangs on the dialog window, where DrawWallpaperPreview finds it again. OK and Cancel both
 * end in a posted WM_CLOSE, Cancel after writing the snapshot back.
 */
#include "campaign/system/settings_dialog.h"

#include <cstdio>
#include <memory>

#include "campaign/picture_screen.h"
#include "campaign/system/settings_positions.h"
#include "campaign/system/system_menu.h"
#include "core/app_instance.h"
#include "core/data_paths.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/game_image.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/title_report_templates.h"
#include "ui/name_entry_dialog.h"
#include "ui/popup_menu.h"
#include "ui/screen_pictures.h"
#include "ui/text_on_picture.h"

namespace {

constexpr win::Size kScreenSize{508, 300};
constexpr int kOwnerOffsetX = 66, kOwnerOffsetY = 56;
constexpr int kSpriteKey = 0;
constexpr int kRestoreKey = 250;
constexpr int kCampaignMaps = 60;

// Positions with a place of their own.
constexpr int kEnemyPosition = 16;
// Position 25 switches the wallpaper on or off, position 26 holds its number; the - and + buttons
// react only while 25 is 1.
constexpr int kWallPaperPosition = 25;
constexpr int kPaperNumPosition = 26;
constexpr int kLastPaper = 4;
constexpr int kLastEnemyMode = 2;

// The switches: 52 x 16, on at sheet (0, 0), off at (0, 16).
constexpr int kToggleWidth = 52, kToggleHeight = 16;
constexpr int kLeftColumnX = 32, kRightColumnX = 260, kToggleTop = 12, kToggleStep = 20;
// Hit areas, inclusive: the left column's starts 4 pixels into its sprite.
constexpr int kLeftHitLeft = 36, kLeftHitRight = 83, kRightHitLeft = 260, kRightHitRight = 311;

constexpr int kSmallWidth = 28, kSmallHeight = 20;
constexpr win::Point kEnemyButton{176, 208};
constexpr win::Point kEnemyNormal{28, 48}, kEnemyPressed{28, 68};
constexpr win::Point kWallSwitch{296, 208};
constexpr win::Point kWallOn{52, 0}, kWallOff{52, 20};
constexpr int kWallSwitchWidth = 52;
constexpr win::Point kMinusButton{292, 238}, kPlusButton{324, 238};
// The looks of - lie one below the other, 20 pixels apart; those of + do not: pressed is 28 pixels
// to the right of normal, disabled 20 below it.
constexpr win::Point kMinusNormal{0, 48}, kMinusPressed{0, 68}, kMinusDisabled{0, 88};
constexpr win::Point kPlusNormal{104, 0}, kPlusPressed{132, 0}, kPlusDisabled{104, 20};
constexpr win::Rect kPreview{380, 184, 380 + 96, 184 + 72};
constexpr win::Point kNameButton{32, 244};
constexpr win::Point kNameNormal{0, 128}, kNamePressed{0, 160}, kNameGreyed{0, 192};
constexpr int kNameWidth = 184, kNameHeight = 32;
constexpr win::Rect kEnemyTextArea{40, 212, 40 + 136, 212 + 15};
constexpr win::Rect kEnemyTextRect{40, 212, 165, 225};
// Indexed by the setting's value, so the order must match the menu commands: 1148 is value 0, 1149
// value 1 and 1150 value 2.
const char* const kEnemyTexts[] = {"表示", "簡易表示", "非表示"};

// The owner-drawn OK and Cancel buttons: control ids 0 and 1, 64 x 24, their looks at sheet
// (56, 40) and (120, 40), 24 pixels lower while pressed.
constexpr int kOkId = 0, kCancelId = 1;
constexpr int kPushWidth = 64, kPushHeight = 24;
constexpr win::Point kOkButton{353, 264}, kCancelButton{428, 264};
constexpr win::Point kOkLook{56, 40}, kCancelLook{120, 40};

constexpr int kSoundOpen = 50;
constexpr int kSoundOff = 39;
constexpr int kSoundOn = 42;
constexpr int kSoundButton = 4;
constexpr int kSoundOk = 38;
constexpr int kSoundCancel = 10;

// Lives as long as the dialog's screen. The base picture stays unpainted, so that parts of the
// work picture can be put back from it.
struct SettingsState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit SettingsState(win::LParam) {}
  std::unique_ptr<DibPicture> base;   // "kankyo.bmp"
  std::unique_ptr<DibPicture> work;   // what the dialog paints
  std::unique_ptr<DibPicture> sheet;  // "Kanky_bt.bmp"
  uint16_t snapshot[kSettingPositions] = {};
  // Counted once on opening; with 0 the name button is drawn grey and ignores clicks.
  int played_maps = 0;
  bool drawing_done = false;
};

SettingsState* StateOf(win::Hwnd dialog) {
  return reinterpret_cast<SettingsState*>(win::GetWindowLong(dialog, win::DWL_USER));
}

// Paints at once instead of waiting for the message loop, so a pressed look reaches the screen
// before the work that follows it.
void Repaint(win::Hwnd dialog) {
  win::InvalidateRect(dialog, nullptr, false);
  win::UpdateWindow(dialog);
}

void Sprite(SettingsState* s, win::Point at, win::Point look, int w, int h) {
  DrawSprite(s->work.get(), at.x, at.y, s->sheet.get(), look.x, look.y, w, h, kSpriteKey);
}

void MinusPlusDisabled(SettingsState* s) {
  Sprite(s, kMinusButton, kMinusDisabled, kSmallWidth, kSmallHeight);
  Sprite(s, kPlusButton, kPlusDisabled, kSmallWidth, kSmallHeight);
}

int PaperNumber() { return GetSettingByPosition(kPaperNumPosition); }

// The preview and the - and + buttons, while the wallpaper is switched on.
void ShowWallpaperNumber(win::Hwnd dialog, SettingsState* s) {
  const int n = PaperNumber();
  DrawWallpaperPreview(dialog, n);
  // At either end of the range the button that cannot step is left as it was drawn before: number
  // 0 draws only +, number 4 only -, number 2 both. Callers must therefore have drawn the disabled
  // looks first.
  if (n > 0) Sprite(s, kMinusButton, kMinusNormal, kSmallWidth, kSmallHeight);
  if (n < kLastPaper) Sprite(s, kPlusButton, kPlusNormal, kSmallWidth, kSmallHeight);
  Repaint(dialog);
}

// Paints the control of one position from its current value. Positions without a branch here only
// cause a repaint.
void DrawPosition(win::Hwnd dialog, SettingsState* s, int position) {
  const uint16_t value = GetSettingByPosition(position);
  if (position < 16) {
    // Positions 0 to 7 fill the left column and 8 to 15 the right: position 11 is row 3 on the
    // right, at x 260 and y 12 + 3 * 20 = 72.
    const int column_x = position < 8 ? kLeftColumnX : kRightColumnX;
    const int row = position % 8;
    Sprite(s, win::Point{column_x, kToggleTop + kToggleStep * row},
           win::Point{0, value == 1 ? 0 : kToggleHeight}, kToggleWidth, kToggleHeight);
  } else if (position == kEnemyPosition) {
    Sprite(s, kEnemyButton, kEnemyNormal, kSmallWidth, kSmallHeight);
  } else if (position == kWallPaperPosition) {
    if (value == 1) {
      Sprite(s, kWallSwitch, kWallOn, kWallSwitchWidth, kSmallHeight);
      ShowWallpaperNumber(dialog, s);
    } else {
      Sprite(s, kWallSwitch, kWallOff, kWallSwitchWidth, kSmallHeight);
      // Switching off wipes the preview back to the background and greys both buttons, which is
      // also the state ShowWallpaperNumber builds on when the switch goes on again.
      RestoreFrom(s->work.get(), s->base.get(), kPreview.left, kPreview.top, kPreview.Width(),
                  kPreview.Height(), kRestoreKey);
      MinusPlusDisabled(s);
    }
  } else if (position == kPaperNumPosition) {
    // Greys both buttons whatever the switch says; OpenScreen draws the usable ones again after
    // its loop.
    MinusPlusDisabled(s);
  }
  Repaint(dialog);
}

// Also raises the button, which stays pressed while the display-mode menu is open. The old text is
// wiped from the background first, since the new one may be shorter and would leave remains.
void ShowEnemyText(win::Hwnd dialog, SettingsState* s) {
  Sprite(s, kEnemyButton, kEnemyNormal, kSmallWidth, kSmallHeight);
  RestoreFrom(s->work.get(), s->base.get(), kEnemyTextArea.left, kEnemyTextArea.top,
              kEnemyTextArea.Width(), kEnemyTextArea.Height(), kRestoreKey);
  const int mode = GetSettingByPosition(kEnemyPosition);
  DrawTextOnPicture(dialog, s->work.get(),
                    kEnemyTexts[mode >= 0 && mode <= kLastEnemyMode ? mode : 0], kEnemyTextRect, 1,
                    0, 14, 2, 1, 0);
  Repaint(dialog);
}

void Toggle(win::Hwnd dialog, SettingsState* s, int position) {
  // Any value other than 1 counts as off and becomes 1; 1 becomes 0.
  const int value = GetSettingByPosition(position) == 1 ? 0 : 1;
  SetSettingByPosition(position, value);
  if (s->drawing_done) PlaySoundEffect(value == 0 ? kSoundOff : kSoundOn);
  DrawPosition(dialog, s, position);
}

int CountPlayedMaps() {
  CampaignProgress progress;
  int n = 0;
  for (int i = 0; i < kCampaignMaps; ++i) {
    progress.SelectEntry(i);
    n += progress.GetEntryTurns() != 0;
  }
  return n;
}

void DrawNameButton(win::Hwnd dialog, SettingsState* s, win::Point look) {
  Sprite(s, kNameButton, look, kNameWidth, kNameHeight);
  Repaint(dialog);
}

void CreatePushButton(win::Hwnd dialog, int id, win::Point at) {
  win::CreateWindowEx(0, "BUTTON", "", win::WS_CHILD | win::WS_VISIBLE | win::BS_OWNERDRAW, at.x,
                      at.y, kPushWidth, kPushHeight, dialog, id, GetAppInstance(), nullptr);
}

// Values read from the settings file that no control can show count as 0: the wallpaper number
// runs 0 to 4 and the display of enemy troops 0 to 2.
void KeepValuesInRange() {
  if (GetSettingByPosition(kPaperNumPosition) > kLastPaper)
    SetSettingByPosition(kPaperNumPosition, 0);
  if (GetSettingByPosition(kEnemyPosition) > kLastEnemyMode)
    SetSettingByPosition(kEnemyPosition, 0);
}

// Order matters: the work picture needs the size taken from the background, and sprites need both
// the work picture and the sheet. Answers false when no work picture can be made, before the
// window is moved or anything is drawn.
bool OpenScreen(win::Hwnd dialog, SettingsState* s) {
  s->base = LoadScreenBackground(dialog, "kankyo.bmp");
  const win::Size size = ScreenSizeOf(s->base.get(), kScreenSize);
  s->work = MakeScreenPicture(dialog, size.cx, size.cy);
  if (s->work == nullptr) return false;
  // Stays all zero without a parent, which places the dialog at (66, 56).
  win::Rect owner{};
  if (win::Hwnd parent = win::GetParent(dialog)) win::GetWindowRect(parent, &owner);
  win::MoveWindow(dialog, owner.left + kOwnerOffsetX, owner.top + kOwnerOffsetY, size.cx, size.cy,
                  false);
  CopyPictureRect(s->work.get(), 0, 0, size.cx, size.cy, s->base.get(), 0, 0);
  s->drawing_done = false;
  PlaySoundEffect(kSoundOpen);
  s->sheet = LoadDataPicture("Kanky_bt.bmp");
  s->played_maps = CountPlayedMaps();
  Sprite(s, kNameButton, s->played_maps >= 1 ? kNameNormal : kNameGreyed, kNameWidth, kNameHeight);
  // Comes before the loop, so that both the drawing and the snapshot see the corrected values;
  // Cancel then writes back those and not the stray ones.
  KeepValuesInRange();
  for (int p = 0; p < kSettingPositions; ++p) {
    DrawPosition(dialog, s, p);
    s->snapshot[p] = GetSettingByPosition(p);
  }
  ShowEnemyText(dialog, s);
  // Needed a second time: the loop drew the wallpaper at position 25, but position 26 came after
  // it and greyed both buttons.
  if (GetSettingByPosition(kWallPaperPosition) == 1) ShowWallpaperNumber(dialog, s);
  CreatePushButton(dialog, kOkId, kOkButton);
  CreatePushButton(dialog, kCancelId, kCancelButton);
  // Enter means OK: the dialog's default command is the OK button's id.
  win::SendMessage(dialog, win::DM_SETDEFID, kOkId, 0);
  PlayOperatorVoice(4);
  s->drawing_done = true;
  return true;
}

// All four edges belong to the area, so a width of 52 from 260 ends at 311.
bool In(win::Point p, int left, int top, int right, int bottom) {
  return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}

// Moves the wallpaper number by one; only the sign of step counts. At the end of the range it
// returns without a sound or a repaint.
void StepPaper(win::Hwnd dialog, SettingsState* s, int step) {
  const int n = PaperNumber();
  if (step < 0) {
    if (n <= 0) return;
    // The opposite button becomes usable with any step: going from 4 to 3 must bring + back from
    // its disabled look.
    Sprite(s, kPlusButton, kPlusNormal, kSmallWidth, kSmallHeight);
    Sprite(s, kMinusButton, kMinusPressed, kSmallWidth, kSmallHeight);
    Repaint(dialog);
    SetSettingByPosition(kPaperNumPosition, n - 1);
    DrawWallpaperPreview(dialog, n - 1);
    // Releases the button, or disables it when the new number is the last one: from 1 to 0 the -
    // turns grey, from 3 to 2 it returns to normal.
    Sprite(s, kMinusButton, n - 1 == 0 ? kMinusDisabled : kMinusNormal, kSmallWidth, kSmallHeight);
  } else {
    if (n >= kLastPaper) return;
    Sprite(s, kMinusButton, kMinusNormal, kSmallWidth, kSmallHeight);
    Sprite(s, kPlusButton, kPlusPressed, kSmallWidth, kSmallHeight);
    Repaint(dialog);
    SetSettingByPosition(kPaperNumPosition, n + 1);
    DrawWallpaperPreview(dialog, n + 1);
    Sprite(s, kPlusButton, n + 1 == kLastPaper ? kPlusDisabled : kPlusNormal, kSmallWidth,
           kSmallHeight);
  }
  Repaint(dialog);
  PlaySoundEffect(kSoundButton);
}

void RenameArmy(win::Hwnd dialog, SettingsState* s) {
  DrawNameButton(dialog, s, kNamePressed);
  GameImage image;
  SetNameEntryText(image.GetArmyName(), 3);
  OpenNameEntryDialog(dialog);
  // No entered name leaves the army's name as it is. The name goes into the game image, not into
  // the settings.
  if (const char* name = GetEnteredName()) image.SetArmyName(name);
  DrawNameButton(dialog, s, kNameNormal);
}

void OnButtonDown(win::Hwnd dialog, SettingsState* s, win::Point p) {
  for (int row = 0; row < 8; ++row) {
    // Each switch is 16 pixels high in a step of 20: row 2 takes y 52 to 67, and 68 to 71 hit
    // nothing.
    const int top = kToggleTop + kToggleStep * row, bottom = top + 15;
    if (In(p, kLeftHitLeft, top, kLeftHitRight, bottom)) return Toggle(dialog, s, row);
    if (In(p, kRightHitLeft, top, kRightHitRight, bottom)) return Toggle(dialog, s, 8 + row);
  }
  if (In(p, 296, 208, 347, 228)) return Toggle(dialog, s, kWallPaperPosition);
  if (In(p, 176, 208, 204, 228)) {
    PlaySoundEffect(kSoundButton);
    Sprite(s, kEnemyButton, kEnemyPressed, kSmallWidth, kSmallHeight);
    Repaint(dialog);
    // The button stays drawn as pressed; the menu's command, or its cancel command, arrives as
    // WM_COMMAND and ShowEnemyText raises it again.
    BuildDisplayModeButtons(dialog);
    return;
  }
  const bool wallpaper = GetSettingByPosition(kWallPaperPosition) == 1;
  if (wallpaper && In(p, 292, 238, 319, 257)) return StepPaper(dialog, s, -1);
  if (wallpaper && In(p, 324, 238, 351, 257)) return StepPaper(dialog, s, +1);
  if (s->played_maps >= 1 && In(p, 32, 244, 215, 275)) RenameArmy(dialog, s);
}

void Close(win::Hwnd dialog, SettingsState* s, bool cancel) {
  if (cancel) {
    // Writes back every position, changed or not, so no record of single changes is needed.
    for (int p = 0; p < kSettingPositions; ++p) SetSettingByPosition(p, s->snapshot[p]);
    PlaySoundEffect(kSoundCancel);
  } else {
    PlaySoundEffect(kSoundOk);
  }
  // Only asks for the end: EndDialog is called when OnScreenMessage gets the WM_CLOSE, after the
  // present message is done.
  win::PostMessage(dialog, win::WM_CLOSE, 0, 0);
}

void DrawPushButton(SettingsState* s, const win::DrawItemStruct* item) {
  if (item == nullptr || s->sheet == nullptr || !s->sheet->HasPixels()) return;
  const win::Point look = item->CtlID == kOkId ? kOkLook : kCancelLook;
  // A pressed OK button is read from y 40 + 24 = 64 of the sheet, a released one from 40.
  const int y = look.y + ((item->itemState & win::ODS_SELECTED) ? kPushHeight : 0);
  gdi::MemoryDc memory(item->hDC);
  if (!memory) return;
  // Declared after the memory DC and so destroyed before it: the selection ends while the DC still
  // exists.
  gdi::Selection picked(memory.get(), s->sheet->GetBitmap());
  SelectGamePalette(item->hDC);
  SelectGamePalette(memory.get());
  gdi::BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, kPushWidth, kPushHeight, memory.get(),
              look.x, y, gdi::SRCCOPY);
}

intptr_t NothingToShow(win::Hwnd dialog, SettingsState* s) { return 1; }

DibPicture* ShownPicture(SettingsState* s) { return s->work.get(); }

void CloseScreen(win::Hwnd dialog, SettingsState* s) {
  s->sheet.reset();
  s->work.reset();
  s->base.reset();
}

// Answers 1 for the messages handled here and 0 for all others. Commands come from three sources:
// the display-mode menu, the two push buttons and the keyboard.
intptr_t OnScreenMessage(win::Hwnd dialog, SettingsState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  switch (msg) {
    case win::WM_LBUTTONDOWN:
      OnButtonDown(dialog, s, win::Point{win::GetXParam(lp), win::GetYParam(lp)});
      return 1;
    case win::WM_COMMAND: {
      const int id = win::LoWord(wp);
      if (id >= IDM_ENEMY_SHOW && id <= IDM_ENEMY_HIDE) {
        // The command's distance from the first one is the value: 1149 - 1148 = 1, the simple
        // display.
        SetSettingByPosition(kEnemyPosition, id - IDM_ENEMY_SHOW);
        ShowEnemyText(dialog, s);
      } else if (id == IDM_CANCEL_ACTION) {
        ShowEnemyText(dialog, s);
      } else if (id == kOkId) {
        Close(dialog, s, false);
      } else if (id == kCancelId || id == win::IDCANCEL) {
        // The Cancel button, or Escape.
        Close(dialog, s, true);
      }
      return 1;
    }
    case win::WM_DRAWITEM:
      DrawPushButton(s, reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void DrawWallpaperPreview(win::Hwnd dialog, int n) {
  SettingsState* s = StateOf(dialog);
  // The limit of 99 keeps the number within the two digits of the file name: 3 gives
  // "Wall_s03.bmp".
  if (s == nullptr || s->work == nullptr || n < 0 || n > 99) return;
  char name[24];
  std::snprintf(name, sizeof name, "Wall_s%02d.bmp", n);
  char path[kPathBytes];
  MakeWallPath(name, path);
  DibPicture paper(path);
  // Without a usable bitmap the preview area keeps its former content, and the dialog is still
  // repainted.
  if (paper.GetBitmap() != nullptr && s->work->GetBitmap() != nullptr) {
    gdi::MemoryDc to(nullptr);
    gdi::MemoryDc from(nullptr);
    gdi::Selection to_picked(to.get(), s->work->GetBitmap());
    gdi::Selection from_picked(from.get(), paper.GetBitmap());
    // Drops surplus rows and columns when shrinking instead of mixing their colours.
    gdi::SetStretchBltMode(to.get(), gdi::COLORONCOLOR);
    gdi::StretchBlt(to.get(), kPreview.left, kPreview.top, kPreview.Width(), kPreview.Height(),
                    from.get(), 0, 0, paper.GetWidth(), paper.GetHeight(), gdi::SRCCOPY);
  }
  Repaint(dialog);
}

void BuildDisplayModeButtons(win::Hwnd dialog) {
  // Cleared first, so that the menu holds just these three items each time the button is pressed.
  ClearPopupMenu();
  AddPopupItem(IDM_ENEMY_SHOW, "表示", POPUP_ITEM_NORMAL);
  AddPopupItem(IDM_ENEMY_SIMPLE, "簡易表示", POPUP_ITEM_NORMAL);
  AddPopupItem(IDM_ENEMY_HIDE, "非表示", POPUP_ITEM_NORMAL);
  TrackPopupMenuAt(dialog, 35, 229, "kanky_bt.bmp", POPUP_LOOK_PLAIN);
}

intptr_t SettingsDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<SettingsState>(dialog, msg, wp, lp);
}

int ShowSettingsDialog(win::Hwnd owner) {
  // Comes before the dialog is run, which needs its template.
  EnsureTitleReportTemplates();
  win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN_EX, owner, SettingsDlgProc, 0);
  return 1;
}
