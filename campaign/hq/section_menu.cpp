// The section menu: three picture buttons on the right, the advisor's talking portrait on the
// left and the talk band below, whose line describes the button under the mouse. The portrait
// moves its mouth once each time the line changes.
#include "campaign/hq/section_menu.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "campaign/hq/strengthen_text.h"
#include "campaign/picture_screen.h"
#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_animation.h"
#include "campaign/talks/talk_faces.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "media/styled_text.h"
#include "model/game_image.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/screen_templates.h"
#include "ui/bitmap_buttons.h"
#include "ui/center_window.h"
#include "ui/screen_pictures.h"

namespace {

constexpr int kLineCount = 7;
const char* const kLines[kLineCount] = {
    "行動を選んで下さい。",
    "兵器の生産、所有する改造技術を使った兵器の改造、新しい兵器への乗換などを行います。",
    "既存の兵器に改造技術を施すことで、さらに強力な兵器を開発します｡",
    "現在いる部隊を、ほかの部隊に乗り換えさせます。                  "
    "それぞれの部隊のレベルは継続されるので、強力な兵器に乗り換えればさらなる部隊の強化が図れます"
    "。",
    "軍団長の間で、所有部隊の入れ替えを行います。",
    "指令本部画面に戻ります。",
    "どのセクションにむかいますか？",
};
// Indexes into kLines. ShowSectionMenu stores each text under the same record number, so
// reordering the texts means changing these values too.
constexpr int kLineNone = 0, kLineStrengthen = 1, kLineCorps = 4, kLineReturn = 5;

constexpr int kFaceX = 52, kFaceY = 12;
constexpr int kBandY = 332;
constexpr int kBandWidth = 640, kBandHeight = 148;
constexpr int kLabelX = 48, kLabelY = 352;
// Three rows start at y 380, 400 and 420, inside the band that begins at 332. A row of 64 bytes
// holds 32 two-byte characters.
constexpr int kRowX = 48, kRowY = 380, kRowStep = 20, kRowBytes = 64;
constexpr uint32_t kFaceTickMs = 60;
constexpr int kSoundOpen = 49, kSoundChoose = 38, kSoundReturn = 10, kSoundClose = 7;

// The open menu: its picture's name, the working and the composed pictures (both the picture as
// loaded), the current line, the portrait's blink and mouth, the button with the focus and the
// result. `dialog` is set once the menu has opened.
struct MenuState {
  static constexpr bool kIdleWithoutPicture = false;
  // The pointer is kept, not the text, so the caller's string must still exist when OpenScreen
  // loads the picture.
  explicit MenuState(win::LParam lp)
      : picture(lp != 0 ? reinterpret_cast<const char*>(lp) : "Evet_win.bmp") {}
  const char* picture;
  win::Hwnd dialog = nullptr;
  std::unique_ptr<DibPicture> working;
  std::unique_ptr<DibPicture> composed;
  int line = 0;
  uint8_t blink = 0;
  uint8_t tick = 0;
  // 1 asks for one mouth movement. Opening and every SectionMenuHover call on an open menu set it,
  // and Animate clears it after drawing the face.
  int talk = 0;
  // The button that hovering last gave the focus; it keeps SetFocus from being called again while
  // the mouse stays on that button.
  win::Hwnd focused = nullptr;
  // Stays -1 unless Command stores a choice, so closing the window any other way reports -1.
  int result = -1;
};

MenuState* StateOf(win::Hwnd window) {
  return PictureScreenState<MenuState>(window, SectionMenuDlgProc);
}

// The band goes into the working picture, which never receives the text. It is therefore the
// source from which Animate wipes the old line in the composed picture.
void DrawBand(const MenuState* s) {
  std::unique_ptr<DibPicture> band = LoadDataPicture("Op2_win.bmp");
  CopyPictureRect(s->working.get(), 0, kBandY, kBandWidth, kBandHeight, band.get(), 0, 0);
}

// Each area is painted at once: two areas waiting together would be painted as the rectangle
// round both, over the buttons between them.
void Repaint(win::Hwnd dialog, int left, int top, int right, int bottom) {
  // Callers pass edges, while RepaintArea takes a size: (0, 360, 640, 480) becomes 640 x 120 at
  // (0, 360).
  RepaintArea(dialog, left, top, right - left, bottom - top);
}

bool OpenScreen(win::Hwnd dialog, MenuState* s) {
  // A missing picture is named once and the menu takes the full screen's size, so that its
  // buttons are still there to leave it.
  s->working = LoadScreenPicture(dialog, s->picture);
  s->composed = LoadScreenPicture(dialog, s->picture);
  // `dialog` is still null here, so CloseScreen has nothing to undo: no timer, no animation target
  // and no sound yet.
  if (s->working == nullptr || s->composed == nullptr) return false;
  s->dialog = dialog;
  win::SetWindowPos(dialog, nullptr, 0, 0, s->working->GetWidth(), s->working->GetHeight(),
                    win::SWP_NOZORDER);
  SetTalkAnimationTarget(dialog);
  PlaySoundEffect(kSoundOpen);
  s->talk = 1;
  DrawTalkingFace(dialog, kFaceX, kFaceY, s->working.get(), GetEventMessageSpeaker(0), s->blink,
                  s->tick, 1);
  DrawBand(s);
  CreateBitmapButton(dialog, SECTION_BUTTON_STRENGTHEN, 364, 32);
  CreateBitmapButton(dialog, SECTION_BUTTON_CORPS, 364, 84);
  CreateBitmapButton(dialog, SECTION_BUTTON_RETURN, 364, 252);
  CreateBitmapButton(dialog, SECTION_BUTTON_FOCUS, 0, 0);
  // Copies the finished face and band into the composed picture. The text follows afterwards and
  // goes there only, which leaves the working picture without text.
  DrawSprite(s->composed.get(), 0, 0, s->working.get(), 0, 0, s->working->GetWidth(),
             s->working->GetHeight(), 0);
  DrawSectionMenuLine(dialog, s->composed.get());
  StartTalkFaceTimer(kFaceTickMs);
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  return true;
}

intptr_t NothingToShow(win::Hwnd, MenuState*) { return -1; }

// The composed picture, once the menu has opened.
DibPicture* ShownPicture(MenuState* s) {
  return s->dialog != nullptr ? s->composed.get() : nullptr;
}

void CloseScreen(win::Hwnd dialog, MenuState* s) {
  // Makes a second call do nothing, and skips a menu that failed to open.
  if (s->dialog == nullptr) return;
  StopTalkFaceTimer();
  // The target is cleared only while it is still this dialog, so a window that has taken it over
  // keeps its animation.
  if (GetTalkAnimationTarget() == dialog) SetTalkAnimationTarget(nullptr);
  s->working.reset();
  s->composed.reset();
  s->dialog = nullptr;
  PlaySoundEffect(kSoundClose);
}

void Animate(win::Hwnd dialog, MenuState* s) {
  if (s->composed == nullptr) return;
  DrawTalkingFace(dialog, kFaceX, kFaceY, s->composed.get(), GetEventMessageSpeaker(s->line),
                  s->blink, s->tick, s->talk);
  DrawBand(s);
  // Wipes rows 330 to 479 of the composed picture. Without this the new line would be drawn over
  // the letters of the previous one.
  RestoreFrom(s->composed.get(), s->working.get(), 0, 330, 640, 150, SPRITE_KEY_INDEX);
  DrawSectionMenuLine(dialog, s->composed.get());
  StepBlinkSchedule(&s->blink, &s->tick);
  // The area ends at x 360, just left of the buttons at 364, so the portrait's ticks do not paint
  // over them.
  Repaint(dialog, 100, 0, 360, 300);
  Repaint(dialog, 0, 360, 640, 480);
  s->talk = 0;
}

// An id without a case, such as the focus button's, returns before the post and leaves the menu
// open.
void Command(win::Hwnd dialog, MenuState* s, int id) {
  switch (id) {
    case SECTION_BUTTON_STRENGTHEN:
      PlaySoundEffect(kSoundChoose);
      s->result = static_cast<int>(UM_BK_STRENGTHEN);
      break;
    case SECTION_BUTTON_CORPS:
      PlaySoundEffect(kSoundChoose);
      s->result = static_cast<int>(UM_BK_CORPS);
      break;
    case SECTION_BUTTON_RETURN:
      PlaySoundEffect(kSoundReturn);
      s->result = 0;
      break;
    default:
      return;
  }
  // Posted rather than sent, so the button's command is finished before the dialog starts to end.
  win::PostMessage(dialog, win::WM_CLOSE, 0, 0);
}

intptr_t OnScreenMessage(win::Hwnd dialog, MenuState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  const bool open = s->dialog != nullptr;
  switch (msg) {
    case win::WM_SETCURSOR:
      // For WM_SETCURSOR, wParam is the window under the cursor, which can be one of the buttons.
      // WM_MOUSEMOVE reaches the dialog for its own surface, so that case passes null and selects
      // the general line.
      if (open) SectionMenuHover(dialog, reinterpret_cast<win::Hwnd>(wp));
      return 0;
    case win::WM_MOUSEMOVE:
      if (open) SectionMenuHover(dialog, nullptr);
      return 1;
    case UM_TALK_ANIMATE:
      if (open) Animate(dialog, s);
      return 1;
    case win::WM_COMMAND:
      Command(dialog, s, win::LoWord(wp));
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, s->result);
      // EndDialog only marks the dialog to end, so its window still exists while the buttons are
      // released.
      ReleaseBitmapButtons(dialog);
      return 1;
    case win::WM_DRAWITEM:
      return DrawBitmapButton(dialog, reinterpret_cast<const win::DrawItemStruct*>(lp));
    default:
      return 0;
  }
}

}  // namespace

int ShowSectionMenu(win::Hwnd owner, int /*value*/) {
  const int advisor = GameImage().GetAdvisorCorps();
  // Records 0 to 6 are written on every call, and before the dialog runs, because opening the menu
  // already draws record 0.
  for (int i = 0; i < kLineCount; ++i)
    AddEventMessage(advisor, TALK_KIND_GUIDE, 0, 1, i, i == kLineCount - 1 ? 1 : 0, kLines[i]);
  EnsureScreenTemplates();
  return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_SECTION_MENU, owner,
                                              SectionMenuDlgProc,
                                              reinterpret_cast<win::LParam>("Op2_1.bmp")));
}

intptr_t SectionMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<MenuState>(dialog, msg, wp, lp);
}

// Walks the text from row end to row end. With two-byte characters, 200 bytes give rows starting
// at 0, 64 and 128, each 64 bytes long; the last 8 bytes are not shown. A null or empty text gives
// 0 rows and leaves both arrays untouched.
int SplitSectionMenuText(const char* text, int starts[3], int lengths[3]) {
  if (text == nullptr) return 0;
  const int length = static_cast<int>(std::strlen(text));
  int rows = 0;
  int start = 0;
  while (rows < 3 && start < length) {
    const int end = RowEnd(text, start, kRowBytes);
    // A row end that does not advance would only add empty rows, so the split stops there.
    if (end == start) break;
    starts[rows] = start;
    lengths[rows] = end - start;
    ++rows;
    start = end;
  }
  return rows;
}

void DrawSectionMenuLine(win::Hwnd window, DibPicture* picture) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  gdi::MemoryDc memory(nullptr);
  if (!memory) return;
  // Declared after the memory DC and so destroyed before it: the selection ends while the DC still
  // exists.
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  const MenuState* s = StateOf(window);
  const int line = s != nullptr ? s->line : kLineNone;
  DrawStyledText(memory.get(), kLabelX, kLabelY, GetEventMessageLabel(line), 16, 0, 1, 2);
  const char* text = GetEventMessageText(line);
  int starts[3] = {}, lengths[3] = {};
  const int rows = SplitSectionMenuText(text, starts, lengths);
  for (int r = 0; r < rows; ++r) {
    char row[kRowBytes + 1];
    // Rows are slices of one string without terminators of their own, so the length limits the
    // copy. At most 64 bytes and the terminator fit the buffer exactly.
    std::snprintf(row, sizeof row, "%.*s", lengths[r], text + starts[r]);
    DrawStyledText(memory.get(), kRowX, kRowY + kRowStep * r, row, 16, 0, 1, 2);
  }
}

void SectionMenuHover(win::Hwnd window, win::Hwnd under_cursor) {
  struct Choice {
    int button, line;
  };
  static constexpr Choice kChoices[] = {{SECTION_BUTTON_STRENGTHEN, kLineStrengthen},
                                        {SECTION_BUTTON_CORPS, kLineCorps},
                                        {SECTION_BUTTON_RETURN, kLineReturn}};
  MenuState* s = StateOf(window);
  if (s == nullptr) return;
  int line = kLineNone;
  win::Hwnd button = nullptr;
  if (under_cursor != nullptr)
    for (const Choice& c : kChoices)
      if (under_cursor == win::GetDlgItem(window, c.button)) {
        line = c.line;
        button = under_cursor;
      }
  // The line is stored even when no button matched, so leaving a button returns to the general
  // line at the next animation tick.
  s->line = line;
  if (button != nullptr) {
    if (s->focused != button) win::SetFocus(button);
    s->focused = button;
  } else if (s->focused != nullptr) {
    // The focus is parked on a button that has no line of its own, so none of the three choices
    // keeps it.
    win::SetFocus(win::GetDlgItem(window, SECTION_BUTTON_FOCUS));
    s->focused = nullptr;
  }
  s->talk = 1;
}

int GetSectionMenuLine(win::Hwnd menu) {
  const MenuState* s = StateOf(menu);
  return s != nullptr ? s->line : kLineNone;
}
