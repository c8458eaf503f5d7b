// The section menu: three picture buttons on the right, the advisor's talking portrait on the
// left and the talk band below, whose line describes the button under the mouse. The portrait
// moves its mouth once each time the line changes.
#include "campaign/hq/section_menu.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "campaign/hq/strengthen_text.h"
#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_animation.h"
#include "campaign/talks/talk_faces.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "core/state_resets.h"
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
    "それぞれの部隊のレベルは継続されるので、強力な兵器に乗り換えればさらなる部隊の強化が図れます。",
    "軍団長の間で、所有部隊の入れ替えを行います。",
    "指令本部画面に戻ります。",
    "どのセクションにむかいますか？",
};
constexpr int kLineNone = 0, kLineStrengthen = 1, kLineCorps = 4, kLineReturn = 5;

constexpr int kFaceX = 52, kFaceY = 12;
constexpr int kBandY = 332;
constexpr int kBandWidth = 640, kBandHeight = 148;
constexpr int kLabelX = 48, kLabelY = 352;
constexpr int kRowX = 48, kRowY = 380, kRowStep = 20, kRowBytes = 64;
constexpr uint32_t kFaceTickMs = 60;
constexpr int kSoundOpen = 49, kSoundChoose = 38, kSoundReturn = 10, kSoundClose = 7;

struct MenuState {
  win::Hwnd dialog = nullptr;
  std::unique_ptr<DibPicture> working;
  std::unique_ptr<DibPicture> composed;
  int line = 0;
  uint8_t blink = 0;
  uint8_t tick = 0;
  int talk = 0;
  win::Hwnd focused = nullptr;
  int result = -1;
};

MenuState g_menu;

void DrawBand() {
  std::unique_ptr<DibPicture> band = LoadDataPicture("Op2_win.bmp");
  CopyPictureRect(g_menu.working.get(), 0, kBandY, kBandWidth, kBandHeight, band.get(), 0, 0);
}

// Each area is painted at once: two areas waiting together would be painted as the rectangle
// round both, over the buttons between them.
void Repaint(win::Hwnd dialog, int left, int top, int right, int bottom) {
  RepaintArea(dialog, left, top, right - left, bottom - top);
}

bool OpenMenu(win::Hwnd dialog, const char* picture) {
  // A missing picture is named once and the menu takes the full screen's size, so that its
  // buttons are still there to leave it.
  g_menu.working = LoadScreenPicture(dialog, picture);
  g_menu.composed = LoadScreenPicture(dialog, picture);
  if (g_menu.working == nullptr || g_menu.composed == nullptr) return false;
  g_menu.dialog = dialog;
  win::SetWindowPos(dialog, nullptr, 0, 0, g_menu.working->GetWidth(), g_menu.working->GetHeight(),
                    win::SWP_NOZORDER);
  g_menu.line = kLineNone;
  g_menu.blink = 0;
  g_menu.tick = 0;
  g_menu.focused = nullptr;
  SetTalkAnimationTarget(dialog);
  PlaySoundEffect(kSoundOpen);
  g_menu.talk = 1;
  DrawTalkingFace(dialog, kFaceX, kFaceY, g_menu.working.get(), GetEventMessageSpeaker(0), g_menu.blink,
                  g_menu.tick, 1);
  DrawBand();
  CreateBitmapButton(dialog, SECTION_BUTTON_STRENGTHEN, 364, 32);
  CreateBitmapButton(dialog, SECTION_BUTTON_CORPS, 364, 84);
  CreateBitmapButton(dialog, SECTION_BUTTON_RETURN, 364, 252);
  CreateBitmapButton(dialog, SECTION_BUTTON_FOCUS, 0, 0);
  DrawSprite(g_menu.composed.get(), 0, 0, g_menu.working.get(), 0, 0, g_menu.working->GetWidth(),
             g_menu.working->GetHeight(), 0);
  DrawSectionMenuLine(dialog, g_menu.composed.get());
  StartTalkFaceTimer(kFaceTickMs);
  g_menu.result = -1;
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  return true;
}

void Animate(win::Hwnd dialog) {
  if (g_menu.composed == nullptr) return;
  DrawTalkingFace(dialog, kFaceX, kFaceY, g_menu.composed.get(), GetEventMessageSpeaker(g_menu.line), g_menu.blink,
                  g_menu.tick, g_menu.talk);
  DrawBand();
  RestoreFrom(g_menu.composed.get(), g_menu.working.get(), 0, 330, 640, 150, SPRITE_KEY_INDEX);
  DrawSectionMenuLine(dialog, g_menu.composed.get());
  StepBlinkSchedule(&g_menu.blink, &g_menu.tick);
  Repaint(dialog, 100, 0, 360, 300);
  Repaint(dialog, 0, 360, 640, 480);
  g_menu.talk = 0;
}

void Command(win::Hwnd dialog, int id) {
  switch (id) {
    case SECTION_BUTTON_STRENGTHEN:
      PlaySoundEffect(kSoundChoose);
      g_menu.result = static_cast<int>(UM_BK_STRENGTHEN);
      break;
    case SECTION_BUTTON_CORPS:
      PlaySoundEffect(kSoundChoose);
      g_menu.result = static_cast<int>(UM_BK_CORPS);
      break;
    case SECTION_BUTTON_RETURN:
      PlaySoundEffect(kSoundReturn);
      g_menu.result = 0;
      break;
    default:
      return;
  }
  win::PostMessage(dialog, win::WM_CLOSE, 0, 0);
}

}  // namespace

int ShowSectionMenu(win::Hwnd owner, int /*value*/) {
  const int advisor = GameImage().GetAdvisorCorps();
  for (int i = 0; i < kLineCount; ++i)
    AddEventMessage(advisor, TALK_KIND_GUIDE, 0, 1, i, i == kLineCount - 1 ? 1 : 0, kLines[i]);
  EnsureScreenTemplates();
  return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_SECTION_MENU, owner, SectionMenuDlgProc,
                                              reinterpret_cast<win::LParam>("Op2_1.bmp")));
}

intptr_t SectionMenuDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG: {
      const char* picture = lp != 0 ? reinterpret_cast<const char*>(lp) : "Evet_win.bmp";
      if (!OpenMenu(dialog, picture)) win::EndDialog(dialog, -1);
      return 1;
    }
    case win::WM_SETCURSOR:
      if (g_menu.dialog == dialog) SectionMenuHover(dialog, reinterpret_cast<win::Hwnd>(wp));
      return 0;
    case win::WM_MOUSEMOVE:
      if (g_menu.dialog == dialog) SectionMenuHover(dialog, nullptr);
      return 1;
    case UM_TALK_ANIMATE:
      if (g_menu.dialog == dialog) Animate(dialog);
      return 1;
    case win::WM_COMMAND:
      Command(dialog, win::LoWord(wp));
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, g_menu.result);
      ReleaseBitmapButtons(dialog);
      return 1;
    case win::WM_DESTROY:
      if (g_menu.dialog != dialog) return 0;
      StopTalkFaceTimer();
      if (GetTalkAnimationTarget() == dialog) SetTalkAnimationTarget(nullptr);
      g_menu.working.reset();
      g_menu.composed.reset();
      g_menu.dialog = nullptr;
      PlaySoundEffect(kSoundClose);
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(dialog, g_menu.dialog == dialog ? g_menu.composed.get() : nullptr);
      return 1;
    case win::WM_DRAWITEM:
      return DrawBitmapButton(dialog, reinterpret_cast<const win::DrawItemStruct*>(lp));
    default:
      return 0;
  }
}

int SplitSectionMenuText(const char* text, int starts[3], int lengths[3]) {
  if (text == nullptr) return 0;
  const int length = static_cast<int>(std::strlen(text));
  int rows = 0;
  int start = 0;
  while (rows < 3 && start < length) {
    const int end = RowEnd(text, start, kRowBytes);
    if (end == start) break;
    starts[rows] = start;
    lengths[rows] = end - start;
    ++rows;
    start = end;
  }
  return rows;
}

void DrawSectionMenuLine(win::Hwnd /*window*/, DibPicture* picture) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  gdi::MemoryDc memory(nullptr);
  if (!memory) return;
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  DrawStyledText(memory.get(), kLabelX, kLabelY, GetEventMessageLabel(g_menu.line), 16, 0, 1, 2);
  const char* text = GetEventMessageText(g_menu.line);
  int starts[3] = {}, lengths[3] = {};
  const int rows = SplitSectionMenuText(text, starts, lengths);
  for (int r = 0; r < rows; ++r) {
    char row[kRowBytes + 1];
    std::snprintf(row, sizeof row, "%.*s", lengths[r], text + starts[r]);
    DrawStyledText(memory.get(), kRowX, kRowY + kRowStep * r, row, 16, 0, 1, 2);
  }
}

void SectionMenuHover(win::Hwnd window, win::Hwnd under_cursor) {
  struct Choice {
    int button, line;
  };
  static constexpr Choice kChoices[] = {
      {SECTION_BUTTON_STRENGTHEN, kLineStrengthen}, {SECTION_BUTTON_CORPS, kLineCorps}, {SECTION_BUTTON_RETURN, kLineReturn}};
  int line = kLineNone;
  win::Hwnd button = nullptr;
  if (under_cursor != nullptr)
    for (const Choice& c : kChoices)
      if (under_cursor == win::GetDlgItem(window, c.button)) {
        line = c.line;
        button = under_cursor;
      }
  g_menu.line = line;
  if (button != nullptr) {
    if (g_menu.focused != button) win::SetFocus(button);
    g_menu.focused = button;
  } else if (g_menu.focused != nullptr) {
    win::SetFocus(win::GetDlgItem(window, SECTION_BUTTON_FOCUS));
    g_menu.focused = nullptr;
  }
  g_menu.talk = 1;
}

int GetSectionMenuLine() { return g_menu.line; }

namespace {
const StateReset kCampaignHqSectionMenuReset(ResetStage::kAreas, [] { g_menu = MenuState{}; });
}  // namespace
