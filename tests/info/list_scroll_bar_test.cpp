// The lists' own scroll bar, on the open unit list (64 rows, 9 of them shown at its default
// height): where the thumb stands for fewer, as many and more rows than are shown, paging by
// clicks on the track, dragging the thumb to both ends, and the arrows' repeat on the virtual
// clock.
#include <gtest/gtest.h>

#include "core/app_instance.h"
#include "info/list_scroll_bar.h"
#include "info/list_scroll_bar_probe.h"
#include "info/list_windows.h"
#include "tests/info/list_world.h"

namespace list_test {
namespace list_scroll_bar_test_cases {

class ScrollBarOnTheUnitList : public ListWorld {
 protected:
  void SetUp() override {
    ListWorld::SetUp();
    ASSERT_EQ(OpenUnitListWindow(GetAppInstance()), 1);
    win::headless::RunUntilIdle();
    list_ = win::GetDlgItem(GetUnitListWindow(), kListControlId);
    bar_ = GetScrollBar(SCROLL_SET_UNIT_LIST);
    thumb_ = GetScrollThumb(SCROLL_SET_UNIT_LIST);
    ASSERT_NE(list_, nullptr);
    ASSERT_NE(bar_, nullptr);
    ASSERT_NE(thumb_, nullptr);
  }
  int Top() const { return static_cast<int>(win::SendMessage(list_, win::LB_GETTOPINDEX, 0, 0)); }
  void SetTop(int top) {
    win::SendMessage(list_, win::LB_SETTOPINDEX, static_cast<win::WParam>(top), 0);
    UpdateScrollThumb(SCROLL_SET_UNIT_LIST);
  }
  // The thumb's y in the bar.
  int ThumbY() const {
    win::Rect r;
    win::GetWindowRect(thumb_, &r);
    win::Point p{r.left, r.top};
    win::ScreenToClient(bar_, &p);
    return p.y;
  }
  int BarHeight() const {
    win::Rect r;
    win::GetClientRect(bar_, &r);
    return r.Height();
  }
  int Travel() const { return BarHeight() - 20 - 40; }
  win::Point InBar(int y) const { return OnDesktop(bar_, 10, y); }

  win::Hwnd list_ = nullptr, bar_ = nullptr, thumb_ = nullptr;
};

TEST_F(ScrollBarOnTheUnitList, TheBarRunsBesideTheListAsHighAsIt) {
  win::Rect list, bar;
  win::GetWindowRect(list_, &list);
  win::GetWindowRect(bar_, &bar);
  EXPECT_EQ(bar.left, list.right);
  EXPECT_EQ(bar.top, list.top);
  EXPECT_EQ(bar.Height(), list.Height());
  EXPECT_EQ(bar.Width(), 20);
  EXPECT_EQ(list.Height(), 380 - 164);
  EXPECT_EQ(ThumbY(), 20);
}

TEST_F(ScrollBarOnTheUnitList, TheThumbStandsForTheTopRow) {
  const int travel = Travel();
  ASSERT_EQ(travel, 216 - 60);
  const struct {
    int items, top, y;
  } kCases[] = {
      {5, 0, 20},                           // fewer rows than shown: at the top
      {9, 0, 20},                           // as many: the range is 0, at the top
      {64, 0, 20},                          // more: the first row at the top
      {64, 27, 20 + 27 * (216 - 60) / 55},  // half-way
      {64, 55, 20 + 216 - 60},              // the last full page at the bottom of the track
  };
  for (const auto& c : kCases) {
    SetScrollItemCount(SCROLL_SET_UNIT_LIST, c.items);
    SetTop(c.top);
    EXPECT_EQ(ThumbY(), c.y) << c.items << " rows, top " << c.top;
  }
  SetScrollItemCount(SCROLL_SET_UNIT_LIST, 64);
}

TEST_F(ScrollBarOnTheUnitList, ClicksOnTheTrackPageToTheLastFullPageAndBack) {
  std::vector<int> tops;
  // Just above the down arrow: below the thumb until the last full page shows.
  for (int i = 0; i < 8; ++i) {
    const win::Point p = InBar(BarHeight() - 21);
    win::headless::Click(p.x, p.y);
    win::headless::RunUntilIdle();
    tops.push_back(Top());
  }
  EXPECT_EQ(tops, (std::vector<int>{9, 18, 27, 36, 45, 54, 55, 55}));
  EXPECT_EQ(ThumbY(), 20 + Travel());
  const win::Point above = InBar(22);
  win::headless::Click(above.x, above.y);
  win::headless::RunUntilIdle();
  EXPECT_EQ(Top(), 46);
}

TEST_F(ScrollBarOnTheUnitList, DraggingTheThumbReachesBothEnds) {
  win::Point from = OnDesktop(thumb_, 10, 10);
  win::headless::Drag(from, {from.x, from.y + 1000}, 8);
  win::headless::RunUntilIdle();
  EXPECT_EQ(Top(), 55);
  EXPECT_EQ(ThumbY(), 20 + Travel());
  from = OnDesktop(thumb_, 10, 10);
  win::headless::Drag(from, {from.x, from.y - 60}, 3);
  win::headless::RunUntilIdle();
  EXPECT_EQ(Top(), 55 * (20 + Travel() - 60 - 20) / Travel());
  EXPECT_EQ(ThumbY(), 20 + Top() * Travel() / 55);  // released, it stands for the top row
  from = OnDesktop(thumb_, 10, 10);
  win::headless::Drag(from, {from.x, from.y - 1000}, 8);
  win::headless::RunUntilIdle();
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(ThumbY(), 20);
  // After the drag the thumb follows the list again.
  SetTop(27);
  EXPECT_EQ(ThumbY(), 20 + 27 * Travel() / 55);
}

TEST_F(ScrollBarOnTheUnitList, AHeldArrowScrollsARowAtOnceOneAt500MsThenOneEvery100Ms) {
  const win::Point down = InBar(BarHeight() - 10);
  win::headless::MouseDown(down.x, down.y);
  win::headless::RunUntilIdle();
  EXPECT_EQ(Top(), 1);
  win::headless::RunFor(490);
  EXPECT_EQ(Top(), 1);
  win::headless::RunFor(20);
  EXPECT_EQ(Top(), 2);
  win::headless::RunFor(100);
  EXPECT_EQ(Top(), 3);
  win::headless::RunFor(600);  // 1.2 s held
  EXPECT_EQ(Top(), 9);
  win::headless::MouseUp(down.x, down.y);
  win::headless::RunFor(1000);
  EXPECT_EQ(Top(), 9);
  // Released within 500 ms: exactly one row.
  const win::Point up = InBar(10);
  win::headless::MouseDown(up.x, up.y);
  win::headless::RunFor(300);
  win::headless::MouseUp(up.x, up.y);
  win::headless::RunFor(1000);
  EXPECT_EQ(Top(), 8);
}

TEST_F(ScrollBarOnTheUnitList, TheDownArrowStopsAtTheLastFullPage) {
  SetTop(54);
  const win::Point down = InBar(BarHeight() - 10);
  win::headless::MouseDown(down.x, down.y);
  win::headless::RunFor(2000);
  win::headless::MouseUp(down.x, down.y);
  win::headless::RunUntilIdle();
  EXPECT_EQ(Top(), 55);
  EXPECT_EQ(ThumbY(), 20 + Travel());
}

}  // namespace list_scroll_bar_test_cases
}  // namespace list_test
