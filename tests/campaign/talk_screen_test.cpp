// A talk of the campaign screens on the sample set at the three desktop sizes: the talking face
// over the stage picture, the badge and the typed text in the panel, a click turning the page.
#include <gtest/gtest.h>

#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_dialogs.h"
#include "campaign/talks/talk_faces.h"
#include "campaign/talks/talk_panels.h"
#include "core/game_blocks.h"
#include "media/sound_effects.h"
#include "model/corps.h"
#include "platform/av/sound.h"
#include "platform/gdi/surface.h"
#include "platform/os/clock.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/pump_probe.h"
#include "tests/campaign/campaign_world.h"
#include "tests/support/golden.h"

namespace campaign_test {
namespace talk_screen_test_cases {

class TalkScreenTest : public CampaignWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { StartAt(GetParam()); }
};

TEST_P(TalkScreenTest, AFaceSpeaksOverTheStagePictureAndAClickEndsTheTalk) {
  ClearEventMessages();
  AddEventMessage(255, TALK_KIND_HEADQUARTERS, 0, 1, 0, 0, "演習の準備が整いました。");
  AddEventMessage(255, TALK_KIND_HEADQUARTERS, 0, 1, 1, 1, "");
  bool seen = false;
  uint64_t shown_at = 0;
  answers_->HoldTalks(true);
  ThenWhen([&] {
    win::Hwnd talk = ShownWith(EventDlgProc);
    if (talk == nullptr) return false;
    // Past the portrait's opening and the typing, on the talk's own timer.
    if (shown_at == 0) shown_at = os::NowMilliseconds();
    if (os::NowMilliseconds() < shown_at + 3000) return false;
    answers_->HoldTalks(false);
    const win::Rect r = RectOf(talk);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    EXPECT_EQ(r.left, (GetParam().cx - 640) / 2) << "centred on the desktop";
    EXPECT_EQ(r.top, (GetParam().cy - 480) / 2);
    const gdi::Surface shot = Shot();
    gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/talk_" + SizeName(GetParam()) + ".png");
    // Ink of the typed text in the panel, below the picture area.
    const gdi::Rect line{r.left + 48, r.top + kTalkTextY[0], r.left + 400,
                         r.top + kTalkTextY[0] + kTalkTextSize};
    EXPECT_TRUE(golden::HasInk(shot, line, gdi::Rgb(255, 255, 255), 20)) << "the typed line";
    seen = true;
    return true;
  });
  EXPECT_EQ(ShowEventTalk(frame_, "op0_1.mbm", 0), 0);
  EXPECT_TRUE(seen);
  EXPECT_EQ(answers_->TalksSeen(), 1);
}

// The talk opens in steps with the display pumped between them, and stays hidden until the
// last one: the pumps while it opens find the dialog there but hidden and its opening sound not
// yet played; once the last step has played it, the dialog shows at the first pass that finds
// the queue empty, and the first pump that finds it shown finds the sound played.
TEST_P(TalkScreenTest, TheTalkOpensInStepsWithTheDisplayPumpedBetweenAndShowsOnlyOpened) {
  ClearEventMessages();
  AddEventMessage(255, TALK_KIND_HEADQUARTERS, 0, 1, 0, 0, "演習の準備が整いました。");
  AddEventMessage(255, TALK_KIND_HEADQUARTERS, 0, 1, 1, 1, "");
  const std::string open_sound = GetSoundEffectName(49);
  auto open_sound_played = [&] {
    for (const av::SoundPlayRecord& r : av::SoundPlayLog())
      if (r.label.find(open_sound) != std::string::npos) return true;
    return false;
  };
  av::ClearSoundPlayLog();
  int hidden_pumps = 0;  // before the last step
  int hidden_with_sound = 0;
  int shown_without_sound = 0;
  bool shown = false;
  win::pump_probe::SetPumpListener([&] {
    const auto& log = win::DialogLog();
    if (shown || log.empty() || log.back().proc != EventDlgProc || !log.back().open ||
        log.back().dialog == nullptr)
      return;
    if (win::IsWindowVisible(log.back().dialog)) {
      shown = true;
      if (!open_sound_played()) ++shown_without_sound;
      return;
    }
    if (open_sound_played())
      ++hidden_with_sound;
    else
      ++hidden_pumps;
  });
  EXPECT_EQ(ShowEventTalk(frame_, nullptr, 0), 0);
  win::pump_probe::SetPumpListener(nullptr);
  EXPECT_TRUE(shown);
  EXPECT_GE(hidden_pumps, 2)
      << "a pump between the pictures, the copy of the screen and the first page";
  EXPECT_LE(hidden_with_sound, 1) << "shown at the first pass that finds the queue empty";
  EXPECT_EQ(shown_without_sound, 0) << "the talk showed before its opening was done";
  EXPECT_EQ(answers_->TalksSeen(), 1);
}

INSTANTIATE_TEST_SUITE_P(Desktop, TalkScreenTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace talk_screen_test_cases
}  // namespace campaign_test
