/*
 * Runs the headquarters menu as one modal picture screen: the work picture is what gets painted,
 * the base picture is the finished copy to restore from. Opening starts a wipe and sets the phase;
 * UM_NEXT_STEP moves the phases on until the last one saves the finished screen into base and lets
 * the mouse in. A click on a large button stores the action and starts the timer, whose last tick
 * sends WM_CLOSE; the title button asks first and then has the dialog closed after a short delay.
 * WM_CLOSE ends the dialog with the stored action, so the action has to be set before the close.
 */
#include "campaign/operations/top_menu.h"

#include <cstdio>
#include <memory>

#include "campaign/picture_screen.h"
#include "core/game_flow_calls.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "rules/campaign_queries.h"
#include "ui/center_window.h"
#include "ui/confirmation_box.h"
#include "ui/deferred_actions.h"
#include "ui/picture_copies.h"
#include "ui/screen_pictures.h"
#include "ui/wipe_transitions.h"

namespace {

constexpr int kSoundLongIntro = 22;
constexpr int kSoundIntro = 21;
constexpr int kSoundChoice = 41;
constexpr uint32_t kWipeStepMs = 60;
constexpr uint32_t kAnimationStepMs = 400;
constexpr uint32_t kCloseDelayMs = 50;
// Handed to BlitKeyed for whole-screen copies and restores, while sprites and the closing
// animation's pictures pass 0 instead.
constexpr int kKey = 250;

// Intro phases: none (idle), the three wipes, skipped.
constexpr int kPhaseIdle = 0;
constexpr int kPhaseSkip = 4;

struct Button {
  win::Rect hover;  // where the mouse highlights it
  win::Rect click;  // where a press chooses it
  int sprite_y;     // its row in "Op0_bt5.bmp" (highlight) and "Op0_bt2.bmp" (pressed)
};
// Button 3's press area is two pixels taller than its highlight.
constexpr Button kButtons[3] = {
    {{28, 24, 263, 67}, {28, 24, 263, 67}, 0},
    {{44, 72, 279, 115}, {44, 72, 279, 115}, 44},
    {{60, 120, 295, 163}, {60, 120, 295, 165}, 88},
};
constexpr int kSpriteWidth = 236;
constexpr int kSpriteHeight = 44;
constexpr win::Rect kHighlightArea{20, 20, 330, 190};
constexpr win::Rect kTitleButton{440, 396, 639, 479};
constexpr int kTitleSpriteWidth = 200;
constexpr int kTitleSpriteHeight = 84;
constexpr win::Rect kDebugCorner{0, 477, 3, 480};

// Outlives the dialog. OpenScreen clears it as soon as it picks the long intro, so even an intro
// skipped at once does not come again until the flag is set.
int g_intro_flag = 1;

struct TopMenuState {
  static constexpr bool kIdleWithoutPicture = true;
  explicit TopMenuState(win::LParam) {}
  std::unique_ptr<DibPicture> base;  // the finished screen after the intro; restores areas
  std::unique_ptr<DibPicture> work;  // what the menu shows
  std::unique_ptr<DibPicture> temp;  // the picture being wiped in
  // 0 until something is chosen, then the dialog's end value; a value other than 0 also shuts out
  // further highlights and left clicks.
  int action = 0;
  // 1 to 3 tell which wipe is running; highlights and left clicks wait for kPhaseIdle.
  int phase = kPhaseIdle;
  int hover = 0;
  int count = 0;
  bool animating = false;
};

TopMenuState* StateOf(win::Hwnd dialog) {
  return reinterpret_cast<TopMenuState*>(win::GetWindowLong(dialog, win::DWL_USER));
}

// The menu's areas are given by their first and last column and row, both included: a
// highlight sprite of 236 x 44 at (28, 24) is the area (28, 24)-(263, 67).
bool Inside(const win::Rect& r, int x, int y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

void Repaint(win::Hwnd dialog, const win::Rect* r) {
  win::InvalidateRect(dialog, r, false);
  win::UpdateWindow(dialog);
}

// The incoming picture is kept in temp because the wipe is given bare pointers to work and temp:
// both have to live until it has ended or been stopped.
void WipeIn(win::Hwnd dialog, TopMenuState* s, const char* name) {
  s->temp = LoadDataPicture(name);
  StartWipeStrided(dialog, s->work.get(), s->temp.get(), 5, kWipeStepMs, 640, 480, 10, 10);
}

int Width(DibPicture* p) { return p->GetWidth(); }
int Height(DibPicture* p) { return p->GetHeight(); }

bool OpenScreen(win::Hwnd dialog, TopMenuState* s) {
  if (!LoadFullScreenPictures(dialog, "Op0_0.bmp", &s->base, &s->work)) return false;
  win::Rect r;
  win::GetWindowRect(dialog, &r);
  win::MoveWindow(dialog, r.left, r.top, Width(s->base.get()), Height(s->base.get()), false);
  // The copy spans the client rectangle, so it comes after the window has taken the picture's
  // size.
  CopyImageOverClient(dialog, s->work.get(), s->base.get());
  if (g_intro_flag) {
    g_intro_flag = 0;
    s->phase = 1;
    PlayEffect(kSoundLongIntro);
    WipeIn(dialog, s, "Op0_1.bmp");
  } else {
    // The short opening starts at the last phase: one wipe to "Op0_3.bmp", and the next step
    // finishes the intro.
    s->phase = 3;
    PlayEffect(kSoundIntro);
    WipeIn(dialog, s, "Op0_3.bmp");
  }
  s->action = 0;
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  return true;
}

void CopyWhole(DibPicture* to, DibPicture* from, int key) {
  BlitKeyed(to, 0, 0, Width(to), Height(to), from, 0, 0, key);
}

void IntroStep(win::Hwnd dialog, TopMenuState* s) {
  switch (s->phase) {
    case 1:
      s->temp.reset();
      WipeIn(dialog, s, "Op0_2.bmp");
      s->phase = 2;
      break;
    case 2:
      s->temp.reset();
      WipeIn(dialog, s, "Op0_3.bmp");
      s->phase = 3;
      PlayEffect(kSoundIntro);
      break;
    case 3:
      s->temp.reset();
      // From here on base holds the finished menu, and Restore takes the unlit buttons from it.
      CopyWhole(s->base.get(), s->work.get(), kKey);
      s->phase = kPhaseIdle;
      break;
    case kPhaseSkip: {
      // The wipe is stopped before its source is freed. It may have left work half changed, so the
      // final picture is loaded and copied whole into work, then into base.
      StopWipe(dialog, 0);
      s->temp.reset();
      std::unique_ptr<DibPicture> last = LoadDataPicture("Op0_3.bmp");
      CopyWhole(s->work.get(), last.get(), kKey);
      CopyWhole(s->base.get(), s->work.get(), kKey);
      Repaint(dialog, nullptr);
      s->phase = kPhaseIdle;
      break;
    }
    default:
      break;
  }
}

// Copies a piece of a sprite sheet of the data folder into the picture, key colour 0.
void DrawSprite(DibPicture* picture, const char* sheet, int sx, int sy, int w, int h, int x,
                int y) {
  std::unique_ptr<DibPicture> sprites = LoadDataPicture(sheet);
  BlitKeyed(picture, x, y, w, h, sprites.get(), sx, sy, 0);
}

void Restore(TopMenuState* s, const win::Rect& r) {
  BlitKeyed(s->work.get(), r.left, r.top, r.Width(), r.Height(), s->base.get(), r.left, r.top,
            kKey);
}

void OnMouseMove(win::Hwnd dialog, TopMenuState* s, int x, int y) {
  if (s->phase != kPhaseIdle || s->action != 0 || s->animating) return;
  int hover = 0;
  for (int i = 0; i < 3; ++i)
    if (Inside(kButtons[i].hover, x, y)) hover = i + 1;
  if (hover == s->hover) return;
  // The area around all three buttons is put back, which removes the old highlight wherever it
  // was, before the new one is drawn.
  Restore(s, kHighlightArea);
  Repaint(dialog, &kHighlightArea);
  if (hover != 0) {
    const Button& b = kButtons[hover - 1];
    DrawSprite(s->work.get(), "Op0_bt5.bmp", 0, b.sprite_y, kSpriteWidth, kSpriteHeight,
               b.hover.left, b.hover.top);
    // Rectangles for repainting exclude their right and bottom edge, unlike the hover ones: 28 +
    // 236 gives 264 here against 263 there.
    const win::Rect drawn{b.hover.left, b.hover.top, b.hover.left + kSpriteWidth,
                          b.hover.top + kSpriteHeight};
    Repaint(dialog, &drawn);
  }
  s->hover = hover;
}

void AskForTitle(win::Hwnd dialog, TopMenuState* s) {
  const win::Rect area{kTitleButton.left, kTitleButton.top, kTitleButton.left + kTitleSpriteWidth,
                       kTitleButton.top + kTitleSpriteHeight};
  DrawSprite(s->work.get(), "Op0_bt4.bmp", 0, kTitleSpriteHeight, kTitleSpriteWidth,
             kTitleSpriteHeight, area.left, area.top);
  Repaint(dialog, &area);
  PlayEffect(kSoundChoice);
  const int confirmed = AskConfirmation(dialog, "タイトル画面に戻ります。", "よろしいですか？", "");
  if (confirmed) {
    s->action = TOP_MENU_TITLE;
    StartAutoClose(dialog, kCloseDelayMs);
  } else {
    Restore(s, area);
    Repaint(dialog, &area);
  }
}

void OnLeftButtonDown(win::Hwnd dialog, TopMenuState* s, int x, int y) {
  if (s->action != 0 || s->phase != kPhaseIdle || s->animating) return;
  for (int i = 0; i < 3; ++i) {
    const Button& b = kButtons[i];
    if (!Inside(b.click, x, y)) continue;
    s->action = i + 1;
    // The pressed button goes into base as well, because every second tick of the animation copies
    // base back into work.
    DrawSprite(s->base.get(), "Op0_bt2.bmp", 0, b.sprite_y, kSpriteWidth, kSpriteHeight,
               b.click.left, b.click.top);
    DrawSprite(s->work.get(), "Op0_bt2.bmp", 0, b.sprite_y, kSpriteWidth, kSpriteHeight,
               b.click.left, b.click.top);
    const win::Rect drawn{b.click.left, b.click.top, b.click.left + kSpriteWidth,
                          b.click.top + kSpriteHeight};
    Repaint(dialog, &drawn);
    PlayEffect(kSoundChoice);
    StartTopMenuAnimation(dialog, 1);
    return;
  }
  if (Inside(kTitleButton, x, y)) {
    AskForTitle(dialog, s);
  } else if (Inside(kDebugCorner, x, y) && IsShiftDown()) {
    GetShellCalls().ShowDebugWindow(GetFrameWindow());
  }
}

void OnRightButtonDown(win::Hwnd dialog, TopMenuState* s) {
  if (s->animating) {
    // 6 is even and past the limit of 3: that tick shows the animation picture once more and then
    // closes.
    s->count = 6;  // the next tick closes
  } else if (s->phase >= 1 && s->phase <= 3) {
    // The skip runs to its end within this call, so a UM_NEXT_STEP that arrives later finds the
    // phase idle and is ignored.
    s->phase = kPhaseSkip;
    IntroStep(dialog, s);
  }
}

// Without any picture to show the menu cannot be clicked: it ends at once.
intptr_t NothingToShow(win::Hwnd dialog, TopMenuState* s) { return 0; }

DibPicture* ShownPicture(TopMenuState* s) { return s->work.get(); }

void CloseScreen(win::Hwnd dialog, TopMenuState* s) {
  // The wipe and the timer go first, since both work on the pictures freed below.
  StopWipe(dialog, 0);
  win::KillTimer(dialog, TIMER_MENU_ANIMATION);
  s->temp.reset();
  s->base.reset();
  s->work.reset();
}

intptr_t OnScreenMessage(win::Hwnd dialog, TopMenuState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  switch (msg) {
    case UM_NEXT_STEP:
      if (s->phase >= 1 && s->phase <= 3) IntroStep(dialog, s);
      return 1;
    case win::WM_RBUTTONDOWN:
      OnRightButtonDown(dialog, s);
      return 1;
    case win::WM_MOUSEMOVE:
      OnMouseMove(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_LBUTTONDOWN:
      OnLeftButtonDown(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, s->action);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void SetTopMenuIntroFlag(int flag) { g_intro_flag = flag; }
int GetTopMenuIntroFlag() { return g_intro_flag; }

void StartTopMenuAnimation(win::Hwnd window, int on) {
  if (on != 1) return;
  if (TopMenuState* s = StateOf(window)) s->animating = true;
  win::SetTimer(window, TIMER_MENU_ANIMATION, kAnimationStepMs, TopMenuAnimationProc);
}

// Even counts show the chosen button's picture, odd ones the menu from base: over the counts 0, 1,
// 2 and 3 the picture appears twice, and the fourth tick, about 1.6 seconds after the click,
// closes the dialog.
void TopMenuAnimationProc(win::Hwnd window, win::Msg msg, uintptr_t, uint32_t) {
  TopMenuState* s = StateOf(window);
  if (msg != win::WM_TIMER || s == nullptr || !s->work) return;
  if (s->count % 2 == 0) {
    static const char* const kPictures[3] = {"Op0_an1.bmp", "Op0_an2.bmp", "Op0_an3.bmp"};
    if (s->action >= 1 && s->action <= 3) {
      std::unique_ptr<DibPicture> frame = LoadDataPicture(kPictures[s->action - 1]);
      CopyWhole(s->work.get(), frame.get(), 0);
    }
  } else {
    CopyWhole(s->work.get(), s->base.get(), kKey);
  }
  Repaint(window, nullptr);
  if (s->count < 3) {
    ++s->count;
    return;
  }
  // The state is settled and the timer stopped before WM_CLOSE is sent; s is not touched after
  // that.
  s->count = 0;
  s->animating = false;
  win::KillTimer(window, TIMER_MENU_ANIMATION);
  win::SendMessage(window, win::WM_CLOSE, 0, 0);
}

intptr_t TopMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<TopMenuState>(dialog, msg, wp, lp);
}

namespace {
// A reset of this stage makes the next opening play the long intro again.
const StateReset kCampaignOperationsTopMenuReset(ResetStage::kAreas,
                                                 [] { SetTopMenuIntroFlag(1); });
}  // namespace
