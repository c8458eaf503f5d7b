// The whole campaign played from the program's entry point on the generated set, by scripted
// input: the opening and the title, a new campaign and its exercise, every chapter's
// headquarters (the strengthening and the corps organisation on the chapter's first visit) and
// its operations, chosen on the selection, briefed and appointed; the final chapter's choices as
// many as the corps grade asks; the ending with its credits on the virtual clock, and a click
// back to the title with the full opening.
//
// Each operation begins with the set-up turn, the commanders placed on the HQs through the site
// screen, and is played by the rules playthrough's orders. The sample maps are not all won by
// those orders (the scripted army cannot reach ships and helicopters, and the computer's two
// corps hold some HQs to the turn limit): an operation still undecided at kPlayedTurns is won
// there through the rules' own declaration of the winner, so that every chapter ends after a
// known number of turns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "campaign/commanders/commander_appoint.h"
#include "campaign/commanders/commander_appoint_probe.h"
#include "campaign/commanders/commander_sites.h"
#include "campaign/commanders/deploy_commanders.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/flow/bk_window.h"
#include "campaign/hq/corps_organization.h"
#include "campaign/hq/corps_picker.h"
#include "campaign/hq/mod_tech_dialog.h"
#include "campaign/hq/mod_tech_dialog_probe.h"
#include "campaign/hq/modification_tab.h"
#include "campaign/hq/modification_tab_probe.h"
#include "campaign/hq/production_tab.h"
#include "campaign/hq/reequip_tab.h"
#include "campaign/hq/reequip_tab_probe.h"
#include "campaign/hq/roster_tab.h"
#include "campaign/hq/section_menu.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/tech_grid.h"
#include "campaign/hq/weapon_list.h"
#include "campaign/operations/operation_briefing.h"
#include "campaign/operations/operation_select.h"
#include "campaign/operations/operation_select_probe.h"
#include "campaign/operations/top_menu.h"
#include "campaign/system/system_menu.h"
#include "campaign/talks/talk_dialogs.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/stage_table.h"
#include "core/window_registry.h"
#include "info/game_message.h"
#include "info/production_panel.h"
#include "info/three_face_dialog.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "map/order_code.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/os/clock.h"
#include "platform/os/host_names.h"
#include "platform/win/desktop.h"
#include "platform/win/file_dialog.h"
#include "rules/victory.h"
#include "shell/app_main.h"
#include "tests/rules/playthrough_play.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"
#include "tests/support/dialog_log.h"
#include "ui/confirmation_box.h"
#include "ui/corps_troops.h"
#include "ui/message_box_dialog.h"

namespace flow_test {
namespace whole_campaign_test_cases {

// The turn at which an operation the orders have not decided is won.
constexpr int kPlayedTurns = 6;
// The credits run 158 lines of 7 ticks of 150 ms; the label follows within five ticks.
constexpr uint64_t kCreditsMs = 158 * 7 * 150 + 10 * 150;

// The stage code of a row of the operation table (rows past the stage table have none).
int CodeOfStage(int stage_index) {
  const char* name = StageMapName(stage_index);
  return name != nullptr ? std::atoi(name + 3) : -1;
}

bool Runs(win::Hwnd dialog, win::DlgProc proc) {
  return dialog != nullptr &&
         win::GetWindowLong(dialog, win::DWL_DLGPROC) == reinterpret_cast<intptr_t>(proc);
}

void ClickIn(win::Hwnd dialog, int x, int y) {
  win::Point p{x, y};
  win::ClientToScreen(dialog, &p);
  win::headless::Click(p.x, p.y);
}

class WholeCampaignTest : public FlowWorld {
 protected:
  struct Operation {
    int code;
    int chapter;
    bool won_by_orders;
  };

  // The operation on the map, from its set-up turn: the playthrough's orders to kPlayedTurns,
  // then the win declared when the map is still open.
  void PlayOperation() {
    SetOrderCode(0);  // a new map: no order of the last one pending
    Operation op{Scenario().GetStageCode(), CampaignProgress().GetChapter(), false};
    SetDebugFlag(3, 1);
    playthrough::PlayOperation(kPlayedTurns, false);
    SetDebugFlag(3, 0);
    for (int s = 0; s < 3; ++s) placed_all_ = placed_all_ && GetSortieCommander(s) == 255;
    if (!playthrough::MapEnded()) {
      DeclareWinner(1, COUNTRY_ELIMINATED);
      SetOrderCode(ORDER_MAP_ENDED);
    } else {
      op.won_by_orders = PlayerHasWon();
    }
    operations_.push_back(op);
    win::Message pending;
    if (!win::PeekMessage(&pending, PeekFrameWindow(), UM_GAME_FLOW, UM_GAME_FLOW,
                          win::PM_NOREMOVE))
      win::PostMessage(PeekFrameWindow(), UM_GAME_FLOW, GAME_FLOW_OPERATION_ENDED, 1);
  }

  // A player leaves a little time between two acts while a timer can move the clock; with none,
  // the screen waits for the act.
  bool TooSoon(uint64_t ms) const {
    return os::NowMilliseconds() < last_choice_ + ms && win::GetNextTimerDue() != UINT64_MAX;
  }

  // One thing a player does at an idle moment; true when something was done.
  bool PlayerStep() {
    if (playing_) return false;  // the modal screens of an operation's set-up answer themselves
    win::Hwnd shown = talk_test::CampaignAnswers::ShownDialog();
    // The set-up turn, once its notice to place the commanders has been clicked away.
    if (shown == nullptr && PeekFrameWindow() && GetMapViewWindow() && GetBkWindow() == nullptr &&
        Scenario().GetTurn() == 0 && GetMapViewWindow() != last_view_) {
      last_view_ = GetMapViewWindow();
      playing_ = true;
      PlayOperation();
      playing_ = false;
      return true;
    }
    // The organisation executed: the corps as they now stand.
    if (!corps_before_.empty() && corps_after_.empty() && script_.empty() &&
        Runs(shown, SectionMenuDlgProc))
      corps_after_ = {CountCorpsTroops(0), CountCorpsTroops(1)};
    if (Runs(shown, TopMenuDlgProc) && shown != last_menu_) {
      // A new top menu: the chapter's first visit goes to the headquarters first.
      last_menu_ = shown;
      const int chapter = CampaignProgress().GetChapter();
      if (!menu_plan_.empty() && visited_.count(chapter) != 0) {
        answers_->QueueTopMenu(menu_plan_.front());
        menu_plan_.pop_front();
      } else if (visited_.insert(chapter).second) {
        answers_->QueueTopMenu(TOP_MENU_HEADQUARTERS);
        answers_->QueueSectionMenu(SECTION_BUTTON_STRENGTHEN);
        answers_->QueueSectionMenu(SECTION_BUTTON_CORPS);
        // Each chapter a troop bought for the production tab's corps.
        ScriptABuy();
        if (chapter == 1) {
          ScriptEveryTab();
          ScriptOrganisation();
        }
        if (chapter == 5) {
          // The orders have cost the army most of its troops: a troop bought for the next corps
          // too (through the corps picker), so that each final operation has a corps to appoint.
          script_.push_back(Click(ProductionDlgProc, strengthen::kPickerHit.left + 20,
                                  strengthen::kPickerHit.top + 10));
          script_.push_back(Click(CorpsPickerDlgProc, 90, kCorpsPickerRowHeight * 1 + 12));
          ScriptABuy();
        }
      } else {
        answers_->QueueTopMenu(TOP_MENU_OPERATIONS);
      }
      return false;
    }
    if (Runs(shown, SelectOperationDlgProc) && IsOperationMapLive(shown))
      return ChooseOperation(shown);
    // A press on the selected troop's cell opens its detail: closed again.
    if (!script_.empty() && script_.front().proc == ReequipDlgProc &&
        Runs(shown, TroopDetailDialogProc)) {
      if (TooSoon(300)) return false;
      last_choice_ = os::NowMilliseconds();
      ClickIn(shown, troop_details::kCloseButtonArea.left + 20,
              troop_details::kCloseButtonArea.top + 20);
      return true;
    }
    if (!script_.empty() && Runs(shown, script_.front().proc)) {
      if (TooSoon(300)) return false;
      last_choice_ = os::NowMilliseconds();
      if (!script_.front().act(shown)) return false;
      script_.erase(script_.begin());
      return true;
    }
    if (Runs(shown, AppointCommandersDlgProc) && IsAppointmentReady(shown) &&
        CampaignProgress().GetChapter() == 5)
      return AppointOneCorps(shown);
    if (win::Hwnd end = win::FindWindow("EndWindow", "")) {
      if (ending_seen_at_ == 0) ending_seen_at_ = os::NowMilliseconds();
      if (os::NowMilliseconds() < ending_seen_at_ + kCreditsMs || ending_clicked_) return false;
      ending_clicked_ = true;
      QueueTitleAnswer(IDM_TITLE_EXIT);
      ClickIn(end, 320, 240);
      return true;
    }
    return false;
  }

  // The selection: the chapter's bonus map once it is offered (in chapter 2 the map of the two
  // human sides), else the first open operation; a click a tick after the last.
  bool ChooseOperation(win::Hwnd dialog) {
    if (TooSoon(200)) return false;
    int row = -1;
    for (int r = 0; r < kOperationRows; ++r) {
      if (GetOperationRow(r).state != OPERATION_OPEN) continue;
      if (row < 0 || CodeOfStage(r) % 100 == 6) row = r;
    }
    if (row < 0) return false;
    last_choice_ = os::NowMilliseconds();
    const OperationRow& r = GetOperationRow(row);
    win::Point p{r.mark_x + 18, r.mark_y + 50};
    win::ClientToScreen(dialog, &p);
    // The marker takes the mouse at the screen's next tick; the press then chooses it.
    if (hovering_ != dialog || hover_row_ != row) {
      hovering_ = dialog;
      hover_row_ = row;
      win::headless::MoveMouse(p.x, p.y);
      return true;
    }
    win::headless::Click(p.x, p.y);
    return true;
  }

  // The final chapter: one corps for each chosen operation, so that the corps with troops go round
  // all of them.
  bool AppointOneCorps(win::Hwnd dialog) {
    if (TooSoon(200)) return false;
    last_choice_ = os::NowMilliseconds();
    for (int slot = 0; slot < 3; ++slot) {
      if (GetSortieCommander(slot) == 255) continue;
      ClickIn(dialog, 564, 372);  // proceed
      return true;
    }
    for (int corps = 0; corps < 9; ++corps) {
      if (!CanAppointCorps(corps)) continue;
      ClickIn(dialog, 150, 88 + 24 * corps + 12);
      ++final_appointed_;
      final_needed_ = GetChosenOperationCount();
      return true;
    }
    // No corps with troops is left to appoint: the final operations cannot be staffed, and the
    // game is closed from outside.
    if (!starved_) {
      starved_ = true;
      ADD_FAILURE() << "no corps with troops left for final operation " << final_appointed_ + 1;
      win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, 1, 0);
    }
    return false;
  }

  // Chapter 1: from production every tab through the bar, the modal depth one each time; in the
  // modification tab the tanks' class, a weapon and a technology make a modified weapon.
  void ScriptEveryTab() {
    ScriptTab(ProductionDlgProc, STRENGTHEN_MODIFICATION, ModificationDlgProc);
    script_.push_back(Click(ModificationDlgProc, 268 + 10, 8 + 24 + 10));  // the tanks' class tab
    const win::Point cell = WeaponCellOrigin(0);
    script_.push_back(Click(ModificationDlgProc, cell.x + 40, cell.y + 30));
    const win::Point tech = TechGridCell(0);
    script_.push_back(Click(ModTechDlgProc, tech.x + 10, tech.y + 10));
    script_.push_back({ModTechDlgProc, [this](win::Hwnd d) {
                         if (GetModTechFlashPhase() != 0) return false;
                         modified_ = GetModTechNewWeapon();
                         ClickIn(d, kModTechOk.x + 20, kModTechOk.y + 20);
                         return true;
                       }});
    script_.push_back({ModificationDlgProc, [this](win::Hwnd) {
                         if (GetModificationInputFlag() == 0) return false;
                         Weapon w;
                         modified_base_ = w.Attach(modified_) ? w.GetModifiedBase() : -1;
                         return true;
                       }});
    ScriptTab(ModificationDlgProc, STRENGTHEN_REEQUIP, ReequipDlgProc);
    // Re-equipment for all troops: a tank troop's cell (its class lists nine weapons), the mode
    // button, a weapon of the list, its re-equip button.
    script_.push_back({ReequipDlgProc, [this](win::Hwnd d) {
                         Troop t;
                         Weapon w;
                         if (t.Attach(GetReequipSelectedTroop()) && w.Attach(t.GetWeaponId()) &&
                             w.GetUnitClass() == 5)
                           return true;
                         if (reequip_cell_ >= strengthen::kGridCells)
                           return true;  // no tank: the test says so
                         const win::Point o = TroopCellOrigin(reequip_cell_++);
                         ClickIn(d, o.x + 20, o.y + 20);
                         last_choice_ = os::NowMilliseconds();
                         return false;
                       }});
    script_.push_back(Click(ReequipDlgProc, reequip::kAllTroopsButton.left + 50, 254));
    script_.push_back({ReequipDlgProc, [this](win::Hwnd) {
                         reequip_mode_ = GetReequipMode();
                         money_before_reequip_ = GetCampaignMoney();
                         return true;
                       }});
    // The cheapest weapon of the page other than the selected troop's, hovered, then pressed.
    script_.push_back({ReequipDlgProc, [this](win::Hwnd d) {
                         Troop t;
                         const int own = t.Attach(GetReequipSelectedTroop()) ? t.GetWeaponId() : -1;
                         const int top = GetWeaponListPageTop();
                         int cheapest = 1 << 30;
                         for (int slot = 0;
                              slot < kWeaponListPage && top + slot < GetWeaponListCount(); ++slot) {
                           Weapon w;
                           const int id = GetWeaponListEntry(top + slot);
                           if (id == own || !w.Attach(id) || w.GetPrice() >= cheapest) continue;
                           cheapest = w.GetPrice();
                           reequip_slot_ = slot;
                         }
                         const win::Point o = WeaponCellOrigin(reequip_slot_);
                         win::Point p{o.x + 76, o.y + 30};
                         win::ClientToScreen(d, &p);
                         win::headless::MoveMouse(p.x, p.y);
                         return true;
                       }});
    script_.push_back({ReequipDlgProc, [this](win::Hwnd d) {
                         const win::Point o = WeaponCellOrigin(reequip_slot_);
                         ClickIn(d, o.x + 76, o.y + 30);
                         return true;
                       }});
    script_.push_back(
        {WeaponDetailDialogProc, [this](win::Hwnd d) {
           reequip_detail_mode_ = GetWeaponDetailMode();
           const win::Rect& b =
               weapon_details::kButtonAreas[reequip_detail_mode_ == WEAPON_DETAIL_REEQUIP ? 0 : 1];
           ClickIn(d, b.left + 20, b.top + 20);
           return true;
         }});
    script_.push_back({ReequipDlgProc, [this](win::Hwnd) {
                         money_after_reequip_ = GetCampaignMoney();
                         return true;
                       }});
    ScriptTab(ReequipDlgProc, STRENGTHEN_ROSTER, RosterDlgProc);
    // The roster: the first troop's detail, its delete button, the question confirmed.
    script_.push_back({RosterDlgProc, [this](win::Hwnd d) {
                         roster_before_ = CountCorpsTroops(GetStrengthenCorps(nullptr));
                         const win::Point o = TroopCellOrigin(0);
                         ClickIn(d, o.x + 20, o.y + 20);
                         return true;
                       }});
    script_.push_back(Click(TroopDetailDialogProc, troop_details::kDeployButtonArea.left + 20,
                            troop_details::kDeployButtonArea.top + 20));
    script_.push_back(Click(ConfirmDialogProc, kConfirmOkX + 20, kConfirmButtonY + 20));
    script_.push_back({RosterDlgProc, [this](win::Hwnd) {
                         roster_after_ = CountCorpsTroops(GetStrengthenCorps(nullptr));
                         return true;
                       }});
    ScriptTab(RosterDlgProc, STRENGTHEN_PRODUCTION, ProductionDlgProc);
  }

  // Chapter 1's organisation: the left corps' first troop moved to the right, the moved troop
  // exchanged with the left's new first; executed, its question confirmed.
  void ScriptOrganisation() {
    using namespace corps_org;
    script_.push_back({CorpsOrganizationDlgProc, [this](win::Hwnd d) {
                         corps_before_ = {CountCorpsTroops(0), CountCorpsTroops(1)};
                         ClickIn(d, kToRight.left + 10, kToRight.top + 30);
                         return true;
                       }});
    script_.push_back(Click(CorpsOrganizationDlgProc, kExchange.left + 40, kExchange.top + 20));
    script_.push_back(Click(CorpsOrganizationDlgProc, kExecute.left + 30, kExecute.top + 20));
    script_.push_back(Click(ConfirmDialogProc, kConfirmOkX + 20, kConfirmButtonY + 20));
  }

  void SetUp() override {
    FlowWorld::SetUp();
    win::headless::SetVirtualTimeLimit(4ull * 3600 * 1000);
    std::shared_ptr<Steps> steps = steps_;
    std::shared_ptr<talk_test::CampaignAnswers> answers = answers_;
    win::headless::SetIdleScript([this, steps, answers] {
      if (PlayerStep()) return true;
      // The selection is the player's own: the default answers would take the first open map.
      win::Hwnd shown = talk_test::CampaignAnswers::ShownDialog();
      if (Runs(shown, SelectOperationDlgProc)) return false;
      // The screen the player's own script acts in next is its own, and so is the screen on show
      // while the script waits for a dialog that screen opens.
      if (!script_.empty() && Runs(shown, script_.front().proc)) return false;
      if (!script_.empty())
        for (win::DlgProc opened : {WeaponDetailDialogProc, TroopDetailDialogProc, ModTechDlgProc,
                                    ConfirmDialogProc, CorpsPickerDlgProc})
          if (script_.front().proc == opened)
            for (win::DlgProc opener :
                 {ProductionDlgProc, ModificationDlgProc, ReequipDlgProc, RosterDlgProc,
                  CorpsOrganizationDlgProc, TroopDetailDialogProc})
              if (Runs(shown, opener)) return false;
      if (Runs(shown, AppointCommandersDlgProc) && CampaignProgress().GetChapter() == 5)
        return false;
      return steps->RunNext() || campaign_player::Step() || answers->Step() ||
             dialog_log::ClickAwayANotice();
    });
  }

  std::vector<Operation> operations_;
  std::set<int> visited_;
  bool playing_ = false;
  bool placed_all_ = true;
  win::Hwnd last_view_ = nullptr;
  win::Hwnd last_menu_ = nullptr;
  uint64_t last_choice_ = 0;
  // One act of the player's own script: done in the screen of `proc` once it is on show and
  // `act` answers true (false: not ready yet, asked again later).
  struct Act {
    win::DlgProc proc;
    std::function<bool(win::Hwnd)> act;
  };
  std::vector<Act> script_;
  std::deque<int> menu_plan_;  // the top menus' choices after a chapter's first visit
  static Act Click(win::DlgProc proc, int x, int y) {
    return {proc, [x, y](win::Hwnd d) {
              ClickIn(d, x, y);
              return true;
            }};
  }
  static Act Move(win::DlgProc proc, int x, int y) {
    return {proc, [x, y](win::Hwnd d) {
              win::Point p{x, y};
              win::ClientToScreen(d, &p);
              win::headless::MoveMouse(p.x, p.y);
              return true;
            }};
  }
  // The production tab's first weapon bought for the corps on show.
  void ScriptABuy() {
    const win::Point cell = WeaponCellOrigin(0);
    script_.push_back(Move(ProductionDlgProc, cell.x + 70, cell.y + 30));
    script_.push_back(Click(ProductionDlgProc, cell.x + 70, cell.y + 30));
    script_.push_back(Click(WeaponDetailDialogProc,
                            kProductionPanelX + production_panel::kProduceButtonX + 20,
                            kProductionPanelY + production_panel::kButtonY + 20));
  }
  // A tab of the bar pressed, and the tab it opens seen to be owned by BkWindow alone.
  void ScriptTab(win::DlgProc from, int tab, win::DlgProc to) {
    script_.push_back(Click(from, strengthen::kTabX + strengthen::kTabPitch * tab + 20, 20));
    script_.push_back({to, [this](win::Hwnd d) {
                         ++tabs_seen_;
                         tabs_owned_by_bk_ += win::GetWindowOwner(d) == GetBkWindow();
                         return true;
                       }});
  }
  int final_appointed_ = 0;
  int tabs_seen_ = 0;
  int tabs_owned_by_bk_ = 0;
  int modified_ = -1;
  int modified_base_ = -1;
  int reequip_mode_ = -1, reequip_detail_mode_ = -1, reequip_slot_ = 0, reequip_cell_ = 1;
  int64_t money_before_reequip_ = 0, money_after_reequip_ = 0;
  int roster_before_ = -1, roster_after_ = -1;
  std::vector<int> corps_before_, corps_after_;
  int final_needed_ = 0;
  bool starved_ = false;
  win::Hwnd hovering_ = nullptr;
  int hover_row_ = -1;
  uint64_t ending_seen_at_ = 0;
  bool ending_clicked_ = false;
};

// Chapters 1 to 4 each end after their fifth or sixth cleared map (the bonus map taken as soon as
// it is offered, the two human sides' map 206 in chapter 2); chapter 5 asks for as many final
// operations as the corps grade (nine corps: three), each chosen, briefed and appointed in turn,
// then played 501, 502, 503. The ending follows the last, its credits run out on the virtual
// clock, and a click brings the title back with the full opening.
// At each of the three desktop sizes.
class WholeCampaignAtSizeTest : public WholeCampaignTest,
                                public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    win::headless::Init();
    WholeCampaignTest::SetUp();
  }
};

TEST_P(WholeCampaignAtSizeTest, FromTheTitleThroughEveryChapterToTheEndingAndBackToTheOpening) {
  ASSERT_EQ(win::GetDesktopSize().cx, GetParam().cx);
  QueueTitleAnswer(IDM_TITLE_START);
  EXPECT_EQ(WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL), 0);
  std::string played;
  for (const Operation& op : operations_) played += std::to_string(op.code) + " ";
  std::vector<int> per_chapter(6, 0);
  for (const Operation& op : operations_) ++per_chapter[op.chapter];
  EXPECT_EQ(played,
            "0 101 102 103 106 104 201 202 203 206 204 205 301 302 303 306 304 401 402 403 406 501 "
            "502 503 ");
  EXPECT_EQ(per_chapter, (std::vector<int>{1, 5, 6, 5, 4, 3}));
  EXPECT_TRUE(placed_all_) << "every sortie commander was placed through the site screen";
  EXPECT_EQ(campaign_player::ReportsSeen(), static_cast<int>(operations_.size()))
      << "a clear report after each";
  EXPECT_EQ(dialog_log::Count(DeployCommandersDlgProc), 1)
      << "the map of two human sides asked for the deployment";
  EXPECT_EQ(dialog_log::Count(ProductionDlgProc), 6)
      << "each chapter's first visit, and once more from the bar";
  EXPECT_EQ(tabs_seen_, 4);
  EXPECT_EQ(tabs_owned_by_bk_, 4)
      << "each tab opened by the bar is owned by BkWindow: the modal depth stays one";
  EXPECT_GE(modified_, 500) << "a modified weapon was made";
  EXPECT_EQ(modified_base_, 6) << "on the tanks' first weapon";
  EXPECT_TRUE(script_.empty()) << "the player's own script ran to its end";
  EXPECT_EQ(reequip_mode_, REEQUIP_ALL_TROOPS);
  EXPECT_EQ(reequip_detail_mode_, WEAPON_DETAIL_REEQUIP) << "the weapon offered for all troops";
  EXPECT_NE(money_after_reequip_, money_before_reequip_) << "the re-equipment was paid";
  EXPECT_EQ(roster_after_, roster_before_ - 1) << "the roster lost the deleted troop";
  ASSERT_EQ(corps_before_.size(), 2u);
  EXPECT_EQ(corps_after_, (std::vector<int>{corps_before_[0] - 1, corps_before_[1] + 1}))
      << "the organisation moved one troop and exchanged two";
  EXPECT_EQ(dialog_log::Count(CorpsOrganizationDlgProc), 5)
      << "the organisation on each chapter's first visit";
  EXPECT_EQ(final_needed_, 3) << "nine corps: three final operations to choose";
  EXPECT_EQ(final_appointed_, 3) << "a corps for each";
  EXPECT_GT(campaign_player::LevelUpsSeen(), 0) << "commanders rose on the reports' third page";
  EXPECT_TRUE(ending_clicked_) << "the ending came and its credits ran out";
  EXPECT_EQ(campaign_player::TitleModes(), (std::vector<int>{0, 0}))
      << "the full opening after the ending";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeCampaignAtSizeTest,
                         ::testing::Values(win::Size{640, 480}, win::Size{800, 600},
                                           win::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<win::Size>& info) {
                           return std::to_string(info.param.cx) + "x" +
                                  std::to_string(info.param.cy);
                         });

// What a headquarters save carries of the strengthening: the troop table (the stored army's
// troops), the weapon table (the modified weapons) and the campaign's money.
struct HeadquartersState {
  std::vector<uint8_t> troops, weapons;
  int32_t money = 0;
  static HeadquartersState Now() {
    return {std::vector<uint8_t>(GetTroopBlock(), GetTroopBlock() + kGameBlockSize[BLOCK_TROOP]),
            std::vector<uint8_t>(GetWeaponBlock(), GetWeaponBlock() + kGameBlockSize[BLOCK_WEAPON]),
            GetCampaignMoney()};
  }
  bool operator==(const HeadquartersState&) const = default;
};

// Chapter 1's first visit buys a troop and makes a modified weapon; the system menu of the top
// menu saves the game. The money and a troop then change, and the system menu's load brings back
// the saved troops, weapons and money, and the top menu (the save was made at headquarters).
TEST_F(WholeCampaignTest,
       AHeadquartersSaveAfterBuyingAndModifyingLoadsBackTheTroopsTheWeaponsAndTheMoney) {
  using win::headless::FileDialogAction;
  QueueTitleAnswer(IDM_TITLE_START);
  menu_plan_ = {TOP_MENU_SYSTEM, TOP_MENU_SYSTEM, TOP_MENU_TITLE};
  constexpr win::Point kSave{16 + 54, 16 + 18}, kLoad{132 + 54, 16 + 18},
      kClose{512 + 54, 424 + 18};
  HeadquartersState saved, changed, loaded;
  std::string save_name;
  auto menu = [] {
    win::Hwnd d = talk_test::CampaignAnswers::ShownDialog();
    return Runs(d, SystemMenuDlgProc) && win::headless::PendingFileDialogActions() == 0 ? d
                                                                                        : nullptr;
  };
  ThenWhen([&] {
    win::Hwnd m = menu();
    if (m == nullptr) return false;
    win::headless::PlayFileDialog({FileDialogAction::Ok()});
    ClickIn(m, kSave.x, kSave.y);
    return true;
  });
  ThenWhen([&] {
    win::Hwnd m = menu();
    // The save's steps run on their pauses: done once the file is there.
    if (m == nullptr || GetSavePath()[0] == 0 ||
        !std::filesystem::exists(InSet("GData") / os::HostNameOfGameName(GetSavePath())))
      return false;
    save_name = GetSavePath();
    saved = HeadquartersState::Now();
    ClickIn(m, kClose.x, kClose.y);
    return true;
  });
  ThenWhen([&] {
    if (!Runs(talk_test::CampaignAnswers::ShownDialog(), TopMenuDlgProc)) return false;
    // The campaign changes after the save: the money, and the first stored troop is gone.
    SetCampaignMoney(1);
    Troop t;
    for (int i = 0; i < kTroopCount; ++i)
      if (t.Attach(i) && t.GetWeaponId() != 0xFFFF) {
        t.Clear(i);
        break;
      }
    changed = HeadquartersState::Now();
    return true;
  });
  ThenWhen([&] {
    win::Hwnd m = menu();
    if (m == nullptr) return false;
    win::headless::PlayFileDialog({FileDialogAction::Select(save_name), FileDialogAction::Ok()});
    ClickIn(m, kLoad.x, kLoad.y);
    return true;
  });
  ThenWhen([&] {
    if (!Runs(talk_test::CampaignAnswers::ShownDialog(), TopMenuDlgProc) || !menu_plan_.empty())
      return false;
    loaded = HeadquartersState::Now();
    QueueTitleAnswer(IDM_TITLE_EXIT);
    return true;
  });

  EXPECT_EQ(WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL), 0);
  EXPECT_TRUE(StepsDone());
  EXPECT_TRUE(script_.empty()) << "the troop bought and the weapon modified";
  EXPECT_GE(modified_, 500);
  EXPECT_FALSE(save_name.empty());
  EXPECT_TRUE(std::filesystem::exists(InSet("GData") / os::HostNameOfGameName(save_name)));
  EXPECT_FALSE(changed == saved);
  EXPECT_TRUE(loaded == saved) << "the saved troops, weapons and money came back";
  EXPECT_EQ(loaded.money, saved.money);
  EXPECT_EQ(operations_.size(), 1u) << "only the exercise was played";
}

}  // namespace whole_campaign_test_cases
}  // namespace flow_test
