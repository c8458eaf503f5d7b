// The lists, their launcher and the explanation dialog in the operation of the list world,
// against reviewed pictures at 640 x 480, 800 x 600 and 1024 x 768: the unit list scrolled
// half-way with a row selected, red and yellow cells and a header held down; the weapon list
// with a row selected; the launcher; the explanation dialog of the fighter. Texts are left out
// of the comparison (magenta in the stored pictures) and probed for ink of their colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_instance.h"
#include "info/list_scroll_bar.h"
#include "info/list_windows.h"
#include "info/unit_list_state.h"
#include "info/weapon_explanation.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box_log_probe.h"
#include "resources/list_templates.h"
#include "tests/info/list_world.h"
#include "tests/support/golden.h"
#include "tools/sampledata/data_explanations.h"

namespace list_test {
namespace list_screens_test_cases {

// Opens each window at three desktop sizes, composes the desktop into a surface and compares the
// window's area with a stored picture. Rectangles around the texts are left out of that comparison
// and are checked separately for pixels of the expected colour. The desktop size is the test
// parameter and must be set before the list world is built. The two lists stay open while they are
// photographed, whereas the launcher and the explanation are modal, so their pictures are taken by
// an action queued before the dialog starts.
const win::Size kDesktops[] = {{640, 480}, {800, 600}, {1024, 768}};

// Turns a size into a name such as 640x480. The tests also call it directly, with a made-up index
// of 0, to name their screenshot files.
struct SizeName {
  std::string operator()(const ::testing::TestParamInfo<win::Size>& info) const {
    return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
  }
};

constexpr gdi::ColorRef kGreen = gdi::Rgb(0x00, 0xFF, 0x00);
constexpr gdi::ColorRef kSelectedText = gdi::Rgb(0xC0, 0xDE, 0xC0);
constexpr gdi::ColorRef kRed = gdi::Rgb(0xD2, 0x2D, 0x0C);
constexpr gdi::ColorRef kYellow = gdi::Rgb(0xB4, 0xE1, 0x48);
constexpr gdi::ColorRef kSelectedRed = gdi::Rgb(0xFF, 0x00, 0x00);

class ListScreens : public ListWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    // The size comes first so that ListWorld::SetUp already runs on the desktop under test.
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    ListWorld::SetUp();
  }
  // Only 640 x 480 has the narrow layout; 800 x 600 and 1024 x 768 are both held against the same
  // wide picture.
  bool Narrow() const { return GetParam().cx == 640; }
  // Where a child lies in its window's client area.
  static win::Rect InWindow(win::Hwnd window, win::Hwnd child) {
    win::Rect r = DesktopRectOf(child);
    win::Point p{r.left, r.top};
    win::ScreenToClient(window, &p);
    return {p.x, p.y, p.x + r.Width(), p.y + r.Height()};
  }
  // The text places of each shown row of a list: its cells' texts from their offsets on.
  static std::vector<gdi::Rect> RowTexts(win::Hwnd window, win::Hwnd list,
                                         const std::vector<std::pair<int, int>>& cells) {
    std::vector<gdi::Rect> skip;
    const win::Rect l = InWindow(window, list);
    // A row cut off at the bottom gets no rectangle. Each rectangle runs from 2 to 22 within its
    // row of 24, so the lines at a row's top and bottom are still compared.
    for (int y = l.top; y + 24 <= l.bottom; y += 24)
      for (const auto& [from, to] : cells)
        skip.push_back({l.left + from - 1, y + 2, l.left + to - 1, y + 22});
    return skip;
  }
};

TEST_P(ListScreens, TheUnitListScrolledHalfWayWithARowSelectedAndAHeaderHeld) {
  ASSERT_EQ(OpenUnitListWindow(GetAppInstance()), 1);
  win::headless::RunUntilIdle();
  const win::Hwnd window = GetUnitListWindow();
  const win::Hwnd list = win::GetDlgItem(window, kListControlId);
  // With 64 rows, 9 of them shown, the top index runs from 0 to 55, so 27 is about the middle.
  win::SendMessage(list, win::LB_SETTOPINDEX, 27, 0);
  // The thumb is a window apart from the list, so it is brought to the new top index by its own
  // call, as the picture includes it.
  UpdateScrollThumb(SCROLL_SET_UNIT_LIST);
  // The fifth shown row is item 27 + 4 = 31; the probe for the selected colour below looks at the
  // same row, 4 * 24 pixels down.
  ClickRow(list, 4);  // troop 31: strength 4, fuel below a half
  const win::Rect header = DesktopRectOf(win::GetDlgItem(window, unit_list::kFirstHeader + 1));
  // The button stays down until the picture has been compared, so the header appears pressed in
  // it.
  win::headless::MouseDown(header.left + 20, header.top + 10);
  win::headless::RunUntilIdle();
  const gdi::Surface shot = Shot();
  win::headless::Screenshot(ShotPath(std::string("unit_list_") + SizeName()({GetParam(), 0})));
  const win::Rect area = DesktopRectOf(window);
  EXPECT_EQ(area.Width(), Narrow() ? 576 : 688);
  // The texts of the rows, cell by cell, and the commander names.
  std::vector<std::pair<int, int>> cells = {{3, 202}};
  int x = 204;
  for (int column = unit_list::kFirstOptional; column < unit_list::kSortKeys; ++column) {
    // The narrow window lacks this column. It is skipped without advancing x, so the later columns
    // move left by its width.
    if (column == 3 && Narrow()) continue;
    const unit_list::Column& c = unit_list::kColumns[column];
    cells.push_back({x + c.text_x - 1, x + c.width - 1});
    x += c.width;
  }
  std::vector<gdi::Rect> skip = RowTexts(window, list, cells);
  // The commander names stand outside the list and need their own rectangle. The last ink probe
  // covers nearly the same place, but in desktop coordinates, hence the area offsets there.
  skip.push_back({363, 60, 512, 114});
  EXPECT_TRUE(
      golden::MatchesGolden(shot, area, Narrow() ? "unit_list_narrow" : "unit_list_wide", skip));
  // Ink: names and values in green, the selected row lighter, red and yellow counts and fuel.
  const win::Point top_left = OnDesktop(list, 0, 0);
  const gdi::Rect rows{top_left.x, top_left.y, top_left.x + 620, top_left.y + 9 * 24};
  EXPECT_TRUE(golden::HasInk(shot, rows, kGreen, 200));
  EXPECT_TRUE(golden::HasInk(shot, {rows.left, rows.top + 4 * 24, rows.right, rows.top + 5 * 24},
                             kSelectedText, 40));
  EXPECT_TRUE(golden::HasInk(shot, rows, kRed, 10));
  EXPECT_TRUE(golden::HasInk(shot, rows, kYellow, 10));
  EXPECT_TRUE(golden::HasInk(
      shot, {area.left + 364, area.top + 62, area.left + 510, area.top + 112}, kGreen, 30));
  // Released at the place where it was pressed, so that no held button outlasts the test.
  win::headless::MouseUp(header.left + 20, header.top + 10);
  win::headless::RunUntilIdle();
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_P(ListScreens, TheWeaponListWithARowSelected) {
  ASSERT_EQ(OpenWeaponListWindow(GetAppInstance()), 1);
  win::headless::RunUntilIdle();
  const win::Hwnd window = GetWeaponListWindow();
  const win::Hwnd list = win::GetDlgItem(window, kListControlId);
  // Row 0 stays unselected on purpose: the ink probes below expect green in the first 24 pixels
  // and the selected colour in the next 24.
  ClickRow(list, 1);
  const gdi::Surface shot = Shot();
  win::headless::Screenshot(ShotPath(std::string("weapon_list_") + SizeName()({GetParam(), 0})));
  const win::Rect area = DesktopRectOf(window);
  // The two widths differ by 180, the width of the group that the loop below leaves out when
  // narrow.
  EXPECT_EQ(area.Width(), Narrow() ? 572 : 752);
  std::vector<std::pair<int, int>> cells = {{11, 171}, {179, 231}};
  int x = 232;
  for (int group : {1, 2, 3, 4}) {
    // Indexed by the group number, so entry 0 is not read. Wide, the groups start at 232, 412, 592
    // and 632; narrow, group 3 moves to 412 and group 4 to 452.
    const int width[5] = {60, 180, 180, 40, 52};
    if (group == 2 && Narrow()) continue;
    cells.push_back({x + 7, x + width[group] - 1});
    x += width[group];
  }
  EXPECT_TRUE(golden::MatchesGolden(shot, area,
                                    Narrow() ? "weapon_list_narrow" : "weapon_list_wide",
                                    RowTexts(window, list, cells)));
  const win::Point top_left = OnDesktop(list, 0, 0);
  EXPECT_TRUE(golden::HasInk(shot, {top_left.x, top_left.y, top_left.x + 600, top_left.y + 24},
                             kGreen, 100));
  EXPECT_TRUE(golden::HasInk(shot, {top_left.x, top_left.y + 24, top_left.x + 600, top_left.y + 48},
                             kSelectedText, 100));
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_P(ListScreens, TheLauncher) {
  // Declared outside the action because they are filled while the dialog is up and compared after
  // it has closed.
  gdi::Surface shot;
  win::Rect area;
  // DialogBoxParam does not return before the dialog ends, so the work on the open dialog has to
  // be queued ahead of it. #32770 is the system's window class for dialogs.
  Then([&] {
    const win::Hwnd box = win::FindWindow("#32770", "");
    area = DesktopRectOf(box);
    shot = Shot();
    win::headless::Screenshot(
        ShotPath(std::string("list_launcher_") + SizeName()({GetParam(), 0})));
    // Ends the dialog; without it the call below would not return. Its result is then checked to
    // be IDCANCEL.
    win::SendMessage(box, win::WM_COMMAND, win::IDCANCEL, 0);
  });
  EXPECT_EQ(
      win::DialogBoxParam(GetAppInstance(), IDD_LIST_LAUNCHER, frame_, ListLauncherDialogProc, 0),
      win::IDCANCEL);
  const std::vector<gdi::Rect> labels = {{24, 4, 104, 21}, {24, 28, 104, 45}, {24, 52, 104, 69}};
  // One picture serves all three desktop sizes, so the launcher must look the same on each.
  EXPECT_TRUE(golden::MatchesGolden(shot, area, "list_launcher", labels));
  EXPECT_TRUE(golden::HasInk(shot, {area.left + 24, area.top + 4, area.left + 104, area.top + 69},
                             gdi::Rgb(0, 0, 0), 60));
}

TEST_P(ListScreens, TheExplanationDialog) {
  gdi::Surface shot;
  win::Rect area;
  Then([&] {
    const win::Hwnd box = win::FindWindow("#32770", "");
    area = DesktopRectOf(box);
    // A fixed span is run before the picture, so that the moving model is compared at the same
    // moment each time.
    win::headless::RunFor(500);  // the model view's first frames
    shot = Shot();
    win::headless::Screenshot(
        ShotPath(std::string("weapon_explanation_") + SizeName()({GetParam(), 0})));
    // Command 1 is IDOK, which closes the dialog and lets ShowWeaponExplanation return.
    win::SendMessage(box, win::WM_COMMAND, 1, 0);
  });
  ShowWeaponExplanation(frame_, sample_explanations::kFiveLineWeapon);
  EXPECT_EQ(area.Width(), 600);
  EXPECT_EQ(area.Height(), 400);
  const std::vector<gdi::Rect> texts = {{160, 252, 504, 276}, {20, 280, 500, 362}};
  EXPECT_TRUE(golden::MatchesGolden(shot, area, "weapon_explanation", texts));
  const gdi::ColorRef white = gdi::Rgb(255, 255, 255);
  // The probe lies inside the first text rectangle, the one below inside the second, so white is
  // looked for just where the picture comparison does not look.
  EXPECT_TRUE(golden::HasInk(
      shot, {area.left + 168, area.top + 254, area.left + 504, area.top + 276}, white, 30));
  EXPECT_TRUE(golden::HasInk(
      shot, {area.left + 26, area.top + 280, area.left + 500, area.top + 360}, white, 200));
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// Three sizes by four tests make twelve runs, with names ending in the size, as in
// TheLauncher/800x600.
INSTANTIATE_TEST_SUITE_P(Desktops, ListScreens, ::testing::ValuesIn(kDesktops), SizeName());

}  // namespace list_screens_test_cases
}  // namespace list_test
