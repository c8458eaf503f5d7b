// The title dialog: the opening's two first pictures wiped in, the 361 steps of the opening demo
// on a 200-ms timer with the opening music, then the title wipe, the title picture wiped in
// with the title music, and on a click the title menu, whose choice the title answers.
#include "campaign/title/title_screen.h"

#include <memory>

#include "campaign/title/title_parts.h"
#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/messages.h"
#include "core/waits.h"
#include "core/window_state.h"
#include "media/dib_picture.h"
#include "media/game_music.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/title_report_templates.h"
#include "ui/picture_copies.h"
#include "ui/screen_pictures.h"
#include "ui/wipe_transitions.h"

namespace {

constexpr uintptr_t TIMER_OPENING = 16014;
// The opening's 361 steps at 200 ms each last about 72 seconds; the lattice wipes are given the
// same value.
constexpr uint32_t kOpeningTickMs = 200;
constexpr int kScreenWidth = 640, kScreenHeight = 480;
constexpr int kOpeningTrack = 15;  // "TZ2OPEN.MID"
constexpr int kTitleTrack = 13;    // "TITLE.MID"
constexpr int kTitleSound = 19;
constexpr int kPauseTenths = 20;  // between the opening's two first pictures

// The first pictures' lattice: 640 x 390 cells of the 640 x 480 picture, strides 3 x 2.
void StartLattice(win::Hwnd dialog, DibPicture* work, DibPicture* second) {
  StartWipeStrided(dialog, work, second, 4, kOpeningTickMs, 640, 390, 3, 2);
}

// The end of a wipe and a click both read state and the flags here to decide what comes next.
// Whether the opening is over is not kept here but behind SetOpeningOver, which the demo shares.
struct TitleState {
  explicit TitleState(win::LParam lp) : mode(static_cast<int>(lp)) {}
  int mode;
  // Both pictures go to the wipe as raw pointers, so they are freed only once a wipe has ended or
  // StopWipe has been called.
  std::unique_ptr<DibPicture> work;    // what the dialog shows
  std::unique_ptr<DibPicture> second;  // the picture being wiped in
  int state = 0;                       // 0 first wipe, 1 second wipe, 2 the opening or the title
  // The next demo step. It counts ticks, not time, so late ticks stretch the opening.
  int step = 0;
  bool clicked = false;
  // Set when the title picture's wipe ends; a click before that does not open the menu.
  bool menu_ready = false;
  bool no_title_wipe = false;
  bool music_started = false;
};

std::unique_ptr<DibPicture> LoadTitlePicture(const char* name) { return LoadDataPicture(name); }

// Marks the whole client area dirty without erasing it, then has WM_PAINT handled at once, so that
// a step is on screen before its tick returns.
void Repaint(win::Hwnd dialog) {
  win::InvalidateRect(dialog, nullptr, false);
  win::UpdateWindow(dialog);
}

// Also used when the opening is already over, because SetUpTitle is reached only from a tick: the
// first one, about 200 ms later, then brings in the title.
void StartOpeningTicks(win::Hwnd dialog, TitleState* s) {
  win::SetTimer(dialog, TIMER_OPENING, kOpeningTickMs, nullptr);
  s->music_started = true;
  OpenMusicTrack(dialog, kOpeningTrack);
  PlayMusic(dialog);
}

void InitTitle(win::Hwnd dialog, TitleState* s) {
  char path[kPathBytes];
  if (LoadBmpPalette(dialog, MakeProgramPath("openpal.mbm", path))) CreateIdentityPalette(dialog);
  s->work = LoadTitlePicture("Opnbass.mbm");
  // Without its base picture the opening still has a band to play in.
  if (!s->work->HasPixels())
    s->work = MakePictureLike(dialog, kScreenWidth, kScreenHeight, nullptr);
  const win::Size desktop = win::GetDesktopSize();
  // A 1024 x 768 desktop puts a 640 x 480 picture at (192, 144). On a desktop smaller than the
  // picture the negative offset becomes 0, which keeps the top left corner visible.
  const int x = (desktop.cx - (s->work ? s->work->GetWidth() : kScreenWidth)) / 2;
  const int y = (desktop.cy - (s->work ? s->work->GetHeight() : kScreenHeight)) / 2;
  win::MoveWindow(dialog, x < 0 ? 0 : x, y < 0 ? 0 : y, kScreenWidth, kScreenHeight, false);
  s->second = LoadTitlePicture("opn00_00.mbm");
  SetWipeKeyColor(kOpeningKey);
  switch (s->mode) {
    case 0:
      StartLattice(dialog, s->work.get(), s->second.get());
      s->state = 0;
      s->clicked = false;
      SetOpeningOver(false);
      s->menu_ready = false;
      break;
    // Any mode but 0 enters as if the second wipe had just ended: the message finds state 1 and
    // starts the ticks, and the first tick finds the opening over and goes on to the title. Being
    // posted, the message is handled only after the state and flags below are set.
    default:
      win::PostMessage(dialog, UM_NEXT_STEP, 0, 0);
      s->state = 1;
      SetOpeningOver(true);
      s->clicked = true;
      s->menu_ready = false;
      s->no_title_wipe = s->mode == 2;
      break;
  }
  win::SetCapture(dialog);
}

// Runs at each UM_NEXT_STEP; state tells which wipe has ended. Without a click mode 0 passes
// through 0, 1 and 2, while a click during the first wipe leads from 0 straight to 2.
void OnWipeEnd(win::Hwnd dialog, TitleState* s) {
  switch (s->state) {
    case 0:
      s->second.reset();
      if (s->clicked) {
        SetOpeningOver(true);
        s->state = 2;
        StartOpeningTicks(dialog, s);
        return;
      }
      WaitTenths(kPauseTenths);
      s->second = LoadTitlePicture("opn00_01.mbm");
      SetWipeKeyColor(kOpeningKey);
      StartLattice(dialog, s->work.get(), s->second.get());
      s->state = 1;
      return;
    case 1:
      s->second.reset();
      if (!s->music_started) StartOpeningTicks(dialog, s);
      s->state = 2;
      return;
    default:
      // Here the title picture is complete. The flag must be set before the posted click arrives,
      // since OnButtonDown ignores a click without it; mode 2 thus opens the menu by the same path
      // as the player's click.
      s->menu_ready = true;
      if (s->no_title_wipe) win::PostMessage(dialog, win::WM_LBUTTONDOWN, 0, 0);
      return;
  }
}

// The window goes black before the title wipe.
void ClearToBlack(win::Hwnd dialog) {
  std::unique_ptr<DibPicture> shown = MakeScreenPicture(dialog, kScreenWidth, kScreenHeight);
  std::unique_ptr<DibPicture> black = MakeScreenPicture(dialog, kScreenWidth, kScreenHeight);
  CopyImageOverClient(dialog, shown.get(), black.get());
  BlitImageToWindow(dialog, shown.get());
}

// The opening is over: the title picture comes in.
void SetUpTitle(win::Hwnd dialog, TitleState* s) {
  s->state = 2;
  // The timer stops first: the title wipe below runs a modal message loop, and another tick in it
  // would enter this function again.
  win::KillTimer(dialog, TIMER_OPENING);
  // From here until work is made anew, Paint finds no picture and draws nothing.
  s->work.reset();
  s->second.reset();
  RebuildGamePalette(dialog);
  if (!s->no_title_wipe) {
    ClearToBlack(dialog);
    EnsureTitleReportTemplates();
    win::DialogBoxParam(GetAppInstance(), IDD_TITLE_WIPE, dialog, TitleWipeDlgProc, 0);
  }
  s->second = LoadTitlePicture("Title1.mbm");
  s->work = MakeScreenPicture(dialog, kScreenWidth, kScreenHeight);
  OpenMusicTrack(dialog, kTitleTrack);
  PlayMusic(dialog);
  // The key changes from the opening's 255 to 0 before the title picture's wipe starts.
  SetWipeKeyColor(0);
  StartWipeStrided(dialog, s->work.get(), s->second.get(), 5, 32, 1, 480, 1, 12);
  PlaySoundEffect(kTitleSound);
}

// Steps 0 to 360 draw, the call with step 361 sets the opening over, and the tick after that sets
// up the title.
void OnTick(win::Hwnd dialog, TitleState* s) {
  if (!IsOpeningOver()) {
    PlayOpeningDemo(dialog, s->work.get(), kOpeningBandX, kOpeningBandY, s->step);
    Repaint(dialog);
    ++s->step;
    return;
  }
  SetUpTitle(dialog, s);
}

// During the first wipe a click is only remembered, while the opening is not over it ends it,
// while the title picture comes in it does nothing, and after that it opens the menu.
void OnButtonDown(win::Hwnd dialog, TitleState* s) {
  s->clicked = true;
  if (s->state == 0) return;  // the first wipe ends, and the opening is skipped
  if (!IsOpeningOver()) {
    SetOpeningOver(true);
    // With the flag set this call frees the demo's pictures instead of drawing. The title waits
    // for the next tick or, if the second wipe still runs, for the tick after its end.
    PlayOpeningDemo(dialog, s->work.get(), kOpeningBandX, kOpeningBandY, s->step);
    return;
  }
  if (!s->menu_ready) return;
  EnsureTitleReportTemplates();
  const intptr_t chosen =
      win::DialogBoxParam(GetAppInstance(), IDD_TITLE_MENU, dialog, TitleMenuDlgProc, 0);
  // Whatever the menu returns ends the title too and becomes the answer of ShowTitle.
  win::EndDialog(dialog, chosen);
}

// BeginPaint and EndPaint run even when there is nothing to draw; otherwise the area would stay
// dirty and WM_PAINT would keep coming.
void Paint(win::Hwnd dialog, TitleState* s) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(dialog, &ps);
  DibPicture* work = s->work.get();
  win::Rect r = ps.rcPaint;
  if (dc != nullptr && work != nullptr && work->GetBitmap() != nullptr && !r.IsEmpty()) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picked(memory.get(), work->GetBitmap());
    // The demo's pictures need the title palette; once the opening is over the game palette
    // applies, which SetUpTitle rebuilds.
    gdi::Hpalette palette = IsOpeningOver() ? GetGamePalette() : GetTitlePalette();
    if (palette != nullptr) {
      gdi::SelectPalette(dc, palette, 0);
      gdi::SelectPalette(memory.get(), palette, 0);
    }
    gdi::BitBlt(dc, r.left, r.top, r.Width(), r.Height(), memory.get(), r.left, r.top,
                gdi::SRCCOPY);
  }
  win::EndPaint(dialog, &ps);
}

}  // namespace

intptr_t TitleDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  DialogState<TitleState> state(dialog, msg, lp);
  TitleState* s = state.get();
  if (s == nullptr) return 0;
  switch (msg) {
    case win::WM_INITDIALOG:
      InitTitle(dialog, s);
      return 1;
    case UM_NEXT_STEP:
      OnWipeEnd(dialog, s);
      return 1;
    case win::WM_TIMER:
      if (wp == TIMER_OPENING) OnTick(dialog, s);
      return 1;
    case win::WM_LBUTTONDOWN:
      OnButtonDown(dialog, s);
      return 1;
    case win::MM_MCINOTIFY:
      OnMusicNotify(dialog, static_cast<uint32_t>(wp));
      return 1;
    case win::WM_PAINT:
      Paint(dialog, s);
      return 1;
    case win::WM_DESTROY:
      // The wipe has to stop before the pictures it works on are freed.
      StopWipe(dialog, 0);
      s->work.reset();
      s->second.reset();
      win::KillTimer(dialog, TIMER_OPENING);
      SetOpeningOver(true);
      PlayOpeningDemo(dialog, nullptr, 0, 0, 0);  // once over, the demo frees its pictures
      DeleteTitlePalette();
      StopMusic();
      win::ReleaseCapture();
      return 1;
    default:
      return 0;
  }
}

int ShowTitle(win::Hwnd owner, int mode) {
  EnsureTitleReportTemplates();
  return static_cast<int>(
      win::DialogBoxParam(GetAppInstance(), IDD_POPUP_SCREEN, owner, TitleDlgProc, mode));
}
