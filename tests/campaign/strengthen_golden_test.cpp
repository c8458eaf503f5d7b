// The production tab and the section menu as a player sees them, at every desktop size, against
// reviewed pictures: the production tab with its corps panel and troop grid, a hovered weapon,
// prices above the money in red and the money; the section menu with the strengthening button
// under the mouse and its line. Texts are checked by their ink.
#include <gtest/gtest.h>

#include "tests/campaign/strengthen_world.h"
#include "tests/support/golden.h"
#include "campaign/hq/section_menu_probe.h"

namespace campaign_test {
namespace strengthen_golden_test_cases {

class StrengthenGoldenTest : public StrengthenWorld,
                             public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { StartAt(GetParam()); }
  static gdi::Rect Inside(win::Hwnd d, win::Rect r) {
    const gdi::Rect at = RectOf(d);
    return gdi::Rect{at.left + r.left, at.top + r.top, at.left + r.right, at.top + r.bottom};
  }
};

TEST_P(StrengthenGoldenTest, TheProductionTabWithRedPricesAndTheMoney) {
  const int corps = FirstCorps();
  FillCorps(corps, 7);
  ListOnly(Tanks());
  SetCampaignMoney(6000);
  ThenIn(ProductionDlgProc, [](win::Hwnd tab) { MoveIn(tab, 300, 250); });
  ThenIn(ProductionDlgProc, [](win::Hwnd tab) {
    EXPECT_TRUE(OnDesktop(tab));
    const gdi::Rect r = RectOf(tab);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    const win::Point at = Centred(640, 480);
    EXPECT_EQ(r.left, at.x);
    EXPECT_EQ(r.top, at.y);
    const gdi::Surface shot = win::CaptureDesktop();
    // The money, a red price (slot 3: 7600 above 6000) and a normal one (slot 0: 4000).
    EXPECT_TRUE(golden::HasInk(shot, Inside(tab, strengthen::kMoney), TextColorOfCode(0), 10));
    EXPECT_TRUE(golden::HasInk(shot, Inside(tab, WeaponPriceRect(6)), TextColorOfCode(2), 5));
    EXPECT_FALSE(golden::HasInk(shot, Inside(tab, WeaponPriceRect(0)), TextColorOfCode(2), 1));
    EXPECT_TRUE(golden::HasInk(shot, Inside(tab, WeaponPriceRect(0)), TextColorOfCode(0), 5));
    std::vector<gdi::Rect> skip;
    auto text = [&skip](win::Rect t) {
      skip.push_back(gdi::Rect{t.left, t.top, t.right, t.bottom});
    };
    text(strengthen::kMoney);
    text(strengthen::kCommanderName);
    text({92, 208, 108, 224});
    text({128, 100, 260, 260});
    text({28, 267, 248, 287});
    text(weapon_list::kAdvice);
    for (int s = 0; s < 8; ++s) {
      const win::Point o = WeaponCellOrigin(s);
      text({o.x, o.y, o.x + 152, o.y + 14});
      text({o.x + 95, o.y + 25, o.x + 148, o.y + 59});
    }
    EXPECT_TRUE(golden::MatchesGolden(shot, r, "production_tab", skip));
  });
  ThenEndVisit();
  OpenStrengthenTab(STRENGTHEN_PRODUCTION);
  EXPECT_TRUE(StepsDone());
}

TEST_P(StrengthenGoldenTest, TheSectionMenuWithTheStrengtheningButtonUnderTheMouse) {
  ThenWhen([] {
    win::Hwnd menu = DialogOf(SectionMenuDlgProc);
    if (menu == nullptr) return false;
    MoveIn(menu, 364 + 100, 32 + 24);
    return true;
  });
  // A few ticks of the portrait later (one every 60 ms).
  uint64_t hovered_at = 0;
  ThenWhen([&hovered_at] {
    hovered_at = os::NowMilliseconds();
    return GetSectionMenuLine(DialogOf(SectionMenuDlgProc)) == 1;
  });
  ThenWhen([&hovered_at] { return os::NowMilliseconds() >= hovered_at + 300; });
  ThenIn(SectionMenuDlgProc, [](win::Hwnd menu) {
    EXPECT_TRUE(OnDesktop(menu));
    const gdi::Rect r = RectOf(menu);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    const gdi::Surface shot = win::CaptureDesktop();
    // The strengthening button's line in white: 82 bytes, two rows.
    EXPECT_TRUE(
        golden::HasInk(shot, Inside(menu, {48, 380, 600, 398}), gdi::Rgb(255, 255, 255), 20));
    EXPECT_TRUE(
        golden::HasInk(shot, Inside(menu, {48, 400, 600, 418}), gdi::Rgb(255, 255, 255), 20));
    EXPECT_FALSE(
        golden::HasInk(shot, Inside(menu, {48, 420, 600, 438}), gdi::Rgb(255, 255, 255), 1));
    const std::vector<gdi::Rect> skip = {{48, 352, 640, 440}, {52, 12, 404, 332}};
    EXPECT_TRUE(golden::MatchesGolden(shot, r, "section_menu", skip));
    ClickIn(menu, 364 + 100, 252 + 24);
  });
  EXPECT_EQ(ShowSectionMenu(GetBkWindow(), 0), 0);
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Sizes, StrengthenGoldenTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace strengthen_golden_test_cases
}  // namespace campaign_test
