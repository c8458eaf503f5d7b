/*
 * Runs a talk from its opening to its close on four pictures. BeginTalkScreen and StepTalkOpening
 * prepare them and start the wipe; OnTalkWipeEnd then starts the face timer and the typing. Each
 * DrawTalkTick rebuilds the display picture from the page picture, and ReleaseTalk renews the page
 * from the clean one and moves to the next record. The current record, the line buffer, the
 * pending voice and the mute flag live in the shared TalkState, through which the face and panel
 * routines see them.
 */
#include "campaign/talks/talk_screen.h"

#include <cstring>

#include "ai/computer_player.h"
#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_animation.h"
#include "campaign/talks/talk_faces.h"
#include "campaign/talks/talk_panels.h"
#include "campaign/talks/talk_state.h"
#include "core/messages.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "media/typewriter.h"
#include "media/wave_player.h"
#include "model/game_image.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"
#include "rules/victory_texts.h"
#include "ui/name_entry_dialog.h"
#include "ui/picture_copies.h"
#include "ui/screen_pictures.h"
#include "ui/wipe_transitions.h"

namespace {

constexpr const char* kFramePicture = "Evet_win.mbm";
constexpr int kSoundOpen = 49;
constexpr int kSoundPress = 42;
constexpr int kSoundClose = 7;
constexpr uint32_t kFacePeriodMs = 60;
constexpr uint32_t kWipeStepMs = 20;
constexpr int kAutoAdvanceTicks = 20;
constexpr const char* kDefaultArmyName = "新国連委任派遣軍";

// Gives callers a record in every case, so none has to test for null. The substitute is static,
// which keeps the returned reference valid.
const EventMessage& Record(int index) {
  static const EventMessage kNone{255, 0, 0, 1, 0, {}, {}};
  const EventMessage* m = GetEventMessage(index);
  return m ? *m : kNone;
}

bool Shaded(const TalkScreen* s, const EventMessage& m) {
  return s->variant == TalkVariant::kWindow || m.shade;
}

// The mesh needs both a panel style other than stippled and a variant other than the event window.
void DrawPanel(win::Hwnd window, const TalkScreen* s, DibPicture* picture) {
  const bool mesh =
      GetTalkState().panel_style != TALK_PANEL_STIPPLED && s->variant != TalkVariant::kWindow;
  if (s->variant == TalkVariant::kSituation) {
    mesh ? DrawSituationTextPanelMesh(window, picture) : DrawSituationTextPanel(window, picture);
  } else {
    mesh ? DrawTalkTextPanelMesh(window, picture) : DrawTalkTextPanel(window, picture);
  }
}

// What the desktop shows under the (still hidden) screen, into the picture.
void CopyScreenUnder(win::Hwnd window, DibPicture* picture) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  win::Rect r;
  win::GetWindowRect(window, &r);
  // The context of the whole screen, hence the window's screen position as the source corner
  // below. This works only while the window is hidden, or it would copy itself.
  gdi::Hdc screen = win::GetDC(nullptr);
  if (screen == nullptr) return;
  {
    // The inner block ends the selection and the memory context before the screen's context is
    // released.
    gdi::MemoryDc memory(screen);
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    SelectGamePalette(memory.get());
    gdi::BitBlt(memory.get(), 0, 0, picture->GetWidth(), picture->GetHeight(), screen, r.left,
                r.top, gdi::SRCCOPY);
  }
  win::ReleaseDC(nullptr, screen);
}

// The screen under, as a picture already holds it: its pixels, when the two pictures share size
// and colours (all three of a talk without a picture of its own come from one file); else read
// from the screen again. The screen's copy into an 8-bit picture matches every colour, and the
// desktop is composed for it: done once, not three times, before the talk's first pump.
void CopyScreenUnderAgain(win::Hwnd window, DibPicture* picture, DibPicture* copied) {
  if (picture == nullptr || copied == nullptr || !picture->HasPixels() || !copied->HasPixels())
    return;
  gdi::RgbQuad mine[256];
  gdi::RgbQuad theirs[256];
  // Equal pixel indexes mean equal colours only when both colour tables match. The two counts are
  // tested before memcmp, so entries that were not filled in are never compared.
  const bool alike =
      picture->GetWidth() == copied->GetWidth() && picture->GetHeight() == copied->GetHeight() &&
      picture->GetColors(0, 256, mine) == 256 && copied->GetColors(0, 256, theirs) == 256 &&
      std::memcmp(mine, theirs, sizeof mine) == 0;
  if (alike)
    CopyPictureRect(picture, 0, 0, picture->GetWidth(), picture->GetHeight(), copied, 0, 0);
  else
    CopyScreenUnder(window, picture);
}

// A working picture of the file `name` that `read` already holds: a copy of it, or, when the
// file could not be read, what LoadScreenPicture gives (the file named once, a blank full
// screen).
std::unique_ptr<DibPicture> ScreenPictureFrom(win::Hwnd window, DibPicture* read,
                                              const char* name) {
  if (read != nullptr && read->HasPixels() && read->GetBitmap() != nullptr) {
    if (std::unique_ptr<DibPicture> copy = DibPicture::CopyOf(read)) return copy;
  }
  ReportMissingPicture(window, name);
  return MakeScreenPicture(window, kFullScreenWidth, kFullScreenHeight);
}

// Size of the frame picture (the full screen when it is missing), centred on the screen.
void PlaceScreen(win::Hwnd window, const TalkScreen* s) {
  DibPicture* sized = s->frame->HasPixels() ? s->frame.get() : s->display.get();
  CentreOnDesktop(window, {sized->GetWidth(), sized->GetHeight()});
}

}  // namespace

// Takes all the steps in one go, with no messages pumped by this loop between them. The first
// StepTalkOpening returns true and the second, which starts the wipe, returns false.
bool OpenTalkScreen(win::Hwnd window, TalkScreen* s) {
  if (!BeginTalkScreen(window, s)) return false;
  while (StepTalkOpening(window, s)) {}
  return true;
}

bool BeginTalkScreen(win::Hwnd window, TalkScreen* s) {
  RefreshInfoWindows();
  TalkState& talk = GetTalkState();
  // Each file is read once: the working pictures made from the same file are copies of it.
  s->frame = LoadDataPicture(kFramePicture);
  // Without a background the page, the clean picture and the display all start as copies of the
  // frame picture; StepTalkOpening then overwrites their pixels with the screen's.
  s->page = s->background.empty() ? ScreenPictureFrom(window, s->frame.get(), kFramePicture)
                                  : LoadScreenPicture(window, s->background.c_str());
  talk.record = 0;
  s->clean = ScreenPictureFrom(window, s->page.get(),
                               s->background.empty() ? kFramePicture : s->background.c_str());
  s->display = ScreenPictureFrom(window, s->frame.get(), kFramePicture);
  // On false the wipe flag and the opening step have not been set, so StepTalkOpening must not
  // follow.
  if (!s->page || !s->clean || !s->display) return false;

  ClearTalkLines();
  // Must come before the screen is copied: CopyScreenUnder reads the area from the window's
  // rectangle.
  PlaceScreen(window, s);
  s->tick = 0;
  s->blink = 0;
  s->badge_toggle = 0;
  // No press counts until the opening wipe has ended.
  s->wipe_running = true;
  s->opening = TalkOpening::kScreenUnder;
  return true;
}

bool StepTalkOpening(win::Hwnd window, TalkScreen* s) {
  TalkState& talk = GetTalkState();
  switch (s->opening) {
    case TalkOpening::kScreenUnder:
      // The display now holds what was on the screen, which is the picture the wipe starts from.
      CopyScreenUnder(window, s->display.get());
      // The page and the clean picture get it too, so every later page also lies over the old
      // screen.
      if (s->background.empty()) {
        CopyScreenUnderAgain(window, s->page.get(), s->display.get());
        CopyScreenUnderAgain(window, s->clean.get(), s->display.get());
      }
      s->opening = TalkOpening::kFirstPage;
      return true;
    case TalkOpening::kFirstPage: {
      const EventMessage& first = Record(0);
      if (Shaded(s, first)) ShadeTalkPicture(window, s->page.get());
      // This kind opens with the face already alive and wiped in with the page. Setting the tick
      // to 4 keeps the later ticks from playing the opening animation.
      if (first.kind == TALK_KIND_HEADQUARTERS) {
        DrawEventFace(window, s->page.get(), first.speaker, s->blink, kTalkFaceAliveTick);
        s->tick = kTalkFaceAliveTick;
      }
      DrawPanel(window, s, s->page.get());
      // Put into the line buffer after the panel was drawn, so the label is not part of the page
      // picture; the ticks draw it.
      PutTalkLabel(first.label);
      // The frame goes over the face and the panel, and the badge and button over the frame;
      // DrawTalkTick keeps the same order.
      BlitClientAreaKeyed(window, s->frame.get(), s->page.get());
      DrawTalkKindBadge(window, s->page.get(), first.kind, 0);
      DrawTalkNextButton(window, s->page.get(), 0, 0);

      s->wipe_running = true;
      // Holds the voice back until the wipe has ended; OnTalkWipeEnd asks for it.
      talk.voice_pending = false;
      StartWipeStrided(window, s->display.get(), s->page.get(), 5, kWipeStepMs, 1, 480, 1, 8);
      SetTalkAnimationTarget(window);
      s->first_page = true;
      s->pressed = 0;
      talk.muted = false;
      PlaySoundEffect(kSoundOpen);
      s->opening = TalkOpening::kOpen;
      return false;
    }
    case TalkOpening::kOpen:
      return false;
  }
  return false;
}

bool OnTalkWipeEnd(win::Hwnd window, TalkScreen* s) {
  // Only the first end after an opening finds the flag set; it is cleared below, so any later end
  // returns false.
  if (!s->first_page) return false;
  s->wipe_running = false;
  // The quick period drives the opening animation; DrawEventFace slows the timer at tick 3.
  StartTalkFaceTimer(kFacePeriodMs);
  TypeTalkPage(window, s);
  s->first_page = false;
  GetTalkState().voice_pending = true;
  return true;
}

// Starts the typewriter on the current record's text. The characters come back one notice at a
// time through OnTalkTypewriter, which puts them into the line buffer, and the next tick shows
// them.
void TypeTalkPage(win::Hwnd window, TalkScreen* s) {
  TypewriterRequest request;
  request.rows = 5;
  request.columns = 58;
  request.text = Record(GetTalkState().record).text;
  request.marker = "\r\n";
  request.flags = TYPEWRITER_NO_WAIT;
  // Cleared before the typewriter runs, or a page that overflowed would make the next one drop its
  // characters.
  s->typed_past_panel = false;
  RunTypewriter(window, &request);
}

win::LResult OnTalkTypewriter(win::Hwnd window, TalkScreen* s, win::WParam code, win::LParam lp) {
  switch (code) {
    case TYPEWRITER_CHAR: {
      const auto* c = reinterpret_cast<const TypewriterChar*>(lp);
      if (c != nullptr && !s->typed_past_panel)
        PutTalkCharacter(c->row, c->column, c->text, c->length);
      return 1;
    }
    case TYPEWRITER_DONE:
      return 1;
    case TYPEWRITER_PAGE_FULL:
      // The typewriter would go on from the first row: the panel has no room for it.
      s->typed_past_panel = true;
      return DefTypewriterProc(window, UM_TYPEWRITER, code, lp);
    default:
      return DefTypewriterProc(window, UM_TYPEWRITER, code, lp);
  }
}

void DrawTalkTick(win::Hwnd window, TalkScreen* s) {
  // A tick that arrives after CloseTalkScreen finds no pictures and does nothing.
  if (!s->display || !s->page) return;
  const EventMessage& m = Record(GetTalkState().record);
  // Starting from the page wipes out the face and text of the previous tick.
  CopyImageOverClient(window, s->display.get(), s->page.get());
  // Needed on each tick although the first page already has its stipple: after a release the page
  // is a copy of the clean picture, which has none.
  if (Shaded(s, m)) ShadeTalkPicture(window, s->display.get());
  DrawEventFace(window, s->display.get(), m.speaker, s->blink, s->tick);
  DrawPanel(window, s, s->display.get());
  BlitClientAreaKeyed(window, s->frame.get(), s->display.get());
  s->badge_toggle ^= 1;
  DrawTalkKindBadge(window, s->display.get(), m.kind, s->badge_toggle);
  DrawTalkNextButton(window, s->display.get(), 0, s->pressed);
  // After the face is drawn, so tick 0 shows the first animation picture before the counter moves
  // to 1, and a blink can end on the eye frame just drawn.
  StepBlinkSchedule(&s->blink, &s->tick);
  BlitImageToWindow(window, s->display.get());
  win::UpdateWindow(window);
  if (s->variant == TalkVariant::kSituation && IsComputerTurn()) {
    // The counter passes 20 on the 21st tick. It must be zero before the message is sent:
    // SendMessage returns only after the release is handled, and ReleaseTalk draws a tick of its
    // own, which would otherwise turn the page again.
    if (++s->auto_advance > kAutoAdvanceTicks) {
      s->pressed = 1;
      s->auto_advance = 0;
      win::SendMessage(window, win::WM_LBUTTONUP, 0, 0);
    }
  }
}

bool PressTalk(win::Hwnd window, TalkScreen* s) {
  // With a null rectangle GetUpdateRect just tells whether any part of the window waits to be
  // painted.
  if (s->wipe_running || win::GetUpdateRect(window, nullptr, false)) return false;
  GetTalkState().muted = true;
  StopEffectSlot();
  s->pressed = 1;
  // With the capture the release reaches this window even when the mouse has left it.
  win::SetCapture(window);
  PlaySoundEffect(kSoundPress);
  return true;
}

bool ReleaseTalk(win::Hwnd window, TalkScreen* s) {
  TalkState& talk = GetTalkState();
  s->pressed = 0;
  win::ReleaseCapture();
  // Later pages start with the living face, without the opening animation.
  s->tick = kTalkFaceAliveTick;
  if (s->variant != TalkVariant::kRegistration) {
    s->blink = 0;
    // Shows the old page once more with the button released. The voice is made pending only after
    // this, so the draw cannot start it for the old record.
    DrawTalkTick(window, s);
  }
  CopyImageOverClient(window, s->page.get(), s->clean.get());
  talk.voice_pending = true;
  if (s->variant == TalkVariant::kRegistration && talk.record == 0) {
    // The name is asked on leaving record 0 only; a null answer stores the default name.
    const char* name = AskArmyName(window, kDefaultArmyName);
    GameImage().SetArmyName(name != nullptr ? name : kDefaultArmyName);
  }
  ++talk.record;
  talk.muted = false;
  // Past the last record of the table (no end record) the talk ends as at an end record.
  if (Record(talk.record).end == 1) return false;
  // The old lines must go before the new label and text are put in, or a shorter page would leave
  // remains of the last one.
  ClearTalkLines();
  PutTalkLabel(Record(talk.record).label);
  TypeTalkPage(window, s);
  // Draws the new page at once instead of waiting for the timer.
  win::SendMessage(window, UM_TALK_ANIMATE, 0, 0);
  return true;
}

void CloseTalkScreen(win::Hwnd window, TalkScreen* s) {
  GetTalkState().voice_pending = false;
  // The wipe was given the display and page pictures and the timer's ticks draw into them, so both
  // stop before the pictures are freed.
  StopWipe(window, 0);
  StopTalkFaceTimer();
  // Another talk window may have become the target since; its animation is left alone.
  if (GetTalkAnimationTarget() == window) SetTalkAnimationTarget(nullptr);
  s->frame.reset();
  s->page.reset();
  s->clean.reset();
  s->display.reset();
  PlaySoundEffect(kSoundClose);
}
