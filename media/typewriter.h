// The typewriter: a Shift-JIS text appears character by character. It decides the line breaks
// (closing punctuation never starts a line), waits a little after each character and lets a
// click ask for a skip; the host window draws every character itself on UM_TYPEWRITER.
#pragma once

#include <cstdint>

#include "platform/win/win.h"

constexpr win::Msg UM_TYPEWRITER = win::WM_USER + 500;  // 1524
constexpr uintptr_t TIMER_TYPEWRITER = 20000;

// UM_TYPEWRITER codes (wParam).
constexpr int TYPEWRITER_CHAR = 0;       // lParam: TypewriterChar*
constexpr int TYPEWRITER_PAGE_FULL = 1;  // answer 0: go on at line 0
constexpr int TYPEWRITER_NEW_LINE = 2;   // lParam: the new line number
constexpr int TYPEWRITER_SKIP = 3;       // the user clicked
constexpr int TYPEWRITER_DONE = 4;

constexpr uint8_t TYPEWRITER_VERTICAL = 0x01;
constexpr uint8_t TYPEWRITER_NO_WAIT = 0x10;

struct TypewriterPause {
  const char* text = nullptr;  // the character it applies to
  uint16_t wait = 0;           // ticks of 16 ms
  uint32_t host_value = 0;
};

struct TypewriterRequest {
  // A page of 0 lines is typed as a page of one line.
  uint8_t rows = 0;     // lines of a page (vertical writing: the line length)
  uint8_t columns = 0;  // line length in half-width cells (vertical: lines of a page)
  const char* text = nullptr;
  const char* marker = nullptr;             // the line-break marker; null: two CR bytes
  const TypewriterPause* pauses = nullptr;  // null: the built-in table and the caller entries
  uint8_t pause_count = 0;
  uint8_t flags = 0;
  uint32_t host_value = 0;
};

struct TypewriterChar {
  const char* text = nullptr;  // one or two bytes and a terminating zero
  const TypewriterPause* pause = nullptr;
  uint8_t length = 0;
  uint8_t row = 0;
  uint8_t column = 0;
  int32_t substitute = 0;              // set to 1 by the host to type `substitution` instead
  const char* substitution = nullptr;  // set by the host
  uint32_t host_value = 0;
};

// Types the text (at most `length` bytes of it when length >= 0). 1 when typed or aborted by the
// quit message, 0 when another run is in progress (nothing is sent then).
int RunTypewriter(win::Hwnd host, TypewriterRequest* request, int length = -1);
// Caller entries for the next run, behind the built-in table (at most 20). 1.
int SetTypewriterPauses(const TypewriterPause* entries, int count);
void SetTypewriterWaits(int on);
// No run, waits on, only the built-in pauses, as at start (tests between cases).
void ResetTypewriter();
void TypewriterWait(win::Hwnd window, int ticks);
win::LResult DefTypewriterProc(win::Hwnd window, win::Msg message, win::WParam wp, win::LParam lp);
void TypewriterTimerProc(win::Hwnd window, win::Msg message, uintptr_t id, uint32_t time);
