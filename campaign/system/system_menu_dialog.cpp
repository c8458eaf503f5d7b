// The system menu's dialog: the operator's face and greeting, the save, load, settings and close
// buttons, and saving and loading as a chain of posted steps with short pauses, so that each
// progress text is seen before the long file work starts.
#include <cstdio>
#include <memory>

#include "campaign/picture_screen.h"
#include "campaign/system/save_load_dialogs.h"
#include "campaign/system/settings_dialog.h"
#include "campaign/system/system_menu.h"
#include "core/app_instance.h"
#include "core/game_flow_calls.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/game_image.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/title_report_templates.h"
#include "ui/center_window.h"
#include "ui/deferred_actions.h"
#include "ui/screen_pictures.h"
#include "ui/text_on_picture.h"
#include "ui/tile_pictures.h"

namespace {

// The dialog's private messages: a step of a save or load (wParam the kind, lParam the step),
// and an item run (lParam 1 save, 2 load, 3 settings).
constexpr win::Msg UM_SAVELOAD_STEP = win::WM_USER + 119;    // 1143
constexpr win::Msg UM_SYSMENU_COMMAND = win::WM_USER + 122;  // 1146
// The kinds travel in wParam and are not the item numbers, where save is 1 and load is 2.
constexpr int kSave = 0;
constexpr int kLoad = 1;
constexpr uint32_t kStepPauseMs = 200;
constexpr uint32_t kClosePauseMs = 100;
// Differs from the 0 and 1 that end a run, so the caller can tell a closed menu from a finished
// item.
constexpr int kCloseResult = 4;

constexpr win::Size kScreenSize{640, 480};
constexpr int kFaceX = 24, kFaceY = 364;
constexpr int kButtonWidth = 108, kButtonHeight = 36;
constexpr int kButtonKey = 250;
constexpr int kSoundPress = 5;

// x and y place the button on the screen; sheet_x is its column in both button sheets, a multiple
// of kButtonWidth (close: 3 * 108 = 324).
struct MenuButton {
  int item;  // 1 save, 2 load, 3 settings, 0 close
  int x, y, sheet_x;
};
constexpr MenuButton kButtons[] = {
    {1, 16, 16, 0},
    {2, 132, 16, 108},
    {3, 288, 16, 216},
    {0, 512, 424, 324},
};

// The text area under the buttons and its first line.
constexpr win::Rect kTextArea{132, 408, 132 + 330, 408 + 80};
constexpr win::Rect kLineRect{132, 408, 451, 423};
constexpr int kLineBytes = 53;

// Set by OpenScreen and cleared by CloseScreen.
win::Hwnd g_window = nullptr;

// The state of one open dialog. Drawing goes to work, while base serves as the source from which
// areas of work are restored.
struct SystemMenuState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit SystemMenuState(win::LParam) {}
  std::unique_ptr<DibPicture> base;  // "Op4_1.bmp"
  std::unique_ptr<DibPicture> work;  // what the dialog paints
  int item = 0;
  char lines[3][kLineBytes + 1] = {};
  // Counts the returns to the menu since opening, so the greeting voice plays only on the first.
  int greetings = 0;
  // Carries the outcome from load step 0 or 1 to the last step, which passes it to FinishRun.
  int load_result = 0;
};

void Repaint(win::Hwnd dialog) {
  win::InvalidateRect(dialog, nullptr, false);
  win::UpdateWindow(dialog);
}

void DrawButton(SystemMenuState* s, const MenuButton& b, const char* sheet_name) {
  std::unique_ptr<DibPicture> sheet = LoadDataPicture(sheet_name);
  DrawSprite(s->work.get(), b.x, b.y, sheet.get(), b.sheet_x, 0, kButtonWidth, kButtonHeight,
             kButtonKey);
}

void DrawPressed(SystemMenuState* s, int item) {
  for (const MenuButton& b : kButtons)
    if (b.item == item) DrawButton(s, b, "Op4_bt2.bmp");
}

void DrawOperatorFace(win::Hwnd dialog, SystemMenuState* s) {
  DrawFacePicture(dialog, s->work.get(), GameImage().GetAdvisorCorps(), kFaceX, kFaceY);
}

// Text beyond 53 bytes is cut; the 54th byte holds the terminator.
void SetLine(SystemMenuState* s, const char* text) {
  std::snprintf(s->lines[0], sizeof s->lines[0], "%s", text);
}

// Line 0 becomes the text and is shown in the text area.
void ShowText(win::Hwnd dialog, SystemMenuState* s, const char* text) {
  SetLine(s, text);
  // The area is restored from base first, otherwise the new line would be drawn over the old one.
  RestoreFrom(s->work.get(), s->base.get(), kTextArea.left, kTextArea.top, kTextArea.Width(),
              kTextArea.Height(), kButtonKey);
  DrawTextOnPicture(dialog, s->work.get(), s->lines[0], kLineRect, 1, 3, 16, 2, 1, 0);
  RepaintArea(dialog, kLineRect.left, kLineRect.top, kLineRect.Width(), 450 - kLineRect.top);
}

// Runs on opening and whenever an item returns to the menu. In menu mode it draws the face, the
// buttons and the prompt; in a direct mode it draws none of these and only queues the item.
void ResetMenuState(win::Hwnd dialog, SystemMenuState* s) {
  if (GetSystemMenuMode() == SYSTEM_MENU_MENU) {
    DrawOperatorFace(dialog, s);
    for (const MenuButton& b : kButtons) DrawButton(s, b, "Op4_bt1.bmp");
    Repaint(dialog);
    ShowText(dialog, s, "必要な操作を選択してください。");
    if (s->greetings == 0) PlayOperatorVoice(0);
    ++s->greetings;
  }
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  if (GetSystemMenuMode() != SYSTEM_MENU_MENU) {
    // Modes 1 to 3 equal the item numbers, so the mode can be passed on as the item. Posting lets
    // OpenScreen return before the item runs.
    win::PostMessage(dialog, UM_SYSMENU_COMMAND, 0, GetSystemMenuMode());
  } else {
    s->item = 0;
  }
}

bool OpenScreen(win::Hwnd dialog, SystemMenuState* s) {
  s->base = LoadScreenBackground(dialog, "Op4_1.bmp");
  const win::Size size = ScreenSizeOf(s->base.get(), kScreenSize);
  s->work = MakeScreenPicture(dialog, size.cx, size.cy);
  if (s->work == nullptr) return false;
  win::SetWindowPos(dialog, nullptr, 0, 0, size.cx, size.cy, win::SWP_NOMOVE | win::SWP_NOZORDER);
  // work must hold the background before ResetMenuState draws the face and buttons on it.
  CopyPictureRect(s->work.get(), 0, 0, size.cx, size.cy, s->base.get(), 0, 0);
  g_window = dialog;
  s->greetings = 0;
  ResetMenuState(dialog, s);
  return true;
}

// Draws base over the whole of work, then the face and the pressed look of the chosen button
// alone. Save and load continue in posted steps, whereas settings run to their end inside this
// call.
void RunItem(win::Hwnd dialog, SystemMenuState* s, int item) {
  s->item = item;
  DrawSprite(s->work.get(), 0, 0, s->base.get(), 0, 0, s->work->GetWidth(), s->work->GetHeight(),
             kButtonKey);
  DrawOperatorFace(dialog, s);
  switch (item) {
    case SYSTEM_MENU_SAVE:
      SetLine(s, "現在の作戦記録を保存します。");
      PlayOperatorVoice(1);
      DrawPressed(s, item);
      Repaint(dialog);
      win::PostMessage(dialog, UM_SAVELOAD_STEP, kSave, 0);
      break;
    case SYSTEM_MENU_LOAD:
      SetLine(s, "作戦記録を読み込みます。");
      PlayOperatorVoice(3);
      DrawPressed(s, item);
      Repaint(dialog);
      win::PostMessage(dialog, UM_SAVELOAD_STEP, kLoad, 0);
      break;
    case SYSTEM_MENU_SETTINGS:
      ShowText(dialog, s, "環境設定を行います。");
      DrawPressed(s, item);
      Repaint(dialog);
      ShowSettingsDialog(dialog);
      // A direct settings run closes the dialog with result 1; from the menu the buttons come back
      // instead.
      if (GetSystemMenuMode() != SYSTEM_MENU_MENU) {
        win::SendMessage(dialog, win::WM_CLOSE, 0, 1);
      } else {
        ResetMenuState(dialog, s);
      }
      break;
    default:
      break;
  }
}

void OnButtonDown(win::Hwnd dialog, SystemMenuState* s, win::Point p) {
  for (const MenuButton& b : kButtons) {
    const win::Rect area{b.x, b.y, b.x + kButtonWidth, b.y + kButtonHeight};
    if (!area.Contains(p)) continue;
    // Covers y 16 to 56 and so the whole upper row, whose buttons end at 52: only the pressed one
    // is drawn again.
    if (b.item == SYSTEM_MENU_SAVE || b.item == SYSTEM_MENU_LOAD)
      RestoreFrom(s->work.get(), s->base.get(), 16, 16, 620, 40, kButtonKey);
    DrawButton(s, b, "Op4_bt2.bmp");
    Repaint(dialog);
    PlaySoundEffect(kSoundPress);
    if (b.item == 0) {
      // The short delay keeps the pressed look visible; the lParam, 4, becomes the dialog's
      // result.
      PostMessageDelayed(dialog, kClosePauseMs, win::WM_CLOSE, 0, kCloseResult);
    } else {
      // Sent, not posted: the item has started, and settings have even finished, before this click
      // handler returns.
      win::SendMessage(dialog, UM_SYSMENU_COMMAND, 0, b.item);
    }
    return;
  }
}

void StepLater(win::Hwnd dialog, int kind, int step) {
  PostMessageDelayed(dialog, kStepPauseMs, UM_SAVELOAD_STEP, static_cast<win::WParam>(kind), step);
}

// After the last step: a direct run closes the dialog, the menu shows its buttons again.
void FinishRun(win::Hwnd dialog, SystemMenuState* s, int result) {
  // Reads the mode as it is now, not as it was at opening: load step 1 changes it to choose
  // between closing and returning to the menu.
  if (GetSystemMenuMode() != SYSTEM_MENU_MENU) {
    win::PostMessage(dialog, win::WM_CLOSE, 0, result);
  } else {
    ResetMenuState(dialog, s);
  }
}

}  // namespace

// One step of a save (kind 0) or a load (kind 1).
void RunSaveLoadStep(win::Hwnd dialog, int kind, int step) {
  SystemMenuState* s =
      reinterpret_cast<SystemMenuState*>(win::GetWindowLong(dialog, win::DWL_USER));
  if (s == nullptr) return;
  if (kind == kSave) {
    switch (step) {
      case 0:
        if (!ShowSaveGameDialog(dialog)) {
          StepLater(dialog, kSave, 2);
          return;
        }
        ShowText(dialog, s, "作戦記録を保存中です。");
        StepLater(dialog, kSave, 1);
        return;
      case 1:
        // Only a result of 1 counts as saved; any other value shows the failure text. Both ways go
        // on to step 2.
        if (GetShellCalls().OverwriteSave() == 1) {
          ShowText(dialog, s, "保存が終了しました。");
          PlayOperatorVoice(2);
        } else {
          ShowText(dialog, s, "作戦の記録に失敗しました。");
        }
        StepLater(dialog, kSave, 2);
        return;
      default:
        // The result is 1 whether the save was written, failed or was declined.
        FinishRun(dialog, s, 1);
        return;
    }
  }
  switch (step) {
    case 0:
      if (!ShowLoadGameDialog(dialog)) {
        // The mode is left alone here: a direct load that is declined closes with 0, while one
        // begun from the menu returns to it.
        s->load_result = 0;
        win::PostMessage(dialog, UM_SAVELOAD_STEP, kLoad, 2);
        return;
      }
      ShowText(dialog, s, "作戦記録を読み込み中です。");
      StepLater(dialog, kLoad, 1);
      return;
    case 1:
      if (GetShellCalls().LoadSavedGame() == 1) {
        // Leaving menu mode makes FinishRun close the dialog with result 1, even when the load was
        // begun from the menu.
        SetSystemMenuMode(SYSTEM_MENU_LOAD);
        s->load_result = 1;
        win::PostMessage(dialog, UM_SAVELOAD_STEP, kLoad, 2);
      } else {
        ShowText(dialog, s, "ファイルの読み出しに失敗しました。");
        // Menu mode makes FinishRun show the buttons again, so after a failed read even a direct
        // load stays open as the menu.
        SetSystemMenuMode(SYSTEM_MENU_MENU);
        s->load_result = 0;
        StepLater(dialog, kLoad, 2);
      }
      return;
    default:
      FinishRun(dialog, s, s->load_result);
      return;
  }
}

void PlayOperatorVoice(int n) {
  int base = 0;
  switch (GameImage().GetAdvisorCorps()) {
    case 0:
      base = 800;
      break;
    case 17:
      base = 780;
      break;
    case 19:
      base = 790;
      break;
    default:
      return;
  }
  PlayVoice(base + n);
}

win::Hwnd GetSystemMenuWindow() { return g_window; }

namespace {

intptr_t NothingToShow(win::Hwnd dialog, SystemMenuState* s) { return 0; }

DibPicture* ShownPicture(SystemMenuState* s) { return s->work.get(); }

void CloseScreen(win::Hwnd dialog, SystemMenuState* s) {
  // The handle is cleared only by the dialog that is registered, so closing another one leaves it
  // valid.
  if (g_window == dialog) g_window = nullptr;
  s->work.reset();
  s->base.reset();
}

// Routes clicks and the private messages to their handlers. WM_CLOSE ends the dialog with its
// lParam as the result, so each sender of WM_CLOSE chooses what the caller gets.
intptr_t OnScreenMessage(win::Hwnd dialog, SystemMenuState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  switch (msg) {
    case win::WM_LBUTTONDOWN:
      OnButtonDown(dialog, s, win::Point{win::GetXParam(lp), win::GetYParam(lp)});
      return 1;
    case UM_SYSMENU_COMMAND:
      RunItem(dialog, s, static_cast<int>(lp));
      return 1;
    case UM_SAVELOAD_STEP:
      RunSaveLoadStep(dialog, static_cast<int>(wp), static_cast<int>(lp));
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, lp);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

intptr_t SystemMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<SystemMenuState>(dialog, msg, wp, lp);
}

namespace {
// Forgets the window handle only; the pictures belong to the dialog's state.
const StateReset kCampaignSystemSystemMenuDialogReset(ResetStage::kAreas,
                                                      [] { g_window = nullptr; });
}  // namespace
