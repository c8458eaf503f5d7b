// The thinking-time window: the thinking commander's face, country and corps with its level and
// skills, and the country's progress strip, which climbs over its middle stretch and closes the
// window when it passes its end.
#include "info/thinking_window.h"

#include <cstring>

#include "core/full_width_number.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "info/info_kit.h"
#include "info/info_windows.h"
#include "media/game_palette.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/scenario.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "platform/win/window_dc.h"
#include "ui/commander_drawing.h"
#include "ui/tile_pictures.h"

using thinking_window::kStripEndX;
using thinking_window::kStripStartX;
using thinking_window::kStripStartY;
using thinking_window::kTickMs;

namespace {

// Rows 0 to 219 hold the names, level and skills. The stamps climb no higher than y 239 and the
// pieces at y 232 and 280 lie lower still, so this part can be drawn again without wiping the
// strip.
constexpr int kUpperRows = 220;
// Lies past kStripEndX (244), so the next tick stamps at 250, moves x to 252 and takes the end
// branch.
constexpr int kFinishX = 250;

// One state shared by the window procedure, the timer's ticks and the run query. UM_THINKING_SHOW
// composes the back picture, each tick stamps one more piece into it at x, y, and WM_PAINT only
// copies it out. A non-null strip marks a display in progress: OnShow loads it and WM_CLOSE frees
// it.
struct Thinking {
  Picture background;
  Picture back;
  Picture strip;  // "Shiko_bt.bmp", loaded while a display is in progress
  int country = 1;
  int running = 0;
  int x = kStripStartX;
  int y = kStripStartY;
};
Thinking g_thinking;

void ResetStrip() {
  g_thinking.x = kStripStartX;
  g_thinking.y = kStripStartY;
}

// Draws into the back picture through a memory DC made from the window's DC; without that DC or
// the bitmap the skills are left out.
void DrawSkills(win::Hwnd hwnd, int corps) {
  win::WindowDc window_dc(hwnd);
  gdi::MemoryDc memory(window_dc.get());
  if (!memory || g_thinking.back->GetBitmap() == nullptr) return;
  // Keep this declared after the memory DC: locals are destroyed in reverse order, so the
  // selection ends while its DC still exists.
  gdi::Selection picked(memory.get(), g_thinking.back->GetBitmap());
  SelectGamePalette(memory.get());
  DrawCommanderSkillNames(memory.get(), 128, 92, 0, 12, 12, 1, corps);
}

// Called for each commander who starts thinking. The country comes from the scenario and is kept
// for the ticks, which pick the strip's row by it.
void OnShow(win::Hwnd hwnd, int corps) {
  DibPicture* back = g_thinking.back.get();
  DibPicture* background = g_thinking.background.get();
  g_thinking.country = Scenario().GetCurrentCountry();
  const int country = g_thinking.country;
  // No strip picture means a new display, so the whole background is laid down again and the last
  // display's stamps go.
  if (!g_thinking.strip) {
    BlitKeyed(back, 0, 0, background->GetWidth(), background->GetHeight(), background, 0, 0, 0);
    g_thinking.strip = LoadDataPicture("Shiko_bt.bmp");
    // Countries count from 1: for country 3 this piece is taken from x 120 + 24 = 144, and the
    // next one from y 32 * 2 = 64.
    BlitKeyed(back, 8, 280, 8, 16, g_thinking.strip.get(), 120 + 8 * country, 140, 0);
    BlitKeyed(back, 12, 232, 128, 32, g_thinking.strip.get(), 0, 32 * (country - 1), 0);
  } else {
    // The strip drawn so far stays.
    BlitKeyed(back, 0, 0, background->GetWidth(), kUpperRows, background, 0, 0, 0);
  }
  DrawFacePicture(hwnd, back, corps, 16, 100);
  Country c;
  if (c.Attach(country))
    PictureText(hwnd, back, c.GetName(), {12, 20, 235, 43}, 0, 24, kMincho, 1, kCentre);
  Corps k;
  // A corps that cannot be attached leaves name, level and skills out; the window is shown all the
  // same.
  if (k.Attach(corps)) {
    const char* name = k.GetName();
    // The length is in bytes: a name of 18 is drawn 16 high, one of 19 or more 15 high, to fit the
    // same 159-pixel field.
    PictureText(hwnd, back, name, {16, 56, 175, 71}, 0, std::strlen(name) >= 19 ? 15 : 16, kGothic,
                1, kLeft);
    char level[16] = "Lv.";
    // A null digit leaves the bare "Lv.". The limit of 12 bytes plus the three already there and
    // the closing zero fill the 16 exactly.
    if (const char* digit = FullWidthDigit(k.GetLevel()))
      std::strncat(level, digit, sizeof level - 4);
    PictureText(hwnd, back, level, {190, 56, 235, 71}, 0, 16, kGothic, 1, kLeft);
    DrawSkills(hwnd, corps);
  }
  RedrawArea(hwnd, 0, 0, 256, kUpperRows);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
}

void OnTick(win::Hwnd hwnd, int run) {
  // Only the change from stopped to running sets the timer; setting it at every tick would start
  // its period anew each time.
  if (run == 1 && g_thinking.running != 1)
    win::SetTimer(hwnd, TIMER_THINKING_PROGRESS, kTickMs, ThinkingProgressTimerProc);
  g_thinking.running = run;
  // The stamp goes in before x and y move on, so they always name the place of the next stamp.
  BlitKeyed(g_thinking.back.get(), g_thinking.x, g_thinking.y, 2, 16, g_thinking.strip.get(), 284,
            16 * (g_thinking.country - 1), 0);
  g_thinking.x += 2;
  // Tested after the step, so it holds for x 102 to 180: 40 ticks, which lift the strip from y 279
  // to 239. Outside that stretch it runs level.
  if (g_thinking.x > 100 && g_thinking.x < 182) g_thinking.y -= 1;
  // From 20 in steps of 2, x first passes 244 at 246, on the 113th tick, about 1.9 seconds at 17
  // ms. The run flag falls here, before the posted close is handled.
  if (g_thinking.x > kStripEndX) {
    g_thinking.running = 0;
    ResetStrip();
    win::KillTimer(hwnd, TIMER_THINKING_PROGRESS);
    win::PostMessage(hwnd, win::WM_CLOSE, 0, 0);
  }
  RedrawWhole(hwnd);
}

}  // namespace

win::LResult ThinkingTimeWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      // Returning -1 from WM_CREATE makes the creation of the window fail, so no window exists
      // without its pictures.
      if (!LoadScreenPictures(hwnd, "Shikou.bmp", &g_thinking.background, &g_thinking.back))
        return -1;
      win::SetWindowPos(hwnd, nullptr, 0, 0, g_thinking.background->GetWidth(),
                        g_thinking.background->GetHeight(),
                        win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
      return 0;
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_thinking.back.get());
      return 0;
    case UM_THINKING_SHOW:
      if (g_thinking.back) OnShow(hwnd, static_cast<int>(lp & 0xFF));
      return 0;
    case UM_THINKING_TICK:
      if (g_thinking.back) OnTick(hwnd, wp == 1 ? 1 : 0);
      return 0;
    case win::WM_CLOSE:
      // The window is only hidden and lives on for the next display. Freeing the strip is what
      // makes the next OnShow start from a full background.
      g_thinking.strip.reset();
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_SHOWWINDOW:
      // A closed thinking window does not come back when its owner is restored.
      if (lp == win::SW_PARENTOPENING && !g_thinking.strip) return 0;
      return win::DefWindowProc(hwnd, msg, wp, lp);
    case win::WM_NCHITTEST:
      // The whole window counts as its title bar, so it can be dragged by any point.
      return win::HTCAPTION;
    case win::WM_DESTROY:
      win::ResetAfterWindowCalls(hwnd, &g_thinking);
      // The stored handle is cleared only if it still names this window, so a newer one is not
      // forgotten.
      if (GetThinkingTimeWindow() == hwnd) SetThinkingTimeWindow(nullptr);
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

void ThinkingProgressTimerProc(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  win::PostMessage(window, UM_THINKING_TICK, 1, 0);
}

void FinishThinkingProgress(win::Hwnd window) {
  // Only x jumps; y stays, so the last stamp lands at the height reached so far. The tick handler
  // reads wp alone, not the 1 in lp.
  g_thinking.x = kFinishX;
  win::PostMessage(window, UM_THINKING_TICK, 1, 1);
}

int IsThinkingWindowRunning() { return g_thinking.running; }

namespace thinking_window {
win::Point GetStripPosition() { return {g_thinking.x, g_thinking.y}; }
}  // namespace thinking_window

void ResetThinkingWindow() { g_thinking = Thinking{}; }

namespace {
const StateReset kInfoThinkingWindowReset(ResetStage::kAreas, ResetThinkingWindow);
}  // namespace
