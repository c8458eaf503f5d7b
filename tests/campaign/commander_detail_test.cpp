// The commander detail played by clicks at its desktop places on a new campaign's stored army:
// the page with the biorhythm and the corps' troop icons, the refusal of a second detail, the
// troop detail opened from an icon, and the close by any click while the map-clear report runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/commanders/commander_detail.h"
#include "campaign/commanders/commander_detail_probe.h"
#include "campaign/hq_services.h"
#include "info/troop_details.h"
#include "media/dib_picture.h"
#include "model/corps.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"
#include "rules/clear_report_flag.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/support/golden.h"
#include "ui/message_box_dialog.h"
#include "ui/troop_collection.h"

namespace campaign_test {
namespace commander_detail_test_cases {

// Plays the commander detail of one corps in the stored army, which is collected under country 7.
// ShowCommanderDetail does not return until the page is closed, so a test first queues its steps,
// the closing one last, then opens the page and checks afterwards that the queue is empty. The
// steps run one at a time when the dialog's loop is idle. Two tests work without the dialog: one
// checks the icon places alone, the other draws the page into a picture and compares pixels.
constexpr int kSevenTroopCorps = 0;  // the exercise's first corps: seven troops in the stored army

class CommanderDetailTest : public CampaignScreenWorld {
 protected:
  void TearDown() override {
    // The report test ends with a case that has the flag on, and the flag would otherwise reach
    // the next test.
    SetClearReportRunning(0);
    CampaignScreenWorld::TearDown();
  }
  // Counts the entries that hold a troop row, a negative entry being an empty place. As a side
  // effect the shared collection is left filled with this corps, sorted by class.
  static int StoredTroopsOf(int corps) {
    CollectCountryCorpsTroops(7, corps, COLLECT_CLASS_ASCENDING);
    int n = 0;
    for (int i = 0; i < kCollectedTroopCount; ++i) n += CollectedTroopAt(i) >= 0;
    return n;
  }
  // Queues the click and returns at once, so it has to be called before the page is opened and
  // after the steps that need the page.
  void ThenClose() {
    ThenIn(CommanderDetailDlgProc,
           [](win::Hwnd d) { ClickIn(d, kDetailCloseX + 10, kDetailCloseY + 10); });
  }
};

TEST(CommanderDetailPlaces, SevenTroopsShowSixInTheFirstRowAndOneBelowFromX256) {
  // The first row starts at x 296 and steps by 40, so icon 5 lies at 296 + 5 * 40 = 496. Icon 6
  // opens the second row further left, at (256, 310), and icon 7 follows at 296.
  const win::Point expected[] = {{296, 270}, {336, 270}, {376, 270}, {416, 270},
                                 {456, 270}, {496, 270}, {256, 310}, {296, 310}};
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(DetailIconPlace(n).x, expected[n].x) << n;
    EXPECT_EQ(DetailIconPlace(n).y, expected[n].y) << n;
  }
}

TEST_F(CommanderDetailTest, ThePageDrawsEachTroopsMapIconInItsPlace) {
  ASSERT_EQ(StoredTroopsOf(kSevenTroopCorps), 7);
  DibPicture icons((std::string(TZ2_BINARY_DIR) + "/bin/DATA1/unit40.bmp").c_str());
  ASSERT_TRUE(icons.HasPixels());
  DibPicture page(frame_, 640, 480, nullptr);
  DibPicture bio(frame_, 200, 94, nullptr);
  // The page is drawn straight into a 640 x 480 picture, so no window or mouse position takes part
  // in the comparison.
  DrawCommanderDetailPage(frame_, &page, &bio, kSevenTroopCorps, 7);
  // The collection is shared, so it is filled again after the drawing to be sure that entry n is
  // the troop expected in place n.
  CollectCountryCorpsTroops(7, kSevenTroopCorps, COLLECT_CLASS_ASCENDING);
  for (int n = 0; n < 7; ++n) {
    Troop t;
    Weapon w;
    ASSERT_TRUE(t.Attach(CollectedTroopAt(n)) && w.Attach(t.GetWeaponId()));
    const int m = w.GetMapIcon();
    const win::Point at = DetailIconPlace(n);
    int same = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        // The sheet holds five icons of 40 x 40 in a row. Map icon 7, for example, is in column 2
        // of row 1, with its corner at (80, 40).
        const uint8_t s = *icons.GetPixelAddress(40 * (m % 5) + x, 40 * (m / 5) + y);
        // A sheet pixel of 0 is see-through: the page may show its background there, so it counts
        // as a match.
        same += s == 0 || *page.GetPixelAddress(at.x + x, at.y + y) == s;
      }
    // All 40 * 40 = 1600 pixels must agree.
    EXPECT_EQ(same, 1600) << "icon " << n << " of map icon " << m;
  }
  // Nothing in the place of an eighth.
  const win::Point eighth = DetailIconPlace(7);
  // The untouched background is the measure: an icon drawn for a troop that does not exist would
  // change pixels in the eighth place.
  DibPicture fresh((std::string(TZ2_BINARY_DIR) + "/bin/DATA1/detail1.bmp").c_str());
  int changed = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      changed += *page.GetPixelAddress(eighth.x + x, eighth.y + y) !=
                 *fresh.GetPixelAddress(eighth.x + x, eighth.y + y);
  EXPECT_EQ(changed, 0);
}

TEST_F(CommanderDetailTest, ASecondDetailAskedFromATroopsDetailIsRefused) {
  // The page, a troop's icon, its troop detail and there the commander button: refused.
  std::vector<std::string> texts;
  // The point (300, 280) lies in the first icon, which covers 296 to 335 across and 270 to 309
  // down. The move is a step of its own, so the page can handle it before the click arrives.
  ThenIn(CommanderDetailDlgProc, [](win::Hwnd d) { MoveIn(d, 300, 280); });
  ThenIn(CommanderDetailDlgProc, [](win::Hwnd d) { ClickIn(d, 300, 280); });
  ThenIn(TroopDetailDialogProc, [](win::Hwnd d) {
    // The page is still open beneath the troop detail, which is what makes the second request a
    // refusal.
    EXPECT_TRUE(IsCommanderDetailOpen());
    ClickIn(d, troop_details::kCommanderButton.left + 10, troop_details::kCommanderButton.top + 10);
  });
  ThenWhen([&texts] {
    // The step looks through the dialog log for a message box that is open now. Until there is one
    // it answers false and is asked again at the next idle moment.
    for (const win::DialogCall& call : win::DialogLog()) {
      if (call.proc != MessageBoxDialogProc || !call.open || call.dialog == nullptr) continue;
      texts.push_back(reinterpret_cast<const char*>(call.param));
      ClickIn(call.dialog, kMessageButtonX + 20, kMessageButtonY + 10);
      return true;
    }
    return false;
  });
  // The dialogs are closed from the top down: the troop detail first, then the page below it.
  ThenIn(TroopDetailDialogProc, [](win::Hwnd d) { win::PostMessage(d, win::WM_CLOSE, 0, 0); });
  ThenClose();
  EXPECT_EQ(ShowCommanderDetail(frame_, kSevenTroopCorps), 1);
  EXPECT_TRUE(StepsDone());
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "軍団長詳細情報はすでに開かれています");
  EXPECT_FALSE(IsCommanderDetailOpen());
  // The log is counted by procedure, so a second page that opened and closed quickly would show
  // here as well.
  int details = 0;
  for (const win::DialogCall& call : win::DialogLog())
    details += call.proc == CommanderDetailDlgProc;
  EXPECT_EQ(details, 1) << "the refused one made no dialog";
}

// Clicks on the page: the outcome, and whether the map-clear report runs.
TEST_F(CommanderDetailTest, DuringTheReportAnyClickClosesAndTheCaptureIsTakenBack) {
  struct Case {
    const char* what;
    bool report;
    int x, y;
    bool closes;
  };
  const Case cases[] = {{"the close button", false, kDetailCloseX + 10, kDetailCloseY + 10, true},
                        {"the portrait, no report", false, 100, 100, false},
                        {"the portrait during the report", true, 100, 100, true},
                        {"the skills during the report", true, 300, 150, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetClearReportRunning(c.report ? 1 : 0);
    // The steps hold these locals by reference, so the queue has to be run empty before the case
    // ends.
    bool still_open = false, capture_back = false;
    ThenIn(CommanderDetailDlgProc, [&](win::Hwnd d) {
      EXPECT_EQ(win::GetCapture(), d) << "the page holds the mouse from its opening";
      // Giving up the capture makes the system send WM_CAPTURECHANGED to the page. Asking for the
      // holder directly afterwards shows whether the page took the mouse again.
      win::ReleaseCapture();
      capture_back = win::GetCapture() == d;
      ClickIn(d, c.x, c.y);
    });
    // When the page is still up after the click, the player closes it by its button.
    ThenWhen([&] {
      // When the first click has closed the page, its loop is over before this step has a turn.
      // The step is then run by hand after ShowCommanderDetail returns, finds nothing shown and
      // leaves still_open false.
      still_open = Shown(CommanderDetailDlgProc);
      if (still_open) ClickIn(ShownDialog(), kDetailCloseX + 10, kDetailCloseY + 10);
      return true;
    });
    EXPECT_EQ(ShowCommanderDetail(frame_, kSevenTroopCorps), 1);
    while (!StepsDone()) steps_->RunNext();
    EXPECT_EQ(capture_back, c.report) << "taken back on WM_CAPTURECHANGED only during the report";
    EXPECT_EQ(still_open, !c.closes);
  }
}

TEST_F(CommanderDetailTest, ATroopIconOpensItsTroopDetail) {
  // The troop of the first icon is looked up before the page opens, in the same class order in
  // which the page places its icons.
  CollectCountryCorpsTroops(7, kSevenTroopCorps, COLLECT_CLASS_ASCENDING);
  const int first = CollectedTroopAt(0);
  int subject = -1;
  ThenIn(CommanderDetailDlgProc, [](win::Hwnd d) { MoveIn(d, 300, 280); });
  ThenIn(CommanderDetailDlgProc, [](win::Hwnd d) { ClickIn(d, 300, 280); });
  ThenIn(TroopDetailDialogProc, [&subject](win::Hwnd d) {
    // The subject is read while the troop detail is up, before the posted message closes it.
    subject = GetTroopDetailsSubject();
    win::PostMessage(d, win::WM_CLOSE, 0, 0);
  });
  ThenClose();
  EXPECT_EQ(ShowCommanderDetail(frame_, kSevenTroopCorps), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(subject, first);
}

class CommanderDetailSizesTest : public CommanderDetailTest,
                                 public ::testing::WithParamInterface<win::Size> {
 protected:
  // Replaces the default 1024 x 768 start, so the world is set up once, at the parameter's size.
  void SetUp() override { StartAt(GetParam()); }
};

TEST_P(CommanderDetailSizesTest, ThePageWithItsBiorhythmAndSevenIconsLiesCentred) {
  const bool golden_size = GetParam().cx == 1024;
  Corps corps;
  corps.Attach(kSevenTroopCorps);
  corps.SetLevel(6);  // skills reached to show in two columns
  // The mouse rests on the first icon one step before the picture is taken, because the troop's
  // name and level appear only for a hovered icon.
  ThenIn(CommanderDetailDlgProc, [](win::Hwnd d) { MoveIn(d, 300, 280); });
  ThenIn(CommanderDetailDlgProc, [golden_size](win::Hwnd d) {
    EXPECT_TRUE(OnDesktop(d));
    const gdi::Rect r = RectOf(d);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    // At 1024 x 768 the page's corner is (192, 144), half of the 384 and 288 pixels left over.
    EXPECT_EQ(r.left, Centred(640, 480).x);
    EXPECT_EQ(r.top, Centred(640, 480).y);
    const gdi::Surface shot = win::CaptureDesktop();
    const gdi::ColorRef style8 = gdi::Rgb(192, 220, 192);
    // The areas are offsets from the page's own corner, so the same checks hold at every desktop
    // size.
    EXPECT_TRUE(
        golden::HasInk(shot, {r.left + 316, r.top + 20, r.left + 610, r.top + 40}, style8, 10, 24))
        << "the corps name";
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 264, r.top + 248, r.left + 556, r.top + 266}, style8,
                               10, 24))
        << "the hovered troop's name and level";
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 36, r.top + 355, r.left + 152, r.top + 440},
                               gdi::Rgb(255, 0, 0), 10, 40))
        << "the biorhythm's physical cycle";
    if (golden_size) {
      EXPECT_TRUE(golden::MatchesGolden(
          shot, r, "commander_detail",
          {{310, 14, 614, 42}, {350, 42, 572, 72}, {262, 98, 570, 224}, {262, 244, 560, 268}}));
    }
  });
  ThenClose();
  EXPECT_EQ(ShowCommanderDetail(frame_, kSevenTroopCorps), 1);
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Desktops, CommanderDetailSizesTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace commander_detail_test_cases
}  // namespace campaign_test
