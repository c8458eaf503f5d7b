// The headless backend: no display, virtual time, scripted input, screenshots in memory.
// Tests start the window system with Init() and drive it with the functions below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/desktop.h"
#include "platform/win/win_types.h"

namespace win {

// Makes the "headless" backend known to InitPlatform (TZ2_BACKEND=headless): the program runs on
// the virtual clock without a display, and ends with code 1 as soon as nothing can arrive. Nobody
// scripts a program started that way, so no input can ever come: a wait that its timers alone
// would run past the virtual time limit counts as one for which nothing can arrive (the waiting
// loop ends the program with code 1 and says what waited), not as a loop nobody ends.
void RegisterHeadlessBackend();

}  // namespace win

namespace win::headless {

// Starts (or restarts) the window system on the headless backend: every window, class, timer
// and queued message is forgotten, the clock is virtual and reads 0. Message box and pop-up
// menu policies stay as they are. The window system keeps its logs of what it shows (dialogs,
// boxes, menus; platform/win/dialog_log_probe.h) for the script, and they start empty.
void Init();

// Called whenever a wait finds nothing queued, before the clock jumps to the next timer. It may
// inject input or post messages; it answers true when it did something. Without a script (or
// when it answers false) the clock jumps to the next timer, and a wait with no timer at all
// ends (WaitMessage answers false, GetMessage stops the program loudly).
void SetIdleScript(std::function<bool()> script);
// Virtual milliseconds that pass on each PeekMessage that finds nothing (default 1).
void SetEmptyPollStep(uint32_t ms);
// A wait that would take the clock past this many virtual milliseconds after Init stops the
// program loudly (default one virtual day): a modal loop nobody ends. (On the backend that
// InitPlatform starts, with no idle script, such a wait ends as one for which nothing can arrive.)
void SetVirtualTimeLimit(uint64_t ms);
// No idle script, a poll step of 1 and the limit of one virtual day again (tests between cases).
void ResetSettings();

// Scripted input at desktop coordinates. Keys are virtual-key codes.
void MoveMouse(int32_t x, int32_t y);
void MouseDown(int32_t x, int32_t y, input::Button button = input::Button::kLeft);
void MouseUp(int32_t x, int32_t y, input::Button button = input::Button::kLeft);
void Click(int32_t x, int32_t y, input::Button button = input::Button::kLeft);
// Press at `from`, move to `to` in `steps` moves, release there.
void Drag(Point from, Point to, int steps = 4);
// The mouse moved to (x, y) and the wheel turned there by `notches` (above 0 up, away from the
// player; below 0 down).
void TurnWheel(int32_t x, int32_t y, int notches);
void KeyDown(int vk);
void KeyUp(int vk);
void PressKey(int vk);                       // down and up
void PressKeyWith(int modifier_vk, int vk);  // e.g. VK_CONTROL + 'C'
void TypeText(std::string_view cp932);       // WM_CHAR per byte

// Takes and dispatches messages (with TranslateMessage) until nothing is queued, without
// letting the clock jump. Answers false when WM_QUIT came (it is posted again for the caller).
bool RunUntilIdle();
// Takes and dispatches messages, letting the clock jump from timer to timer, until `ms` virtual
// milliseconds have passed. Answers false when WM_QUIT came (posted again).
bool RunFor(uint64_t ms);

// Marks every display surface lost, as a change of display mode does on a real display (the
// layer's surfaces are never lost otherwise), so that a program's restore path can be tested.
void LoseDisplaySurfaces();

// Writes what the desktop shows as a PNG.
bool Screenshot(const std::string& path);

// The names of the window classes the window system knows, in the order they were registered
// (its own built-in classes first). A test compares two lists to see what a registration added.
std::vector<std::string> ClassNames();

}  // namespace win::headless
