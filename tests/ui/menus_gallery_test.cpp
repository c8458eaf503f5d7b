// The gallery of the hint window and the pop-up menus against their reviewed pictures, over the
// plain host at every desktop size: the hint with a row of the hint sheet, a framed and a plain
// menu with normal, checked, greyed, lit and separator items, and a menu opened at the
// bottom-right corner. The texts are left out of the comparison and probed for their ink.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "hint_world.h"
#include "tests/support/desktop_sizes.h"
#include "tests/support/golden.h"

namespace menu_test {
namespace menus_gallery_test_cases {

using test_sizes::kDesktopSizes;
using test_sizes::SizeName;

class MenusGalleryTest : public HintWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    HintWorld::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(win::GetDesktopSize(), GetParam());
  }

  // Opens the menu of the items added at (x, y) of the host in the look, lets `prepare` move the
  // mouse over it, and keeps the shot and the menu's place before closing it with the right
  // button.
  void ShootMenu(int x, int y, const char* picture, int look, std::function<void()> prepare) {
    if (prepare) Then(std::move(prepare));
    Then([this] {
      menu_ = DesktopRectOf(ShownMenu());
      shot_ = Shot();
      ClickInMenu(40, 0, win::input::Button::kRight);
    });
    Track(x, y, picture, look);
    ASSERT_FALSE(shot_.empty()) << "the menu was never shown";
  }
  // Adds the items, texts of full-width characters, and remembers their layout.
  void AddItems(bool framed, const std::vector<std::pair<const char*, int>>& items) {
    layout_ = Layout{framed, {}};
    texts_.clear();
    int command = 500;
    for (const auto& [text, state] : items) {
      const bool separator = text == nullptr;
      ASSERT_EQ(AddPopupItem(separator ? IDM_SEPARATOR : command++, separator ? "" : text, state),
                1);
      layout_.separators.push_back(separator);
      texts_.push_back(separator ? "" : text);
    }
  }
  // Compares the menu with its picture, its item texts left out, and probes each text's ink.
  void ExpectMenu(const std::string& name, const std::vector<gdi::ColorRef>& inks) {
    const Layout& layout = layout_;
    std::vector<gdi::Rect> texts;
    for (size_t i = 0; i < layout.separators.size(); ++i)
      if (!layout.separators[i])
        texts.push_back(
            layout.TextRect(static_cast<int>(i), static_cast<int>(std::strlen(texts_[i])) / 2));
    EXPECT_TRUE(golden::MatchesGolden(shot_, menu_, name, texts));
    for (size_t i = 0, t = 0; i < layout.separators.size(); ++i) {
      if (layout.separators[i]) continue;
      const gdi::Rect on_desktop = texts[t++].Offset(menu_.left, menu_.top);
      EXPECT_TRUE(golden::HasInk(shot_, on_desktop, inks[i], 10)) << name << ": item " << i;
    }
  }

  Layout layout_{true, {}};
  std::vector<const char*> texts_;
  win::Rect menu_;
  gdi::Surface shot_;
};

TEST_P(MenusGalleryTest, TheHintShowsARowOfTheHintSheet) {
  Owner().row = 3;
  MouseInOwner(30, 40);
  ShowToolTip(owner_, 30, 40, kHintWidth, kHintHeight);
  win::headless::RunFor(kToolTipDelayMs);
  ASSERT_TRUE(HintVisible());
  // The hint with a margin of the owner around it.
  constexpr int kMargin = 6;
  const win::Rect hint = DesktopRectOf(hint_);
  const win::Rect area{hint.left - kMargin, hint.top - kMargin, hint.right + kMargin,
                       hint.bottom + kMargin};
  const gdi::Rect text{kMargin + kHintTextX, kMargin + kHintTextY - 1,
                       kMargin + kHintTextX + 7 * kHintTextSize + 4,
                       kMargin + kHintTextY + kHintTextSize + 2};
  const gdi::Surface shot = Shot();
  EXPECT_TRUE(golden::MatchesGolden(shot, area, "tooltip_table9_row", {text}));
  EXPECT_TRUE(golden::HasInk(shot, text.Offset(area.left, area.top), kHintInk, 20));
}

TEST_P(MenusGalleryTest, AFramedMenuWithEveryKindOfItemAndOneLit) {
  AddItems(true, {{"前進", POPUP_ITEM_NORMAL},
                  {"後退", POPUP_ITEM_CHECKED},
                  {nullptr, POPUP_ITEM_NORMAL},
                  {"待機", POPUP_ITEM_GREYED},
                  {"終了", POPUP_ITEM_NORMAL}});
  ShootMenu(20, 260, "downmenu.mbm", POPUP_LOOK_FRAMED,
            [this] { MoveInMenu(80, layout_.Top(4) + 12); });
  EXPECT_EQ(menu_.left, 20);
  EXPECT_EQ(menu_.top, 260);
  ExpectMenu("popup_framed", {kNormalInk, kNormalInk, 0, kGreyedInk, kLitInk});
}

TEST_P(MenusGalleryTest, APlainMenuWithASeparatorAndOneLit) {
  AddItems(false, {{"表示", POPUP_ITEM_NORMAL},
                   {"簡易表示", POPUP_ITEM_NORMAL},
                   {nullptr, POPUP_ITEM_NORMAL},
                   {"非表示", POPUP_ITEM_GREYED},
                   {"陸海表示", POPUP_ITEM_NORMAL}});
  ShootMenu(220, 260, "kanky_bt.mbm", POPUP_LOOK_PLAIN,
            [this] { MoveInMenu(80, layout_.Top(1) + 10); });
  EXPECT_EQ(menu_.Height(), 5 * 20);
  ExpectMenu("popup_plain", {kNormalInk, kLitInk, 0, kGreyedInk, kNormalInk});
}

TEST_P(MenusGalleryTest, AMenuOpenedAtTheBottomRightCornerStaysOnTheDesktop) {
  AddItems(
      true,
      {{"前進", POPUP_ITEM_NORMAL}, {"後退", POPUP_ITEM_CHECKED}, {"待機", POPUP_ITEM_GREYED}});
  const win::Size desk = GetParam();
  ShootMenu(desk.cx - 1, desk.cy - 1, "downmenu.mbm", POPUP_LOOK_FRAMED, nullptr);
  EXPECT_EQ(menu_, (win::Rect{desk.cx - kPopupMenuWidth, desk.cy - 1 - (3 * 24 + 32), desk.cx,
                              desk.cy - 1}));
  ExpectMenu("popup_framed_corner", {kNormalInk, kNormalInk, kGreyedInk});
}

INSTANTIATE_TEST_SUITE_P(Desktops, MenusGalleryTest, ::testing::ValuesIn(kDesktopSizes),
                         [](const ::testing::TestParamInfo<win::Size>& info) {
                           return SizeName(info.param);
                         });

}  // namespace menus_gallery_test_cases
}  // namespace menu_test
