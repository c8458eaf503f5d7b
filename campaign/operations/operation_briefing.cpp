/*
 * Shows a modal briefing built from three pictures: a background that gathers the fixed parts, a
 * page that receives the typed text, and a composition that is copied to the window. A timer plays
 * the intro frames, then TypeComment runs the typewriter, whose messages reach OnTypewriter while
 * that call is still running. After that, presses and releases change the button looks, the page
 * half and the country in BriefingState, and Compose redraws from them. For a stage of the table
 * the overview has to be loaded first, since the texts and the portrait are read from the game
 * image.
 */
#include "campaign/operations/operation_briefing.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "campaign/operations/operation_select.h"
#include "campaign/picture_screen.h"
#include "campaign/system/file_preview_panel.h"
#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/stage_table.h"
#include "map/hq_thumbnail.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "media/typewriter.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/operation_templates.h"
#include "ui/commander_drawing.h"
#include "ui/screen_pictures.h"
#include "ui/whole_characters.h"

namespace {

constexpr uintptr_t kAnimationTimer = 1;
constexpr uint32_t kAnimationMs = 100;
constexpr int kIntroFrames = 4;
// The page holds two halves of 200 pixels, each with ten text rows of 20 pixels; the 8 pixels left
// at the bottom belong to neither.
constexpr int kPageWidth = 376, kPageHeight = 408, kPageHalf = 200;
constexpr int kPageX = 44, kPageY = 120;
constexpr int kSoundOpen = 54, kSoundReturn = 10, kSoundProceed = 38, kSoundClick = 13;
// As large as the whole text slot, so the comment after the area name fits whatever its length.
constexpr int kCommentBytes = GameImageLayout::kTextSlotSize;

// Scroll button looks pick the sheets op1_bt1 to op1_bt3.
constexpr int kScrollNormal = 1, kScrollPressed = 2, kScrollInactive = 3;

constexpr win::Rect kReturnButton{504, 400, 623, 460};
constexpr win::Rect kPlate{504, 352, 623, 392};
constexpr win::Rect kTabStrip{472, 260, 607, 275};
constexpr win::Rect kUpButton{420, 116, 452, 196};
constexpr win::Rect kDownButton{420, 240, 452, 320};

bool Inside(const win::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

struct BriefingState {
  static constexpr bool kIdleWithoutPicture = true;
  explicit BriefingState(win::LParam lp) : stage(static_cast<int>(lp)) {}
  std::unique_ptr<DibPicture> back;
  std::unique_ptr<DibPicture> compose;
  std::unique_ptr<DibPicture> page;
  int stage;
  // Intro frames shown so far; it stops at 4, the value from which the mouse can count.
  int counter = 0;
  int country = 1;
  bool skip = false;
  bool typing = false;
  // Set when this screen made the thumbnail, so that CloseScreen leaves one held from elsewhere
  // alone.
  bool made_thumbnail = false;
  // These first looks also lock the screen: Press asks for 0 before it takes either button, and
  // TypeComment sets both to 0 once the intro is over.
  int plate = 2, button = 1;
  int up = kScrollInactive, down = kScrollInactive;
  // scroll is the page half in view, 0 or 1; lines counts the line breaks since the last ten, and
  // turns how often ten were reached.
  int scroll = 0, lines = 0, turns = 0;
  char area[kBriefingAreaBytes] = {};
  char comment[kCommentBytes] = {};
};

BriefingState* StateOf(win::Hwnd dialog) {
  return reinterpret_cast<BriefingState*>(win::GetWindowLong(dialog, win::DWL_USER));
}

bool InStageTable(int stage) { return stage >= 0 && stage < kStageCount; }

// A copy: the name lives in the commander handle, which ends with this function.
std::string AdvisorName() {
  Corps corps;
  corps.Attach(GameImage().GetAdvisorCorps());
  Commander commander;
  if (corps.GetCommander() == Commander::kNone || !commander.Attach(corps.GetCommander()))
    return "";
  return commander.GetName();
}

bool InPlay(int country) {
  Country c;
  c.Attach(country);
  return c.GetControl() != 0 && c.GetControl() != 1;
}

void DrawBriefingTexts(DibPicture* picture, const BriefingState* s) {
  char line[96];
  std::snprintf(line, sizeof line, "［%s］", AdvisorName().c_str());
  DrawTextIntoPicture(picture, 124, 360, line, 16, 1, 2);
  DrawTextIntoPicture(picture, 124, 382, "この作戦について入手している情報は上の通", 16, 1, 2);
  DrawTextIntoPicture(picture, 124, 404, "りです。", 16, 1, 2);
  DrawTextIntoPicture(picture, 108, 52, Scenario().GetMapName(), 28, 0, 4);
  DrawTextIntoPicture(picture, 460, 60, s->area, 16, 1, 4);
  Country c;
  // Country 1 goes by the army name of the game image; 2 to 5 use their own names, and a failed
  // attach leaves the field blank.
  if (s->country == 1) {
    DrawTextIntoPicture(picture, 472, 304, GameImage().GetArmyName(), 14, 1, 1);
  } else if (s->country >= 2 && s->country <= 5 && c.Attach(s->country)) {
    DrawTextIntoPicture(picture, 472, 304, c.GetName(), 14, 1, 1);
  }
}

void DrawMapPicture(DibPicture* picture, const char* format, int code, int x, int y, int w, int h) {
  char name[16], path[kPathBytes];
  // The code fills three digits: stage code 7 with the first format asks for HQ007.MBM. Without
  // the file, what was drawn there before stays in view.
  std::snprintf(name, sizeof name, format, code);
  MakeMapPath(name, path);
  if (!FileExists(path)) return;
  DibPicture sprite(path);
  DrawSprite(picture, x, y, &sprite, 0, 0, w, h, 0);
}

void DrawBriefingPictures(win::Hwnd dialog, DibPicture* picture, int x, int y) {
  // The thumbnail goes first because the headquarters picture is drawn over it at the same place.
  CopyHqThumbnail(dialog, x, y, picture);
  const int code = Scenario().GetStageCode();
  DrawMapPicture(picture, "HQ%03d.MBM", code, x, y, 120, 120);
  DrawMapPicture(picture, "PJI%03d.MBM", code, kPageX, kPageY, 368, 191);
}

void DrawBriefingCountryTabs(DibPicture* picture, int x, int y, int selected) {
  std::unique_ptr<DibPicture> normal = LoadDataPicture("op1_bt1.mbm");
  std::unique_ptr<DibPicture> pressed = LoadDataPicture("op1_bt2.mbm");
  // Tabs close up over countries not in play, while the sheet column still follows the country
  // number: with 1 and 3 in play, country 3 stands at x 500 and is cut from column 208.
  // BriefingTabHitTest repeats this order and the 28-pixel step, so the two must change together.
  for (int country = 1; country <= 5; ++country) {
    if (!InPlay(country)) continue;
    DibPicture* sheet = country == selected ? pressed.get() : normal.get();
    DrawSprite(picture, x, y, sheet, 160 + 24 * (country - 1), 176, 24, 16, 0);
    x += 28;
  }
}

void DrawBriefingScrollButtons(DibPicture* picture, int up, int down) {
  static const char* const kSheets[3] = {"op1_bt1.mbm", "op1_bt2.mbm", "op1_bt3.mbm"};
  // Looks count from 1 and sheets from 0; clamping sends a stray look to the nearest sheet, so 0
  // picks the first.
  auto sheet = [](int look) { return LoadDataPicture(kSheets[std::clamp(look, 1, 3) - 1]); };
  DrawSprite(picture, 420, 116, sheet(up).get(), 0, 136, 32, 80, 0);
  DrawSprite(picture, 420, 240, sheet(down).get(), 32, 136, 32, 80, 0);
}

void Show(win::Hwnd dialog, BriefingState* s) {
  CopyPictureToWindowAt(dialog, s->compose.get(), 0, 0);
}

void CopyBack(BriefingState* s) {
  CopyPictureRect(s->compose.get(), 0, 0, s->back->GetWidth(), s->back->GetHeight(), s->back.get(),
                  0, 0);
}

void DrawPageHalf(BriefingState* s) {
  // Half 1 starts at y 200 of the page, which is typed row 10.
  DrawSprite(s->compose.get(), kPageX, kPageY, s->page.get(), 0, s->scroll * kPageHalf, kPageWidth,
             kPageHalf, 0);
}

// The whole composition: background, the page half in view, buttons, tabs, texts, scroll buttons.
void Compose(win::Hwnd dialog, BriefingState* s) {
  CopyBack(s);
  DrawPageHalf(s);
  DrawOperationButtons(dialog, s->compose.get(), s->plate, s->button, 0);
  DrawBriefingCountryTabs(s->compose.get(), 472, 260, s->country);
  DrawBriefingTexts(s->compose.get(), s);
  DrawBriefingScrollButtons(s->compose.get(), s->up, s->down);
}

void MakeThumbnail(win::Hwnd dialog, BriefingState* s) {
  if (InStageTable(s->stage)) {
    // The game image is saved before the preview is read and put back once the thumbnail is drawn,
    // so the overview loaded for the briefing survives.
    GameImage image;
    image.SaveBackup();
    ReadMapPreviewAt(GetMapFolder(), StageMapName(s->stage));
    MakeHqThumbnail(dialog, 0);
    image.RestoreBackup();
    s->made_thumbnail = true;
  } else if (!HasHqThumbnail()) {
    // The map in play is drawn from its own tables; a thumbnail held by the game is left alone.
    MakeHqThumbnail(dialog, 0);
    s->made_thumbnail = true;
  }
}

bool OpenScreen(win::Hwnd dialog, BriefingState* s) {
  // Without its picture the screen takes the full screen's size, the file named once a run.
  if (!LoadFullScreenPictures(dialog, "op1_3.mbm", &s->back, &s->compose)) return false;
  s->page = MakePictureLike(dialog, kPageWidth, kPageHeight, nullptr);
  if (!s->page) return false;
  // Has to come before the text split and the portrait, which read the game image.
  if (InStageTable(s->stage)) LoadStageOverview(dialog, s->stage);
  SplitBriefingText(GameImage().GetTextSlot(0), s->area, s->comment, sizeof s->comment);
  CentreOnDesktop(dialog, {s->back->GetWidth(), s->back->GetHeight()});
  // The portrait and the first button looks go into the background, so a later CopyBack restores
  // them without drawing them again.
  DrawCommanderPortrait(dialog, s->back.get(), GameImage().GetAdvisorCorps(), 20, 352);
  DrawOperationButtons(dialog, s->back.get(), 2, 1, 0);
  DrawBriefingScrollButtons(s->back.get(), kScrollInactive, kScrollInactive);
  CopyBack(s);
  MakeThumbnail(dialog, s);
  PlayEffect(kSoundOpen);
  win::SetTimer(dialog, kAnimationTimer, kAnimationMs, nullptr);
  return true;
}

void TypeComment(win::Hwnd dialog, BriefingState* s) {
  // The intro needs no more ticks; one already queued is turned away in Tick while typing is set.
  win::KillTimer(dialog, kAnimationTimer);
  s->plate = 0;
  s->button = 0;
  CopyBack(s);
  DrawOperationButtons(dialog, s->compose.get(), 0, 0, 0);
  DrawBriefingCountryTabs(s->compose.get(), 472, 260, s->country);
  DrawBriefingTexts(s->compose.get(), s);
  // Buttons and tabs go into the background as well, now with their normal looks, because the
  // redraw for a typed character starts from CopyBack and does not draw them itself.
  DrawOperationButtons(dialog, s->back.get(), 0, 0, 0);
  DrawBriefingCountryTabs(s->back.get(), 472, 260, s->country);
  DrawBriefingPictures(dialog, s->back.get(), 480, 116);
  const TypewriterPause shared{"@", 0, 0};
  SetTypewriterPauses(&shared, 1);
  TypewriterRequest request;
  // 20 rows of 20 pixels and 46 columns of 8 take 400 pixels in height and 368 in width, which
  // fits the page of 408 by 376.
  request.rows = 20;
  request.columns = 46;
  request.text = s->comment;
  request.marker = "\r\n";
  // Set round the whole run, because OnScreenMessage ignores mouse presses and releases while it
  // is true.
  s->typing = true;
  RunTypewriter(dialog, &request);
  s->typing = false;
  win::InvalidateRect(dialog, nullptr, false);
  win::UpdateWindow(dialog);
  // Cleared after the run, since TYPEWRITER_DONE still reads it to choose the half in view.
  s->skip = false;
  Show(dialog, s);
}

void Tick(win::Hwnd dialog, BriefingState* s) {
  // Ticks 1 to 4 show the two frames in turn, about 100 ms apart, and the fifth starts the typing.
  if (s->counter < kIntroFrames) {
    std::unique_ptr<DibPicture> frame =
        LoadDataPicture(s->counter % 2 == 0 ? "op1_3n1.mbm" : "op1_3n2.mbm");
    DrawSprite(s->compose.get(), kPageX, kPageY, frame.get(), 0, 0, 368, 191, 0);
    Show(dialog, s);
    ++s->counter;
    return;
  }
  if (!s->typing) TypeComment(dialog, s);
}

win::LResult OnTypewriter(win::Hwnd dialog, BriefingState* s, win::WParam code, win::LParam lp) {
  switch (code) {
    case TYPEWRITER_CHAR: {
      const auto* c = reinterpret_cast<const TypewriterChar*>(lp);
      if (c == nullptr) return 1;
      // The text goes into the page even during a skip; the sound and the redraw are what is left
      // out, and the finished page appears at TYPEWRITER_DONE.
      DrawTextIntoPicture(s->page.get(), c->column * 8, c->row * 20, c->text, 16, 1, 2);
      if (!s->skip) {
        PlayEffect(kSoundClick);
        CopyBack(s);
        DrawPageHalf(s);
        DrawBriefingTexts(s->compose.get(), s);
        Show(dialog, s);
      }
      return 1;
    }
    case TYPEWRITER_NEW_LINE:
      // The tenth line break turns the view to the lower half, where row 10 begins; later breaks
      // keep it there.
      if (++s->lines == 10) {
        s->scroll = 1;
        s->lines = 0;
        ++s->turns;
      }
      break;
    case TYPEWRITER_SKIP:
      s->skip = true;
      SetTypewriterWaits(0);
      break;
    case TYPEWRITER_DONE:
      // Without a turn the text fits the upper half, and both scroll buttons stay inactive.
      if (s->turns > 0) {
        // After a skip the view goes back to the top, as rows typed without a redraw may not have
        // been seen.
        if (s->skip) {
          s->scroll = 0;
          s->up = kScrollInactive;
          s->down = kScrollNormal;
        } else if (s->scroll == 1) {
          s->up = kScrollNormal;
          s->down = kScrollInactive;
        } else {
          s->up = kScrollInactive;
          s->down = kScrollNormal;
        }
      }
      Compose(dialog, s);
      break;
    default:
      break;
  }
  // A typed character has returned above; the other codes also go through the default handling.
  return DefTypewriterProc(dialog, UM_TYPEWRITER, code, lp);
}

void Press(win::Hwnd dialog, BriefingState* s, int x, int y) {
  // A press changes the look and takes the capture, so that Release gets the button-up even
  // outside the window; the action itself waits for Release.
  if (Inside(kReturnButton, x, y) && s->button == 0) {
    s->button = 1;
    PlayEffect(kSoundReturn);
    DrawOperationButtons(dialog, s->compose.get(), s->plate, s->button, 0);
    Show(dialog, s);
    win::SetCapture(dialog);
  } else if (Inside(kPlate, x, y) && s->plate == 0) {
    s->plate = 1;
    PlayEffect(kSoundProceed);
    DrawOperationButtons(dialog, s->compose.get(), s->plate, s->button, 0);
    Show(dialog, s);
    win::SetCapture(dialog);
  } else if (Inside(kTabStrip, x, y)) {
    // Tabs act at once on the press, without capture. A gap gives 6, which the range test turns
    // away.
    const int country = BriefingTabHitTest(x);
    if (country >= 1 && country <= 5) {
      PlayEffect(kSoundClick);
      s->country = country;
      Compose(dialog, s);
    }
  } else if ((Inside(kUpButton, x, y) && s->up == kScrollNormal) ||
             (Inside(kDownButton, x, y) && s->down == kScrollNormal)) {
    (Inside(kUpButton, x, y) ? s->up : s->down) = kScrollPressed;
    DrawBriefingScrollButtons(s->compose.get(), s->up, s->down);
    Show(dialog, s);
    PlayEffect(kSoundClick);
    win::SetCapture(dialog);
  }
}

void Release(win::Hwnd dialog, BriefingState* s, int x, int y) {
  // A button acts when the release falls on the one that was pressed, and its look tells which
  // that was.
  if (Inside(kReturnButton, x, y) && s->button == 1) {
    s->button = 0;
    win::ReleaseCapture();
    win::EndDialog(dialog, -1);
    return;
  }
  if (Inside(kPlate, x, y) && s->plate == 1) {
    s->plate = 0;
    win::ReleaseCapture();
    win::EndDialog(dialog, s->stage);
    return;
  }
  // Both looks change together: with two halves, one direction is left to go.
  if (Inside(kUpButton, x, y) && s->up == kScrollPressed) {
    s->scroll = 0;
    s->up = kScrollInactive;
    s->down = kScrollNormal;
  } else if (Inside(kDownButton, x, y) && s->down == kScrollPressed) {
    s->scroll = 1;
    s->up = kScrollNormal;
    s->down = kScrollInactive;
  }
  // A button released elsewhere springs back without acting. The scroll looks set just above no
  // longer match these tests, so they stay.
  if (s->plate == 1) s->plate = 0;
  if (s->button == 1) s->button = 0;
  if (s->up == kScrollPressed) s->up = kScrollNormal;
  if (s->down == kScrollPressed) s->down = kScrollNormal;
  win::ReleaseCapture();
  Compose(dialog, s);
  Show(dialog, s);
}

// The same result as the return button, so the caller needs no extra case.
intptr_t NothingToShow(win::Hwnd dialog, BriefingState* s) { return -1; }

DibPicture* ShownPicture(BriefingState* s) { return s->compose.get(); }

void CloseScreen(win::Hwnd dialog, BriefingState* s) {
  win::KillTimer(dialog, kAnimationTimer);
  if (s->made_thumbnail) FreeHqThumbnail();
  s->back.reset();
  s->compose.reset();
  s->page.reset();
}

intptr_t OnScreenMessage(win::Hwnd dialog, BriefingState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  // The mouse counts once the intro is over; during the typing a click only skips its waits.
  const bool mouse = s->counter >= kIntroFrames && !s->typing;
  switch (msg) {
    case win::WM_TIMER:
      if (wp == kAnimationTimer) Tick(dialog, s);
      return 1;
    case UM_TYPEWRITER:
      return OnTypewriter(dialog, s, wp, lp);
    case win::WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click and would be lost without this
    // case.
    case win::WM_LBUTTONDBLCLK:
      if (mouse) Press(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_LBUTTONUP:
      if (mouse) Release(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void SplitBriefingText(const char* slot, char area[kBriefingAreaBytes], char* comment,
                       int comment_bytes) {
  // Clearing both fields first leaves the comment terminated after the plain memcpy below.
  std::memset(area, 0, kBriefingAreaBytes);
  if (comment_bytes > 0) std::memset(comment, 0, static_cast<size_t>(comment_bytes));
  if (slot == nullptr || slot[0] == '\0') {
    CopyWholeCharacters(area, kBriefingAreaBytes, "エリア名なし");
    if (comment_bytes > 0)
      CopyWholeCharacters(comment, static_cast<size_t>(comment_bytes), "マップコメントなし");
    return;
  }
  // The search stays one byte short of the slot, which leaves name its terminating zero even when
  // no CR LF is found.
  constexpr int kLast = GameImageLayout::kTextSlotSize - 1;  // bytes 0 to 510
  int end = 0;
  while (end < kLast && !(slot[end] == '\r' && end + 1 < kLast && slot[end + 1] == '\n')) ++end;
  // The name up to the CR LF, cut at a character to fit its field.
  char name[GameImageLayout::kTextSlotSize] = {};
  std::memcpy(name, slot, static_cast<size_t>(end));
  CopyWholeCharacters(area, kBriefingAreaBytes, name);
  if (end >= kLast || comment_bytes <= 0) return;
  // For a slot with AB, CR LF, CD, end is 2 and the comment starts at byte 4. With a buffer of 512
  // bytes the length is 507, so the bytes behind the text are copied too.
  const int from = end + 2;
  const int length = std::min(kLast - from, comment_bytes - 1);
  if (length > 0) std::memcpy(comment, slot + from, static_cast<size_t>(length));
}

int BriefingTabHitTest(int x) {
  // From each tab's left edge 23 pixels count as tab and the next five as gap. x 510 is tab 1, and
  // with countries 1, 3 and 5 in play that gives country 3.
  int tab = -1;
  for (int n = 0; n < 5; ++n)
    if (x >= 472 + 28 * n && x < 495 + 28 * n) tab = n;
  if (tab < 0) return 6;
  int seen = 0;
  for (int country = 1; country <= 5; ++country) {
    if (!InPlay(country)) continue;
    if (seen++ == tab) return country;
  }
  return 6;
}

bool IsBriefingTyping(win::Hwnd dialog) {
  BriefingState* s = StateOf(dialog);
  return s != nullptr && s->typing;
}

bool IsBriefingIdle(win::Hwnd dialog) {
  BriefingState* s = StateOf(dialog);
  // The test of the plate covers the moment after the last intro frame, before TypeComment has
  // unlocked the buttons.
  return s != nullptr && s->counter >= kIntroFrames && !s->typing && s->plate != 2;
}

int ShowBriefing(win::Hwnd owner, int stage) {
  // The templates have to be in place before the dialog is created from one of them by its id.
  EnsureOperationTemplates();
  return static_cast<int>(
      win::DialogBoxParam(GetAppInstance(), IDD_BRIEFING, owner, BriefingDlgProc, stage));
}

intptr_t BriefingDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<BriefingState>(dialog, msg, wp, lp);
}
