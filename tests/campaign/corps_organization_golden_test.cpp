// The corps organisation as a player sees it at every desktop size, against a reviewed picture:
// after an exchange, with the left panel's corps picker open and the mouse over corps 2's row.
// The screen lies centred on the desktop and the picker at its point beside the switch button.
#include <gtest/gtest.h>

#include "campaign/hq/corps_organization.h"
#include "campaign/hq/corps_picker.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/support/golden.h"
#include "ui/confirmation_box.h"

namespace campaign_test {
namespace corps_organization_golden_test_cases {

using namespace corps_org;

class CorpsOrganizationGoldenTest : public CampaignScreenWorld,
                                    public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { StartAt(GetParam()); }
};

// Text drawn with the machine's fonts, in the screen's own coordinates: the commanders' names,
// skills and troop lines of both panels, the advisor's line and the message, the picker's names.
// The left panel's texts that the picker covers are not seen.
const std::vector<gdi::Rect> kTextAreas = {
    {18, 18, 124, 36},    {374, 18, 480, 36}, {166, 18, 256, 64},   {256, 18, 280, 150},
    {522, 18, 636, 150},  {18, 146, 72, 184}, {256, 146, 280, 184}, {374, 146, 636, 184},
    {118, 374, 556, 442}, {76, 68, 200, 280}};

TEST_P(CorpsOrganizationGoldenTest, AfterAnExchangeWithThePickerOpen) {
  ThenIn(CorpsOrganizationDlgProc,
         [](win::Hwnd d) { ClickIn(d, kExchange.left + 40, kExchange.top + 20); });
  ThenIn(CorpsOrganizationDlgProc,
         [](win::Hwnd d) { ClickIn(d, kLeftSwitch.left + 20, kLeftSwitch.top + 10); });
  ThenIn(CorpsPickerDlgProc,
         [](win::Hwnd picker) { MoveIn(picker, 60, 2 * kCorpsPickerRowHeight + 12); });
  ThenIn(CorpsPickerDlgProc, [](win::Hwnd picker) {
    win::Hwnd org = DialogOf(CorpsOrganizationDlgProc);
    ASSERT_NE(org, nullptr);
    EXPECT_TRUE(OnDesktop(org));
    EXPECT_TRUE(OnDesktop(picker));
    const gdi::Rect r = RectOf(org);
    const win::Point centre = Centred(640, 480);
    EXPECT_EQ(r.left, centre.x);
    EXPECT_EQ(r.top, centre.y);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    const gdi::Rect p = RectOf(picker);
    EXPECT_EQ(p.left, r.left + kLeftPickerAt.x);
    EXPECT_EQ(p.top, r.top + kLeftPickerAt.y);
    const gdi::Surface shot = win::CaptureDesktop();
    EXPECT_TRUE(golden::MatchesGolden(shot, r, "corps_organization_exchange_picker", kTextAreas));
    // "部隊を交換しました。" under the panels, and the lit row's name in white.
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 120, r.top + 401, r.left + 400, r.top + 418},
                               gdi::Rgb(192, 220, 192), 20));
    EXPECT_TRUE(golden::HasInk(shot, {p.left + 5, p.top + 53, p.left + 150, p.top + 68},
                               gdi::Rgb(255, 255, 255), 10));
    const win::Point at = OnScreen(picker, 60, 2 * kCorpsPickerRowHeight + 12);
    win::headless::Click(at.x, at.y, win::input::Button::kRight);
  });
  ThenIn(CorpsOrganizationDlgProc,
         [](win::Hwnd d) { ClickIn(d, kCancel.left + 30, kCancel.top + 20); });
  ThenIn(ConfirmDialogProc, [](win::Hwnd) { win::headless::PressKey(win::VK_RETURN); });
  EXPECT_EQ(ShowCorpsOrganization(frame_), 0);
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CorpsOrganizationGoldenTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace corps_organization_golden_test_cases
}  // namespace campaign_test
