// The unit list in the operation of the list world, driven by clicks: which troops it lists, the
// country buttons and the commander filters, its widths and heights, every sort key both ways,
// the troop buttons and the double click, the refresh after a move and after a loss, and its
// settings file read sound and written back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_instance.h"
#include "info/list_scroll_bar.h"
#include "info/list_windows.h"
#include "info/troop_details.h"
#include "info/unit_list_state.h"
#include "map/order_selection.h"
#include "map/troop_deployment.h"
#include "platform/os/profile.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/window_order_probe.h"
#include "tests/info/list_world.h"
#include "tests/support/golden.h"
#include "ui/name_entry_dialog.h"

namespace list_test {
namespace unit_list_test_cases {

using namespace unit_list;

class UnitListTest : public ListWorld {
 protected:
  void Open() {
    ASSERT_EQ(OpenUnitListWindow(GetAppInstance()), 1);
    win::headless::RunUntilIdle();
    window_ = GetUnitListWindow();
    ASSERT_NE(window_, nullptr);
    list_ = win::GetDlgItem(window_, kListControlId);
  }
  // The troops of the rows, in their order.
  static std::vector<int> Rows() {
    std::vector<int> out;
    const State* s = Current();
    for (int i = 0; i < s->rows->GetCount(); ++i) {
      int32_t v = 0;
      s->rows->GetEntry(i, nullptr, &v);
      out.push_back(v);
    }
    return out;
  }
  static std::vector<std::string> RowTexts() {
    std::vector<std::string> out;
    const State* s = Current();
    for (int i = 0; i < s->rows->GetCount(); ++i) {
      char text[SortedTextList::kTextBytes];
      s->rows->GetEntry(i, text, nullptr);
      out.push_back(text);
    }
    return out;
  }
  win::Size WindowSize() const {
    const win::Rect r = DesktopRectOf(window_);
    return {r.Width(), r.Height()};
  }
  int ListWidth() const { return DesktopRectOf(list_).Width(); }
  bool Enabled(int id) const { return win::IsWindowEnabled(win::GetDlgItem(window_, id)); }
  static bool Pressed(int index) { return Current()->buttons[index]->IsPressed() != 0; }
  void Close() {
    ClickControl(window_, kClose);
    EXPECT_EQ(GetUnitListWindow(), nullptr);
    EXPECT_FALSE(win::IsWindow(window_));
  }
  int Setting(const char* section, const char* key) const {
    return os::GetPrivateProfileInt(section, key, -999, folder_.Path() + "blist.ini");
  }

  win::Hwnd window_ = nullptr, list_ = nullptr;
};

TEST_F(UnitListTest, ListsTheTroopsOfTheCountrysThreeCorps) {
  Open();
  EXPECT_EQ(Rows().size(),
            size_t{kPlayerTroops});  // every player troop; enemies are another country's
  std::vector<int> sorted = Rows();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Rows());  // the default key: the troop number, ascending
  EXPECT_EQ(win::SendMessage(list_, win::LB_GETCOUNT, 0, 0), 64);  // 64 rows whatever is listed
  for (int i = 0; i < 64; ++i)
    EXPECT_EQ(win::SendMessage(list_, win::LB_GETITEMDATA, static_cast<win::WParam>(i), 0), i);
  // Country 1 pressed; the buttons of countries 1 and its ally 3 on, the others off.
  EXPECT_TRUE(Pressed(kCountryButtons + 0));
  const bool on[5] = {true, false, false, true, false};  // buttons of countries 1, 2, 4, 3, 5
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Enabled(kFirstCountry + i), on[i]) << i;
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(Enabled(kFirstFilter + slot));
    EXPECT_TRUE(Pressed(kFilterButtons + slot));
  }
  for (int id = kDetails; id <= kSelectOnMap; ++id)
    EXPECT_FALSE(Enabled(id));  // nothing selected yet
  EXPECT_EQ(WindowSize(), (win::Size{688, 380}));
  EXPECT_EQ(ListWidth(), 620);
}

TEST_F(UnitListTest, CommanderFiltersNarrowTheRowsAndEmptySlotsTurnThemOff) {
  Open();
  ClickControl(window_, kFirstFilter + 1);
  EXPECT_FALSE(Pressed(kFilterButtons + 1));
  std::vector<int> rows = Rows();
  EXPECT_EQ(rows.size(), 2u * kTroopsPerCorps);
  EXPECT_TRUE(
      std::none_of(rows.begin(), rows.end(), [](int t) { return t / kTroopsPerCorps == 1; }));
  ClickControl(window_, kFirstFilter + 0);
  EXPECT_EQ(Rows().size(), size_t{kTroopsPerCorps});
  ClickControl(window_, kFirstFilter + 1);
  EXPECT_EQ(Rows().size(), 2u * kTroopsPerCorps);
  // A country whose slots are empty lists nothing and has every filter off.
  Country ally;
  ally.Attach(3);
  for (int slot = 0; slot < 3; ++slot) ally.SetCorpsSlot(slot, 255);
  ClickControl(window_, kFirstCountry + 3);  // country 3's button
  EXPECT_TRUE(Pressed(kCountryButtons + 3));
  EXPECT_FALSE(Pressed(kCountryButtons + 0));
  EXPECT_TRUE(Rows().empty());
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_FALSE(Enabled(kFirstFilter + slot));
    EXPECT_FALSE(Pressed(kFilterButtons + slot));
  }
  ClickRow(list_, 0);
  for (int id = kDetails; id <= kSelectOnMap; ++id) EXPECT_FALSE(Enabled(id));
  // Back to country 1: every occupied corps shown again.
  ClickControl(window_, kFirstCountry + 0);
  EXPECT_EQ(Rows().size(), size_t{kPlayerTroops});
}

// Ctrl held at the opening: the country whose turn it is, with every country button on; before
// the first turn that is country 0, with no button pressed and nothing listed.
TEST_F(UnitListTest, CtrlOpensTheCountryWhoseTurnItIs) {
  Scenario().SetCurrentCountry(2);
  win::headless::KeyDown(win::VK_CONTROL);
  Open();
  win::headless::KeyUp(win::VK_CONTROL);
  EXPECT_TRUE(Current()->all_countries);
  EXPECT_TRUE(Pressed(kCountryButtons + 1));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Enabled(kFirstCountry + i)) << i;
  EXPECT_EQ(Rows().size(), size_t{kEnemyTroops});
  EXPECT_TRUE(Enabled(kFirstFilter + 0));
  EXPECT_FALSE(Enabled(kFirstFilter + 1));
  Close();
  Scenario().SetCurrentCountry(0);
  win::headless::KeyDown(win::VK_CONTROL);
  Open();
  win::headless::KeyUp(win::VK_CONTROL);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Pressed(kCountryButtons + i));
  EXPECT_TRUE(Rows().empty());
  Scenario().SetCurrentCountry(1);
}

TEST_F(UnitListTest, ColumnTogglesSetTheWidthsOfTheListAndTheWindow) {
  Open();
  const struct {
    int column;  // toggled
    int list, window;
  } kSteps[] = {{3, 508, 576}, {2, 508, 576}, {3, 560, 628},
                {2, 620, 688}, {7, 568, 636}, {7, 620, 688}};
  for (const auto& s : kSteps) {
    ClickControl(window_, kFirstToggle + s.column - kFirstOptional);
    EXPECT_EQ(ListWidth(), s.list) << "column " << s.column;
    EXPECT_EQ(WindowSize().cx, s.window) << "column " << s.column;
    const win::Rect bar = DesktopRectOf(GetScrollBar(SCROLL_SET_UNIT_LIST));
    EXPECT_EQ(bar.left - DesktopRectOf(window_).left, s.window - 52);
  }
  // The headers of the shown columns follow one another from x 220.
  int x = 220;
  for (int column = kFirstOptional; column < kSortKeys; ++column) {
    const win::Hwnd header = win::GetDlgItem(window_, kFirstHeader + column);
    ASSERT_TRUE(win::IsWindowVisible(header));
    win::Point p{DesktopRectOf(header).left, DesktopRectOf(header).top};
    win::ScreenToClient(window_, &p);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, 124);
    x += kColumns[column].width;
  }
}

TEST_F(UnitListTest, DragsOfTheBottomEdgeLeaveHeightsOfWholeRows) {
  Open();
  const int kBy[] = {37, 100, -30, -500, 1000, -13};
  for (int by : kBy) {
    const win::Rect r = DesktopRectOf(window_);
    win::headless::Drag({r.left + 100, r.bottom - 2}, {r.left + 100, r.bottom - 2 + by}, 5);
    win::headless::RunUntilIdle();
    const int h = WindowSize().cy;
    EXPECT_EQ((h - 68) % 24, 0) << by;
    EXPECT_GE(h, 260) << by;
    const win::Rect list = DesktopRectOf(list_);
    EXPECT_EQ(list.Height(), h - 164);
    EXPECT_EQ(DesktopRectOf(GetScrollBar(SCROLL_SET_UNIT_LIST)).Height(), h - 164);
    const win::Rect close = DesktopRectOf(win::GetDlgItem(window_, kClose));
    EXPECT_EQ(close.bottom, DesktopRectOf(window_).bottom);
  }
  EXPECT_EQ(WindowSize().cx, 688);  // the width is the columns'
}

// Every key, pressed once (ascending) and again (descending): numbers in number order (their
// keys are zero-padded), names and states by their CP932 bytes.
TEST_F(UnitListTest, EveryKeySortsBothWays) {
  Open();
  for (int key = 0; key < kSortKeys; ++key) {
    for (int direction = 0; direction < 2; ++direction) {
      if (key == 0 && direction == 0) {
        ClickControl(window_, kFirstHeader + 1);  // away and back: key 0 starts ascending
      }
      ClickControl(window_, kFirstHeader + key);
      EXPECT_EQ(Current()->sort_key, key);
      EXPECT_EQ(Current()->direction, direction);
      const std::vector<std::string> texts = RowTexts();
      ASSERT_EQ(texts.size(), size_t{kPlayerTroops});
      auto bytes_less = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return uint8_t(x) < uint8_t(y); });
      };
      for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_FALSE(direction == 0 ? bytes_less(texts[i], texts[i - 1])
                                    : bytes_less(texts[i - 1], texts[i]))
            << "key " << key << " row " << i;
      if (key == 0 || key == 2 || key == 4 || key == 6 || key == 7) {
        for (const std::string& t : texts) EXPECT_EQ(t.size(), 4u) << key;
      }
    }
  }
  // Pressing another header always starts ascending.
  ClickControl(window_, kFirstHeader + 6);
  EXPECT_EQ(Current()->direction, 0);
}

TEST_F(UnitListTest, TroopButtonsActOnTheSelectedRow) {
  Open();
  ClickRow(list_, 2);
  EXPECT_EQ(win::SendMessage(list_, win::LB_GETCURSEL, 0, 0), 2);
  for (int id = kDetails; id <= kSelectOnMap; ++id) EXPECT_TRUE(Enabled(id));
  ClearTroopDetails();
  ClickControl(window_, kDetails);
  ASSERT_EQ(GetTroopDetailCount(), 1);
  EXPECT_EQ(GetTroopDetail(0), 2);
  // Troop 2 has finished its turn: the map does not select it.
  PlaceTroopOnHex(2, 0x0303);
  ClickControl(window_, kSelectOnMap);
  EXPECT_EQ(GetSelectedTroop(), 0xFFFF);
  // A double click selects the row's troop on the map (troop 6 is free to act).
  PlaceTroopOnHex(6, 0x0505);
  ClickRow(list_, 6, true);
  EXPECT_EQ(GetSelectedTroop(), 6);
}

TEST_F(UnitListTest, RenameStoresTheEnteredName) {
  Open();
  ClickRow(list_, 3);
  Then([] {
    const win::Hwnd box = win::FindWindow("#32770", "");
    const win::Rect r = DesktopRectOf(win::GetDlgItem(box, kNameEditId));
    win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  });
  Then([] {
    win::headless::PressKey(win::VK_END);
    for (int i = 0; i < 20; ++i) win::headless::PressKey(win::VK_BACK);
    win::headless::TypeText("第三偵察隊");
  });
  Then([] { win::headless::PressKey(win::VK_RETURN); });
  ClickControl(window_, kRename);
  Troop t;
  t.Attach(3);
  EXPECT_STREQ(t.GetName(), "第三偵察隊");
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(UnitListTest, EmptyRowsTurnTheButtonsOffAndADoubleClickDoesNothing) {
  Open();
  ClickControl(window_, kFirstFilter + 0);
  ClickControl(window_, kFirstFilter + 1);  // 22 rows left
  ClickRow(list_, 1);
  EXPECT_TRUE(Enabled(kDetails));
  win::SendMessage(list_, win::LB_SETTOPINDEX, 20, 0);
  ClickRow(list_, 5);  // row 25: empty
  EXPECT_FALSE(Enabled(kDetails));
  const uint16_t selected = GetSelectedTroop();
  ClickRow(list_, 5, true);
  EXPECT_EQ(GetSelectedTroop(), selected) << "an empty row selects nothing on the map";
}

// The rows are not rebuilt: values are read again as they are painted, and a troop lost since
// shows as an empty row for the buttons and the double click too.
TEST_F(UnitListTest, RefreshShowsMovesAndLossesWithoutRebuildingTheRows) {
  EXPECT_EQ(RefreshUnitList(), 0);  // closed
  Open();
  const std::vector<int> before = Rows();
  Troop t;
  t.Attach(0);
  t.SetStrength(10);
  t.Attach(1);
  t.Clear(1);
  EXPECT_EQ(RefreshUnitList(), 1);
  win::headless::RunUntilIdle();
  EXPECT_EQ(Rows(), before);
  // Row 0's count is drawn in the row's colour now, no longer red; row 1 shows no text.
  const win::Point count = OnDesktop(list_, 204 + 60 + 172 + 32 + 60, 0);
  const gdi::Surface shot = Shot();
  EXPECT_EQ(golden::CountInk(shot, {count.x, count.y, count.x + 40, count.y + 24},
                             gdi::Rgb(0xD2, 0x2D, 0x0C)),
            0);
  EXPECT_GT(
      golden::CountInk(shot, {count.x, count.y, count.x + 40, count.y + 24}, gdi::Rgb(0, 255, 0)),
      0);
  const win::Point row1 = OnDesktop(list_, 0, 24);
  EXPECT_EQ(
      golden::CountInk(shot, {row1.x, row1.y, row1.x + 620, row1.y + 24}, gdi::Rgb(0, 255, 0)), 0);
  ClickRow(list_, 1);
  EXPECT_FALSE(Enabled(kDetails));
  const uint16_t selected = GetSelectedTroop();
  ClickRow(list_, 1, true);
  EXPECT_EQ(GetSelectedTroop(), selected) << "a lost troop's row selects nothing on the map";
}

TEST_F(UnitListTest, ClosingWritesItsSettingsAndTheNextOpeningTakesThem) {
  Open();
  ClickControl(window_, kFirstToggle + 2);  // level off
  ClickControl(window_, kFirstHeader + 6);
  ClickControl(window_, kFirstHeader + 6);  // count, descending
  win::MoveWindow(window_, 30, 40, 688, 380, true);
  win::headless::RunUntilIdle();
  Close();
  EXPECT_EQ(Setting("Window", "left"), 30);
  EXPECT_EQ(Setting("Window", "top"), 40);
  EXPECT_EQ(Setting("Window", "height"), 380);
  EXPECT_EQ(Setting("Disp", "level"), 0);
  EXPECT_EQ(Setting("Disp", "heikimei"), 1);
  EXPECT_EQ(Setting("SORT", "kind"), 1);
  EXPECT_EQ(Setting("SORT", "by"), 6);
  EXPECT_NE(SettingsText("blist.ini").find("Jyoutai=1"), std::string::npos);
  Open();
  EXPECT_EQ(Current()->sort_key, 6);
  EXPECT_EQ(Current()->direction, 1);
  EXPECT_FALSE(Toggle(*Current(), 4).IsPressed());
  const win::Rect r = DesktopRectOf(window_);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.top, kMenuBarHeight + 40);
}

TEST_F(UnitListTest, ASecondOpeningBringsTheOpenListForward) {
  Open();
  ASSERT_EQ(OpenUnitListWindow(GetAppInstance()), 1);
  EXPECT_EQ(GetUnitListWindow(), window_);
  int lists = 0;
  for (win::Hwnd w = win::GetTopWindow(client_); w != nullptr;
       w = win::GetWindow(w, win::GW_HWNDNEXT))
    lists += win::GetClassName(w) == kUnitListClass;
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(reinterpret_cast<win::Hwnd>(win::SendMessage(client_, win::WM_MDIGETACTIVE, 0, 0)),
            window_);
}

// Settings files are outside input: whatever "blist.ini" holds, the list opens with sound
// values, and closing writes sound values back.
TEST_F(UnitListTest, GarbledSettingsOpenWithSoundValues) {
  const struct {
    const char* what;
    std::string file;
    int key, direction;
    int height;
  } kCases[] = {
      {"empty", "", 0, 0, 380},
      {"keys out of range", "[SORT]\r\nby=99\r\nkind=7\r\n", 0, 0, 380},
      {"negative keys", "[SORT]\r\nby=-3\r\nkind=-1\r\n", 0, 0, 380},
      {"a valid key", "[SORT]\r\nby=5\r\nkind=1\r\n", 5, 1, 380},
      {"no size", "[Window]\r\nwidth=0\r\nheight=0\r\nleft=-50\r\ntop=-9\r\n", 0, 0, 260},
      {"a huge size", "[Window]\r\nwidth=100000\r\nheight=100000\r\nleft=5000\r\ntop=99999\r\n", 0,
       0, 740},
      {"words for numbers", "[Window]\r\nheight=tall\r\n[SORT]\r\nby=name\r\n", 0, 0, 260},
      {"no line breaks", std::string(5000, 'x'), 0, 0, 380},
      {"larger than a settings file", "[SORT]\r\nby=3\r\n" + std::string(2u << 20, ';'), 0, 0, 380},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    PutSettings("blist.ini", c.file);
    Open();
    EXPECT_EQ(Current()->sort_key, c.key);
    EXPECT_EQ(Current()->direction, c.direction);
    const win::Rect r = DesktopRectOf(window_);
    EXPECT_EQ(r.Height(), c.height);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, kMenuBarHeight);
    EXPECT_TRUE(Toggle(*Current(), 2).IsPressed());  // a column missing or garbled is shown
    Close();
    if (c.file.size() < (1u << 20)) {
      const int kind = Setting("SORT", "kind"), by = Setting("SORT", "by"),
                height = Setting("Window", "height");
      EXPECT_TRUE(kind == 0 || kind == 1);
      EXPECT_TRUE(by >= 0 && by < 8);
      EXPECT_EQ((height - 68) % 24, 0);
      EXPECT_GE(Setting("Window", "left"), 0);
    }
  }
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// A place saved on a larger screen: the list keeps its place while 19 pixels of its top band
// stay on the client, else it comes back onto the client whole; across, it lies wholly inside.
TEST_F(UnitListTest, APlaceThatWouldLeaveTooLittleOnTheClientBringsItBackWhole) {
  win::Rect c{};
  win::GetClientRect(client_, &c);
  const int w = 688, h = 380;
  const struct {
    const char* what;
    int left, top, want_left, want_top;
  } kCases[] = {
      {"19 down left on the client", 10, c.bottom - 19, 10, c.bottom - 19},
      {"18 down", 10, c.bottom - 18, 10, c.bottom - h},
      {"the client's last pixel", c.right - 1, c.bottom - 1, c.right - w, c.bottom - h},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.what);
    PutSettings("blist.ini",
                "[Window]\r\nleft=" + std::to_string(k.left) + "\r\ntop=" + std::to_string(k.top) +
                    "\r\nwidth=" + std::to_string(w) + "\r\nheight=" + std::to_string(h) + "\r\n");
    Open();
    const win::Rect r = DesktopRectOf(window_), client = DesktopRectOf(client_);
    EXPECT_EQ(r.left - client.left, k.want_left);
    EXPECT_EQ(r.top - client.top, k.want_top);
    // Closed as the frame's command closes it: its close button may lie below the client.
    win::SendMessage(client_, win::WM_MDIDESTROY, reinterpret_cast<win::WParam>(window_), 0);
    win::headless::RunUntilIdle();
    ASSERT_EQ(GetUnitListWindow(), nullptr);
  }
}

}  // namespace unit_list_test_cases
}  // namespace list_test
