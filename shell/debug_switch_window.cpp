/*
 * Runs a small window in two phases: first check boxes that turn debug switches over, then, after
 * the hidden click, a roll of credit cards. The per-window state holds the phase in step, -1 for
 * the boxes and 0 upwards for the roll. StartCredits removes the boxes and builds the back
 * picture; after that UM_NEXT_STEP frees the card and PlayCredits builds the next one and starts
 * its wipe, until the last step posts WM_CLOSE. The debug switches live outside the window;
 * ShowDebugWindow clears them, and so does the start of the roll.
 */
#include "shell/debug_switch_window.h"

#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_state.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "shell/debug_credits.h"
#include "ui/screen_pictures.h"
#include "ui/center_window.h"
#include "ui/wipe_transitions.h"

namespace {

constexpr char kClassName[] = "DebugWindow";
constexpr int kIcon = 532;
constexpr int kSoundCredits = 68;
constexpr int kCornerSize = 5;
constexpr int kBoxX = 20;
constexpr int kBoxY = 20;
constexpr int kBoxStep = 20;
constexpr int kBoxWidth = 150;
constexpr int kBoxHeight = 20;
constexpr int kCreditsKey = SPRITE_KEY_INDEX;

// The switch each check box turns over; switch 5 changes the names of three weapons.
constexpr const char* kCaptions[DEBUG_SWITCH_COUNT] = {
    "生産", "改造技術", "どこでも換装", "ﾒｯｾｰｼﾞ&確認ｳｨﾝﾄﾞｳOFF", "Work", "兵器名の差し替え",
};
// The switches that open the credits, 0 to 4.
constexpr int kCreditsPattern[5] = {1, 0, 1, 0, 1};

win::Hwnd g_window = nullptr;
// Set after the first creation attempt and stands for the class being registered, so a reopened
// window doesn't register it twice.
bool g_handle_set = false;

struct SwitchWindowState {
  explicit SwitchWindowState(const win::CreateStruct&) {}
  win::Hwnd boxes[DEBUG_SWITCH_COUNT] = {};
  int step = -1;
  std::unique_ptr<DibPicture> back;  // the credits as shown
  std::unique_ptr<DibPicture> card;  // the card being wiped in
};

SwitchWindowState* StateOf(win::Hwnd hwnd) {
  // The class name is checked before the user data is read, because in a window of another class
  // that slot would hold something else.
  if (hwnd == nullptr || !win::IsWindow(hwnd) || win::GetClassName(hwnd) != kClassName)
    return nullptr;
  return reinterpret_cast<SwitchWindowState*>(win::GetWindowLong(hwnd, win::GWL_USERDATA));
}

int RegisterDebugWindowClass() {
  return RegisterGameClass(kClassName, DebugWindowProc, kIcon, true,
                           gdi::GetStockObject(gdi::LTGRAY_BRUSH));
}

void ResizeTopmost(win::Hwnd hwnd, int width, int height) {
  // SWP_NOMOVE makes the zero position count for nothing; the window is centred afterwards because
  // the centre depends on the new size.
  win::SetWindowPos(hwnd, win::HWND_TOPMOST, 0, 0, width, height, win::SWP_NOMOVE);
  CenterWindowOn(win::GetDesktopWindow(), hwnd, 1);
}

win::LResult OnCreate(win::Hwnd hwnd, SwitchWindowState* s) {
  for (int id = 0; id < DEBUG_SWITCH_COUNT; ++id) {
    // The control id is the switch number, which is how WM_COMMAND finds the switch.
    s->boxes[id] = win::CreateWindow(
        "BUTTON", kCaptions[id], win::WS_CHILD | win::WS_VISIBLE | win::BS_AUTOCHECKBOX, kBoxX,
        kBoxY + kBoxStep * id, kBoxWidth, kBoxHeight, hwnd, id, GetAppInstance(), nullptr);
  }
  ResizeTopmost(hwnd, kDebugWindowWidth, kDebugWindowHeight);
  s->step = -1;
  return 0;
}

void StartCredits(win::Hwnd hwnd, SwitchWindowState* s) {
  PlayEffect(kSoundCredits);
  for (win::Hwnd& box : s->boxes) {
    if (box) win::DestroyWindow(box);
    // A null handle makes WM_COMMAND ignore the id from now on.
    box = nullptr;
  }
  ClearDebugFlags();
  // step is still -1 here, so the immediate paint just erases the area the boxes covered.
  win::InvalidateRect(hwnd, nullptr, true);
  win::UpdateWindow(hwnd);
  ResizeTopmost(hwnd, kCreditsWidth, kCreditsHeight);
  // Must exist before PlayCredits, which returns at once without it.
  s->back = std::make_unique<DibPicture>(hwnd, kCreditsWidth, kCreditsHeight, GetGameColorTable());
  PlayCredits(hwnd, 0);
}

void OnPaint(win::Hwnd hwnd, SwitchWindowState* s) {
  if (s->step == -1 || s->back == nullptr) {
    win::PaintStruct ps;
    // The empty pair marks the area as painted; without it WM_PAINT would keep coming.
    win::BeginPaint(hwnd, &ps);
    win::EndPaint(hwnd, &ps);
    return;
  }
  PaintFromPicture(hwnd, s->back.get());
}

}  // namespace

void OnDebugWindowClick(win::Hwnd hwnd, int x, int y, bool shift) {
  SwitchWindowState* s = StateOf(hwnd);
  // A click during the roll must not start it again.
  if (s == nullptr || s->step != -1) return;
  if (x < 0 || x >= kCornerSize || y < 0 || y >= kCornerSize || !shift) return;
  // Switch 5 is not looked at and may be on or off.
  for (int i = 0; i < 5; ++i)
    if (GetDebugFlag(i) != kCreditsPattern[i]) return;
  StartCredits(hwnd, s);
}

void PlayCredits(win::Hwnd hwnd, int step) {
  SwitchWindowState* s = StateOf(hwnd);
  if (s == nullptr || s->back == nullptr) return;
  // Stored before the range checks, so a further UM_NEXT_STEP after step 8 counts on to 9 and does
  // nothing.
  s->step = step;
  if (step > kCreditsLastStep) return;
  if (step == kCreditsLastStep) {
    // Posted, not carried out here, so the window and its state outlive the current call.
    win::PostMessage(hwnd, win::WM_CLOSE, 0, 0);
    return;
  }
  s->card = std::make_unique<DibPicture>(hwnd, kCreditsWidth, kCreditsHeight, GetGameColorTable());
  std::unique_ptr<DibPicture> background = LoadDataPicture("Op0_0.bmp");
  BlitKeyed(s->card.get(), 0, 0, kCreditsWidth, kCreditsHeight, background.get(), 0, 0,
            kCreditsKey);
  SetWipeKeyColor(kCreditsKey);
  // Step 7 passes this by and wipes in the background alone.
  if (step < kCreditsCardCount) DrawCreditsCard(hwnd, s->card.get(), step);
  StartCreditsWipe(hwnd, s->back.get(), s->card.get(), step);
}

int GetCreditsStep(win::Hwnd hwnd) {
  SwitchWindowState* s = StateOf(hwnd);
  return s ? s->step : -1;
}

win::LResult DebugWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<SwitchWindowState> state(hwnd, msg, lp);
  SwitchWindowState* s = state.get();
  // -1 makes the window creation fail when there is no state.
  if (msg == win::WM_CREATE) return s ? OnCreate(hwnd, s) : -1;
  if (s == nullptr) return win::DefWindowProc(hwnd, msg, wp, lp);
  switch (msg) {
    case win::WM_COMMAND: {
      const int id = win::LoWord(static_cast<uintptr_t>(wp));
      if (id >= 0 && id < DEBUG_SWITCH_COUNT && s->boxes[id] != nullptr)
        SetDebugFlag(id, GetDebugFlag(id) == 0 ? 1 : 0);
      return 0;
    }
    case win::WM_LBUTTONDOWN:
      OnDebugWindowClick(hwnd, win::GetXParam(lp), win::GetYParam(lp),
                         win::GetKeyState(win::VK_SHIFT) < 0);
      return 0;
    case win::WM_PAINT:
      OnPaint(hwnd, s);
      return 1;
    case UM_NEXT_STEP:
      s->card.reset();
      PlayCredits(hwnd, s->step + 1);
      return 0;
    case win::WM_CLOSE:
      win::DestroyWindow(hwnd);
      return 0;
    case win::WM_DESTROY:
      // A roll cut short leaves its remaining steps without effect.
      StopWipe(hwnd, 0);
      // Freed after StopWipe, since the wipe was given plain pointers to both pictures.
      s->back.reset();
      s->card.reset();
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

int ShowDebugWindow(win::Hwnd owner) {
  if (g_window == nullptr || !win::IsWindow(g_window)) {
    if (!g_handle_set && !RegisterDebugWindowClass()) return 0;
    g_window =
        win::CreateWindowEx(win::WS_EX_WINDOWEDGE, kClassName, "ロヴァ用ﾃﾞﾊﾞｯｸﾞｳｨﾝﾄﾞｳ",
                            win::WS_POPUP | win::WS_BORDER | win::WS_SYSMENU | win::WS_DLGFRAME,
                            win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT,
                            win::CW_USEDEFAULT, owner, nullptr, GetAppInstance(), nullptr);
    g_handle_set = true;
  }
  ClearDebugFlags();
  win::ShowWindow(g_window, win::SW_SHOWNORMAL);
  return 1;
}

win::Hwnd GetDebugWindow() { return g_window; }

void ResetDebugWindow() {
  g_window = nullptr;
  g_handle_set = false;
}

namespace {
const StateReset kShellDebugSwitchWindowReset(ResetStage::kShell, ResetDebugWindow);
}  // namespace
