// The fifteen information-window classes: registered in their order with their backgrounds,
// icon, cursor and the test frame's menu; a taken name stops the registration there; each
// creator makes its kind of window, sized to its picture, or refuses cleanly when the picture is
// missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app_instance.h"
#include "info/info_classes.h"
#include "info/info_classes_probe.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/win/menu.h"
#include "platform/win/resources.h"
#include "resources/game_resources.h"
#include "resources/info_resources.h"
#include "tests/info/info_world.h"

namespace info_test {
namespace info_classes_test_cases {

// Checks the window class table against the headless window system, the resource store and real
// windows on a loaded save. The registration tests snapshot the class names, call
// RegisterInfoWindowClasses and use Added to get the newcomers in the order the system lists them,
// so a position can be matched with an index of the table. A snapshot therefore has to be taken
// after any name the test claims itself and before the registration. The creator tests need the
// running program, which their fixture starts, and destroy the windows they make.
std::vector<std::string> Added(const std::vector<std::string>& before) {
  std::vector<std::string> added;
  for (const std::string& name : win::headless::ClassNames())
    if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
  return added;
}

TEST(InfoClassesTest, TheFifteenClassesAreRegisteredInTheirOrderWithTheirLooks) {
  win::headless::Init();
  SetAppInstance(
      reinterpret_cast<win::Hinstance>(uintptr_t{0x400000}));  // as the program's entry gives it
  win::ClearResources();
  RegisterGameResources();
  // Taken before the registration, so that classes already present don't shift the indexes
  // compared below.
  const std::vector<std::string> before = win::headless::ClassNames();
  ASSERT_EQ(RegisterInfoWindowClasses(), 1);
  const std::vector<std::string> added = Added(before);
  // An assertion that ends the test, because the loop indexes the list by table position and would
  // read past its end if a class were missing.
  ASSERT_EQ(added.size(), static_cast<size_t>(kInfoWindowClassCount));
  for (int i = 0; i < kInfoWindowClassCount; ++i) {
    const InfoWindowClass* c = GetInfoWindowClass(i);
    SCOPED_TRACE(c->name);
    EXPECT_EQ(added[static_cast<size_t>(i)], c->name);
    win::WndClass wc;
    ASSERT_TRUE(win::GetClassInfo(GetAppInstance(), c->name, &wc));
    EXPECT_EQ(wc.style, win::CS_HREDRAW | win::CS_VREDRAW);
    EXPECT_EQ(wc.cbWndExtra, 4);
    EXPECT_NE(wc.hIcon, nullptr) << "icon 532";
    // With a null instance LoadCursor gives the shared system cursor, so the handles themselves
    // can be compared.
    EXPECT_EQ(wc.hCursor, win::LoadCursor(nullptr, win::IDC_ARROW));
    // Indexed by the numeric value of the entry's brush: 0 is no background, 1 the grey stock
    // brush, 2 the light grey one. Reordering that enumeration or adding to it means changing this
    // array too.
    const gdi::Hbrush brushes[] = {nullptr, gdi::GetStockObject(gdi::GRAY_BRUSH),
                                   gdi::GetStockObject(gdi::LTGRAY_BRUSH)};
    EXPECT_EQ(wc.hbrBackground, brushes[static_cast<int>(c->brush)]);
    // Only the first entry, the test frame, names a menu; a class without one must report an empty
    // string.
    EXPECT_EQ(wc.lpszMenuName, i == 0 ? "531" : "");
  }
  EXPECT_EQ(GetInfoWindowClass(0)->title, std::string("ロヴァ用テストウィンドウ"));
  EXPECT_EQ(GetInfoWindowClass(10)->title, std::string("部隊基本情報ウィンドウ"));
  // The valid indexes are 0 to 14, so 15 is the first one past the end and gives null.
  EXPECT_EQ(GetInfoWindowClass(15), nullptr);
}

// Covers a clash at the first entry and one further on; both make the registration return 0,
// whatever was registered before the clash.
TEST(InfoClassesTest, ATakenNameStopsTheRegistrationBeforeTheOthers) {
  win::headless::Init();
  win::ClearResources();
  RegisterGameResources();
  ASSERT_NE(RegisterGameClass("TestFrameWindow", win::DefWindowProc), 0);
  // Taken after the name is claimed, so the claimed class doesn't count as added.
  const std::vector<std::string> before = win::headless::ClassNames();
  EXPECT_EQ(RegisterInfoWindowClasses(), 0);
  EXPECT_TRUE(Added(before).empty());
  // One in the middle: the ones before it stay registered.
  win::headless::Init();
  // The count below relies on Init having dropped the earlier classes: with "TestFrameWindow"
  // still taken, the registration would stop at the first entry and add nothing.
  ASSERT_NE(RegisterGameClass("TroopWindow", win::DefWindowProc), 0);
  const std::vector<std::string> again = win::headless::ClassNames();
  EXPECT_EQ(RegisterInfoWindowClasses(), 0);
  const std::vector<std::string> added = Added(again);
  // "TroopWindow" is entry 10 of the table, so entries 0 to 9 go in, and the last of them is
  // "TechListWindow".
  ASSERT_EQ(added.size(), 10u);
  EXPECT_EQ(added.back(), "TechListWindow");
}

TEST(InfoClassesTest, TheMenuAndTemplatesAreInTheStore) {
  win::headless::Init();
  win::ClearResources();
  RegisterGameResources();
  const win::MenuTemplate* menu = win::FindMenuTemplate(IDR_TEST_FRAME_MENU);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items.size(), 2u);
  EXPECT_EQ(menu->items[0].text, "情報表");
  EXPECT_EQ(menu->items[1].text, "その他");
  const std::vector<int> tables = {45081, 45080, 45054, 45061, 45062, 45063,
                                   45064, 45065, 45066, 45071, 45072, 45073};
  const std::vector<int> others = {45058, 45059, 45079, 45056, 45060, 45067, 45068,
                                   45069, 45070, 45075, 45076, 45074, 45077, 45078};
  std::vector<int> got;
  for (const auto& item : menu->items[0].popup) got.push_back(item.id);
  // Comparing whole vectors checks the order and the number of the commands as well as their ids.
  EXPECT_EQ(got, tables);
  got.clear();
  for (const auto& item : menu->items[1].popup) got.push_back(item.id);
  EXPECT_EQ(got, others);
  for (int id : {IDD_PICTURE_SCREEN, IDD_PICTURE_NOTICE}) {
    const win::DialogTemplate* t = win::FindDialogTemplate(id);
    ASSERT_NE(t, nullptr) << id;
    EXPECT_EQ(t->style, win::WS_POPUP) << "an empty box the dialog sizes to its picture";
    EXPECT_TRUE(t->items.empty());
  }
  EXPECT_NE(win::FindResourceData(win::ResourceType::kIcon, IDI_PROGRAM), nullptr);
}

class CreatorTest : public InfoWorld {};

// The table gives each creator its parent and the style bits expected of the result; the test
// frame and the panel don't fit it and are checked after the loop.
TEST_F(CreatorTest, EachCreatorMakesItsKindOfWindowSizedToItsPicture) {
  win::Hwnd client = GetMdiClient();
  struct Case {
    const char* cls;
    win::Hwnd (*create)(win::Hwnd);
    win::Hwnd parent;
    bool mdi, popup, border;
    int width, height;  // 0: the stand-in's own size
  } cases[] = {
      {"ThinkingTimeWindow", CreateThinkingTimeWindow, client, false, true, false, 256, 300},
      {"TroopWindow", CreateTroopWindow, client, true, false, false, 252, 312},
      {"N_InformationWindow", CreateCountryInfoWindow, client, true, false, true, 0, 0},
      {"LoadListWindow", CreateLoadListWindow, frame_, false, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    win::Hwnd w = c.create(c.parent);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(win::GetClassName(w), c.cls);
    // WS_POPUP is the top bit of the style, so the signed result is made unsigned before the masks
    // are applied.
    const uint32_t style = static_cast<uint32_t>(win::GetWindowLong(w, win::GWL_STYLE));
    // Made hidden; the troop window then takes the visibility of its stored placement.
    if (std::string(c.cls) != "TroopWindow") { EXPECT_FALSE(win::IsWindowVisible(w)); }
    // WS_CAPTION is made of two bits, one of them WS_BORDER. Testing for any set bit would report
    // a caption on "N_InformationWindow", which has only the border, so the whole mask is
    // compared.
    EXPECT_EQ((style & win::WS_CAPTION) == win::WS_CAPTION, false);
    EXPECT_EQ((style & win::WS_POPUP) != 0, c.popup);
    EXPECT_EQ((style & win::WS_BORDER) != 0, c.border);
    if (c.popup) { EXPECT_NE(win::GetWindowLong(w, win::GWL_EXSTYLE) & win::WS_EX_WINDOWEDGE, 0); }
    if (c.width > 0) {
      win::Rect r;
      win::GetWindowRect(w, &r);
      EXPECT_EQ(r.Width(), c.width);
      EXPECT_EQ(r.Height(), c.height);
    }
    // MDI children are taken down through DestroyMdiChild and not by a plain DestroyWindow.
    if (c.mdi)
      DestroyMdiChild(w);
    else
      win::DestroyWindow(w);
  }
  // The test frame: a visible overlapped window with menu 531; the panel only inside its dialog.
  win::Hwnd test = CreateTestFrameWindow(frame_);
  ASSERT_NE(test, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(test));
  ASSERT_NE(win::GetMenu(test), nullptr);
  EXPECT_EQ(win::GetMenuItemText(win::GetMenu(test), 0), "情報表");
  win::DestroyWindow(test);
  // The frame is not the dialog the panel belongs in, so the creator must return null.
  EXPECT_EQ(CreateProductionCountPanel(frame_), nullptr);
}

TEST_F(CreatorTest, AMissingBackgroundRefusesTheCreationUntilThePictureIsBack) {
  const std::filesystem::path picture = InSet("DATA1/Shikou.bmp"),
                              away = InSet("DATA1/Shikou.away");
  std::filesystem::rename(picture, away);
  // An expectation that lets the test go on, so the picture is renamed back even when this check
  // fails.
  EXPECT_EQ(CreateThinkingTimeWindow(GetMdiClient()), nullptr);
  std::filesystem::rename(away, picture);
  // The same call now succeeds, which shows that the refusal left nothing behind that blocks a
  // later creation.
  win::Hwnd w = CreateThinkingTimeWindow(GetMdiClient());
  EXPECT_NE(w, nullptr);
  win::DestroyWindow(w);
}

}  // namespace info_classes_test_cases
}  // namespace info_test
