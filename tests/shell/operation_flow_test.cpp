// The way from the top menu into an operation, played from the program's entry point by clicks
// at the screens' places: the selection's return, the briefing's return to the selection, the
// appointment's return to the briefing and the three faces refused, then the selection, the
// briefing with its typing skipped by a click, the appointment and the confirmation start map
// 101 with the appointed corps in the sortie slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/commanders/commander_appoint.h"
#include "campaign/commanders/commander_appoint_probe.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/operations/operation_briefing.h"
#include "campaign/operations/operation_briefing_probe.h"
#include "campaign/operations/operation_select.h"
#include "campaign/operations/operation_select_probe.h"
#include "campaign/operations/top_menu.h"
#include "core/debug_flags.h"
#include "core/messages.h"
#include "core/stage_table.h"
#include "core/window_registry.h"
#include "model/scenario.h"
#include "shell/app_main.h"
#include "tests/rules/playthrough_play.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"

namespace flow_test {
namespace operation_flow_test_cases {

class OperationFlowTest : public FlowWorld {
 protected:
  // Scripted turns with the rules' boxes answered at once; a map an order ended is announced.
  static void Play(bool passive) {
    SetDebugFlag(3, 1);
    playthrough::PlayOperation(0, passive);
    SetDebugFlag(3, 0);
    win::Message pending;
    if (playthrough::MapEnded() && !win::PeekMessage(&pending, PeekFrameWindow(), UM_GAME_FLOW,
                                                     UM_GAME_FLOW, win::PM_NOREMOVE))
      win::PostMessage(PeekFrameWindow(), UM_GAME_FLOW, GAME_FLOW_OPERATION_ENDED, 1);
  }
  static bool InOperation(int stage_code) {
    return PeekFrameWindow() && GetMapViewWindow() && GetBkWindow() == nullptr &&
           Scenario().GetStageCode() == stage_code;
  }
  static win::Hwnd Dialog(win::DlgProc proc) {
    win::Hwnd d = talk_test::CampaignAnswers::ShownDialog();
    return d != nullptr &&
                   win::GetWindowLong(d, win::DWL_DLGPROC) == reinterpret_cast<intptr_t>(proc)
               ? d
               : nullptr;
  }
  static void Click(win::Hwnd d, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(d, &p);
    win::headless::Click(p.x, p.y);
  }
  static void Move(win::Hwnd d, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(d, &p);
    win::headless::MoveMouse(p.x, p.y);
  }
  // The screen's step once it answers the mouse; `log` names it in the order of the visits.
  template <class Ready, class Act>
  void ThenOn(win::DlgProc proc, Ready ready, Act act) {
    ThenWhen([this, proc, ready, act] {
      win::Hwnd d = Dialog(proc);
      if (d == nullptr || !ready(d)) return false;
      act(d);
      return true;
    });
  }
  // The selection: the mouse onto map 101's marker, a tick later the click that chooses it.
  void ThenChooseMap101() {
    ThenOn(SelectOperationDlgProc, IsOperationMapLive, [](win::Hwnd d) {
      const OperationRow& r = GetOperationRow(StageIndexOfCode(101));
      Move(d, r.mark_x + 18, r.mark_y + 50);
      os::AdvanceVirtualClock(120);
    });
    ThenOn(SelectOperationDlgProc, IsOperationMapLive, [this](win::Hwnd d) {
      const OperationRow& r = GetOperationRow(StageIndexOfCode(101));
      visits_.push_back("choose");
      Click(d, r.mark_x + 18, r.mark_y + 50);
    });
  }
  void ThenInBriefing(const char* what, int x, int y) {
    ThenOn(BriefingDlgProc, IsBriefingIdle, [this, what, x, y](win::Hwnd d) {
      visits_.push_back(what);
      Click(d, x, y);
    });
  }
  std::vector<std::string> visits_;
};

TEST_F(OperationFlowTest, EveryReturnGoesBackAStepAndTheConfirmedAppointmentStartsTheOperation) {
  QueueTitleAnswer(IDM_TITLE_START);
  answers_->QueueTopMenu(TOP_MENU_OPERATIONS);
  ThenWhen([] {
    if (!InOperation(0)) return false;
    Play(false);  // the exercise won
    return true;
  });
  // The selection's return button: back to the top menu, which goes to the operations again.
  ThenOn(SelectOperationDlgProc, IsOperationMapLive, [this](win::Hwnd d) {
    visits_.push_back("selection back");
    Click(d, 560, 430);
  });
  // The top menu again: a right click skips its intro, then its operations button.
  auto menu_idle = [](win::Hwnd) { return true; };
  ThenOn(TopMenuDlgProc, menu_idle, [](win::Hwnd d) {
    win::Point p{10, 10};
    win::ClientToScreen(d, &p);
    win::headless::Click(p.x, p.y, win::input::Button::kRight);
  });
  ThenOn(TopMenuDlgProc, menu_idle, [](win::Hwnd d) { Click(d, 100, 40); });
  ThenChooseMap101();
  ThenInBriefing("briefing back", 560, 430);
  ThenChooseMap101();
  ThenInBriefing("briefing go", 560, 370);
  ThenOn(AppointCommandersDlgProc, IsAppointmentReady, [this](win::Hwnd d) {
    visits_.push_back("appointment back");
    Click(d, 560, 430);
  });
  ThenInBriefing("briefing go", 560, 370);
  for (const char* pass : {"refused", "confirmed"}) {
    ThenOn(AppointCommandersDlgProc, IsAppointmentReady,
           [](win::Hwnd d) { Click(d, 150, 88 + 12); });
    ThenOn(AppointCommandersDlgProc, IsAppointmentReady, [this, pass](win::Hwnd d) {
      visits_.push_back(std::string("appointment ") + pass);
      if (std::string(pass) == "refused")
        answers_->DeclineNextQuestion();  // the three faces' Cancel
      Click(d, 560, 370);
    });
  }
  std::vector<int> sortie;
  ThenWhen([&] {
    if (!InOperation(101)) return false;
    for (int s = 0; s < 3; ++s) sortie.push_back(GetSortieCommander(s));
    QueueTitleAnswer(IDM_TITLE_EXIT);
    Play(true);  // the player waits: the turn limit ends it lost
    return true;
  });
  EXPECT_EQ(WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL), 0);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(visits_,
            (std::vector<std::string>{"selection back", "choose", "briefing back", "choose",
                                      "briefing go", "appointment back", "briefing go",
                                      "appointment refused", "appointment confirmed"}));
  EXPECT_EQ(sortie, (std::vector<int>{0, 255, 255})) << "the one corps appointed went in";
}

}  // namespace operation_flow_test_cases
}  // namespace flow_test
