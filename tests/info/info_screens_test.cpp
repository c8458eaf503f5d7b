// The information windows, detail dialogs and notices as a player sees them on the loaded
// exercise at 640 x 480, 800 x 600 and 1024 x 768, against reviewed pictures: each lies inside
// the desktop and looks the same on all three. Their texts are left out of the comparison and
// probed for ink of their colour.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "info/event_notice.h"
#include "info/game_message.h"
#include "info/level_up_notice.h"
#include "info/rule_notices.h"
#include "info/three_face_dialog.h"
#include "info/troop_details.h"
#include "info/turn_start_notice.h"
#include "info/weapon_details.h"
#include "model/campaign_progress.h"
#include "tests/info/info_world.h"
#include "tests/support/dialog_log.h"
#include "tests/support/golden.h"
#include "ui/corps_troops.h"

namespace info_test {
namespace info_screens_test_cases {

// Photographs the information windows on the virtual desktop and compares them with stored
// pictures. Each test describes what it expects in a Look and hands it to Check, directly for
// windows that stay open, or through CheckModal for dialogs that hold the caller until they close.
// Check tests the position, compares the pixels outside the text areas and looks for ink of a
// given colour inside the probed ones. The picture's name carries no desktop size, so one picture
// serves every size the suite runs at. Modes, money and counts have to be set before the window is
// shown.
constexpr gdi::ColorRef kPale = gdi::Rgb(192, 220, 192);
constexpr gdi::ColorRef kWhite = gdi::Rgb(255, 255, 255);

// An area, measured from the window's upper left corner, in which at least some ink of this colour
// must appear. It proves that a text was drawn without fixing the shape of its letters.
struct Probe {
  win::Rect area;
  gdi::ColorRef ink;
};

// One picture: the texts it leaves out and the inks it must show there.
struct Look {
  // Names the stored picture and also labels the failures.
  std::string name;
  // Areas measured from the window's corner that the comparison skips. A text drawn outside them
  // counts as a difference from the picture.
  std::vector<win::Rect> texts;
  std::vector<Probe> probes;
};

// Everything written by the troop window into its picture.
const std::vector<win::Rect> kTroopWindowTexts = {
    {16, 8, 176, 24},   {200, 8, 242, 23},   {11, 33, 187, 49},   {194, 33, 243, 49},
    {88, 64, 188, 75},  {136, 80, 156, 93},  {122, 96, 146, 109}, {155, 96, 179, 109},
    {68, 88, 88, 112},  {12, 228, 242, 241}, {12, 248, 242, 261}, {12, 268, 242, 281},
    {12, 288, 242, 301}};
// Written as left, top, right, bottom. Both troop detail modes share the list, so it has to cover
// the texts of either.
const std::vector<win::Rect> kTroopDetailTexts = {
    {336, 20, 515, 37},   {336, 144, 380, 161}, {264, 144, 308, 161}, {264, 124, 308, 141},
    {336, 124, 380, 141}, {260, 164, 310, 181}, {332, 164, 382, 181}, {77, 48, 241, 63},
    {76, 72, 125, 86},    {96, 424, 221, 437},  {232, 204, 515, 253}, {430, 320, 475, 335},
    {432, 344, 475, 359}, {186, 69, 205, 89},   {216, 97, 237, 117},  {310, 97, 355, 117},
    {74, 20, 257, 37},    {90, 97, 115, 117},   {28, 380, 330, 412}};
// The last area is the one probed in the produce mode; the other modes leave it out of the
// comparison as well.
const std::vector<win::Rect> kWeaponDetailTexts = {
    {77, 20, 241, 35},    {77, 43, 125, 58},   {232, 156, 515, 205}, {430, 272, 475, 287},
    {432, 296, 475, 311}, {91, 68, 113, 88},   {216, 40, 237, 62},   {216, 68, 235, 88},
    {264, 104, 308, 121}, {28, 320, 330, 352}, {348, 340, 368, 356}};
// The third and fourth areas are two lines of text: the critical hit is probed on the upper one,
// the replenishment on the lower.
const std::vector<win::Rect> kSmallEventTexts = {
    {128, 16, 184, 29}, {192, 16, 331, 29}, {132, 44, 341, 57}, {132, 62, 341, 75}};
const std::vector<win::Rect> kLevelUpTexts = {
    {284, 44, 339, 57},   {284, 68, 339, 81},   {348, 44, 487, 57},   {348, 68, 487, 81},
    {176, 96, 497, 109},  {176, 112, 497, 125}, {168, 156, 496, 171}, {168, 180, 496, 195},
    {176, 204, 194, 219}, {208, 204, 226, 219}};
// Areas may overlap: the second lies wholly inside the last.
const std::vector<win::Rect> kTechTexts = {{76, 56, 228, 81},
                                           {111, 184, 161, 199},
                                           {64, 243, 124, 263},
                                           {144, 208, 167, 231},
                                           {20, 108, 239, 201}};
const std::vector<win::Rect> kThinkingTexts = {
    {12, 20, 235, 43}, {16, 56, 175, 71}, {190, 56, 235, 71}, {128, 92, 256, 200}};

// Runs each test once per desktop size, with the save loaded at that size.
class InfoScreensTest : public InfoWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  // Replaces the base SetUp, which would start at 1024 x 768; the size has to be chosen before the
  // program starts.
  void SetUp() override {
    StartAt(GetParam());
    // Switched off only after the start, so notices that come up during loading are still clicked
    // away. The idle script reads the flag each time it runs, so from here on a notice stays up
    // until the test closes it.
    click_notices_away_ = false;
  }
  // Checks that the window (client = window) lies inside the desktop, compares it with its
  // picture and probes its texts.
  static void Check(win::Hwnd w, const gdi::Surface& shot, const Look& look) {
    SCOPED_TRACE(look.name);
    const win::Rect r = ScreenRect(w);
    // Right and bottom are exclusive, so a window ending exactly at the desktop's edge passes: on
    // 640 x 480 a right of 640 is still inside.
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= GetParam().cx && r.bottom <= GetParam().cy)
        << "at (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
    // The window's place on the desktop is passed as the region, while the text areas stay
    // relative to the window. That is why one list works wherever the window lies.
    EXPECT_TRUE(golden::MatchesGolden(shot, gdi::Rect{r.left, r.top, r.right, r.bottom}, look.name,
                                      look.texts));
    // HasInk takes desktop coordinates, so each area is shifted by the window's corner: for a
    // window at (100, 50) the area (16, 8)-(176, 24) becomes (116, 58)-(276, 74).
    for (const Probe& p : look.probes)
      EXPECT_TRUE(golden::HasInk(shot,
                                 gdi::Rect{r.left + p.area.left, r.top + p.area.top,
                                           r.left + p.area.right, r.top + p.area.bottom},
                                 p.ink));
  }
  // Shows a modal picture with `show`, checks it as soon as it is up (after `before`, with the
  // window) and closes it.
  void CheckModal(win::DlgProc proc, const Look& look, const std::function<void()>& show,
                  const std::function<void(win::Hwnd)>& before = nullptr) {
    bool checked = false;
    // Queued before `show` is called, because `show` doesn't return while the dialog is up; the
    // step runs from the dialog's own message loop. It returns false to be tried again until the
    // window exists and is visible, and true once it is done.
    ThenWhen([&] {
      win::Hwnd w = dialog_log::Open(proc);
      if (w == nullptr || !win::IsWindowVisible(w)) return false;
      if (before) before(w);
      // Lets pending painting finish, including what `before` caused, so the capture doesn't show
      // a half-drawn window.
      win::headless::RunUntilIdle();
      Check(w, win::CaptureDesktop(), look);
      checked = true;
      // Posted and not sent, so the dialog closes from its own loop after this step has returned.
      win::PostMessage(w, win::WM_CLOSE, 0, 0);
      return true;
    });
    show();
    // Catches a dialog that never came up: `show` would then return with nothing compared, and the
    // test would pass unnoticed.
    EXPECT_TRUE(checked) << look.name;
  }
};

TEST_P(InfoScreensTest, TheTroopWindowHovered) {
  win::Hwnd w = GetTroopWindow();
  // The call toggles, so it is made only when the window is hidden; otherwise it would close it.
  if (!win::IsWindowVisible(w)) ToggleTroopWindow();
  SelectOnMap(info_save::kModifiedTroop);
  // Ten pixels inside the unit picture's corner, which puts the window into its hovered look
  // before the capture.
  MoveIn(w, troop_window::kUnitPicture.left + 10, troop_window::kUnitPicture.top + 10);
  win::headless::RunUntilIdle();
  Check(w, win::CaptureDesktop(),
        {"info_troop_window_hovered",
         kTroopWindowTexts,
         {{{16, 8, 176, 24}, kWhite}, {{11, 33, 187, 49}, kPale}, {{12, 228, 242, 241}, kPale}}});
}

TEST_P(InfoScreensTest, TheTroopDetailInModesZeroAndTwo) {
  // The mode is set apart from the call that shows the dialog, so it has to be set again before
  // each picture.
  SetTroopDetailMode(TROOP_DETAIL_CLOSE_ONLY);
  CheckModal(TroopDetailDialogProc,
             {"info_troop_detail_mode0",
              kTroopDetailTexts,
              {{{74, 20, 257, 37}, kPale}, {{77, 48, 241, 63}, kPale}}},
             [this] { ShowTroopDetails(frame_, info_save::kModifiedTroop); });
  SetTroopDetailMode(TROOP_DETAIL_DELETE);
  CheckModal(TroopDetailDialogProc,
             {"info_troop_detail_mode2", kTroopDetailTexts, {{{74, 20, 257, 37}, kPale}}},
             [this] { ShowTroopDetails(frame_, info_save::kTransport); });
}

TEST_P(InfoScreensTest, TheWeaponDetailInModesZeroOneAndFour) {
  // Read once from the modified troop and used for modes 0 and 4, so those two pictures show the
  // same weapon.
  const int modified = TroopAt(info_save::kModifiedTroop).GetWeaponId();
  SetWeaponDetailMode(WEAPON_DETAIL_PLAIN);
  CheckModal(WeaponDetailDialogProc,
             {"info_weapon_detail_mode0", kWeaponDetailTexts, {{{77, 20, 241, 35}, kPale}}},
             [&] { ShowWeaponDetails(frame_, modified); });
  // The produce mode gets its money and the corps' troop count first, so its figures don't depend
  // on what the save holds.
  SetCampaignMoney(100000);
  CountCorpsTroops(0);
  SetWeaponDetailMode(WEAPON_DETAIL_PRODUCE);
  CheckModal(WeaponDetailDialogProc,
             {"info_weapon_detail_mode1", kWeaponDetailTexts, {{{348, 340, 368, 356}, kPale}}},
             [this] { ShowWeaponDetails(frame_, 13); });
  SetWeaponDetailMode(WEAPON_DETAIL_DELETE);
  // No probes: here only the position and the pixels outside the texts are checked.
  CheckModal(WeaponDetailDialogProc, {"info_weapon_detail_mode4", kWeaponDetailTexts, {}},
             [&] { ShowWeaponDetails(frame_, modified); });
}

TEST_P(InfoScreensTest, SmallEventsOneAndFive) {
  CheckModal(
      SmallEventDialogProc, {"info_small_event_1", kSmallEventTexts, {{{132, 44, 341, 57}, kPale}}},
      [this] { ShowSmallEventNotice(frame_, info_save::kModifiedTroop, NOTICE_CRITICAL_HIT); });
  // Set before the notice is shown, as the previous count isn't among the arguments of the call.
  SetEventPreviousCount(3);
  CheckModal(SmallEventDialogProc,
             {"info_small_event_5", kSmallEventTexts, {{{132, 62, 341, 75}, kPale}}},
             [this] { ShowSmallEventNotice(frame_, info_save::kFuel29Troop, NOTICE_REPLENISHED); });
}

TEST_P(InfoScreensTest, TheLevelUpBarInBothPhases) {
  // Both phases use the same troop, so the two pictures differ only by the time that has passed.
  const uint16_t troop = info_save::kFirstLevelTroop + 9;
  CheckModal(LevelUpDialogProc,
             {"info_level_up_phase0", kLevelUpTexts, {{{176, 96, 497, 109}, kPale}}},
             [&] { ShowLevelUpDialog(frame_, troop); });
  CheckModal(
      LevelUpDialogProc, {"info_level_up_phase1", kLevelUpTexts, {}},
      [&] { ShowLevelUpDialog(frame_, troop); },
      [](win::Hwnd) { win::headless::RunFor(410); });  // the second tick shows the other look
}

TEST_P(InfoScreensTest, TheOtherNotices) {
  CheckModal(TechAcquiredDialogProc,
             {"info_tech_notice", kTechTexts, {{{76, 56, 228, 81}, kWhite}}},
             [this] { ShowTechAcquiredDialog(frame_, 63); });
  // The whole text field is left out of the comparison, but ink is looked for only in its upper
  // part, down to 60, where the message begins.
  CheckModal(GameMessageDialogProc,
             {"info_face_message", {{104, 12, 404, 128}}, {{{104, 12, 404, 60}, kPale}}}, [this] {
               ShowGameMessage(frame_, 1, "演習を開始します。敵の司令部を占領してください。");
             });
  CheckModal(ThreeFaceDialogProc, {"info_three_faces", {{20, 16, 300, 35}}, {}},
             [this] { ShowThreeFaceDialog(frame_, 1, 2, 3, "出撃"); });
  // The only notice here raised without a parent window; it is still caught through its dialog
  // procedure like the others.
  CheckModal(TurnStartDialogProc,
             {"info_turn_start",
              {{72, 164, 111, 203}, {136, 237, 219, 264}, {36, 28, 215, 47}},
              {{{72, 164, 111, 203}, kPale}, {{36, 28, 215, 47}, kWhite}}},
             [] { NotifyTurnStart(1); });
}

TEST_P(InfoScreensTest, TheThinkingWindow) {
  // This window isn't modal, so the test drives it directly, lets the painting settle and calls
  // Check without CheckModal.
  UpdateThinkingWindow(1, 1);
  for (int i = 0; i < 30; ++i) StopThinkingProgress();
  win::headless::RunUntilIdle();
  Check(
      GetThinkingTimeWindow(), win::CaptureDesktop(),
      {"info_thinking", kThinkingTexts, {{{12, 20, 235, 43}, kPale}, {{16, 56, 175, 71}, kPale}}});
}

// Seven tests at three sizes make 21 runs. A further size needs no new pictures, since the names
// don't depend on it.
INSTANTIATE_TEST_SUITE_P(Desktops, InfoScreensTest,
                         ::testing::Values(win::Size{640, 480}, win::Size{800, 600},
                                           win::Size{1024, 768}),
                         [](const auto& info) {
                           // Gives names such as "640x480"; a test name may hold only letters,
                           // digits and underscores, hence the plain letter x.
                           return std::to_string(info.param.cx) + "x" +
                                  std::to_string(info.param.cy);
                         });

}  // namespace info_screens_test_cases
}  // namespace info_test
