// The special orders dialog as a player meets it from the frame's command: three commanders'
// columns, a skill pointed at with its line and description; a one-troop order left pending
// with its targets marked, a permanent ability refused with its message, a declined all-troops
// order reopening the dialog, the close button released elsewhere keeping it open; without its
// picture it ends at once; and the skill line's formats.
#include "map/special_orders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "campaign/commanders/commander_detail.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "info/game_message.h"
#include "model/special_skill.h"
#include "platform/win/dialog.h"
#include "rules/special_skills.h"
#include "tests/map/dialog_script.h"
#include "tests/map/map_world.h"
#include "tests/support/dialog_log.h"
#include "tests/support/golden.h"
#include "ui/confirmation_box.h"

namespace special_orders_test_cases {

using namespace special_orders;
using dialog_script::ChangedPixels;
using dialog_script::ClickIn;
using dialog_script::On;
using dialog_script::Play;
using dialog_script::PointAt;
using dialog_script::Step;

// The exercise's commanders at level 1: corps 0 orders all its troops for one turn (skill 1),
// corps 1 one troop for good (skill 2), corps 2 has a permanent ability (skill 4).
constexpr int kAllTroopsSkill = 1, kOneTroopSkill = 2;

class SpecialOrdersWorld : public map_test::MapWorld {
 protected:
  void Begin(const win::Size& desktop) {
    Start(desktop);
    if (HasFatalFailure()) return;
    OpenMap();
    ClearHexTroop(14, 9);
    ClearHexTroop(15, 9);
    Place(kFirstTroop, 1, W_TANK, 14, 9, 0);
    Place(kFirstTroop + 1, 1, W_TANK, 15, 9, 1);
    ResetSkillSelection();
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    MapWorld::TearDown();
  }
  static win::Hwnd Orders() { return dialog_log::Open(SpecialOrderDialogProc); }
  static win::Point SkillRow(int column, int row) {
    return {kColumnX + kColumnStep * column + 20, kRowsTop + kRowHeight * row + 6};
  }
  // The special orders of the country (or of one corps) answered by the steps; their result.
  int Run(std::vector<Step> steps, int corps = 255) {
    int result = -1;
    Play(std::move(steps), [&] { result = ShowSpecialOrders(view_, corps, 1); });
    return result;
  }
  static Step OnOrders(std::function<void(win::Hwnd)> act) {
    return On(SpecialOrderDialogProc, std::move(act));
  }
  static Step ClickSkill(int column, int row) {
    return OnOrders([column, row](win::Hwnd d) {
      const win::Point p = SkillRow(column, row);
      ClickIn(d, p.x, p.y);
    });
  }
  static Step Close() {
    return OnOrders([](win::Hwnd d) { ClickIn(d, kCloseX + 30, kCloseY + 20); });
  }
  static Step AnswerConfirmation(bool ok) {
    return [ok] {
      win::Hwnd box = dialog_log::Open(ConfirmDialogProc);
      if (box == nullptr || !win::IsWindowVisible(box) || win::GetActiveWindow() != box)
        return false;
      win::headless::PressKey(ok ? win::VK_RETURN : win::VK_ESCAPE);
      return true;
    };
  }
};

class SpecialOrdersTest : public SpecialOrdersWorld,
                          public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { Begin(GetParam()); }
};

// The flows need one desktop.
class SpecialOrdersFlowTest : public SpecialOrdersWorld {
 protected:
  void SetUp() override { Begin({1024, 768}); }
};

TEST_P(SpecialOrdersTest, ThreeColumnsShowTheCommandersAndAPointedSkillItsLine) {
  const std::string size = screens_test::SizeName(GetParam());
  const int result = Run(
      {OnOrders([&](win::Hwnd d) {
         win::Rect r;
         win::GetWindowRect(d, &r);
         EXPECT_EQ(r.right - r.left, 432) << "the dialog takes its picture's size";
         PointAt(d, SkillRow(1, 0).x, SkillRow(1, 0).y);
         const gdi::Surface shot = win::CaptureDesktop();
         gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/special_orders_" + size + ".png");
         // The names, the skill rows and the skill's line and description
         // are text; the portraits, the skill mark and the close button are
         // compared.
         std::vector<gdi::Rect> text;
         for (int i = 0; i < 3; ++i) {
           const int x = kColumnX + kColumnStep * i;
           text.push_back(gdi::Rect{x - 4, 146, x + 110, 164});
           text.push_back(gdi::Rect{x, kRowsTop, x + 110, kRowsBottom});
         }
         text.push_back(gdi::Rect{kLineX, kLineY, 356, 392});
         EXPECT_TRUE(golden::MatchesGolden(shot, gdi::Rect{r.left, r.top, r.right, r.bottom},
                                           "special_orders", text));
         // The pointed skill's line in yellow (style 13) and its
         // description in pale green (style 8); the skills in yellow, the
         // permanent ability of column 2 in green (style 9).
         auto area = [&](int left, int top, int right, int bottom) {
           return gdi::Rect{r.left + left, r.top + top, r.left + right, r.top + bottom};
         };
         EXPECT_TRUE(golden::HasInk(shot, area(kLineX, kLineY, 356, kDescriptionY),
                                    gdi::Rgb(255, 255, 0), 20, 40));
         EXPECT_TRUE(golden::HasInk(shot, area(kLineX, kDescriptionY, 356, 392),
                                    gdi::Rgb(192, 220, 192), 20, 40));
         EXPECT_TRUE(golden::HasInk(shot, area(kColumnX, kRowsTop, kColumnX + 110, kRowsTop + 14),
                                    gdi::Rgb(255, 255, 0), 10, 40));
         const int third = kColumnX + 2 * kColumnStep;
         EXPECT_TRUE(golden::HasInk(shot, area(third, kRowsTop, third + 110, kRowsTop + 14),
                                    gdi::Rgb(0, 255, 0), 10, 40));
       }),
       Close()});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(GetSelectedSkill(), 255);
}

TEST_F(SpecialOrdersFlowTest, AOneTroopOrderIsLeftPendingWithItsTargetsMarked) {
  EXPECT_EQ(Run({ClickSkill(1, 0)}), 1);
  EXPECT_EQ(GetSelectedSkill(), kOneTroopSkill);
  EXPECT_EQ(GetSkillCorps(), 1);
  EXPECT_TRUE(Hex(15, 9).HasSkillTargetMark()) << "corps 1's tank may receive it";
  EXPECT_FALSE(Hex(14, 9).HasSkillTargetMark()) << "corps 0's tank may not";
}

TEST_F(SpecialOrdersFlowTest, APermanentAbilityShowsItsMessageAndADeclinedOrderReopensTheDialog) {
  const int result =
      Run({ClickSkill(2, 0),
           [] {
             if (dialog_log::Count(GameMessageDialogProc) != 1) return false;
             EXPECT_STREQ(GetGameMessageText(), "この能力は部隊に既に付加されています");
             return dialog_log::ClickAwayANotice();
           },
           ClickSkill(0, 0), AnswerConfirmation(false),
           // Declined, the map shows where troops may still be deployed; in the
           // exercise's first turn with none left it says why nothing is marked.
           [] { return dialog_log::ClickAwayANotice(); }, OnOrders([](win::Hwnd) {
             EXPECT_EQ(dialog_log::Count(SpecialOrderDialogProc), 2) << "opened again";
             EXPECT_EQ(GetSelectedSkill(), 255) << "the declined order is forgotten";
           }),
           Close()});
  EXPECT_EQ(result, 0);
}

TEST_F(SpecialOrdersFlowTest,
       TheCloseButtonReleasedElsewhereAndAClickBelowTheSkillsKeepTheDialogOpen) {
  const int result =
      Run({OnOrders([](win::Hwnd d) {
             win::Point down{kCloseX + 30, kCloseY + 20}, up{kCloseX - 40, kCloseY + 20};
             win::ClientToScreen(d, &down);
             win::ClientToScreen(d, &up);
             win::headless::MouseDown(down.x, down.y);
             win::headless::MoveMouse(up.x, up.y);
             win::headless::MouseUp(up.x, up.y);
           }),
           ClickSkill(0, 5),  // corps 0's commander knows one skill only
           OnOrders([](win::Hwnd) {
             EXPECT_EQ(dialog_log::Count(GameMessageDialogProc), 0);
             EXPECT_EQ(dialog_log::Count(SpecialOrderDialogProc), 1) << "still the first";
           }),
           Close()});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(GetSelectedSkill(), 255);
}

TEST_F(SpecialOrdersFlowTest, APortraitOpensTheCommandersDetailsAndLeavesTheDialogOpen) {
  // The commander's details open over the orders; the player closes them by their button.
  int details_corps = -1;
  bool details_closed = false;
  const int result =
      Run({OnOrders([](win::Hwnd d) { ClickIn(d, kColumnX + kColumnStep + 40, kPortraitY + 40); }),
           [&] {
             if (win::Hwnd details = dialog_log::Open(CommanderDetailDlgProc); details != nullptr) {
               if (details_closed) return false;
               details_corps =
                   static_cast<int>(dialog_log::Of(CommanderDetailDlgProc).back().param);
               ClickIn(details, kDetailCloseX + 10, kDetailCloseY + 10);
               details_closed = true;
               return false;
             }
             return details_closed && Orders() != nullptr && win::GetActiveWindow() == Orders();
           },
           Close()});
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(details_closed);
  EXPECT_EQ(details_corps & 0xFF, 1) << "column 1's corps";
  EXPECT_EQ(details_corps >> 8, 1) << "of country 1";
}

TEST_F(SpecialOrdersFlowTest, APointedPortraitShowsTheDetailMarkUntilTheMouseLeaves) {
  const int x = kColumnX + 2 * kColumnStep;
  const int result = Run(
      {OnOrders([&](win::Hwnd d) {
         const gdi::Surface plain = win::CaptureDesktop();
         PointAt(d, x + 40, kPortraitY + 40);
         EXPECT_GT(ChangedPixels(d, plain, win::Rect{x, kPortraitY, x + 84, kPortraitBottom}), 100);
         PointAt(d, 200, 20);
         EXPECT_EQ(ChangedPixels(d, plain, win::Rect{0, 0, 432, 392}), 0)
             << "the plain picture again";
       }),
       Close()});
  EXPECT_EQ(result, 0);
}

TEST_F(SpecialOrdersFlowTest, WithOneCorpsOnlyItsColumnAnswersTheMouse) {
  EXPECT_EQ(Run({ClickSkill(1, 0), Close()}, 2), 0) << "column 1 is empty";
  EXPECT_EQ(GetSelectedSkill(), 255);
}

TEST_F(SpecialOrdersFlowTest, WithoutItsPictureTheDialogEndsAtOnceAsClosed) {
  char* folder = reinterpret_cast<char*>(GetSettingsBlock() + SettingsFolderOffset(FOLDER_BDATA));
  const std::string kept = folder;
  std::snprintf(folder, kSettingsTextBytes, "%s", "/nonexistent/tz2/");
  EXPECT_EQ(Run({}), 0);
  std::snprintf(folder, kSettingsTextBytes, "%s", kept.c_str());
  EXPECT_EQ(dialog_log::Count(SpecialOrderDialogProc), 1);
}

INSTANTIATE_TEST_SUITE_P(Desktops, SpecialOrdersTest,
                         ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

// The skill line: categories (all five as "全兵器"), kind by scope and duration, duration.
TEST(SpecialOrderLine, NamesTheCategoriesTheKindAndTheDuration) {
  GameBlocks blocks;
  struct Case {
    int masks, scope, duration;
    const char* line;
  } cases[] = {
      {0x1F, 1, SKILL_ONE_TURN, "全兵器／全体命令･１ターン"},
      {0x04, 0, SKILL_ONE_TURN, "地上／部隊命令･１ターン"},
      {0x03, 0, SKILL_CONTINUOUS, "航空･ヘリ／部隊命令･継続"},
      {0x18 | 0x20, 1, SKILL_PERMANENT,
       "戦闘艦･潜水／特殊能力･継続"},  // bits past the fifth are not categories
      {0x1F | (0x04 << 11), 0, SKILL_PERMANENT, "全兵器／部隊命令･継続"},
      {0x00, 2, 3, "／･"},
  };
  constexpr int kRow = 150;
  for (const Case& c : cases) {
    uint8_t* row = GetSkillBlock() + SpecialSkillRecord::kSize * kRow;
    row[SpecialSkillRecord::kCategoryMasks] = static_cast<uint8_t>(c.masks & 0xFF);
    row[SpecialSkillRecord::kCategoryMasks + 1] = static_cast<uint8_t>(c.masks >> 8);
    row[SpecialSkillRecord::kScope] = static_cast<uint8_t>(c.scope);
    row[SpecialSkillRecord::kDuration] = static_cast<uint8_t>(c.duration);
    EXPECT_EQ(FormatSpecialOrderLine(kRow), c.line) << c.masks;
  }
  EXPECT_EQ(FormatSpecialOrderLine(255), "");
}

}  // namespace special_orders_test_cases
