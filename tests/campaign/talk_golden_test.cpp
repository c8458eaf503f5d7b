// The talks as a player sees them at every desktop size, against reviewed pictures: an event
// talk over the campaign screen past its portrait's opening (tick 4 and later) in the stippled
// and in the meshed panel, the situation talk with its second text row in yellow, and the army
// registration with its name entry open over it. Each talk is a full-size screen over BkWindow:
// the talks opened without a picture of their own show BkWindow's picture under them, so its
// offsets and the talk's place must agree. Typed texts are left out of the pictures and probed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_dialogs.h"
#include "campaign/talks/talk_panels.h"
#include "campaign/talks/talk_state.h"
#include "core/messages.h"
#include "map/hq_thumbnail.h"
#include "platform/os/clock.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/campaign/golden_screen_checks.h"
#include "tests/support/golden.h"
#include "ui/name_entry_dialog.h"

namespace campaign_test {
namespace talk_golden_test_cases {

constexpr gdi::ColorRef kFieldInk = gdi::Rgb(192, 220, 192);
constexpr int kSpeaker = 17;  // the headquarters' advisor corps
// Past the opening wipe and the portrait's four opening frames, on the talk's own timer.
constexpr uint64_t kShownFor = 3000;

// The label row and the three text rows of the panel, in the talk's coordinates.
const gdi::Rect kLabelRow{kTalkLabelX - 2, kTalkLabelY - 2, 600, kTalkLabelY + kTalkTextSize + 2};
gdi::Rect TextRow(int row) {
  return {kTalkLabelX - 2, kTalkTextY[row] - 2, 600, kTalkTextY[row] + kTalkTextSize + 2};
}

// A click that turns the page, at once: what the talk shows next follows from the clock alone
// (the pages' clicks are seconds apart, never a double click).
void TurnPage(win::Hwnd talk) {
  win::Point p{320, 240};
  win::ClientToScreen(talk, &p);
  win::headless::Click(p.x, p.y);
}

class TalkGoldenTest : public CampaignScreenWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    StartAt(GetParam());
    // BkWindow showing the start screen at its offsets, as under the talks of a start.
    win::ShowWindow(GetBkWindow(), win::SW_SHOW);
    MakeHqThumbnail(GetBkWindow(), kHeadquartersThumbnailFlag);
    win::SendMessage(GetBkWindow(), UM_BK_ANIMATE, 0, 0);
    win::UpdateWindow(GetBkWindow());
    win::headless::RunUntilIdle();
    ClearEventMessages();
  }
  // The talk of the procedure compared with its picture once it has been on show for a while;
  // then a click turns its page.
  void ThenCheckTalk(win::DlgProc proc, const char* name, int text_rows, gdi::Rect also_skip = {}) {
    auto shown_at = std::make_shared<uint64_t>(0);
    ThenWhen([=] {
      if (!Shown(proc)) return false;
      if (*shown_at == 0) *shown_at = os::NowMilliseconds();
      if (os::NowMilliseconds() < *shown_at + kShownFor) return false;
      win::Hwnd talk = DialogOf(proc);
      const gdi::Surface shot = win::CaptureDesktop();
      const gdi::Rect r = RectOf(talk);
      EXPECT_TRUE(FullSizeAtBkOffsets(shot, r)) << name;
      std::vector<gdi::Rect> skip = {kLabelRow};
      for (int row = 0; row < 3; ++row) skip.push_back(TextRow(row));
      if (!also_skip.IsEmpty()) skip.push_back(also_skip);
      EXPECT_TRUE(golden::MatchesGolden(shot, r, name, skip));
      auto on_desktop = [&r](gdi::Rect a) {
        return gdi::Rect{r.left + a.left, r.top + a.top, r.left + a.right, r.top + a.bottom};
      };
      EXPECT_TRUE(golden::HasInk(shot, on_desktop(kLabelRow), kWhite, 20, 20))
          << name << ": the speaker's label";
      for (int row = 0; row < text_rows; ++row)
        EXPECT_TRUE(golden::HasInk(shot, on_desktop(TextRow(row)),
                                   row == 1 && proc == SituationTalkDlgProc ? kYellow : kWhite, 20,
                                   20))
            << name << ": text row " << row;
      TurnPage(talk);
      return true;
    });
  }
};

TEST_P(TalkGoldenTest, AnEventTalkInTheStippledPanel) {
  AddEventMessage(kSpeaker, TALK_KIND_OPERATION, 0, 1, 0, 0,
                  "演習の準備が整いました。\r\n全軍、配置についてください。");
  AddEventMessage(kSpeaker, TALK_KIND_OPERATION, 0, 0, 1, 1, "");
  ThenCheckTalk(EventDlgProc, "talk_stippled", 2);
  EXPECT_EQ(ShowEventTalk(GetBkWindow(), nullptr, TALK_PANEL_STIPPLED), 0);
  EXPECT_TRUE(StepsDone());
}

// A talk without a picture of its own copies the screen under it once, before it draws its first
// page, and starts every later page from that copy: the second page shows the same picture.
TEST_P(TalkGoldenTest, TheSecondPageOfATalkStartsFromTheScreenUnderIt) {
  AddEventMessage(kSpeaker, TALK_KIND_OPERATION, 0, 1, 0, 0,
                  "演習の準備が整いました。\r\n全軍、配置についてください。");
  AddEventMessage(kSpeaker, TALK_KIND_OPERATION, 0, 1, 1, 0, "北の丘に集結せよ。\r\n以上です。");
  AddEventMessage(kSpeaker, TALK_KIND_OPERATION, 0, 0, 2, 1, "");
  ThenCheckTalk(EventDlgProc, "talk_stippled", 2);
  // The portrait's eyes blink on a schedule that starts again at the page's turn.
  ThenCheckTalk(EventDlgProc, "talk_stippled", 2, gdi::Rect{280, 78, 332, 94});
  EXPECT_EQ(ShowEventTalk(GetBkWindow(), nullptr, TALK_PANEL_STIPPLED), 0);
  EXPECT_TRUE(StepsDone());
}

TEST_P(TalkGoldenTest, AnEventTalkInTheMeshedPanel) {
  AddEventMessage(kSpeaker, TALK_KIND_HEADQUARTERS, 0, 0, 0, 0,
                  "司令部より連絡です。\r\n新しい作戦が届いています。");
  AddEventMessage(kSpeaker, TALK_KIND_HEADQUARTERS, 0, 0, 1, 1, "");
  ThenCheckTalk(EventDlgProc, "talk_meshed", 2);
  EXPECT_EQ(ShowEventTalk(GetBkWindow(), "op0_1.mbm", 1), 0);
  EXPECT_TRUE(StepsDone());
}

TEST_P(TalkGoldenTest, TheSituationTalksSecondRowInYellow) {
  AddEventMessage(kSpeaker, TALK_KIND_OPERATION, 0, 1, 0, 0,
                  "敵の増援を確認しました。\r\n北の橋を守ってください。\r\n以上です。");
  AddEventMessage(kSpeaker, TALK_KIND_OPERATION, 0, 0, 1, 1, "");
  ThenCheckTalk(SituationTalkDlgProc, "situation_talk", 3);
  EXPECT_EQ(ShowSituationTalkDialog(GetBkWindow()), 0);
  EXPECT_TRUE(StepsDone());
}

TEST_P(TalkGoldenTest, TheRegistrationsNameEntryOverItsFirstPage) {
  // The registration as the flow fills it after the exercise.
  AddEventMessage(kSpeaker, TALK_KIND_HEADQUARTERS, 0, 2, 0, 0,
                  "あなたがたを、正式に新国連所属の軍として登録させていただきます。");
  AddEventMessage(kSpeaker, TALK_KIND_HEADQUARTERS, 0, 2, 1, 0,
                  "軍団の名前は環境設定でも変更できます。");
  AddEventMessage(kSpeaker, TALK_KIND_HEADQUARTERS, 0, 2, 2, 1, "");
  ThenCheckTalk(ArmyRegistrationDlgProc, "registration_talk", 2);
  ThenWhen([] {
    win::Hwnd entry = DialogOf(NameEntryDialogProc);
    if (entry == nullptr || !Shown(NameEntryDialogProc)) return false;
    const gdi::Surface shot = win::CaptureDesktop();
    const gdi::Rect talk = RectOf(DialogOf(ArmyRegistrationDlgProc));
    const gdi::Rect e = RectOf(entry);
    EXPECT_TRUE(FullSizeAtBkOffsets(shot, talk));
    EXPECT_GE(e.left, talk.left);
    EXPECT_LE(e.right, talk.right);
    std::vector<gdi::Rect> skip = {kLabelRow, TextRow(0), TextRow(1), TextRow(2)};
    // The entry's field with the proposed name and its caret.
    const win::Point field = OnScreen(entry, kNameEditX, kNameEditY);
    const gdi::Rect on_desktop{field.x, field.y, field.x + kNameEditWideWidth,
                               field.y + kNameEditHeight};
    skip.push_back({on_desktop.left - talk.left, on_desktop.top - talk.top,
                    on_desktop.right - talk.left, on_desktop.bottom - talk.top});
    EXPECT_TRUE(golden::MatchesGolden(shot, talk, "registration_name_entry", skip));
    EXPECT_TRUE(golden::HasInk(shot, on_desktop, kFieldInk, 40)) << "the proposed name";
    win::headless::PressKey(win::VK_RETURN);
    return true;
  });
  // The second page, typed after the entry closed, turned by a click.
  auto closed_at = std::make_shared<uint64_t>(0);
  ThenWhen([closed_at] {
    if (!Shown(ArmyRegistrationDlgProc)) return false;
    if (*closed_at == 0) *closed_at = os::NowMilliseconds();
    if (os::NowMilliseconds() < *closed_at + 1000) return false;
    TurnPage(DialogOf(ArmyRegistrationDlgProc));
    return true;
  });
  EXPECT_EQ(ShowArmyRegistration(GetBkWindow(), "op0_1.mbm", 0), 0);
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Desktops, TalkGoldenTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace talk_golden_test_cases
}  // namespace campaign_test
