// The campaign's animated screens on the sample set, a new campaign started in the frame on a
// 1024 x 768 headless desktop, each one step as its timer or the mouse drives it:
// - a talk's animation tick at 640 x 480 (the page rebuilt, face, panel, badge and button drawn,
//   the screen updated);
// - one step of the opening past the composition's start (the band, the overlay with its
//   sparkles);
// - one tick of the ending (the big picture stretched onto the screen, the credits scrolled and
//   the screen updated);
// - a mouse move over the title menu (the buttons drawn again and the menu updated), and one
//   over the top menu from one button to another (the highlight moved);
// - a tick of the report's reward count-up (page 2 drawn again and the page updated).
#include "bench/bench_case.h"

#include <memory>

#include "bench/sample_frame_desk.h"
#include "campaign/flow/campaign_screens.h"
#include "campaign/operations/top_menu.h"
#include "campaign/report/clear_report.h"
#include "campaign/report/clear_report_state.h"
#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_dialogs.h"
#include "campaign/title/ending_window.h"
#include "campaign/title/title_parts.h"
#include "core/app_instance.h"
#include "core/debug_flags.h"
#include "core/messages.h"
#include "core/random.h"
#include "core/window_registry.h"
#include "media/dib_picture.h"
#include "model/country.h"
#include "model/game_image.h"
#include "platform/headless/headless.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/info_resources.h"
#include "resources/screen_templates.h"
#include "resources/title_report_templates.h"
#include "shell/game_flow.h"
#include "ui/screen_pictures.h"

namespace {

class CampaignScreensDesk : public SampleFrameDesk {
 public:
  CampaignScreensDesk() {
    SetDebugFlag(3, 1);
    started_ = StartNewGame(frame()) != 0;
  }
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

void BM_TalkTick640x480(benchmark::State& state) {
  CampaignScreensDesk desk;
  if (!desk.started()) return state.SkipWithError("no campaign");
  ClearEventMessages();
  AddEventMessage(17, 1, 0, 1, 0, 0, "演習の準備が整いました。\r\n全軍、配置についてください。");
  AddEventMessage(17, 1, 0, 0, 1, 1, "");
  win::Hwnd talk =
      win::CreateDialogParam(GetAppInstance(), IDD_EVENT_TALK, desk.frame(), EventDlgProc, 0);
  if (talk == nullptr) return state.SkipWithError("no talk");
  win::SendMessage(talk, UM_NEXT_STEP, 0, 0);  // the opening wipe over: the page is typed
  for (int i = 0; i < 8; ++i)
    win::SendMessage(talk, UM_TALK_ANIMATE, 0, 0);  // past the portrait's opening
  for (auto _ : state) win::SendMessage(talk, UM_TALK_ANIMATE, 0, 0);
  win::DestroyWindow(talk);
}
TZ2_BENCHMARK(BM_TalkTick640x480)->Unit(benchmark::kMicrosecond);

void BM_OpeningStepWithSparkles(benchmark::State& state) {
  CampaignScreensDesk desk;
  if (!desk.started()) return state.SkipWithError("no campaign");
  std::unique_ptr<DibPicture> work = LoadDataPicture("Opnbass.mbm");
  if (work == nullptr || !work->HasPixels()) return state.SkipWithError("no opening");
  SetOpeningOver(false);
  SeedRandom(7);
  for (int step = 0; step < 100; ++step)
    PlayOpeningDemo(nullptr, work.get(), kOpeningBandX, kOpeningBandY, step);
  // The composed steps with sparkles, round and round.
  int step = 100;
  for (auto _ : state) {
    PlayOpeningDemo(nullptr, work.get(), kOpeningBandX, kOpeningBandY, step);
    step = step == 140 ? 100 : step + 1;
  }
}
TZ2_BENCHMARK(BM_OpeningStepWithSparkles)->Unit(benchmark::kMicrosecond);

void BM_EndingTick(benchmark::State& state) {
  CampaignScreensDesk desk;
  if (!desk.started()) return state.SkipWithError("no campaign");
  CreateEndWindow(desk.frame());
  win::Hwnd ending = win::FindWindow("EndWindow", "");
  if (ending == nullptr) return state.SkipWithError("no ending");
  for (auto _ : state) win::SendMessage(ending, win::WM_TIMER, 16013, 0);
  win::DestroyWindow(ending);
}
TZ2_BENCHMARK(BM_EndingTick)->Unit(benchmark::kMicrosecond);

void BM_TitleMenuMouseMove(benchmark::State& state) {
  CampaignScreensDesk desk;
  if (!desk.started()) return state.SkipWithError("no campaign");
  win::Hwnd menu =
      win::CreateDialogParam(GetAppInstance(), IDD_TITLE_MENU, desk.frame(), TitleMenuDlgProc, 0);
  if (menu == nullptr) return state.SkipWithError("no menu");
  // From the start button to the settings and back.
  const win::LParam at[2] = {win::MakeLParam(100, 40), win::MakeLParam(100, 100)};
  int i = 0;
  for (auto _ : state) {
    win::SendMessage(menu, win::WM_MOUSEMOVE, 0, at[i]);
    i ^= 1;
  }
  win::DestroyWindow(menu);
}
TZ2_BENCHMARK(BM_TitleMenuMouseMove)->Unit(benchmark::kMicrosecond);

void BM_TopMenuMouseMove(benchmark::State& state) {
  CampaignScreensDesk desk;
  if (!desk.started()) return state.SkipWithError("no campaign");
  SetTopMenuIntroFlag(0);  // the short intro
  win::Hwnd menu =
      win::CreateDialogParam(GetAppInstance(), IDD_PICTURE_SCREEN, desk.frame(), TopMenuDlgProc, 0);
  if (menu == nullptr) return state.SkipWithError("no menu");
  win::headless::RunFor(5000);  // the intro played out
  // From the first button to the second and back: the highlight moves each time.
  const win::LParam at[2] = {win::MakeLParam(100, 40), win::MakeLParam(120, 90)};
  int i = 0;
  for (auto _ : state) {
    win::SendMessage(menu, win::WM_MOUSEMOVE, 0, at[i]);
    i ^= 1;
  }
  win::DestroyWindow(menu);
}
TZ2_BENCHMARK(BM_TopMenuMouseMove)->Unit(benchmark::kMicrosecond);

void BM_ReportCountUpTick(benchmark::State& state) {
  CampaignScreensDesk desk;
  if (!desk.started()) return state.SkipWithError("no campaign");
  Country player;
  player.Attach(1);
  player.SetFunds(0);
  GameImage().SetRewardMoney(900000);
  win::Hwnd report = win::CreateDialogParam(GetAppInstance(), IDD_CLEAR_REPORT, desk.frame(),
                                            ClearReportDlgProc, 0);
  ReportState* s = report != nullptr ? ReportOf(report) : nullptr;
  if (s == nullptr || s->child == nullptr) return state.SkipWithError("no report");
  DrawClearReportPage(report, s->child, 1);
  DrawClearReportPage(report, s->child, 2);
  for (auto _ : state) {
    // Always half way: 900 ticks of 1000 to the end.
    if (s->counter >= 800000) s->counter = 1000;
    win::SendMessage(report, win::WM_TIMER, TIMER_REWARD_COUNT, 0);
  }
  win::DestroyWindow(report);
}
TZ2_BENCHMARK(BM_ReportCountUpTick)->Unit(benchmark::kMicrosecond);

}  // namespace
