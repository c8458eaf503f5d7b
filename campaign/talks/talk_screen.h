// The page machinery the talk dialogs and the event window share: the four pictures of a talk
// screen, the opening wipe over what the screen showed, the typed page, the animation tick of
// the face and the panel, the press and the release that turn the page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "media/dib_picture.h"
#include "platform/win/win_types.h"

// How the family's members differ.
enum class TalkVariant {
  kEvent,         // events: the plain text panel
  kSituation,     // a commander's situation talk: the second text row in yellow, and the page
                  // turns by itself during the computer's turn
  kRegistration,  // the army registration: asks for the army's name after the first page
  kWindow,        // the event window: always stippled, never pages
};

// Where the opening of a talk screen is (BeginTalkScreen, StepTalkOpening).
enum class TalkOpening {
  kScreenUnder,  // next: the screen under it copied into its pictures
  kFirstPage,    // next: the first page composed, the wipe started
  kOpen,         // opened
};

struct TalkScreen {
  TalkVariant variant = TalkVariant::kEvent;
  std::string background;  // picture file of the data folder, empty: what the screen showed
  std::unique_ptr<DibPicture> frame;    // "Evet_win.mbm", drawn over everything (index 0 out)
  std::unique_ptr<DibPicture> page;     // the page without face and lines
  std::unique_ptr<DibPicture> clean;    // the background each later page starts from
  std::unique_ptr<DibPicture> display;  // what the screen shows
  uint8_t tick = 0;
  uint8_t blink = 0;
  int badge_toggle = 0;
  int pressed = 0;
  bool wipe_running = false;
  bool first_page = false;
  bool typed_past_panel = false;  // the typewriter's page ran full: the rest is dropped
  uint8_t auto_advance = 0;
  TalkOpening opening = TalkOpening::kOpen;
};

// The opening: the pictures, the size and place of the screen, the first page composed and the
// opening wipe started. False when the pictures cannot be made: the screen must close at once.
bool OpenTalkScreen(win::Hwnd window, TalkScreen* s);
// The same opening in steps, for a screen that stays hidden until it has opened: its first step
// (the pictures read, the screen sized and placed; false as OpenTalkScreen), then the rest, one
// step a call (the screen under it copied; the first page composed and the wipe started), true
// while a step is left. A dialog takes one step a posted message, so that the display is pumped
// between them.
bool BeginTalkScreen(win::Hwnd window, TalkScreen* s);
bool StepTalkOpening(win::Hwnd window, TalkScreen* s);
// The end of the opening wipe: the face timer starts and the first page is typed. False for a
// later end of a wipe (the dialogs end then).
bool OnTalkWipeEnd(win::Hwnd window, TalkScreen* s);
// One animation tick: the page, the face, the panel, the badge and the button, shown at once.
void DrawTalkTick(win::Hwnd window, TalkScreen* s);
// A typed character or another typewriter notice.
win::LResult OnTalkTypewriter(win::Hwnd window, TalkScreen* s, win::WParam code, win::LParam lp);
// A press anywhere: the voice stops and the mouth closes, the button shows pressed. False when
// the press does not count (the wipe runs or part of the screen waits to be painted).
bool PressTalk(win::Hwnd window, TalkScreen* s);
// A release after a press: the next page, or false when the talk has ended.
bool ReleaseTalk(win::Hwnd window, TalkScreen* s);
// The screen closes: the face timer stops, the pictures go, sound effect 7.
void CloseTalkScreen(win::Hwnd window, TalkScreen* s);
// The typed lines of the current record into the line buffer.
void TypeTalkPage(win::Hwnd window, TalkScreen* s);
