// The commander deployment screen and the HQ site screen played by clicks at their desktop
// places on a new campaign's exercise map, and the set-up turn's rule that turns the unmanned HQs
// into cities.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign/commanders/commander_detail.h"
#include "campaign/commanders/commander_sites.h"
#include "campaign/commanders/deploy_commanders.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/hq_services.h"
#include "core/game_blocks.h"
#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/support/golden.h"
#include "ui/message_box_dialog.h"

namespace campaign_test {
namespace commander_screens_test_cases {

// A click of the script: a point of the screen, the button (the right one ends the screen).
struct Press {
  int x, y;
  bool right = false;
};
// The columns are 92 apart from x 50, and the press goes 40 into the column: place 2 is hit at 50
// + 184 + 40 = 274.
constexpr Press Pool(int i) { return {50 + 92 * i + 40, 138}; }
constexpr Press Lower(int k) { return {50 + 92 * k + 40, 300}; }
// Countries count from 1, so country 1 has the first tab, and the tab of country 2 is pressed at
// 106 + 24 + 12 = 142.
constexpr Press Tab(int country) { return {106 + 24 * (country - 1) + 12, 232}; }
constexpr Press kConfirm{370, 280};
constexpr Press kCancel{370, 330};
constexpr Press kRight{200, 40, true};

class CommanderScreensTest : public CampaignScreenWorld {
 protected:
  // The returned object is only a view of the country's row: a write through a temporary lands in
  // the game data and is seen by the next CountryRow of the same country.
  static Country CountryRow(int c) {
    Country country;
    country.Attach(c);
    return country;
  }
  static void SetControl(int c, int control) {
    // The control byte is written straight into the country block, at the row's start plus the
    // field's offset.
    GetCountryBlock()[CountryRecord::kSize * c + CountryRecord::kControl] =
        static_cast<uint8_t>(control);
  }
  static void SetSortie(int a, int b, int c) {
    SetSortieCommander(0, a);
    SetSortieCommander(1, b);
    SetSortieCommander(2, c);
  }
  // 255 stands for an empty slot, here as in the sortie and building slots.
  static void ClearCorpsSlots(int c) {
    for (int s = 0; s < 3; ++s) CountryRow(c).SetCorpsSlot(s, 255);
  }
  static std::vector<int> CorpsSlots(int c) {
    return {CountryRow(c).GetCorpsSlot(0), CountryRow(c).GetCorpsSlot(1),
            CountryRow(c).GetCorpsSlot(2)};
  }
  // The HQs of a country, by building row.
  static std::vector<int> Hqs(int country) {
    // The rows come in ascending order and are chosen by their present kind, so a list that must
    // include HQs turned into cities later has to be taken beforehand.
    std::vector<int> rows;
    Building b;
    for (int i = 0; i < kBuildingCount; ++i) {
      b.Attach(i);
      if (b.GetKind() == BUILDING_HEADQUARTERS && b.GetOwner() == country) rows.push_back(i);
    }
    return rows;
  }
  static Building BuildingRow(int i) {
    Building b;
    b.Attach(i);
    return b;
  }
  static HexInfo HexOf(int building) {
    // The position packs x in the low byte and y in the high byte: 0x0A05 is x 5, y 10.
    const uint16_t pos = BuildingRow(building).GetPosition();
    HexInfo hex;
    GetHexInfo(pos & 0xFF, pos >> 8, &hex);
    return hex;
  }
  static MapHex HexAt(uint16_t pos) {
    MapHex hex;
    hex.AttachPos(pos);
    return hex;
  }
  // Country 1's HQs without commanders and every sortie slot empty, so that a test sets its own.
  static void EmptyHqs() {
    // Only country 1's buildings are emptied; another country's HQs keep the commanders they have.
    for (int i : Hqs(1))
      for (int s = 0; s < 3; ++s) BuildingRow(i).SetCommanderSlot(s, 255);
    SetSortie(255, 255, 255);
  }
  // The presses played into the screen of the procedure, one step each, after it is up.
  void ThenPresses(win::DlgProc proc, const std::vector<Press>& presses) {
    for (const Press& p : presses) {
      // One step for each press gives the screen an idle moment to handle a press before the next
      // one comes.
      ThenIn(proc, [p](win::Hwnd d) {
        const win::Point at = OnScreen(d, p.x, p.y);
        // Two presses on the same place, such as Pool(0) twice, would otherwise merge into a
        // double click and the second would be lost.
        ApartFromLastPress(at);
        win::headless::Click(at.x, at.y,
                             p.right ? win::input::Button::kRight : win::input::Button::kLeft);
      });
    }
  }
  // The message boxes that come up are read and clicked away.
  void ThenReadMessages(std::vector<std::string>* texts) {
    // One call answers one box: the step is finished after the first open message box it clicks,
    // so a second box would need a second call.
    ThenWhen([texts] {
      for (const win::DialogCall& call : win::DialogLog()) {
        if (call.proc != MessageBoxDialogProc || !call.open || call.dialog == nullptr) continue;
        // The text is copied while the box is open, since the parameter is only a pointer to it.
        texts->push_back(reinterpret_cast<const char*>(call.param));
        ClickIn(call.dialog, kMessageButtonX + 20, kMessageButtonY + 10);
        return true;
      }
      return false;
    });
  }
};

// Deployment with countries 1 and 2 human: the presses, the answer and the corps slots after.
TEST_F(CommanderScreensTest, TheDeploymentHandsAtMostTwoToEachSideAndRightClickConfirms) {
  struct Case {
    const char* what;
    std::vector<Press> presses;
    int result;
    std::vector<int> side1, side2;
    int prefilled = 255;  // country 1's corps slots before
  };
  // Commanders fill a side's lower row from the left. In the third case 0 and 1 are picked,
  // Lower(0) sends 0 back, 2 takes the freed place, and the last pick of 0 finds the side full
  // again, which gives {2, 1, 255}. The right button answers 255 but still hands out what was
  // picked, unlike cancel. In the last case the corps slots already hold 7, 8 and 9, so commander
  // 0 is dropped and nothing is overwritten.
  const Case cases[] = {
      {"a third commander stays in the pool",
       {Pool(0), Pool(1), Pool(2), kConfirm},
       1,
       {0, 1, 255},
       {255, 255, 255}},
      {"two to each side",
       {Pool(0), Tab(2), Pool(1), Pool(2), kConfirm},
       1,
       {0, 255, 255},
       {1, 2, 255}},
      {"one taken back goes to its own pool place",
       {Pool(0), Pool(1), Lower(0), Pool(2), Pool(0), kConfirm},
       1,
       {2, 1, 255},
       {255, 255, 255}},
      {"a tab of a computer side selects nothing",
       {Tab(3), Pool(2), kConfirm},
       1,
       {2, 255, 255},
       {255, 255, 255}},
      {"the right button confirms with 255",
       {Pool(1), Tab(2), Pool(0), kRight},
       255,
       {1, 255, 255},
       {0, 255, 255}},
      {"cancel hands nobody out", {Pool(0), Pool(1), kCancel}, 0, {255, 255, 255}, {255, 255, 255}},
      {"a side without a free corps slot loses its share",
       {Pool(0), kConfirm},
       1,
       {7, 8, 9},
       {255, 255, 255},
       7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetControl(1, CONTROL_HUMAN);
    SetControl(2, CONTROL_HUMAN);
    // Country 3 must not be human, because one case presses its tab and expects the selection to
    // stay with country 1.
    SetControl(3, 3);
    // All cases run in one world, so the sortie and corps slots are set afresh for each.
    SetSortie(0, 1, 2);
    ClearCorpsSlots(1);
    ClearCorpsSlots(2);
    if (c.prefilled != 255)
      for (int s = 0; s < 3; ++s) CountryRow(1).SetCorpsSlot(s, c.prefilled + s);
    ThenPresses(DeployCommandersDlgProc, c.presses);
    EXPECT_EQ(ShowDeployCommanders(frame_), c.result);
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(CorpsSlots(1), c.side1);
    EXPECT_EQ(CorpsSlots(2), c.side2);
    EXPECT_EQ(GetSortieCommander(0), 0) << "the sortie slots stay for the set-up turn";
  }
}

TEST_F(CommanderScreensTest, TheOwnerIsTestedBeforeTheBuildingAndATakenSiteIsRefused) {
  EmptyHqs();
  SetSortie(0, 1, 255);
  const std::vector<int> hqs = Hqs(1);
  ASSERT_FALSE(hqs.empty());
  // Commander 5 in slot 0 makes the first HQ a taken site; the other three cases alter copies of
  // this same hex.
  BuildingRow(hqs[0]).SetCommanderSlot(0, 5);
  struct Case {
    const char* what;
    HexInfo hex;
    const char* message;  // null: none
  };
  HexInfo other = HexOf(hqs[0]);
  other.owner = 2;
  HexInfo nobody = HexOf(hqs[0]);
  // This hex fails both tests, on owner and on building. That no message appears shows that the
  // owner is looked at first, as country 1's hex without a building does bring one.
  nobody.owner = 6;
  nobody.building_index = 255;
  HexInfo unregistered = HexOf(hqs[0]);
  unregistered.building_index = 255;
  const Case cases[] = {
      {"another country's building", other, nullptr},
      {"a hex of nobody without a building", nobody, nullptr},
      {"country 1's hex without a building", unregistered,
       "指定された場所は建物として登録されていません。"},
      {"a site that has its commander", HexOf(hqs[0]),
       "指定された場所は既に軍団長が配置されています。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> texts;
    // A reader is queued only where a message is due; otherwise it would wait in the queue and
    // StepsDone would fail.
    if (c.message != nullptr) ThenReadMessages(&texts);
    // Boxes logged by an earlier case would make the check for an empty log fail.
    win::ClearDialogLog();
    EXPECT_EQ(PlaceCommanderAtSite(frame_, c.hex), 255);
    EXPECT_TRUE(StepsDone());
    if (c.message == nullptr) {
      EXPECT_TRUE(win::DialogLog().empty()) << "no message and no screen";
    } else {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0], c.message);
    }
    // A refusal must leave both sides as they were: the commander still waits and the site keeps
    // its own.
    EXPECT_EQ(GetSortieCommander(0), 0);
    EXPECT_EQ(BuildingRow(hqs[0]).GetCommanderSlot(0), 5);
  }
}

TEST_F(CommanderScreensTest, EachSiteTakesOneCommanderAndTheLastEndsTheSetUp) {
  EmptyHqs();
  const std::vector<int> hqs = Hqs(1);
  // The first three cases use one HQ and the last needs a second that is still unmanned.
  ASSERT_GE(hqs.size(), 2u) << "the exercise gives country 1 two HQs at least";
  // Commanders keep the pool place of their sortie slot: with slot 1 empty, commander 2 is still
  // picked at Pool(2).
  SetSortie(0, 255, 2);
  struct Case {
    const char* what;
    int hq;
    std::vector<Press> presses;
    int result;
    int placed;  // the HQ's commander slot 0 after
    std::vector<int> sortie;
  };
  // The cases build on each other and must keep their order. The first two place nobody, the third
  // puts commander 2 into the first HQ, and the fourth then has only commander 0 left for the
  // second HQ.
  const Case cases[] = {
      {"cancelled", 0, {Pool(0), kCancel}, 1, 255, {0, 255, 2}},
      {"the right button ends without placing", 0, {Pool(2), kRight}, 1, 255, {0, 255, 2}},
      {"taken back, then the other one",
       0,
       {Pool(0), Lower(0), Pool(2), kConfirm},
       1,
       2,
       {0, 255, 255}},
      {"the last one: a second pick finds the site taken",
       1,
       {Pool(0), Pool(0), kConfirm},
       2,
       0,
       {255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ThenPresses(SiteCommanderDlgProc, c.presses);
    // The answer is 1 while commanders remain to be placed, also after a cancel, and 2 once the
    // last one has its site.
    EXPECT_EQ(PlaceCommanderAtSite(frame_, HexOf(hqs[c.hq])), c.result);
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(BuildingRow(hqs[c.hq]).GetCommanderSlot(0), c.placed);
    EXPECT_EQ(
        (std::vector<int>{GetSortieCommander(0), GetSortieCommander(1), GetSortieCommander(2)}),
        c.sortie);
    // While commanders remain, every unmanned HQ of country 1 is marked, and no manned one.
    if (c.result == 1) {
      for (int i : hqs) {
        const bool unmanned = BuildingRow(i).GetCommanderSlot(0) == 255;
        EXPECT_EQ(HexAt(BuildingRow(i).GetPosition()).HasHighlightMark() != 0, unmanned) << i;
      }
    }
  }
}

TEST_F(CommanderScreensTest, TheSiteScreenSoundsItsOpeningPicksAndButtons) {
  EmptyHqs();
  SetSortie(0, 1, 255);
  av::ClearSoundPlayLog();
  // Commander 0 is picked and taken back before 1 is picked and confirmed, so the pool is pressed
  // twice and the lower row and the button once each.
  ThenPresses(SiteCommanderDlgProc, {Pool(0), Lower(0), Pool(1), kConfirm});
  EXPECT_EQ(PlaceCommanderAtSite(frame_, HexOf(Hqs(1)[0])), 1);
  struct Case {
    int effect, times;
  };
  // The entry with 0 times checks that effect 10 stays silent on this path.
  for (const Case& c : {Case{49, 1}, Case{42, 2}, Case{8, 1}, Case{38, 1}, Case{10, 0}, Case{7, 1}})
    EXPECT_EQ(EffectPlayed(c.effect), c.times) << c.effect;
  EXPECT_EQ(GetSortieCommander(1), 255) << "the second pick was placed";
}

// The building's other commander slots come back from the screen as they went in; placing them
// again would put that commander into the building twice.
TEST_F(CommanderScreensTest, ACommanderTheSiteHoldsAlreadyIsNotPlacedTwice) {
  EmptyHqs();
  const int hq = Hqs(1)[0];
  // Only slot 1 is filled. The site still accepts a commander, since slot 0 is the one that
  // decides whether it is taken.
  BuildingRow(hq).SetCommanderSlot(1, 7);
  SetSortie(0, 1, 255);
  ThenPresses(SiteCommanderDlgProc, {Pool(0), kConfirm});
  EXPECT_EQ(PlaceCommanderAtSite(frame_, HexOf(hq)), 1);
  // The new commander goes into slot 0, 7 stays where it was, and slot 2 stays empty instead of
  // receiving a second 7.
  EXPECT_EQ(BuildingRow(hq).GetCommanderSlot(0), 0);
  EXPECT_EQ(BuildingRow(hq).GetCommanderSlot(1), 7);
  EXPECT_EQ(BuildingRow(hq).GetCommanderSlot(2), 255);
}

TEST_F(CommanderScreensTest, PlacingTheOnlyCommanderAnswersTwoAndMarksNothing) {
  EmptyHqs();
  const std::vector<int> hqs = Hqs(1);
  // The only commander waits in the middle slot, so the press goes to Pool(1).
  SetSortie(255, 1, 255);
  ThenPresses(SiteCommanderDlgProc, {Pool(1), kConfirm});
  EXPECT_EQ(PlaceCommanderAtSite(frame_, HexOf(hqs[0])), 2);
  EXPECT_EQ(BuildingRow(hqs[0]).GetCommanderSlot(0), 1);
  // With nobody left to place, even the HQs that are still unmanned carry no mark.
  for (int i : hqs) EXPECT_EQ(HexAt(BuildingRow(i).GetPosition()).HasHighlightMark(), 0) << i;
}

TEST_F(CommanderScreensTest, UnmannedHqsOfCountryOneBecomeCitiesOnlyOnceEverySortieSlotIsEmpty) {
  EmptyHqs();
  // Both lists are taken before any conversion, because Hqs would no longer find the rows that
  // have become cities.
  const std::vector<int> mine = Hqs(1), theirs = Hqs(2);
  ASSERT_GE(mine.size(), 2u);
  ASSERT_FALSE(theirs.empty());
  BuildingRow(mine[0]).SetCommanderSlot(0, 0);
  // The other country's HQ is emptied as well, so that it is its owner, not a commander, that
  // keeps it an HQ.
  BuildingRow(theirs[0]).SetCommanderSlot(0, 255);
  struct Case {
    const char* what;
    int sortie_slot_1;
    int result;
    int unmanned_kind;
  };
  // The refused case has to come first: the second one turns the HQs into cities for good.
  const Case cases[] = {{"a sortie commander still to place", 4, 0, BUILDING_HEADQUARTERS},
                        {"every commander placed", 255, 1, BUILDING_CITY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetSortie(255, c.sortie_slot_1, 255);
    EXPECT_EQ(ConvertUnmannedHQs(), c.result);
    EXPECT_EQ(BuildingRow(mine[0]).GetKind(), BUILDING_HEADQUARTERS) << "the manned HQ stays";
    for (size_t i = 1; i < mine.size(); ++i) {
      EXPECT_EQ(BuildingRow(mine[i]).GetKind(), c.unmanned_kind);
      // The kind is kept in the building's row and in its map hex, and the two must change
      // together.
      EXPECT_EQ(HexAt(BuildingRow(mine[i]).GetPosition()).GetBuildingKind(), c.unmanned_kind);
    }
    EXPECT_EQ(BuildingRow(theirs[0]).GetKind(), BUILDING_HEADQUARTERS)
        << "another country's HQ stays";
  }
}

// A missing background is named once; the screen takes the size its controls need and its
// buttons still end it.
TEST_F(CommanderScreensTest, AMissingBackgroundIsNamedOnceAndTheScreenStillCloses) {
  EmptyHqs();
  const std::vector<int> hqs = Hqs(1);
  SetControl(1, CONTROL_HUMAN);
  SetControl(2, CONTROL_HUMAN);
  struct Case {
    const char* file;
    win::DlgProc proc;
    // Gives the three screens one signature, so a single loop can open them; those that need no
    // building ignore the second argument.
    int (*open)(win::Hwnd frame, int building);
    win::Size size;
    Press close;
    int result;
  };
  // Each closing press leaves the HQ unmanned: the deployment is confirmed with nobody picked and
  // the site screen is cancelled, so the same building serves both passes.
  const Case cases[] = {
      {"seldis.bmp",
       DeployCommandersDlgProc,
       [](win::Hwnd f, int) { return ShowDeployCommanders(f); },
       {420, 360},
       kConfirm,
       1},
      {"selsiteF.bmp",
       SiteCommanderDlgProc,
       [](win::Hwnd f, int b) { return PlaceCommanderAtSite(f, HexOf(b)); },
       {420, 360},
       kCancel,
       1},
      {"detail1.bmp",
       CommanderDetailDlgProc,
       [](win::Hwnd f, int) { return ShowCommanderDetail(f, 0); },
       {640, 480},
       {kDetailCloseX + 10, kDetailCloseY + 10},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string data = std::string("DATA1/") + c.file;
    // The picture is moved aside under another name for both passes and put back after them, since
    // the later cases and tests use the same folder.
    std::filesystem::rename(InSet(data), InSet(data + ".bak"));
    for (int time = 0; time < 2; ++time) {
      SetSortie(0, 1, 2);
      std::vector<std::string> texts;
      // Only the first opening names the missing file. The second pass queues no reader, as no box
      // is expected.
      if (time == 0) ThenReadMessages(&texts);
      win::Size shown{};
      const win::DlgProc proc = c.proc;
      const Press close = c.close;
      ThenIn(proc, [&shown, close](win::Hwnd d) {
        const gdi::Rect r = RectOf(d);
        // The size is taken before the click, because the window is gone once the screen has
        // ended.
        shown = {r.right - r.left, r.bottom - r.top};
        ClickIn(d, close.x, close.y);
      });
      EXPECT_EQ(c.open(frame_, hqs[0]), c.result);
      EXPECT_TRUE(StepsDone());
      EXPECT_EQ(shown.cx, c.size.cx);
      EXPECT_EQ(shown.cy, c.size.cy);
      if (time == 0) {
        ASSERT_EQ(texts.size(), 1u);
        // The message is searched for the name without its extension: "seldis.bmp" is looked for
        // as "seldis".
        const std::string stem = std::string(c.file).substr(0, std::string(c.file).find('.'));
        EXPECT_NE(texts[0].find(stem), std::string::npos) << texts[0];
      }
    }
    std::filesystem::rename(InSet(data + ".bak"), InSet(data));
  }
}

// The two screens at the three desktop sizes: centred inside the desktop, with the pool, the
// lower row, the tabs and the buttons where the player clicks; golden at 1024 x 768.
class CommanderScreenSizesTest : public CommanderScreensTest,
                                 public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { StartAt(GetParam()); }
};

TEST_P(CommanderScreenSizesTest, TheDeploymentAndSiteScreensLieCentredOnTheDesktop) {
  const bool golden_size = GetParam().cx == 1024;
  SetControl(1, CONTROL_HUMAN);
  SetControl(2, CONTROL_HUMAN);
  SetSortie(0, 1, 2);
  ClearCorpsSlots(1);
  ClearCorpsSlots(2);
  // Side 1 gets commander 0, then side 2 is selected and gets commander 2, so the picture shows
  // both a used tab and a changed selection.
  ThenPresses(DeployCommandersDlgProc, {Pool(0), Tab(2), Pool(2)});
  // The checks run as a step while the screen is up, and the confirming click at the end lets
  // ShowDeployCommanders return.
  ThenIn(DeployCommandersDlgProc, [golden_size](win::Hwnd d) {
    EXPECT_TRUE(OnDesktop(d));
    const gdi::Rect r = RectOf(d);
    EXPECT_EQ(r.right - r.left, 420);
    EXPECT_EQ(r.bottom - r.top, 360);
    // At 1024 x 768 this is (302, 204).
    const win::Point centred = Centred(420, 360);
    EXPECT_EQ(r.left, centred.x);
    EXPECT_EQ(r.top, centred.y);
    const gdi::Surface shot = win::CaptureDesktop();
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 26, r.top + 16, r.left + 300, r.top + 36},
                               gdi::Rgb(255, 255, 255), 20, 16))
        << "the prompt";
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 234, r.top + 226, r.left + 330, r.top + 242},
                               gdi::Rgb(255, 255, 255), 10, 16))
        << "the selected side's name";
    if (golden_size) {
      EXPECT_TRUE(golden::MatchesGolden(shot, r, "commander_deployment",
                                        {{26, 14, 300, 38}, {232, 224, 340, 244}}));
    }
    ClickIn(d, kConfirm.x, kConfirm.y);
  });
  EXPECT_EQ(ShowDeployCommanders(frame_), 1);
  EXPECT_TRUE(StepsDone());

  EmptyHqs();
  // The site screen starts from its own full set of three commanders and empty HQs, whatever the
  // deployment before it has changed.
  SetSortie(0, 1, 2);
  const std::vector<int> hqs = Hqs(1);
  ASSERT_FALSE(hqs.empty());
  // Corps 1's stored troops stand on the map for country 1, so that its information counts them.
  for (int i = 0; i < kTroopCount; ++i) {
    Troop t;
    t.Attach(i);
    // Rows without a weapon hold no troop and are passed over. The others change only their
    // country, from 7 to 1, and keep their corps.
    if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == 7 && t.GetCorps() == 1) t.SetCountry(1);
  }
  ThenPresses(SiteCommanderDlgProc, {Pool(1)});
  ThenIn(SiteCommanderDlgProc, [golden_size](win::Hwnd d) {
    EXPECT_TRUE(OnDesktop(d));
    const gdi::Rect r = RectOf(d);
    const win::Point centred = Centred(420, 360);
    EXPECT_EQ(r.left, centred.x);
    EXPECT_EQ(r.top, centred.y);
    const gdi::Surface shot = win::CaptureDesktop();
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 26, r.top + 18, r.left + 300, r.top + 36},
                               gdi::Rgb(255, 255, 255), 20, 16))
        << "the prompt";
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 146, r.top + 256, r.left + 300, r.top + 350},
                               gdi::Rgb(255, 255, 255), 40, 16))
        << "the corps information";
    if (golden_size) {
      EXPECT_TRUE(
          golden::MatchesGolden(shot, r, "commander_site",
                                {{24, 16, 300, 38}, {108, 222, 320, 244}, {144, 254, 330, 350}}));
    }
    ClickIn(d, kConfirm.x, kConfirm.y);
  });
  // One of three commanders is placed, so the answer is 1 and not the 2 of a finished set-up.
  EXPECT_EQ(PlaceCommanderAtSite(frame_, HexOf(hqs[0])), 1) << "two commanders remain";
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(BuildingRow(hqs[0]).GetCommanderSlot(0), 1);
}

INSTANTIATE_TEST_SUITE_P(Desktops, CommanderScreenSizesTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace commander_screens_test_cases
}  // namespace campaign_test
