// Bitmap buttons: sizes and sheets of their ids, the pressed and focus looks, the sheets a
// dialog's first button chooses for all its buttons, the limits of the tables, and the draw
// requests that draw nothing.
#include "platform/win/message_box_log_probe.h"
#include "ui/bitmap_buttons.h"
#include "ui/bitmap_buttons_probe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "box_world.h"
#include "button_dialog.h"
#include "core/data_paths.h"
#include "media/dib_picture.h"
#include "platform/gdi/gdi_owned.h"

namespace box_test {
namespace bitmap_buttons_test_cases {

class BitmapButtonsTest : public BoxWorld {
 protected:
  // The colour of a pixel of a sheet of the sample set.
  static gdi::ColorRef SheetColor(const char* file, int x, int y) {
    char path[kPathBytes];
    MakeDataPath(file, path);
    DibPicture sheet(path);
    return sheet.GetPixelColor(x, y) & 0xFFFFFF;
  }
  // The colour the desktop shows at (dx, dy) of a button.
  static gdi::ColorRef ButtonPixel(win::Hwnd button, int dx, int dy) {
    const win::Rect r = DesktopRectOf(button);
    return DesktopPixel(r.left + dx, r.top + dy);
  }
  win::Hwnd Open(ButtonDialogLayout* layout, int x = 0, int y = 0) {
    win::Hwnd d = OpenButtonDialog(host_, layout, x, y);
    win::headless::RunUntilIdle();
    return d;
  }
  static std::string FileOf(DibPicture* p) {
    const std::string name = p != nullptr ? p->GetFileName() : "";
    return name.substr(name.find_last_of("\\/") + 1);
  }
};

TEST_F(BitmapButtonsTest, TheConfirmationButtonsAre64By44FromTheOp1SheetsAtX192And256) {
  ButtonDialogLayout layout;
  layout.buttons = {{1, 176, 76}, {2, 248, 76}};
  win::Hwnd dialog = Open(&layout);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(layout.slots, (std::vector<int>{1, 2}));
  BitmapButtonImages* sheets = FindBitmapButtonImages(dialog);
  ASSERT_NE(sheets, nullptr);
  EXPECT_EQ(FileOf(sheets->normal), "op1_bt1.bmp");
  EXPECT_EQ(FileOf(sheets->pressed), "op1_bt2.bmp");
  EXPECT_EQ(sheets->focus, nullptr);
  for (int id : {1, 2}) {
    win::Hwnd button = FindBitmapButton(id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(win::GetDlgCtrlID(button), id);
    const win::Rect r = DesktopRectOf(button);
    EXPECT_EQ(r.right - r.left, 64);
    EXPECT_EQ(r.bottom - r.top, 44);
    const int sx = id == 1 ? 192 : 256;
    for (const win::Point p : {win::Point{0, 0}, win::Point{20, 20}, win::Point{63, 43}})
      EXPECT_EQ(ButtonPixel(button, p.x, p.y), SheetColor("op1_bt1.bmp", sx + p.x, p.y)) << id;
  }
  // Held down, OK shows its rectangle of the pressed sheet; released on it, it reports id 1.
  const win::Rect ok = DesktopRectOf(FindBitmapButton(1));
  win::headless::MoveMouse(ok.left + 30, ok.top + 20);
  win::headless::MouseDown(ok.left + 30, ok.top + 20);
  win::headless::RunUntilIdle();
  EXPECT_EQ(ButtonPixel(FindBitmapButton(1), 20, 20), SheetColor("op1_bt2.bmp", 192 + 20, 20));
  win::headless::MouseUp(ok.left + 30, ok.top + 20);
  win::headless::RunUntilIdle();
  EXPECT_EQ(ButtonPixel(FindBitmapButton(1), 20, 20), SheetColor("op1_bt1.bmp", 192 + 20, 20));
  EXPECT_EQ(layout.commands, (std::vector<int>{1}));
  win::DestroyWindow(dialog);
}

TEST_F(BitmapButtonsTest, ALaterButtonUsesTheSheetsOfItsDialogsFirstButton) {
  ButtonDialogLayout layout;
  layout.buttons = {{9, 10, 10}, {3, 300, 10}};
  win::Hwnd dialog = Open(&layout);
  BitmapButtonImages* sheets = FindBitmapButtonImages(dialog);
  ASSERT_NE(sheets, nullptr);
  EXPECT_EQ(FileOf(sheets->normal), "op2_bt1.bmp");
  EXPECT_EQ(FileOf(sheets->pressed), "op2_bt2.bmp");
  EXPECT_EQ(FileOf(sheets->focus), "op2_bt4.bmp");
  // Button 3's rectangle (320, 0) of the op2 sheet is outside its cells: the key colour shows.
  EXPECT_EQ(ButtonPixel(FindBitmapButton(3), 10, 10), SheetColor("op2_bt1.bmp", 330, 10));
  EXPECT_NE(ButtonPixel(FindBitmapButton(3), 10, 10), SheetColor("op1_bt1.bmp", 330, 10));
  win::DestroyWindow(dialog);
}

TEST_F(BitmapButtonsTest, FocusDrawsTheOverlayOnLargeButtonsAndNothingOnSmallOnes) {
  ButtonDialogLayout layout;
  layout.buttons = {{10, 100, 10},
                    {7, 10, 10}};  // the first button is large: the focus sheet is loaded
  win::Hwnd dialog = Open(&layout);
  win::Hwnd ten = FindBitmapButton(10);
  // The dialog gave its first button the focus before its first paint, which draws the normal
  // look: the focus comes back to it from button 7.
  EXPECT_EQ(win::GetFocus(), ten);
  EXPECT_EQ(ButtonPixel(ten, 0, 0), SheetColor("op2_bt1.bmp", 0, 48));
  win::SetFocus(FindBitmapButton(7));
  win::SetFocus(ten);
  win::headless::RunUntilIdle();
  // The overlay's frame from (0, 152) of "op2_bt4.bmp" over the normal look (0, 48).
  EXPECT_EQ(ButtonPixel(ten, 0, 0), SheetColor("op2_bt4.bmp", 0, 152));
  EXPECT_EQ(ButtonPixel(ten, 1, 20), SheetColor("op2_bt4.bmp", 1, 172));
  EXPECT_EQ(ButtonPixel(ten, 30, 20), SheetColor("op2_bt1.bmp", 30, 48 + 20));

  // A focus change of button 7 draws nothing: its DC keeps what it had.
  gdi::Surface target(gdi::PixelFormat::kXrgb32, 68, 44);
  gdi::Hdc dc = gdi::CreateSurfaceDc(&target, {0, 0}, {target.bounds()});
  win::DrawItemStruct item;
  item.CtlType = win::ODT_BUTTON;
  item.CtlID = 7;
  item.itemAction = win::ODA_FOCUS;
  item.itemState = win::ODS_FOCUS;
  item.hDC = dc;
  item.rcItem = {0, 0, 68, 44};
  EXPECT_EQ(DrawBitmapButton(dialog, &item), 0);
  EXPECT_EQ(gdi::ReadPixel(target, 30, 20), 0u);
  // The same request for button 10 draws its focus look.
  item.CtlID = 10;
  item.rcItem = {0, 0, 200, 48};
  gdi::Surface large(gdi::PixelFormat::kXrgb32, 200, 48);
  gdi::Hdc large_dc = gdi::CreateSurfaceDc(&large, {0, 0}, {large.bounds()});
  item.hDC = large_dc;
  EXPECT_EQ(DrawBitmapButton(dialog, &item), 1);
  EXPECT_EQ(gdi::ReadPixel(large, 0, 0), SheetColor("op2_bt4.bmp", 0, 152));
  gdi::DeleteSurfaceDc(dc);
  gdi::DeleteSurfaceDc(large_dc);
  win::DestroyWindow(dialog);
}

TEST_F(BitmapButtonsTest, DrawRequestsThatDrawNothing) {
  ButtonDialogLayout layout;
  layout.buttons = {{14, 10, 10}, {1, 50, 10}};
  win::Hwnd dialog = Open(&layout);
  EXPECT_EQ(layout.slots, (std::vector<int>{1, 2}));  // id 14 is a button of no size
  gdi::Surface target(gdi::PixelFormat::kXrgb32, 64, 44);
  gdi::Hdc dc = gdi::CreateSurfaceDc(&target, {0, 0}, {target.bounds()});
  struct Request {
    const char* name;
    uint32_t type;
    uint32_t id;
    win::Hwnd owner;
  };
  const Request requests[] = {
      {"id 14 is never drawn", win::ODT_BUTTON, 14, dialog},
      {"a list item is not a button", win::ODT_LISTBOX, 1, dialog},
      {"an owner without sheets", win::ODT_BUTTON, 1, host_},
      {"an id outside the table", win::ODT_BUTTON, 15, dialog},
  };
  for (const Request& r : requests) {
    win::DrawItemStruct item;
    item.CtlType = r.type;
    item.CtlID = r.id;
    item.itemAction = win::ODA_DRAWENTIRE;
    item.hDC = dc;
    item.rcItem = {0, 0, 64, 44};
    EXPECT_EQ(DrawBitmapButton(r.owner, &item), 0) << r.name;
    EXPECT_EQ(gdi::ReadPixel(target, 20, 20), 0u) << r.name;
  }
  EXPECT_EQ(DrawBitmapButton(dialog, nullptr), 0);
  gdi::DeleteSurfaceDc(dc);
  win::DestroyWindow(dialog);
}

TEST_F(BitmapButtonsTest, FindBitmapButtonGivesNullForAnIdNoLiveButtonHas) {
  ButtonDialogLayout layout;
  layout.buttons = {{1, 10, 10}};
  win::Hwnd dialog = Open(&layout);
  EXPECT_NE(FindBitmapButton(1), nullptr);
  EXPECT_EQ(FindBitmapButton(2), nullptr);
  win::DestroyWindow(dialog);
  EXPECT_EQ(FindBitmapButton(1), nullptr);
  EXPECT_EQ(FindBitmapButtonImages(dialog), nullptr);
}

TEST_F(BitmapButtonsTest, TheTablesRefuseA21stButtonA6thDialogAndIdsOutside0To14) {
  EXPECT_EQ(CreateBitmapButton(nullptr, 1, 0, 0), 0);
  ButtonDialogLayout first;
  first.buttons = {{-1, 0, 0}, {15, 0, 0}};
  for (int i = 0; i < 14; ++i) first.buttons.push_back({i, 10 * i, 10});
  win::Hwnd a = Open(&first);
  EXPECT_EQ(first.slots[0], 0);
  EXPECT_EQ(first.slots[1], 0);
  EXPECT_EQ(first.slots[15], 14);
  ButtonDialogLayout others[5];
  win::Hwnd more[5] = {};
  for (int d = 0; d < 4; ++d) {
    others[d].buttons = {{1, 10, 10}};
    if (d == 0)
      for (int i = 0; i < 6; ++i) others[d].buttons.push_back({2, 80 + 10 * i, 10});
    more[d] = Open(&others[d]);
  }
  // Twenty buttons are live: the 21st is refused and no window is made for it.
  EXPECT_EQ(others[0].slots.back(), 0);
  EXPECT_EQ(others[1].slots, (std::vector<int>{0}));
  EXPECT_EQ(CountBitmapButtons(), 20);
  EXPECT_EQ(win::GetDlgItem(more[1], 1), nullptr);
  // With room for buttons again, a fifth dialog may have buttons and a sixth may not.
  win::DestroyWindow(a);
  EXPECT_EQ(CountBitmapButtons(), 6);
  // The freed slots are taken first; each of these dialogs takes a sheet entry of its own.
  EXPECT_EQ(CreateBitmapButton(more[1], 1, 10, 10), 1);
  EXPECT_EQ(CreateBitmapButton(more[2], 1, 10, 10), 2);
  EXPECT_EQ(CreateBitmapButton(more[3], 1, 10, 10), 3);
  ButtonDialogLayout fifth, sixth;
  fifth.buttons = {{1, 10, 10}};
  sixth.buttons = {{1, 10, 10}};
  win::Hwnd e = Open(&fifth);
  win::Hwnd f = Open(&sixth);
  EXPECT_EQ(fifth.slots, (std::vector<int>{4}));
  EXPECT_EQ(sixth.slots, (std::vector<int>{0}));
  EXPECT_EQ(FindBitmapButtonImages(f), nullptr);
  for (win::Hwnd w : {more[0], more[1], more[2], more[3], e, f}) win::DestroyWindow(w);
  EXPECT_EQ(CountBitmapButtons(), 0);
}

TEST_F(BitmapButtonsTest, MissingSheetsGiveInvisibleButtonsThatStillReportClicks) {
  UseProgramFolderWith({});
  ButtonDialogLayout layout;
  layout.buttons = {{1, 10, 10}};
  win::Hwnd dialog = Open(&layout, 100, 100);
  win::Hwnd button = FindBitmapButton(1);
  ASSERT_NE(button, nullptr);
  const gdi::ColorRef around = ButtonPixel(button, -2, -2);
  EXPECT_EQ(ButtonPixel(button, 20, 20), around);
  ClickCentreOf(button);
  win::headless::RunUntilIdle();
  EXPECT_EQ(layout.commands, (std::vector<int>{1}));
  EXPECT_TRUE(win::MessageBoxLog().empty());
  win::DestroyWindow(dialog);
}

TEST(BitmapButtonSheets, NamesFollowThePatternOfTheId) {
  struct NameCase {
    int id, number;
    const char* name;
  };
  const NameCase cases[] = {{0, 1, "op1_bt1.bmp"},
                            {6, 2, "op1_bt2.bmp"},
                            {7, 1, "op2_bt1.bmp"},
                            {13, 4, "op2_bt4.bmp"},
                            {14, 2, "op2_bt2.bmp"}};
  for (const NameCase& c : cases) {
    char name[32];
    BitmapButtonSheetName(c.id, c.number, name, sizeof name);
    EXPECT_STREQ(name, c.name) << c.id;
  }
  EXPECT_EQ(GetBitmapButtonSpec(15), nullptr);
  EXPECT_EQ(GetBitmapButtonSpec(-1), nullptr);
  EXPECT_EQ(GetBitmapButtonSpec(14)->width, 0);
}

}  // namespace bitmap_buttons_test_cases
}  // namespace box_test
