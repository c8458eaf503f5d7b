// Small wrappers of window-system calls used by the battle viewer.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win/win_types.h"

// The result is null in every case, because the caller's handle is cleared too.
win::Hwnd DestroyWindowAndClear(win::Hwnd& hwnd);
int ShowWindowIfAny(win::Hwnd hwnd, int cmd);
// A null text or a length of 0 just blanks the line.
void TextOutPadded(win::Hwnd hwnd, int x, int y, const char* text, int length);
win::LResult SendMessageIfAny(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// Returns 0 both for a slot already taken and for a failed start; only the first leaves the slot
// non-zero.
uintptr_t SetTimerOnce(uintptr_t& timer, win::Hwnd hwnd, uintptr_t id, uint32_t period,
                       win::TimerProc proc);
uintptr_t KillTimerIfAny(win::Hwnd hwnd, uintptr_t id);
win::Hwnd CreateButtonChild(win::Hwnd parent, std::string_view caption, int id, int x, int y,
                            int width, int height);
