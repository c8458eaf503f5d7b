// The map-clear report's dialog and its child window: the operator's portrait, the page's text
// under the page picture, the next mark that advances page by page, and the reward count-up.
#include "campaign/report/clear_report.h"

#include <algorithm>
#include <cstdio>

#include "campaign/campaign_classes.h"
#include "campaign/flow/campaign_screens.h"
#include "campaign/report/clear_report_state.h"
#include "campaign/talks/talk_panels.h"
#include "core/app_instance.h"
#include "core/window_state.h"
#include "map/hq_thumbnail.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "media/styled_text.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/window_dc.h"
#include "resources/title_report_templates.h"
#include "rules/clear_report_flag.h"
#include "ui/commander_drawing.h"
#include "ui/screen_pictures.h"

namespace {

constexpr win::Size kScreenSize{640, 480};
constexpr int kPortraitX = 36, kPortraitY = 364;
constexpr int kSoundOpen = 49;
constexpr int kSoundNext = 42;
constexpr uint32_t kCountTickMs = 50;
constexpr int kFundsLimit = 999999;

struct PageText {
  const char* first;
  const char* second;
};

// Pages 0 and 1, 4 and 5, 6 and 7 share their text, and a page past 7 gets the closing line;
// second is null where one line is enough.
PageText TextOfPage(int page) {
  switch (page) {
    case 0:
    case 1:
      return {"作戦終了しました。", "今回の戦果報告が届いています。"};
    case 2:
      return {"作戦遂行の報奨金は上の通りです｡", nullptr};
    case 3:
      return {"上記の軍団長がレベルアップしました｡", nullptr};
    case 4:
    case 5:
      return {"上記の兵器の設計図を入手しました。", "以後､兵器工場での生産が可能になります｡"};
    case 6:
    case 7:
      return {"上の人物が軍団長として我々の組織に加わります。", nullptr};
    default:
      return {"以上、戦果報告を終わります｡", nullptr};
  }
}

// The operator's commander name, as the report heads its text.
void OperatorName(char* out, size_t size) {
  // The name stays empty when the advisor's corps or its commander cannot be attached, and the
  // heading is then blank.
  out[0] = '\0';
  Corps corps;
  Commander commander;
  const int advisor = GameImage().GetAdvisorCorps();
  if (!corps.Attach(advisor) || corps.GetCommander() == Commander::kNone ||
      !commander.Attach(corps.GetCommander()))
    return;
  std::snprintf(out, size, "［%s］", commander.GetName());
}

// The background comes first, then the texts, which are drawn straight into dc and not into the
// background: each paint has to draw them again.
void PaintReport(win::Hwnd dialog, ReportState* s, gdi::Hdc dc, const win::Rect& r) {
  // The greyed mark is drawn into the background, so it has to come before the copy below.
  if (s->drawing) DrawReportMark(dialog, s, kMarkGreyed);
  DibPicture* bg = s->background.get();
  if (dc != nullptr && bg != nullptr && bg->GetBitmap() != nullptr && !r.IsEmpty()) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picked(memory.get(), bg->GetBitmap());
    SelectGamePalette(dc);
    SelectGamePalette(memory.get());
    gdi::BitBlt(dc, r.left, r.top, r.Width(), r.Height(), memory.get(), r.left, r.top,
                gdi::SRCCOPY);
  }
  char name[64];
  OperatorName(name, sizeof name);
  DrawStyledText(dc, 136, 368, name, 18, 0, 1, 2);
  const PageText text = TextOfPage(s->page);
  DrawStyledText(dc, 136, 400, text.first, 18, 0, 1, 2);
  if (text.second) DrawStyledText(dc, 136, 428, text.second, 18, 0, 1, 2);
  // A page takes clicks only once it has been painted: OnButtonUp clears this flag and the next
  // paint sets it again.
  s->ready = true;
}

void PaintNow(win::Hwnd dialog, ReportState* s) {
  win::WindowDc dc(dialog);
  win::Rect client;
  win::GetClientRect(dialog, &client);
  PaintReport(dialog, s, dc.get(), client);
}

void Repaint(win::Hwnd dialog) {
  win::InvalidateRect(dialog, nullptr, false);
  win::UpdateWindow(dialog);
}

bool PaintPending(win::Hwnd dialog) {
  win::Rect r;
  return win::GetUpdateRect(dialog, &r, false) && !r.IsEmpty();
}

bool InitReport(win::Hwnd dialog, ReportState* s) {
  // Taken before the first page is drawn, as IsAboveBlueprintLevel compares with the levels
  // recorded here.
  RecordBlueprintLevels();
  s->background = LoadScreenBackground(dialog, "clear.mbm");
  const win::Size size = ScreenSizeOf(s->background.get(), kScreenSize);
  if (!s->background->HasPixels()) s->background = MakeScreenPicture(dialog, size.cx, size.cy);
  if (s->background == nullptr) return false;
  CentreOnDesktop(dialog, size);
  DrawCommanderPortrait(dialog, s->background.get(), GameImage().GetAdvisorCorps(), kPortraitX,
                        kPortraitY);
  DrawReportMark(dialog, s, kMarkNormal);
  // Created with no size; TakePagePicture moves it to the page's place and size when
  // UM_CLEAR_REPORT_LAYOUT arrives.
  s->child = win::CreateWindowEx(0, "ChildWindow", "child",
                                 win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                 dialog, nullptr, GetAppInstance(), nullptr);
  DrawClearReportPage(dialog, s->child, 0);
  s->counter = 0;
  s->count_done = false;
  s->page = 0;
  PlaySoundEffect(kSoundOpen);
  // The report runs from its opening to its closing.
  SetClearReportRunning(1);
  s->drawing = false;
  return true;
}

void OnButtonDown(win::Hwnd dialog, ReportState* s) {
  if (PaintPending(dialog) || !s->ready) return;
  // With the capture the release reaches the dialog even when the mouse has moved off it or onto
  // the child.
  win::SetCapture(dialog);
  DrawReportMark(dialog, s, kMarkPressed);
  Repaint(dialog);
}

void OnButtonUp(win::Hwnd dialog, ReportState* s) {
  if (PaintPending(dialog)) return;
  win::ReleaseCapture();
  if (!s->ready) return;
  // Stays false until the next paint, so a second release before it cannot turn another page or
  // end the dialog twice.
  s->ready = false;
  if (s->page > 8) {
    win::EndDialog(dialog, 0);
    return;
  }
  PlaySoundEffect(kSoundNext);
  // Leaving page 1 starts the count-up for page 2; a counter other than 0 means that it has
  // already begun.
  if (s->page == 1 && s->counter == 0)
    win::SetTimer(dialog, TIMER_REWARD_COUNT, kCountTickMs, nullptr);
  // A click while the reward is still counting does not turn the page: it marks the count as done
  // and draws page 2 again. The click after that finds count_done set and goes on to page 3.
  if (s->page == 2 && s->counter != 0 && !s->count_done) {
    s->count_done = true;
    DrawClearReportPage(dialog, s->child, 2);
  } else {
    DrawClearReportPage(dialog, s->child, s->page + 1);
  }
  DrawReportMark(dialog, s, kMarkNormal);
  Repaint(dialog);
}

void OnCountTick(win::Hwnd dialog, ReportState* s) {
  DrawClearReportPage(dialog, s->child, s->page);
  win::InvalidateRect(s->child, nullptr, false);
  win::UpdateWindow(s->child);
  // Stopped only after the drawing, so the tick that finds the count done still redraws the page
  // once.
  if (s->count_done) win::KillTimer(dialog, TIMER_REWARD_COUNT);
}

// The child's own state: a copy of the page picture it shows.
struct ChildState {
  explicit ChildState(const win::CreateStruct&) {}
  std::unique_ptr<DibPicture> shown;
};

void TakePagePicture(win::Hwnd child, ChildState* c) {
  ReportState* s = ReportOf(win::GetParent(child));
  // Nothing is taken when the parent is not the report or has no page picture; the child then
  // keeps what it showed.
  if (s == nullptr || s->page_picture == nullptr) return;
  DibPicture* page = s->page_picture.get();
  const int w = page->GetWidth(), h = page->GetHeight();
  // The child gets its own copy, so it can paint after the report has changed or freed its page
  // picture. The size is at least 1 x 1 even for an empty page.
  c->shown = MakePictureLike(child, std::max(1, w), std::max(1, h), page);
  CopyPictureRect(c->shown.get(), 0, 0, w, h, page, 0, 0);
  const win::Rect place = ReportChildPlace(s->page, w, h);
  win::MoveWindow(child, place.left, place.top, place.Width(), place.Height(), false);
  win::InvalidateRect(child, nullptr, false);
}

}  // namespace

// The class is checked first, because the slot that holds the dialog procedure belongs to windows
// of the system dialog class "#32770". Only when that procedure is ClearReportDlgProc is the user
// slot read as a ReportState.
ReportState* ReportOf(win::Hwnd dialog) {
  if (dialog == nullptr || win::GetClassName(dialog) != "#32770" ||
      win::GetWindowLong(dialog, win::DWL_DLGPROC) !=
          reinterpret_cast<intptr_t>(ClearReportDlgProc))
    return nullptr;
  return reinterpret_cast<ReportState*>(win::GetWindowLong(dialog, win::DWL_USER));
}

// Changes the background picture only; the new look shows after the next paint.
void DrawReportMark(win::Hwnd dialog, ReportState* s, int look) {
  DrawTalkNextButton(dialog, s->background.get(), 0, look);
}

intptr_t ClearReportDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  DialogState<ReportState> state(dialog, msg, lp);
  ReportState* s = state.get();
  if (s == nullptr) return 0;
  switch (msg) {
    case win::WM_INITDIALOG:
      if (!InitReport(dialog, s)) win::EndDialog(dialog, 0);
      return 1;
    case win::WM_PAINT: {
      win::PaintStruct ps;
      gdi::Hdc dc = win::BeginPaint(dialog, &ps);
      PaintReport(dialog, s, dc, ps.rcPaint);
      win::EndPaint(dialog, &ps);
      return 1;
    }
    case UM_CLEAR_REPORT_LAYOUT:
      // While a notice runs over the report the paint comes at once.
      if (s->drawing) {
        PaintNow(dialog, s);
      } else {
        win::InvalidateRect(dialog, nullptr, false);
      }
      return 1;
    case win::WM_LBUTTONDOWN:
      OnButtonDown(dialog, s);
      return 1;
    case win::WM_LBUTTONUP:
      OnButtonUp(dialog, s);
      return 1;
    case win::WM_TIMER:
      if (wp == TIMER_REWARD_COUNT) OnCountTick(dialog, s);
      return 1;
    case win::WM_DESTROY:
      SetClearReportRunning(0);
      win::KillTimer(dialog, TIMER_REWARD_COUNT);
      // The child shows the thumbnail on page 1 only, so it is freed here when the report closes
      // on that page.
      if (s->page == 1) FreeHqThumbnail();
      s->background.reset();
      s->page_picture.reset();
      return 1;
    default:
      return 0;
  }
}

win::LResult ClearChildWndProc(win::Hwnd child, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<ChildState> state(child, msg, lp);
  switch (msg) {
    case UM_CLEAR_REPORT_LAYOUT:
      if (state) TakePagePicture(child, state.get());
      return 0;
    case win::WM_PAINT: {
      win::PaintStruct ps;
      // BeginPaint and EndPaint run even without a picture, since Windows would go on sending
      // WM_PAINT for an area left invalid.
      gdi::Hdc dc = win::BeginPaint(child, &ps);
      if (state && state->shown && state->shown->GetBitmap() != nullptr) {
        gdi::MemoryDc memory(dc);
        gdi::Selection picked(memory.get(), state->shown->GetBitmap());
        SelectGamePalette(dc);
        SelectGamePalette(memory.get());
        const win::Rect& r = ps.rcPaint;
        gdi::BitBlt(dc, r.left, r.top, r.Width(), r.Height(), memory.get(), r.left, r.top,
                    gdi::SRCCOPY);
      }
      // The map's thumbnail stands at the top left of the results.
      ReportState* s = ReportOf(win::GetParent(child));
      if (s != nullptr && s->page == 1) BlitHqThumbnail(child, 16, 8);
      win::EndPaint(child, &ps);
      return 0;
    }
    // An accepted press makes the dialog capture the mouse, so its release then goes there
    // directly. The coordinates passed on are the child's, which does not matter because the
    // dialog's button handlers do not use them.
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
      // Clicks on the page are the report's presses.
      win::SendMessage(win::GetParent(child), win::WM_LBUTTONDOWN, wp, lp);
      return 0;
    case win::WM_DESTROY:
      if (state) state->shown.reset();
      return 0;
    default:
      return win::DefWindowProc(child, msg, wp, lp);
  }
}

// Has to run before the report opens, as InitReport creates its child from this class.
int RegisterChildWindowClass() {
  return RegisterGameClass("ChildWindow", ClearChildWndProc, 0, false,
                           gdi::GetStockObject(gdi::BLACK_BRUSH));
}

int ShowClearReportDialog(win::Hwnd owner) {
  EnsureTitleReportTemplates();
  const intptr_t result =
      win::DialogBoxParam(GetAppInstance(), IDD_CLEAR_REPORT, owner, ClearReportDlgProc, 0);
  // The reward is paid after the report, the funds kept at most 999999; the sum is taken wide so
  // that a reward and funds read from files cannot overflow it.
  Country player;
  player.Attach(1);
  const int64_t funds = player.GetFunds();
  int64_t reward = GameImage().GetRewardMoney();
  // With funds of 990000 and a reward of 20000 the sum 1010000 is over 999998, so the reward
  // shrinks to 9999 and the funds end at 999999. Funds already above the limit make the reward
  // negative and are brought down to it.
  if (reward + funds > kFundsLimit - 1) reward = kFundsLimit - funds;
  player.SetFunds(static_cast<int32_t>(funds + reward));
  return static_cast<int>(result);
}

void ShowClearReport(win::Hwnd owner) { ShowClearReportDialog(owner); }
