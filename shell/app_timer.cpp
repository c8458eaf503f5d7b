#include "shell/app_timer.h"

#include <algorithm>

#include "ai/computer_player.h"
#include "campaign/talk_animation.h"
#include "info/troop_window.h"
#include "map/hq_window.h"
#include "map/move_animation.h"
#include "map/order_context.h"
#include "map/view_commands.h"
#include "media/game_palette.h"
#include "model/game_blocks.h"
#include "platform/gdi/gdi.h"
#include "platform/os/clock.h"
#include "platform/win/win.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/window_registry.h"

namespace {

// Direction of each cycled group: false rising, true falling (entries 64, 65, 70, 71).
struct CycleDirections {
  bool green64 = false;
  bool red65 = false;
  bool blue70 = false;
  bool blue71 = false;
};
CycleDirections g_directions;

void SetColor(const PaletteCycleColors& c, int entry, int r, int g, int b) {
  gdi::PaletteEntry& e = c.animated[entry - 64];
  e.red = static_cast<uint8_t>(r);
  e.green = static_cast<uint8_t>(g);
  e.blue = static_cast<uint8_t>(b);
  gdi::RgbQuad& q = c.table[entry];
  q.red = e.red;
  q.green = e.green;
  q.blue = e.blue;
}

// Entries 70 and 71 move their three colours together between two fixed ends.
void StepBlueGroup(const PaletteCycleColors& c, int entry, bool& falling) {
  const gdi::PaletteEntry& e = c.animated[entry - 64];
  int d = falling ? -10 : 10;
  int r = e.red + d, g = e.green + d, b = e.blue + d;
  if (falling && r < 18) {
    r = 18, g = 44, b = 110;
    falling = false;
  } else if (!falling && r >= 108) {
    r = 108, g = 134, b = 200;
    falling = true;
  }
  SetColor(c, entry, std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

PaletteCycleColors GameColors() { return {GetAnimatedPaletteEntries(), GetGameColorTable()}; }

}  // namespace

void StepPaletteCycle(const PaletteCycleColors& c) {
  // Entry 64, green only, between 120 and 200. A green below 120 is raised to it whichever way
  // it moves, so a colour that starts dark joins the cycle at once.
  {
    const gdi::PaletteEntry& e = c.animated[0];
    int g = e.green + (g_directions.green64 ? -10 : 10);
    if (!g_directions.green64 && g > 200) {
      g = 200;
      g_directions.green64 = true;
    } else if (g < 120) {
      g = 120;
      g_directions.green64 = false;
    }
    SetColor(c, 64, e.red, g, e.blue);
  }
  // Entry 65, red only, between 120 and 250.
  {
    const gdi::PaletteEntry& e = c.animated[1];
    int r = e.red + (g_directions.red65 ? -10 : 10);
    if (r < 120) {
      r = 120;
      g_directions.red65 = false;
    } else if (r >= 250) {
      r = 250;
      g_directions.red65 = true;
    }
    SetColor(c, 65, r, e.green, e.blue);
  }
  StepBlueGroup(c, 70, g_directions.blue70);
  StepBlueGroup(c, 71, g_directions.blue71);
}

void ResetPaletteCycleDirections() { g_directions = CycleDirections{}; }

void CyclePalette() {
  PaletteCycleColors c = GameColors();
  StepPaletteCycle(c);
  if (gdi::Hpalette palette = GetGamePalette()) gdi::AnimatePalette(palette, 64, 8, c.animated);
}

void ResetPaletteCycle() {
  PaletteCycleColors c = GameColors();
  SetColor(c, 70, 18, 44, 110);
  SetColor(c, 71, 58, 84, 150);
}

void AppTimerProc(win::Hwnd hwnd, win::Msg msg, uintptr_t id, uint32_t time) {
  if (msg != win::WM_TIMER) return;
  switch (id) {
    case TIMER_LANDFORM_BLINK:
      win::SendMessage(GetLandFormWindow(), UM_LANDFORM_BLINK, 0, 0);
      break;
    case TIMER_HQ_SECOND:
      if (win::GetActiveWindow() == PeekFrameWindow()) ToggleHqBlink();
      break;
    case TIMER_WAIT_TICK:
      break;  // its message to the frame is what keeps the wait's loop turning
    case TIMER_TOOLTIP:
      win::SendMessage(GetToolTipWindow(), UM_TOOLTIP, 4, 0);
      break;
    case TIMER_MAP_ANIMATION: {
      if (GetOrderState() == ORDER_MOVING) StepMoveAnimation();
      Options options;
      if (options.GetBlinkEf()) {
        CyclePalette();
        win::PostMessage(GetMapViewWindow(), UM_VIEW_COMMAND, VIEWCMD_PALETTE_FRAME,
                         reinterpret_cast<win::LParam>(GetAnimatedPaletteEntries()));
      } else {
        win::SendMessage(GetMapViewWindow(), UM_VIEW_COMMAND, VIEWCMD_TICK, 0);
      }
      if (IsTroopWindowButtonPressed() == 1) {
        win::PostMessage(GetTroopWindow(), UM_TROOP_UPDATE, 0, -1);
      }
      break;
    }
    case TIMER_TALK_FACE:
      SendTalkAnimationTick();
      break;
    case TIMER_BK_ANIMATION:
      win::SendMessage(GetBkWindow(), UM_BK_ANIMATE, 0, 0);
      break;
    default:
      break;
  }
}

void StartHqSecondTimer() {
  if (win::Hwnd frame = PeekFrameWindow()) win::SetTimer(frame, TIMER_HQ_SECOND, 1000, AppTimerProc);
}

void StopHqSecondTimer() {
  if (win::Hwnd frame = PeekFrameWindow()) win::KillTimer(frame, TIMER_HQ_SECOND);
}

void WaitTicks(int n) {
  win::Hwnd frame = PeekFrameWindow();
  if (frame == nullptr) return;
  if (win::SetTimer(frame, TIMER_WAIT_TICK, 16, AppTimerProc) == 0) return;
  // Measured on the clock rather than in empty polls, so the wait lasts the same on every
  // machine: each run of 16 ms starts again when a message other than the wait's own tick
  // reaches the frame.
  int ticks = 0;
  uint64_t run_start = os::NowMilliseconds();
  while (ticks <= n) {
    win::Message m;
    if (win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE)) {
      if (m.message == win::WM_QUIT) {
        win::PostQuitMessage(static_cast<int>(m.wParam));
        break;
      }
      bool own_tick = m.message == win::WM_TIMER && m.wParam == TIMER_WAIT_TICK;
      if (m.hwnd == frame && !own_tick) run_start = os::NowMilliseconds();
      win::TranslateMessage(&m);
      win::DispatchMessage(&m);
      continue;
    }
    if (os::NowMilliseconds() - run_start >= 16) {
      ++ticks;
      run_start = os::NowMilliseconds();
      continue;
    }
    if (!win::WaitMessage()) break;
  }
  if (win::IsWindow(frame)) win::KillTimer(frame, TIMER_WAIT_TICK);
}

void WaitTenths(int n) {
  uint64_t start = os::NowMilliseconds();
  uint64_t span = n > 0 ? static_cast<uint64_t>(n) * 100 : 0;
  os::WaitUntil(start + span + 1);
}

win::Hwnd DestroyWindowAndClear(win::Hwnd& hwnd) {
  if (hwnd != nullptr) {
    win::DestroyWindow(hwnd);
    hwnd = nullptr;
  }
  return hwnd;
}

int DeleteObjectAndClear(gdi::Hgdiobj& object) {
  if (object != nullptr && gdi::DeleteObject(object)) object = nullptr;
  return 1;
}

int ShowWindowIfAny(win::Hwnd hwnd, int cmd) { return hwnd ? win::ShowWindow(hwnd, cmd) : 0; }

int UpdateWindowIfAny(win::Hwnd hwnd) { return hwnd ? win::UpdateWindow(hwnd) : 0; }

void TextOutPadded(win::Hwnd hwnd, int x, int y, const char* text, int length) {
  if (hwnd == nullptr) return;
  gdi::Hdc dc = win::GetDC(hwnd);
  static const char kBlanks[] = "                                 ";  // 33 blanks
  gdi::TextOut(dc, x, y, kBlanks, 33);
  if (text != nullptr && length > 0) gdi::TextOut(dc, x, y, text, length);
  win::ReleaseDC(hwnd, dc);
}

win::LResult SendMessageIfAny(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return hwnd ? win::SendMessage(hwnd, msg, wp, lp) : 0;
}

uintptr_t SetTimerOnce(uintptr_t& timer, win::Hwnd hwnd, uintptr_t id, uint32_t period,
                       win::TimerProc proc) {
  if (timer != 0) return 0;
  timer = win::SetTimer(hwnd, id, period, proc);
  return timer;
}

uintptr_t KillTimerIfAny(win::Hwnd hwnd, uintptr_t id) {
  if (id == 0) return 0;
  return win::KillTimer(hwnd, id) ? 0 : id;
}

win::Hwnd CreateButtonChild(win::Hwnd parent, std::string_view caption, int id, int x, int y,
                            int width, int height) {
  return win::CreateWindowEx(0, "BUTTON", caption, win::WS_CHILD | win::WS_VISIBLE, x, y, width,
                             height, parent, id, nullptr, nullptr);
}

void* AllocMemory(size_t size) { return AllocOrExit(size); }
