// Answers the campaign's screens the way a player does, from a test's idle script: a click in a
// shown talk and in the exercise screen (at most one every 100 virtual milliseconds while a timer
// can move the clock, so that it runs between the clicks), the army's name typed into the name
// entry and Enter, the OK button of the game's message box, and the top menu's buttons in the order
// a test queued them (without a queued choice the menu is left waiting; a right click first skips
// its intro), the section menu's buttons in the order a test queued them (else its return button),
// the end of the strengthening (its end button, confirmed), and the question of its title button
// and the confirmation of the appointed commanders (their three faces' OK unless a test queued a
// refusal); the operation screens with their defaults (the first open operation, the briefing's
// typing skipped and proceeded, the first corps appointed), the corps organisation executed as it
// opens, the commander deployment, HQ site screens and commander detail (see
// AnswerCommanderScreen), the re-equipment and roster tabs left by their end button, confirmed,
// after their first-visit hint is clicked away, and the modification tab's end button with its
// question. It remembers every talk it saw.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "campaign/commanders/commander_appoint.h"
#include "campaign/commanders/commander_appoint_probe.h"
#include "campaign/commanders/commander_detail.h"
#include "campaign/commanders/commander_sites.h"
#include "campaign/commanders/deploy_commanders.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/hq/corps_organization.h"
#include "campaign/hq/corps_picker.h"
#include "campaign/hq/modification_tab.h"
#include "campaign/hq/production_tab.h"
#include "campaign/hq/reequip_tab.h"
#include "campaign/hq/roster_tab.h"
#include "campaign/hq/section_menu.h"
#include "campaign/operations/exercise_screen.h"
#include "campaign/operations/operation_briefing.h"
#include "campaign/operations/operation_briefing_probe.h"
#include "campaign/operations/operation_select.h"
#include "campaign/operations/operation_select_probe.h"
#include "campaign/operations/top_menu.h"
#include "campaign/talks/talk_dialogs.h"
#include "info/game_message.h"
#include "info/three_face_dialog.h"
#include "platform/headless/headless.h"
#include "platform/os/clock.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_order_probe.h"
#include "ui/confirmation_box.h"
#include "ui/message_box_dialog.h"
#include "ui/name_entry_dialog.h"

namespace talk_test {

class CampaignAnswers {
 public:
  // The name typed into the name entry before Enter; empty keeps the proposed name.
  void SetArmyName(std::string cp932) { army_name_ = std::move(cp932); }
  // The next top menus are answered with these choices (TOP_MENU_*), one each.
  void QueueTopMenu(int choice) { top_menu_.push_back(choice); }
  // While held, the talks on show are left open (a test looks at them first).
  void HoldTalks(bool held) { talks_held_ = held; }
  // The next question of the top menu or BkWindow is declined.
  void DeclineNextQuestion() { decline_title_ = true; }
  // While held, the modification tab is left to the test (else its end button is pressed and its
  // question answered yes).
  void HoldModificationTab(bool held) { modification_held_ = held; }
  // The section menu: each menu takes the next queued button (SECTION_BUTTON_STRENGTHEN enters
  // the strengthening, whose production tab is then left by its end button, confirmed); without
  // one, the return button, the way back to the top menu.
  void QueueSectionMenu(int button) { section_menu_.push_back(button); }
  // Off: the section menu and the strengthening are left to the test's own script.
  void AnswerSections(bool on) { sections_ = on; }

  // One answer when a screen it knows is on show; true when it gave one.
  bool Step() {
    win::Hwnd dialog = ShownDialog();
    if (dialog == nullptr) return false;
    const auto proc = reinterpret_cast<win::DlgProc>(win::GetWindowLong(dialog, win::DWL_DLGPROC));
    // The corps organisation: execute as it stands, yes to its question; a picker is left with
    // a right click.
    if (proc == CorpsOrganizationDlgProc)
      return ClickIn(dialog, corps_org::kExecute.left + 30, corps_org::kExecute.top + 20);
    if (proc == CorpsPickerDlgProc) return ClickIn(dialog, 10, 10, win::input::Button::kRight);
    if (proc == ConfirmDialogProc && win::GetWindowOwner(dialog) != nullptr &&
        win::GetClassName(win::GetWindowOwner(dialog)) == "#32770" &&
        reinterpret_cast<win::DlgProc>(win::GetWindowLong(
            win::GetWindowOwner(dialog), win::DWL_DLGPROC)) == CorpsOrganizationDlgProc) {
      win::headless::PressKey(win::VK_RETURN);
      return true;
    }
    if (proc == NameEntryDialogProc) {
      if (!army_name_.empty()) {
        for (int i = 0; i < 20; ++i) win::headless::PressKey(win::VK_BACK);
        win::headless::TypeText(army_name_);
      }
      win::headless::PressKey(win::VK_RETURN);
      ++names_entered_;
      return true;
    }
    if (proc == MessageBoxDialogProc)
      return ClickIn(dialog, kMessageButtonX + 20, kMessageButtonY + 10);
    if (proc == ExerciseDlgProc) return ClickIn(dialog, 320, 240);
    if (proc == TopMenuDlgProc) {
      if (top_menu_.empty()) return false;
      if (intro_skipped_ != dialog) {
        if (!ClickIn(dialog, 10, 10, win::input::Button::kRight)) return false;
        intro_skipped_ = dialog;
        return true;
      }
      static const win::Point kButtons[4] = {{100, 40}, {120, 90}, {140, 140}, {500, 430}};
      const int choice = top_menu_.front();
      if (!ClickIn(dialog, kButtons[choice - 1].x, kButtons[choice - 1].y)) return false;
      top_menu_.pop_front();
      return true;
    }
    // The section menu and the strengthening section.
    if (proc == SectionMenuDlgProc && sections_) {
      const int button = section_menu_.empty() ? SECTION_BUTTON_RETURN : section_menu_.front();
      const int y =
          button == SECTION_BUTTON_STRENGTHEN ? 32 : (button == SECTION_BUTTON_CORPS ? 84 : 252);
      if (!ClickIn(dialog, 464, y + 24)) return false;
      if (!section_menu_.empty()) section_menu_.pop_front();
      return true;
    }
    if (proc == ProductionDlgProc) return sections_ && ClickIn(dialog, 236, 20);  // the end button
    if (OperationScreenStep(dialog, proc)) return true;
    if (proc == ThreeFaceDialogProc) {
      // The appointed commanders' faces: OK, or Cancel when a test queued a refusal.
      const bool decline = decline_title_;
      if (!ClickIn(dialog, (decline ? 264 : 192) + 10, 200 + 8)) return false;
      decline_title_ = false;
      return true;
    }
    // The re-equipment and roster tabs: their first-visit hint clicked away, then the end
    // button, and its question confirmed.
    if (proc == ReequipDlgProc || proc == RosterDlgProc)
      return sections_ && ClickIn(dialog, 237, 20);
    if (sections_ && (proc == GameMessageDialogProc || proc == ConfirmDialogProc)) {
      win::Hwnd owner = win::GetWindowOwner(dialog);
      const auto owner_proc =
          owner != nullptr && win::GetClassName(owner) == "#32770"
              ? reinterpret_cast<win::DlgProc>(win::GetWindowLong(owner, win::DWL_DLGPROC))
              : nullptr;
      if (owner_proc == ReequipDlgProc || owner_proc == RosterDlgProc) {
        if (proc == GameMessageDialogProc) return ClickIn(dialog, 40, 40);
        win::headless::PressKey(win::VK_RETURN);
        return true;
      }
    }
    // The modification tab: its end button, then yes to "部隊の強化を終了します".
    if (proc == ModificationDlgProc) return !modification_held_ && ClickIn(dialog, 236, 20);
    if (proc == ConfirmDialogProc && !modification_held_ &&
        OwnerRuns(dialog, ModificationDlgProc)) {
      win::headless::PressKey(win::VK_RETURN);
      return true;
    }
    if (proc == ConfirmDialogProc) {
      // The top menu's question and the appointed commanders' confirmation over BkWindow.
      win::Hwnd owner = win::GetWindowOwner(dialog);
      const win::DlgProc owner_proc =
          owner != nullptr && win::GetClassName(owner) == "#32770"
              ? reinterpret_cast<win::DlgProc>(win::GetWindowLong(owner, win::DWL_DLGPROC))
              : nullptr;
      const bool of_top_menu = owner_proc == TopMenuDlgProc;
      const bool of_strengthening =
          sections_ && owner_proc == ProductionDlgProc;  // the end of the visit
      if (owner == nullptr ||
          (!of_top_menu && !of_strengthening && win::GetClassName(owner) != "BkWindow"))
        return false;
      win::headless::PressKey(decline_title_ ? win::VK_ESCAPE : win::VK_RETURN);
      decline_title_ = false;
      return true;
    }
    if (proc == DeployCommandersDlgProc || proc == SiteCommanderDlgProc ||
        proc == CommanderDetailDlgProc)
      return AnswerCommanderScreen(dialog, proc);
    if (proc != EventDlgProc && proc != SituationTalkDlgProc && proc != ArmyRegistrationDlgProc)
      return false;
    talks_.insert(dialog);
    if (talks_held_) return false;
    return ClickIn(dialog, 320, 240);
  }

  int TalksSeen() const { return static_cast<int>(talks_.size()); }
  int NamesEntered() const { return names_entered_; }

  // The dialog's owner is a dialog running that procedure.
  static bool OwnerRuns(win::Hwnd dialog, win::DlgProc proc) {
    win::Hwnd owner = win::GetWindowOwner(dialog);
    return owner != nullptr && win::GetClassName(owner) == "#32770" &&
           reinterpret_cast<win::DlgProc>(win::GetWindowLong(owner, win::DWL_DLGPROC)) == proc;
  }

  // The topmost visible dialog window.
  static win::Hwnd ShownDialog() {
    for (win::Hwnd h = win::GetTopWindow(nullptr); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
      if (win::GetClassName(h) == "#32770" && win::IsWindowVisible(h)) return h;
    return nullptr;
  }

 private:
  // The operation screens: the selection chooses the first open operation once its map is live,
  // the briefing skips the typing and proceeds, the appointment appoints the first corps it may
  // (up to three) and proceeds.
  bool OperationScreenStep(win::Hwnd dialog, win::DlgProc proc) {
    if (proc == SelectOperationDlgProc) {
      if (!IsOperationMapLive(dialog)) return false;
      for (int row = 0; row < kOperationRows; ++row) {
        const OperationRow& r = GetOperationRow(row);
        if (r.state == OPERATION_OPEN) return ClickIn(dialog, r.mark_x + 18, r.mark_y + 50);
      }
      return ClickIn(dialog, 560, 430);  // nothing to choose: the return button
    }
    if (proc == BriefingDlgProc) {
      if (IsBriefingTyping(dialog)) return ClickIn(dialog, 200, 200);
      if (!IsBriefingIdle(dialog)) return false;
      return ClickIn(dialog, 564, 372);
    }
    if (proc == AppointCommandersDlgProc) {
      if (!IsAppointmentReady(dialog)) return false;
      int appointed = 0;
      for (int slot = 0; slot < 3; ++slot) appointed += GetSortieCommander(slot) != 255;
      for (int corps = 0; corps < 9 && appointed < 3; ++corps) {
        bool in_slot = false;
        for (int slot = 0; slot < 3; ++slot) in_slot = in_slot || GetSortieCommander(slot) == corps;
        if (!in_slot && CanAppointCorps(corps)) return ClickIn(dialog, 150, 88 + 24 * corps + 12);
      }
      return ClickIn(dialog, 564, 372);
    }
    return false;
  }

  // The commander screens. The deployment screen hands the first two sortie commanders to the
  // first side and confirms; the site screen takes the first sortie commander still to place and
  // confirms; a queued refusal presses cancel in either. The commander detail is closed by its
  // button.
  bool AnswerCommanderScreen(win::Hwnd dialog, win::DlgProc proc) {
    if (commander_screen_ != dialog) {
      commander_screen_ = dialog;
      commander_step_ = 0;
    }
    if (proc == CommanderDetailDlgProc)
      return ClickIn(dialog, kDetailCloseX + 10, kDetailCloseY + 10);
    constexpr int kConfirmX = 350, kConfirmY = 280, kCancelY = 330;
    if (decline_title_) {
      if (!ClickIn(dialog, kConfirmX, kCancelY)) return false;
      decline_title_ = false;
      return true;
    }
    const int portraits = proc == DeployCommandersDlgProc ? 2 : 1;
    int target = -1;
    for (int s = 0, seen = 0; s < 3 && target < 0; ++s)
      if (GetSortieCommander(s) != 255 && seen++ == commander_step_) target = s;
    if (commander_step_ < portraits && target >= 0) {
      if (!ClickIn(dialog, 50 + 92 * target + 40, 90 + 48)) return false;
      ++commander_step_;
      return true;
    }
    if (!ClickIn(dialog, kConfirmX, kConfirmY)) return false;
    commander_step_ = 99;
    return true;
  }

  bool ClickIn(win::Hwnd dialog, int x, int y,
               win::input::Button button = win::input::Button::kLeft) {
    // Clicks wait for the clock while a timer can move it; with none, the screen waits for one.
    const uint64_t now = os::NowMilliseconds();
    if (clicked_ && now < last_click_ + 100 && win::GetNextTimerDue() != UINT64_MAX) return false;
    clicked_ = true;
    last_click_ = now;
    win::Point p{x, y};
    win::ClientToScreen(dialog, &p);
    win::headless::Click(p.x, p.y, button);
    return true;
  }

  std::set<win::Hwnd> talks_;
  std::deque<int> top_menu_;
  std::deque<int> section_menu_;
  bool sections_ = true;
  win::Hwnd intro_skipped_ = nullptr;
  bool decline_title_ = false;
  bool talks_held_ = false;
  bool modification_held_ = false;
  std::string army_name_;
  int names_entered_ = 0;
  bool clicked_ = false;
  uint64_t last_click_ = 0;
  win::Hwnd commander_screen_ = nullptr;
  int commander_step_ = 0;
};

}  // namespace talk_test
