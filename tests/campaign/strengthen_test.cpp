// The strengthening section and its production tab played by clicks: the money rules of a weapon
// press and of ProduceTroops, a full corps, the names of new troops, the list's pages and red
// prices, the class tabs, the hover highlight, the tab bar (one tab at a time, the end button and
// its refusal), and the first-visit hints of a new campaign or a load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/hq/modification_tab.h"
#include "campaign/operations/top_menu.h"
#include "campaign/operations/top_menu_probe.h"
#include "campaign/talks/event_messages.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "info/production_panel.h"
#include "model/country.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/window_order_probe.h"
#include "resources/screen_templates.h"
#include "tests/campaign/strengthen_world.h"
#include "tests/support/golden.h"
#include "ui/message_box_dialog.h"
#include "ui/troop_collection.h"
#include "campaign/hq/section_menu_probe.h"
#include "campaign/hq/weapon_list_probe.h"

namespace campaign_test {
namespace strengthen_test_cases {

class StrengthenTest : public StrengthenWorld {
 protected:
  // The weapon detail dialog of the weapon opened and closed at once: the production-count
  // panel then reads that weapon, as after a press in the list.
  void MakeSubject(int weapon) {
    ThenWhen([] {
      win::Hwnd d = dialog_log::Open(WeaponDetailDialogProc);
      if (d == nullptr) return false;
      win::PostMessage(d, win::WM_CLOSE, 0, 0);
      return true;
    });
    ShowWeaponDetails(frame_, weapon);
    ASSERT_TRUE(StepsDone());
    ASSERT_EQ(GetWeaponDetailsSubject() & 0xFFFF, weapon);
  }
  static int Money() { return GetCampaignMoney(); }
  // The tab's end: the end button confirmed.
  void RunVisit() {
    ThenEndVisit();
    OpenStrengthenTab(STRENGTHEN_PRODUCTION);
    EXPECT_TRUE(StepsDone());
  }
};

// ProduceTroops: the money must cover all the troops asked for; only the troops made are paid
// for, and a corps without room buys nothing.
TEST_F(StrengthenTest, ProduceTroopsChargesTheTroopsMadeAndMayLeaveNoMoney) {
  const int corps = FirstCorps();
  const int p = PriceTimesTen(W_TANK);
  struct Case {
    const char* what;
    int troops, money, count;
    int result, made, money_after;
    bool refusal_sound;
  } cases[] = {
      {"exactly the money of three", 5, 3 * p, 3, 1, 3, 0, false},
      {"one unit short of three", 5, 3 * p - 1, 3, 0, 0, 3 * p - 1, true},
      {"room for one of three", 19, 3 * p, 3, 1, 1, 2 * p, false},
      {"no room at all", 20, 3 * p, 1, 0, 0, 3 * p, true},
  };
  MakeSubject(W_TANK);
  SetStrengthenCorps(corps);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillCorps(corps, c.troops);
    SetCampaignMoney(c.money);
    av::ClearSoundPlayLog();
    EXPECT_EQ(ProduceTroops(c.count), c.result);
    EXPECT_EQ(CountCorpsTroops(corps), std::min(20, c.troops + c.made));
    EXPECT_EQ(Money(), c.money_after);
    EXPECT_EQ(EffectPlayed(9) > 0, c.refusal_sound);
    EXPECT_EQ(EffectPlayed(60) > 0, c.result == 1);
  }
}

TEST_F(StrengthenTest, NewTroopsCountTheSerialOnFrom999To1000AndThenStartAt1) {
  struct Case {
    int serial;
    const char* name;
    int serial_after;
  } cases[] = {{11, "第12戦車隊", 12}, {999, "第1000戦車隊", 1000}, {1000, "第1戦車隊", 1}};
  const int corps = FirstCorps();
  FillCorps(corps, 1);
  CollectCorpsTroops(corps, 0);
  const int troop = CollectedTroopAt(0);
  ASSERT_GE(troop, 0);
  Country blue;
  blue.Attach(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    blue.SetTroopSerial(static_cast<uint16_t>(c.serial));
    NameNewTroop(troop);
    Troop t;
    t.Attach(troop);
    EXPECT_STREQ(t.GetName(), c.name);
    EXPECT_EQ(blue.GetTroopSerial(), c.serial_after);
  }
}

TEST_F(StrengthenTest, CountCorpsTroopsStopsAtTwentyAndMinusOneCountsTheLastCorps) {
  const int corps = FirstCorps();
  FillCorps(corps, 20);
  Troop t;
  int extra = 0;
  for (int i = 1100; i < kTroopCount && extra < 2; ++i)
    if (t.Attach(i) && t.GetWeaponId() == 0xFFFF && t.Create(i, 7, corps, W_TANK)) ++extra;
  EXPECT_EQ(CountCorpsTroops(corps), 20) << "22 rows carry its corps byte";
  FillCorps(corps + 1, 3);
  EXPECT_EQ(CountCorpsTroops(corps + 1), 3);
  EXPECT_EQ(CountCorpsTroops(-1), 3) << "the corps of the previous call";
}

// A weapon press: a full corps refuses before the money is looked at; the money must be greater
// than the price (equal refuses); otherwise the detail dialog opens with its production panel.
TEST_F(StrengthenTest, AWeaponPressRefusesAFullCorpsAndMoneyEqualToThePrice) {
  const int p = PriceTimesTen(W_TANK);  // slot 0 of the tank list
  struct Case {
    const char* what;
    int troops, money;
    const char* message;  // the face message, or none
    bool panel;
  } cases[] = {
      {"a full corps", 20, 100000, "部隊が一杯です。", false},
      {"money equal to the price", 19, p, "資金が足りません。", false},
      {"money one unit above", 19, p + 1, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillCorps(FirstCorps(), c.troops);
    ListOnly(Tanks());
    SetCampaignMoney(c.money);
    std::string message;
    bool panel = false;
    ThenPressWeapon(0);
    if (c.message != nullptr) ThenClickMessageAway(&message);
    ThenWhen([&panel] {
      win::Hwnd d = dialog_log::Open(WeaponDetailDialogProc);
      if (d == nullptr || !win::IsWindowVisible(d)) return false;
      panel = win::GetDlgItem(d, kProductionPanelId) != nullptr;
      ClickIn(d,
              panel ? kProductionPanelX + production_panel::kCancelButtonX + 20
                    : weapon_details::kButtonAreas[1].left + 20,
              panel ? kProductionPanelY + production_panel::kButtonY + 20
                    : weapon_details::kButtonAreas[1].top + 20);
      return true;
    });
    RunVisit();
    EXPECT_EQ(message, c.message != nullptr ? c.message : "");
    EXPECT_EQ(panel, c.panel);
    EXPECT_EQ(Money(), c.money) << "nothing bought";
  }
}

// The list of nine tanks pages: eight on the first page, the ninth alone on the second; the up
// arrow brings the first back. Eight tanks make one page.
TEST_F(StrengthenTest, TheListPagesAtNineEntriesAndNotAtEight) {
  std::vector<int> tanks = Tanks();
  ASSERT_EQ(tanks.size(), 9u);
  struct Seen {
    int count = -1, top = -1, cursor = -1;
  };
  auto see = [](Seen* s) {
    s->count = GetWeaponListCount();
    s->top = GetWeaponListPageTop();
    s->cursor = GetWeaponListPageCursor();
  };
  Seen first, second, back;
  ListOnly(tanks);
  ThenIn(ProductionDlgProc, [&](win::Hwnd tab) {
    see(&first);
    ClickIn(tab, 600, 390);  // the down arrow
  });
  ThenIn(ProductionDlgProc, [&](win::Hwnd tab) {
    see(&second);
    ClickIn(tab, 600, 170);  // the up arrow
  });
  ThenIn(ProductionDlgProc, [&](win::Hwnd) { see(&back); });
  RunVisit();
  EXPECT_EQ(first.count, 9);
  EXPECT_EQ(first.top, 0);
  EXPECT_EQ(first.cursor, 8);
  EXPECT_EQ(second.top, 8);
  EXPECT_EQ(second.cursor, 0) << "the last entry was drawn";
  EXPECT_EQ(back.top, 0);
  EXPECT_EQ(back.cursor, 8);

  tanks.pop_back();
  ListOnly(tanks);
  Seen eight, after_down;
  ThenIn(ProductionDlgProc, [&](win::Hwnd tab) {
    see(&eight);
    ClickIn(tab, 600, 390);
  });
  ThenIn(ProductionDlgProc, [&](win::Hwnd) { see(&after_down); });
  RunVisit();
  EXPECT_EQ(eight.count, 8);
  EXPECT_EQ(eight.cursor, 0) << "one page";
  EXPECT_EQ(after_down.top, 0) << "the down arrow is inactive";
}

// A price equal to the money is drawn in the normal colour, one unit more in red.
TEST_F(StrengthenTest, APriceOneUnitAboveTheMoneyIsRed) {
  const int p = PriceTimesTen(W_TANK);
  for (int money : {p, p - 1}) {
    SCOPED_TRACE(money);
    ListOnly(Tanks());
    SetCampaignMoney(money);
    int red = -1, normal = -1;
    ThenIn(ProductionDlgProc, [&](win::Hwnd tab) {
      const win::Rect price = WeaponPriceRect(0);
      const win::Point at = OnScreen(tab, price.left, price.top);
      const gdi::Rect area{at.x, at.y, at.x + price.Width(), at.y + price.Height()};
      const gdi::Surface shot = win::CaptureDesktop();
      red = golden::CountInk(shot, area, TextColorOfCode(2));
      normal = golden::CountInk(shot, area, TextColorOfCode(0));
    });
    RunVisit();
    EXPECT_EQ(red > 0, money < p);
    EXPECT_EQ(normal > 0, money == p);
  }
}

// The class tabs: the synthetic choice with every class empty lists nothing; a click on the
// selected class neither rebuilds nor sounds; another available class is listed with sound 4.
TEST_F(StrengthenTest, TheClassTabsFollowTheirRules) {
  ListOnly({});
  int empty_count = -1, empty_class = -2;
  ThenIn(ProductionDlgProc, [&](win::Hwnd) {
    empty_count = GetWeaponListCount();
    empty_class = GetSelectedUnitClass();
  });
  RunVisit();
  EXPECT_EQ(empty_count, 0);
  EXPECT_EQ(empty_class, kNoUnitClass);

  std::vector<int> listed = Tanks();
  listed.push_back(W_INFANTRY);
  listed.push_back(W_HEAVY_INFANTRY);
  ListOnly(listed);
  int again_sounds = -1, again_count = -1, other_sounds = -1, other_count = -1, other_class = -1;
  ThenIn(ProductionDlgProc, [](win::Hwnd tab) {
    av::ClearSoundPlayLog();
    ClickIn(tab, 268 + 30, 32 + 12);  // the tank tab, already selected
  });
  ThenIn(ProductionDlgProc, [&](win::Hwnd tab) {
    again_sounds = EffectPlayed(4);
    again_count = GetWeaponListCount();
    ClickIn(tab, 268 + 4 * 60 + 30, 32 + 12);  // the infantry vehicles' tab
  });
  ThenIn(ProductionDlgProc, [&](win::Hwnd) {
    other_sounds = EffectPlayed(4);
    other_count = GetWeaponListCount();
    other_class = GetSelectedUnitClass();
  });
  RunVisit();
  EXPECT_EQ(again_sounds, 0);
  EXPECT_EQ(again_count, 9);
  EXPECT_EQ(other_sounds, 1);
  EXPECT_EQ(other_count, 2);
  EXPECT_EQ(other_class, 9);
  EXPECT_EQ(GetSelectedUnitClass(), 9) << "the class is kept after the visit";
}

// The hover: entering a cell gives its weapon, moving inside it gives nothing new, the next cell
// gives its own weapon.
TEST_F(StrengthenTest, TheHoverReportsOnlyANewlyHighlightedCell) {
  ListOnly(Tanks());
  int entered = -1, inside = -1, next = -1;
  ThenIn(ProductionDlgProc, [&](win::Hwnd tab) {
    const win::Point o0 = WeaponCellOrigin(0), o1 = WeaponCellOrigin(1);
    entered = HandleStrengthenHover(tab, {o0.x + 10, o0.y + 10}, FirstCorps());
    inside = HandleStrengthenHover(tab, {o0.x + 100, o0.y + 40}, FirstCorps());
    next = HandleStrengthenHover(tab, {o1.x + 10, o1.y + 10}, FirstCorps());
  });
  RunVisit();
  EXPECT_EQ(entered, GetWeaponListEntry(0));
  EXPECT_EQ(inside, 0xFFFF);
  EXPECT_EQ(next, GetWeaponListEntry(1));
}

// The tab bar: the current tab does nothing; the end button declined restores the bar; another
// tab ends this one before it opens (one tab at a time, no nesting), and a tab that ends without
// asking for another (the stand-ins of the other tabs) ends the visit.
TEST_F(StrengthenTest, TheTabBarSwitchesOneTabAtATimeAndTheEndMayBeDeclined) {
  int visible_tabs = -1, switch_sounds = -1;
  bool declined_kept = false;
  ThenIn(ProductionDlgProc, [&](win::Hwnd tab) {
    visible_tabs = 0;
    for (win::Hwnd h = win::GetTopWindow(nullptr); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
      visible_tabs += win::GetClassName(h) == "#32770" && win::IsWindowVisible(h);
    av::ClearSoundPlayLog();
    ClickIn(tab, 12 + 26, 20);  // the production tab itself
  });
  ThenIn(ProductionDlgProc, [&](win::Hwnd) { switch_sounds = EffectPlayed(38); });
  ThenEndVisit(false);
  ThenIn(ProductionDlgProc, [&](win::Hwnd tab) {
    declined_kept = GetStrengthenWindow() == tab;
    ClickIn(tab, 12 + 52 + 26, 20);  // the modification tab
  });
  win::ClearDialogLog();
  OpenStrengthenTab(STRENGTHEN_PRODUCTION);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(visible_tabs, 1);
  EXPECT_EQ(switch_sounds, 0) << "the current tab does nothing";
  EXPECT_TRUE(declined_kept);
  const std::vector<win::DialogCall> production = dialog_log::Of(ProductionDlgProc);
  ASSERT_EQ(production.size(), 1u) << "the production tab opened once";
  EXPECT_FALSE(production[0].open);
  EXPECT_EQ(production[0].result, 1);
  EXPECT_FALSE(win::IsWindow(production[0].dialog));
  EXPECT_EQ(dialog_log::Count(ModificationDlgProc), 1)
      << "the modification tab, ended by its end button";
  EXPECT_EQ(GetStrengthenWindow(), nullptr);
  EXPECT_EQ(GetCellBackup() != nullptr, true);
}

// The strengthening corps: a new visit starts on the first user corps after the end button.
TEST_F(StrengthenTest, AfterTheEndButtonTheNextVisitStartsOnTheFirstUserCorps) {
  SetStrengthenCorps(FirstCorps() + 1);
  EXPECT_EQ(GetStrengthenCorps(nullptr), FirstCorps() + 1);
  RunVisit();
  SetStrengthenCorps(kNoStrengthenCorps);
  EXPECT_EQ(GetStrengthenCorps(nullptr), FirstCorps());
}

// The hints: armed for chapters 0 and 1 by a new campaign or a load, left as they are from
// chapter 2; the top menu's intro is armed in every chapter.
TEST_F(StrengthenTest, ResetStrengthenStateArmsTheHintsBelowChapterTwo) {
  for (int chapter : {0, 1, 2, 4}) {
    SCOPED_TRACE(chapter);
    for (int h = 0; h < kStrengthenHintCount; ++h) SetStrengthenHint(h, 0);
    SetTopMenuIntroFlag(0);
    CampaignProgress().SetChapter(chapter);
    ResetStrengthenState();
    for (int h = 0; h < kStrengthenHintCount; ++h)
      EXPECT_EQ(GetStrengthenHint(h), chapter < 2 ? 1 : 0) << h;
    EXPECT_EQ(GetTopMenuIntroFlag(), 1);
  }
}

// Section menu: each button's answer; the text rows break at characters.
TEST_F(StrengthenTest, TheSectionMenuAnswersItsButtons) {
  struct Case {
    int button_y;
    int line;
    int result;
  } cases[] = {{32, 1, static_cast<int>(UM_BK_STRENGTHEN)},
               {84, 4, static_cast<int>(UM_BK_CORPS)},
               {252, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    int line = -1;
    ThenWhen([&c] {
      win::Hwnd menu = DialogOf(SectionMenuDlgProc);
      if (menu == nullptr) return false;
      MoveIn(menu, 464, c.button_y + 24);
      return true;
    });
    ThenIn(SectionMenuDlgProc, [&line, &c](win::Hwnd menu) {
      line = GetSectionMenuLine(menu);
      ClickIn(menu, 464, c.button_y + 24);
    });
    EXPECT_EQ(ShowSectionMenu(GetBkWindow(), 0), c.result);
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(line, c.line);
    EXPECT_STREQ(GetEventMessageText(6), "どのセクションにむかいますか？");
    EXPECT_EQ(GetEventMessage(6)->end, 1);
  }
}

TEST_F(StrengthenTest, TheSectionMenuTextBreaksAtCharacters) {
  const std::string a64(64, 'a');
  struct Case {
    std::string text;
    std::vector<int> lengths;
  } cases[] = {
      {a64, {64}},
      {a64 + "b", {64, 1}},  // 65 bytes: two rows (the last byte is not dropped)
      {a64 + "bc", {64, 2}},
      {std::string(63, 'a') + "戦車", {63, 4}},  // the lead byte at 63 goes to the next row
      {std::string(200, 'a'), {64, 64, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    int starts[3] = {}, lengths[3] = {};
    const int rows = SplitSectionMenuText(c.text.c_str(), starts, lengths);
    ASSERT_EQ(rows, static_cast<int>(c.lengths.size()));
    for (int r = 0; r < rows; ++r) EXPECT_EQ(lengths[r], c.lengths[r]) << r;
  }
  // Record 3: three rows, the second starting with "それぞれ".
  ThenIn(SectionMenuDlgProc, [](win::Hwnd menu) { ClickIn(menu, 464, 252 + 24); });
  ShowSectionMenu(GetBkWindow(), 0);
  const char* record3 = GetEventMessageText(3);
  int starts[3] = {}, lengths[3] = {};
  ASSERT_EQ(SplitSectionMenuText(record3, starts, lengths), 3);
  EXPECT_EQ(std::string(record3 + starts[1], 8), "それぞれ");
}

// A section menu whose picture is missing names it once and still shows its buttons, in the
// full screen's size.
TEST_F(StrengthenTest, ASectionMenuWithoutItsPictureStillAnswers) {
  win::Rect shown{};
  ThenIn(SectionMenuDlgProc, [&shown](win::Hwnd menu) {
    win::GetWindowRect(menu, &shown);
    ClickIn(menu, 464, 252 + 24);
  });
  EnsureScreenTemplates();
  const intptr_t result =
      win::DialogBoxParam(GetAppInstance(), IDD_SECTION_MENU, GetBkWindow(), SectionMenuDlgProc,
                          reinterpret_cast<win::LParam>("NoSuchMenu.bmp"));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shown.Width(), 640);
  EXPECT_EQ(shown.Height(), 480);
  EXPECT_EQ(dialog_log::Count(MessageBoxDialogProc), 1);
}

// Section menu, production, a purchase through the weapon detail dialog's production panel, and
// the end confirmed: the troop is made, the money charged and prices above it turn red.
TEST_F(StrengthenTest, FromTheSectionMenuAPurchaseThroughTheProductionPanel) {
  const int corps = FirstCorps();
  FillCorps(corps, 3);
  ListOnly(Tanks());
  SetCampaignMoney(8000);
  ThenWhen([] {
    win::Hwnd menu = DialogOf(SectionMenuDlgProc);
    if (menu == nullptr) return false;
    MoveIn(menu, 464, 56);
    return true;
  });
  ThenIn(SectionMenuDlgProc, [](win::Hwnd menu) { ClickIn(menu, 464, 56); });
  ASSERT_EQ(ShowSectionMenu(GetBkWindow(), 0), static_cast<int>(UM_BK_STRENGTHEN));

  const int slot = 1;  // T-10, 5600
  const int price = PriceTimesTen(Tanks()[slot]);
  ThenPressWeapon(slot);
  ThenWhen([] {
    win::Hwnd d = dialog_log::Open(WeaponDetailDialogProc);
    if (d == nullptr || !win::IsWindowVisible(d) ||
        win::GetDlgItem(d, kProductionPanelId) == nullptr)
      return false;
    ClickIn(d, kProductionPanelX + production_panel::kProduceButtonX + 20,
            kProductionPanelY + production_panel::kButtonY + 20);
    return true;
  });
  int troops_seen = -1, red = -1;
  ThenIn(ProductionDlgProc, [&](win::Hwnd tab) {
    troops_seen = CountCorpsTroops(corps);
    const win::Rect p0 = WeaponPriceRect(0);  // 4000, above the 2400 left
    const win::Point at = OnScreen(tab, p0.left, p0.top);
    red = golden::CountInk(win::CaptureDesktop(),
                           gdi::Rect{at.x, at.y, at.x + p0.Width(), at.y + p0.Height()},
                           TextColorOfCode(2));
  });
  RunVisit();
  EXPECT_EQ(troops_seen, 4);
  EXPECT_EQ(Money(), 8000 - price);
  EXPECT_GT(red, 0);
  Troop t;
  CollectCorpsTroops(corps, 0);
  bool named = false;
  for (int i = 0; i < 20; ++i)
    if (CollectedTroopAt(i) >= 0 && t.Attach(CollectedTroopAt(i)) &&
        t.GetWeaponId() == Tanks()[slot])
      named = std::string(t.GetName()).rfind("第", 0) == 0;
  EXPECT_TRUE(named);
  EXPECT_EQ(GetStrengthenCorps(nullptr), corps);
}

}  // namespace strengthen_test_cases
}  // namespace campaign_test
