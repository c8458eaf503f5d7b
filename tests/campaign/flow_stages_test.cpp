// The campaign flow window's stages that open one strengthening tab by themselves (the
// modification and the re-equipment stages): the tab bar switches from it to another tab with
// only one tab open, and the headquarters menu is asked for once the visit ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "campaign/commanders/commander_appoint.h"
#include "campaign/commanders/commander_appoint_probe.h"
#include "campaign/flow/bk_window.h"
#include "campaign/hq/modification_tab.h"
#include "campaign/hq/reequip_tab.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/operations/operation_briefing.h"
#include "campaign/operations/operation_briefing_probe.h"
#include "campaign/operations/operation_select.h"
#include "campaign/operations/operation_select_probe.h"
#include "campaign/operations/top_menu.h"
#include "campaign/system/system_menu.h"
#include "core/messages.h"
#include "model/game_image.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/window_order_probe.h"
#include "tests/campaign/strengthen_world.h"

// The stage table's lookup (core/stage_table.h, whose stage count the sample set's builders
// also name).
int StageIndexOfCode(uint16_t code);

namespace campaign_test {
namespace flow_stages_test_cases {

class FlowStagesTest : public StrengthenWorld {
 protected:
  void SetUp() override {
    StrengthenWorld::SetUp();
    for (int hint = 0; hint < kStrengthenHintCount; ++hint) SetStrengthenHint(hint, 0);
    // The notices the campaign's events bring up are clicked away as well.
    std::shared_ptr<flow_test::Steps> steps = steps_;
    std::shared_ptr<talk_test::CampaignAnswers> answers = answers_;
    win::headless::SetIdleScript([steps, answers] {
      return steps->RunNext() || answers->Step() || dialog_log::ClickAwayANotice();
    });
  }
  static int VisibleDialogs() {
    int n = 0;
    for (win::Hwnd h = win::GetTopWindow(nullptr); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
      n += win::GetClassName(h) == "#32770" && win::IsWindowVisible(h);
    return n;
  }
  // The stage message the window asks for next after `message`: its own messages run (the
  // screens answered by the script and the player's answers) until it posts one of the stage
  // messages, which is taken from the queue unhandled; 0 when the window closed instead.
  static win::Msg NextStage(win::Hwnd bk, win::Msg message, win::LParam lp = 0) {
    win::PostMessage(bk, message, 0, lp);
    win::Message m;
    bool posted_taken = false;
    for (int i = 0; i < 200 && win::IsWindow(bk); ++i) {
      if (!win::PeekMessage(&m, bk, 0, 0, win::PM_REMOVE)) continue;
      const bool stage = (m.message >= UM_BK_HQ_MENU && m.message <= UM_BK_REEQUIP) ||
                         m.message == UM_BK_FINAL_MAPS;
      if (stage && posted_taken) return m.message;
      posted_taken = posted_taken || m.message == message;
      win::DispatchMessage(&m);
    }
    return 0;
  }
  // Runs the window's own messages until it asks for the stage message `next`; true when it did.
  static bool RunUntilAsked(win::Hwnd bk, win::Msg next) {
    win::Message m;
    for (int i = 0; i < 50; ++i) {
      if (win::PeekMessage(&m, bk, next, next, win::PM_REMOVE)) return true;
      if (win::PeekMessage(&m, bk, 0, 0, win::PM_REMOVE)) win::DispatchMessage(&m);
    }
    return false;
  }
};

// Each stage opens its tab; a tab chosen on the bar opens once that tab has ended (one tab on
// show, none left open beneath), its owner the campaign window; the end, confirmed, ends the
// visit, and the stage asks for the headquarters menu.
TEST_F(FlowStagesTest,
       TheModificationAndReequipmentStagesSwitchTabsOneAtATimeThenAskForTheHeadquartersMenu) {
  struct Case {
    const char* name;
    win::Msg stage;
    win::DlgProc first;
    int next_tab;
    win::DlgProc next;
  };
  const Case cases[] = {
      {"modification", UM_BK_MODIFY, ModificationDlgProc, STRENGTHEN_REEQUIP, ReequipDlgProc},
      {"re-equipment", UM_BK_REEQUIP, ReequipDlgProc, STRENGTHEN_MODIFICATION, ModificationDlgProc},
  };
  win::Hwnd bk = GetBkWindow();
  ASSERT_NE(bk, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    win::ClearDialogLog();
    int shown_with_next = -1;
    bool first_open = true;
    win::Hwnd next_owner = nullptr;
    ThenIn(c.first, [&c](win::Hwnd tab) {
      ClickIn(tab, strengthen::kTabX + strengthen::kTabPitch * c.next_tab + 26, 20);
    });
    ThenIn(c.next, [&](win::Hwnd tab) {
      shown_with_next = VisibleDialogs();
      next_owner = win::GetWindowOwner(tab);
      first_open = dialog_log::Of(c.first).front().open;
    });
    ThenEndVisit();
    win::PostMessage(bk, c.stage, 0, 0);
    EXPECT_TRUE(RunUntilAsked(bk, UM_BK_HQ_MENU));
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(shown_with_next, 1);
    EXPECT_FALSE(first_open)
        << "the stage's own tab ended before the next opened: the modal depth stays one";
    EXPECT_EQ(next_owner, bk);
    EXPECT_EQ(dialog_log::Count(c.first), 1);
    EXPECT_EQ(dialog_log::Count(c.next), 1);
    EXPECT_EQ(GetStrengthenWindow(), nullptr) << "the visit ended";
  }
}

// The stage machine from the screens' real answers: each message and answer gives the next
// message, in a walk through the campaign window (each row's screens answered by the player's
// clicks: the default answers, or the row's own).
TEST_F(FlowStagesTest, EachStageMessageAndAnswerGiveTheNextMessage) {
  win::Hwnd bk = GetBkWindow();
  ASSERT_NE(bk, nullptr);
  CampaignProgress().SetChapter(1);
  CampaignProgress().SetMode(1);
  answers_->AnswerSections(true);
  struct Row {
    const char* what;
    win::Msg message;
    std::function<void()> answer;
    win::Msg next;
  };
  auto top = [this](int choice) { return [this, choice] { answers_->QueueTopMenu(choice); }; };
  auto section = [this](int button) {
    return [this, button] { answers_->QueueSectionMenu(button); };
  };
  auto nothing = [] {};
  auto click_in = [this](win::DlgProc proc, int x, int y, std::function<bool(win::Hwnd)> ready) {
    return [this, proc, x, y, ready] {
      ThenWhen([proc, x, y, ready] {
        if (!Shown(proc) || !ready(DialogOf(proc))) return false;
        ClickIn(DialogOf(proc), x, y);
        return true;
      });
    };
  };
  auto always = [](win::Hwnd) { return true; };
  const Row rows[] = {
      {"top menu 1: the selection", UM_BK_TOP_MENU, top(TOP_MENU_OPERATIONS),
       UM_BK_SELECT_OPERATION},
      {"top menu 2: the headquarters", UM_BK_TOP_MENU, top(TOP_MENU_HEADQUARTERS), UM_BK_HQ_MENU},
      {"top menu 3: the system menu", UM_BK_TOP_MENU, top(TOP_MENU_SYSTEM), UM_BK_SYSTEM_MENU},
      {"the system menu closed", UM_BK_SYSTEM_MENU,
       click_in(SystemMenuDlgProc, 512 + 54, 424 + 18, always), UM_BK_TOP_MENU},
      {"the section menu's return", UM_BK_HQ_MENU, nothing, UM_BK_TOP_MENU},
      {"the section menu's strengthening", UM_BK_HQ_MENU, section(SECTION_BUTTON_STRENGTHEN),
       UM_BK_STRENGTHEN},
      {"the strengthening ended", UM_BK_STRENGTHEN, nothing, UM_BK_HQ_MENU},
      {"the section menu's corps", UM_BK_HQ_MENU, section(SECTION_BUTTON_CORPS), UM_BK_CORPS},
      {"the organisation executed", UM_BK_CORPS, nothing, UM_BK_HQ_MENU},
      {"the selection's return", UM_BK_SELECT_OPERATION,
       click_in(SelectOperationDlgProc, 560, 430, IsOperationMapLive), UM_BK_TOP_MENU},
      {"an operation chosen", UM_BK_SELECT_OPERATION, nothing, UM_BK_BRIEFING},
      {"the briefing's return", UM_BK_BRIEFING, click_in(BriefingDlgProc, 560, 430, IsBriefingIdle),
       UM_BK_SELECT_OPERATION},
      {"chosen again", UM_BK_SELECT_OPERATION, nothing, UM_BK_BRIEFING},
      {"the briefing proceeds", UM_BK_BRIEFING, nothing, UM_BK_APPOINT},
      {"the appointment's return", UM_BK_APPOINT,
       click_in(AppointCommandersDlgProc, 560, 430, IsAppointmentReady), UM_BK_BRIEFING},
      {"the briefing proceeds again", UM_BK_BRIEFING, nothing, UM_BK_APPOINT},
      {"the three faces refused", UM_BK_APPOINT, [this] { answers_->DeclineNextQuestion(); },
       UM_BK_APPOINT},
      {"the three faces confirmed", UM_BK_APPOINT, nothing, UM_BK_START},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.answer();
    EXPECT_EQ(NextStage(bk, row.message), row.next);
    EXPECT_TRUE(StepsDone());
  }
  // Top menu 4, the title (its question confirmed): the window closes, and the frame is asked
  // for the title.
  answers_->QueueTopMenu(TOP_MENU_TITLE);
  EXPECT_EQ(NextStage(bk, UM_BK_TOP_MENU), 0u);
  EXPECT_FALSE(win::IsWindow(bk));
  win::Message m;
  ASSERT_TRUE(win::PeekMessage(&m, frame_, UM_GAME_FLOW, UM_GAME_FLOW, win::PM_REMOVE));
  EXPECT_EQ(m.wParam, static_cast<win::WParam>(GAME_FLOW_RUN_TITLE));
  EXPECT_EQ(m.lParam, 1);
}

// The final chapter's set-up before its selection: the appointments of the last round are undone
// and the number of operations to choose follows the corps grade.
TEST_F(FlowStagesTest, TheFinalChapterSetUpTakesAsManyOperationsAsTheCorpsGrade) {
  win::Hwnd bk = GetBkWindow();
  ASSERT_NE(bk, nullptr);
  CampaignProgress().SetChapter(5);
  CampaignProgress().SetMode(1);
  const struct {
    int corps;
    int needed;
  } cases[] = {{5, 1}, {6, 2}, {9, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.corps);
    Corps corps;
    for (int n = 0; n < 60; ++n) {
      corps.Attach(n);
      corps.AssignCommander(n, n);
      corps.SetState(n < c.corps ? (n == 0 ? CORPS_APPOINTED : CORPS_USER) : 0);
    }
    GameImage().SetAppointedStage(0, StageIndexOfCode(501));
    answers_->QueueTopMenu(TOP_MENU_OPERATIONS);
    EXPECT_EQ(NextStage(bk, UM_BK_TOP_MENU), UM_BK_SELECT_OPERATION);
    EXPECT_EQ(GetChosenOperationCount(), c.needed) << "the appointed corps counts once set back";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetChosenOperation(i), 0);
    corps.Attach(0);
    EXPECT_EQ(corps.GetState(), CORPS_USER);
    EXPECT_EQ(GameImage().GetAppointedStage(0), 0);
  }
}

}  // namespace flow_stages_test_cases
}  // namespace campaign_test
