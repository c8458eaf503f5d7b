// The application timer procedure shared by many windows, the palette cycling it drives, the
// program's two waits, and small wrappers of window-system calls used by the battle viewer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/gdi/types.h"
#include "platform/win/types.h"

// Turns the timers of its table into private messages to the windows concerned; other ids and
// other messages are ignored.
void AppTimerProc(win::Hwnd hwnd, win::Msg msg, uintptr_t id, uint32_t time);

// Timer 16000 on the frame: the HQ window's blink, once a second.
void StartHqSecondTimer();
void StopHqSecondTimer();

// The colour state palette cycling works on: the eight animated entries (64 to 71) and the game
// colour table, both changed together.
struct PaletteCycleColors {
  gdi::PaletteEntry* animated = nullptr;  // 8 entries, game-palette entries 64 to 71
  gdi::RgbQuad* table = nullptr;          // 256 entries
};
// One cycling step on the given colours (no palette is touched).
void StepPaletteCycle(const PaletteCycleColors& colors);
// Forgets the directions of the four cycled groups (all rising), as at program start.
void ResetPaletteCycleDirections();
// One cycling step on the game's colours, then applies entries 64 to 71 to the game palette.
void CyclePalette();
// Entries 70 and 71 back to (18, 44, 110) and (58, 84, 150), half a period apart.
void ResetPaletteCycle();

// The modal wait: n + 1 runs of 16 ms on the clock during which no message reached the frame
// (its own tick aside), pumping messages meanwhile. A quit message ends it and is posted again.
void WaitTicks(int n);
// Waits until more than n x 100 ms have passed, handling no messages.
void WaitTenths(int n);

// Wrappers used by the battle viewer.
win::Hwnd DestroyWindowAndClear(win::Hwnd& hwnd);
int DeleteObjectAndClear(gdi::Hgdiobj& object);
int ShowWindowIfAny(win::Hwnd hwnd, int cmd);
int UpdateWindowIfAny(win::Hwnd hwnd);
void TextOutPadded(win::Hwnd hwnd, int x, int y, const char* text, int length);
win::LResult SendMessageIfAny(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
uintptr_t SetTimerOnce(uintptr_t& timer, win::Hwnd hwnd, uintptr_t id, uint32_t period,
                       win::TimerProc proc);
uintptr_t KillTimerIfAny(win::Hwnd hwnd, uintptr_t id);
win::Hwnd CreateButtonChild(win::Hwnd parent, std::string_view caption, int id, int x, int y,
                            int width, int height);
void* AllocMemory(size_t size);
