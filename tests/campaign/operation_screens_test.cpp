// The operation screens of the headquarters on the sample campaign: the operation table by its
// rules (the exercise hidden, done stages of earlier chapters, the bonus flag, a map that cannot
// be read, the summaries cut at characters), the briefing's texts and tabs, the sortie slots of
// the appointment, and each screen played by clicks at its places: choices, returns, the
// typing skipped, the plate released below it, the map in play briefed without a file read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/commanders/commander_appoint.h"
#include "campaign/commanders/commander_appoint_probe.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/flow/campaign_screens.h"
#include "campaign/operations/operation_briefing.h"
#include "campaign/operations/operation_briefing_probe.h"
#include "campaign/operations/operation_select.h"
#include "campaign/operations/operation_select_probe.h"
#include "campaign/operations/top_menu.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/stage_table.h"
#include "media/dib_picture.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "shell/window_classes.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tools/sampledata/pictures_operations.h"
#include "ui/message_box_dialog.h"
#include "ui/screen_pictures.h"

namespace campaign_test {
namespace operation_screens_test_cases {

using OperationScreensTest = CampaignScreenWorld;

// The stage code of a stage index, from its map file's name ("map%03d.map").
int StageCodeOf(int stage) { return std::atoi(StageMapName(stage) + 3); }
// Takes a stage code such as 101 and turns it into the index the table uses. The answer is that of
// the last BuildOperationTable, so a change of progress shows only after a rebuild.
int StateOf(int code) { return GetOperationRow(Stage(code)).state; }

// The entry is selected first because SetEntryResult names no stage itself. The operation table is
// not rebuilt here; the caller does that.
void SetResult(int code, int result) {
  CampaignProgress progress;
  progress.SelectEntry(Stage(code));
  progress.SetEntryResult(result);
}

TEST_F(OperationScreensTest, TheTableFollowsTheChapterTheResultsAndTheBonusFlag) {
  CampaignProgress progress;
  progress.SetChapter(1);
  SetResult(0, 1);  // the exercise was played: it never shows
  BuildOperationTable(frame_);
  EXPECT_EQ(StateOf(0), OPERATION_HIDDEN);
  for (int code : {101, 102, 103, 104, 105}) EXPECT_EQ(StateOf(code), OPERATION_OPEN) << code;
  EXPECT_EQ(StateOf(106), OPERATION_HIDDEN) << "the bonus map waits for its flag";
  EXPECT_EQ(StateOf(201), OPERATION_HIDDEN);
  // These two rows are asked for by index, not by a stage code as in StateOf.
  EXPECT_EQ(GetOperationRow(28).state, OPERATION_HIDDEN);
  EXPECT_EQ(GetOperationRow(29).state, OPERATION_HIDDEN);
  // Setting the flag does not touch the table; stage 106 opens with the rebuild that follows.
  progress.SelectEntry(Stage(106));
  progress.SetEntryFlag(1);
  BuildOperationTable(frame_);
  EXPECT_EQ(StateOf(106), OPERATION_OPEN);
  // The stage overviews stay loaded: the last one read is the last stage's.
  EXPECT_EQ(Scenario().GetStageCode(), 503);

  // Chapter 2 with map 103 cleared: its done row with the completed text, chapter 2's open.
  progress.SetChapter(2);
  // Stage 103 gets a result while 102 gets none. After the move to chapter 2 the first stays as a
  // done row and the second disappears, so it is the result that keeps an earlier stage visible.
  SetResult(103, 1);
  BuildOperationTable(frame_);
  EXPECT_EQ(StateOf(103), OPERATION_DONE);
  EXPECT_STREQ(GetOperationRow(Stage(103)).info, "この地域での作戦は完了しました。");
  // A done row has its info line replaced by the completed text and its summary left empty.
  EXPECT_EQ(GetOperationRow(Stage(103)).comment[0][0], '\0');
  EXPECT_EQ(StateOf(102), OPERATION_HIDDEN);
  EXPECT_EQ(StateOf(201), OPERATION_OPEN);
  const OperationRow& row = GetOperationRow(Stage(201));
  EXPECT_NE(std::string(row.name).find("マップ名"), std::string::npos);
  EXPECT_NE(std::string(row.info).find("制限ターン"), std::string::npos);
  EXPECT_NE(row.comment[0][0], '\0');
  // Marks lie on the campaign map apart from each other.
  for (int code : {201, 202, 203, 204, 205, 206}) {
    const OperationRow& r = GetOperationRow(Stage(code));
    // The vertical test is shifted by 10: mark_y may run from -10 to 270, while mark_x runs from 0
    // to 590.
    EXPECT_TRUE(r.mark_x >= 0 && r.mark_x <= 590 && r.mark_y + 10 >= 0 && r.mark_y + 10 <= 280)
        << code;
  }
}

TEST_F(OperationScreensTest,
       AMapThatCannotBeReadHidesItsStageAndChapterFiveWithoutChoicesShowsNone) {
  CampaignProgress progress;
  progress.SetChapter(1);
  // The map is taken from the program folder and from the Map folder alike.
  for (const char* folder : {"", "Data7/"})
    std::filesystem::rename(InSet(folder + std::string("map102.map")),
                            InSet(folder + std::string("map102.bak")));
  // The table is built while both copies are renamed, since either one alone could still supply
  // the map.
  BuildOperationTable(frame_);
  // The names are put back before anything is checked, so a failed expectation cannot leave the
  // sample set without its map.
  for (const char* folder : {"", "Data7/"})
    std::filesystem::rename(InSet(folder + std::string("map102.bak")),
                            InSet(folder + std::string("map102.map")));
  EXPECT_EQ(StateOf(102), OPERATION_HIDDEN);
  EXPECT_EQ(GetOperationRow(Stage(102)).name[0], '\0') << "nothing of the stage before it";
  EXPECT_EQ(StateOf(103), OPERATION_OPEN);
  progress.SetChapter(5);
  BuildOperationTable(frame_);  // no final operations to choose yet
  for (int code : {501, 502, 503}) EXPECT_EQ(StateOf(code), OPERATION_HIDDEN) << code;
}

TEST_F(OperationScreensTest, TheFinalChapterOffersItsOperationsByTheGradeAndTakesEachOnce) {
  CampaignProgress().SetChapter(5);
  Corps corps;
  // The number of player's corps with a commander decides how many final operations open: six give
  // two, so 501 and 502 open and 503 stays hidden. 255 would mean a corps without a commander.
  for (int c = 0; c < 6; ++c) {  // six commanders: two final operations to choose
    corps.Attach(c);
    ASSERT_NE(corps.GetCommander(), 255);
    corps.SetState(CORPS_USER);
  }
  win::Hwnd bk = CreateBkWindow(frame_);
  ASSERT_NE(bk, nullptr);
  ThenIn(TopMenuDlgProc, [](win::Hwnd d) {
    // This click goes to the headless desktop directly, so the dialog position is converted to
    // screen coordinates first.
    const win::Point p = OnScreen(d, 10, 10);
    win::headless::Click(p.x, p.y, win::input::Button::kRight);
  });
  ThenIn(TopMenuDlgProc, [](win::Hwnd d) { ClickIn(d, 100, 40); });
  // Shared by the steps below: the selection must be on screen and its map must already accept
  // input.
  auto live = [] {
    return Shown(SelectOperationDlgProc) && IsOperationMapLive(DialogOf(SelectOperationDlgProc));
  };
  std::vector<int> first, second;
  int state_on_return = -1;
  // The condition is asked again until it returns true, so the part after the live check runs
  // once. The states are copied here, before the choice changes them.
  ThenWhen([&] {
    if (!live()) return false;
    first = {StateOf(501), StateOf(502), StateOf(503)};
    const OperationRow& r = GetOperationRow(Stage(501));
    MoveIn(DialogOf(SelectOperationDlgProc), r.mark_x + 18, r.mark_y + 50);
    // Time passes between the hover and the click, which comes in a step of its own.
    os::AdvanceVirtualClock(120);
    return true;
  });
  ThenWhen([&] {
    if (!live()) return false;
    const OperationRow& r = GetOperationRow(Stage(501));
    ClickIn(DialogOf(SelectOperationDlgProc), r.mark_x + 18, r.mark_y + 50);
    return true;
  });
  // The typing is not skipped in this run; the step waits until the briefing becomes idle by
  // itself.
  ThenWhen([] { return Shown(BriefingDlgProc) && IsBriefingIdle(DialogOf(BriefingDlgProc)); });
  // At (560, 370) lies the plate that proceeds; the return button is lower, at (560, 430).
  ThenIn(BriefingDlgProc, [](win::Hwnd d) { ClickIn(d, 560, 370); });
  ThenWhen([] {
    return Shown(AppointCommandersDlgProc) &&
           IsAppointmentReady(DialogOf(AppointCommandersDlgProc));
  });
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) { ClickIn(d, 150, 88 + 12); });
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) { ClickIn(d, 560, 370); });
  // Reached when the appointment has led back to the selection. The states are copied into locals
  // and compared after the loop has ended.
  ThenWhen([&] {
    if (!live()) return false;
    second = {StateOf(501), StateOf(502), StateOf(503)};
    Corps appointed;
    appointed.Attach(0);
    state_on_return = appointed.GetState();
    // Ends the message loop, which is why RunUntilIdle is expected to return false below.
    win::PostQuitMessage(0);
    return true;
  });
  // Posted rather than sent: the menu opens inside RunUntilIdle, when all the steps are already
  // queued.
  win::PostMessage(bk, UM_BK_TOP_MENU, 0, 0);
  EXPECT_FALSE(win::headless::RunUntilIdle());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(first, (std::vector<int>{OPERATION_OPEN, OPERATION_OPEN, OPERATION_HIDDEN}));
  EXPECT_EQ(second, (std::vector<int>{OPERATION_TAKEN, OPERATION_OPEN, OPERATION_HIDDEN}));
  EXPECT_EQ(state_on_return, CORPS_APPOINTED) << "corps 0 went to map 501";
  EXPECT_EQ(GameImage().GetAppointedStage(0), Stage(501));
}

TEST_F(OperationScreensTest,
       AScreenWithoutItsPictureTakesTheFullScreenNamesTheFileOnceAndStillReturns) {
  struct Case {
    const char* file;
    win::DlgProc proc;
    // The three screens are opened with different arguments, so each case carries its own call;
    // all of them return -1 when the player goes back.
    std::function<int()> open;
  };
  const Case cases[] = {
      {"op1_2.mbm", SelectOperationDlgProc, [this] { return ShowSelectOperation(frame_, 0); }},
      {"op1_3.mbm", BriefingDlgProc, [this] { return ShowBriefing(frame_, Stage(101)); }},
      {"op1_4.mbm", AppointCommandersDlgProc, [this] { return ShowAppointCommanders(frame_); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // One spare name is enough for the three files, because each case restores its file before the
    // next one starts.
    std::filesystem::rename(InSet(std::string("DATA1/") + c.file), InSet("DATA1/missing.bak"));
    // The screen is opened twice with the file still absent: the first run shows one message box,
    // the second none.
    for (int run = 0; run < 2; ++run) {
      int boxes = 0;
      ThenWhen([&boxes, &c] {
        // The message box is dealt with before the screen is looked at. Returning false keeps the
        // step waiting, so the screen is examined on a later call.
        if (Shown(MessageBoxDialogProc)) {
          ++boxes;
          ClickIn(DialogOf(MessageBoxDialogProc), kMessageButtonX + 20, kMessageButtonY + 10);
          return false;
        }
        win::Hwnd d = DialogOf(c.proc);
        if (d == nullptr || !Shown(c.proc)) return false;
        // The briefing passes through its typing first. A click cuts it short, and the step goes
        // on waiting until the briefing is idle.
        if (c.proc == BriefingDlgProc && !IsBriefingIdle(d)) {
          if (IsBriefingTyping(d)) ClickIn(d, 200, 200);
          return false;
        }
        if (c.proc == AppointCommandersDlgProc && !IsAppointmentReady(d)) return false;
        const gdi::Rect r = RectOf(d);
        // With no picture to take a size from, the dialog must have the full screen's measures.
        EXPECT_EQ(r.right - r.left, kFullScreenWidth);
        EXPECT_EQ(r.bottom - r.top, kFullScreenHeight);
        ClickIn(d, 560, 430);  // the return button's place
        return true;
      });
      EXPECT_EQ(c.open(), -1);
      EXPECT_TRUE(StepsDone());
      EXPECT_EQ(boxes, run == 0 ? 1 : 0) << "the missing file is named once";
    }
    // The checks above do not stop the test when they fail, so the file gets its name back in that
    // case too.
    std::filesystem::rename(InSet("DATA1/missing.bak"), InSet(std::string("DATA1/") + c.file));
  }
}

TEST_F(OperationScreensTest, TheSampleCampaignHasAMapWithTwoAlliedHumanSidesEachWithAHeadquarters) {
  // Loading the overview fills the country and building blocks that the objects below read.
  ASSERT_EQ(LoadStageOverview(frame_, Stage(206)), 1);
  Country blue, green;
  blue.Attach(1);
  green.Attach(4);
  EXPECT_EQ(blue.GetControl(), 2);
  EXPECT_EQ(green.GetControl(), 2);
  // Each country keeps its own mask, so the alliance is checked from both sides.
  EXPECT_NE(blue.GetAllianceMask() & AllianceBit(4), 0);
  EXPECT_NE(green.GetAllianceMask() & AllianceBit(1), 0);
  // Indexed by owner, 1 to 5, with place 0 unused. The owner range is tested before counting so
  // that the index stays inside the array.
  int hq[6] = {};
  Building b;
  for (int i = 0; i < kBuildingCount; ++i)
    if (b.Attach(i) && b.GetKind() == 0 && b.GetOwner() >= 1 && b.GetOwner() <= 5)
      ++hq[b.GetOwner()];
  EXPECT_GE(hq[1], 1);
  EXPECT_GE(hq[4], 1);
}

TEST_F(OperationScreensTest, TheScreensPicturesHaveTheirSizesAndCells) {
  for (const sample_boxes::PictureSheet& sheet :
       {sample_boxes::PictureSheet{"Name_bt1.mbm", 220, 144, sample_boxes::kNameBt1Cells},
        sample_boxes::PictureSheet{"unit40.mbm", 200, 160, sample_boxes::kUnit40Cells}}) {
    DibPicture picture(InSet(std::string("DATA1/") + sheet.file).string().c_str());
    EXPECT_EQ(picture.GetWidth(), sheet.width) << sheet.file;
    EXPECT_EQ(picture.GetHeight(), sheet.height) << sheet.file;
    for (size_t i = 0; i < sheet.cells.size(); ++i) {
      const sample_boxes::SheetCell& c = sheet.cells[i];
      // A cell may end exactly on the sheet's edge: x + w equal to the width still passes.
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet.width && c.y + c.h <= sheet.height)
          << sheet.file;
      // Starting at i + 1 compares each pair once and never a cell with itself.
      for (size_t j = i + 1; j < sheet.cells.size(); ++j) {
        const sample_boxes::SheetCell& d = sheet.cells[j];
        // Two cells overlap when their spans cross on both axes. The comparisons are strict, so
        // neighbours may touch: spans 0 to 40 and 40 to 80 do not cross.
        EXPECT_FALSE(c.x < d.x + d.w && d.x < c.x + c.w && c.y < d.y + d.h && d.y < c.y + c.h)
            << sheet.file;
      }
    }
  }
  struct Size {
    std::string file;
    int width, height;
  };
  std::vector<Size> sizes = {{"DATA1/op1_2.mbm", 640, 480},   {"DATA1/op1_w0.mbm", 608, 300},
                             {"DATA1/op1_w4.mbm", 608, 300},  {"DATA1/op1_3n1.mbm", 368, 191},
                             {"DATA1/op1_3n2.mbm", 368, 191}, {"DATA1/op1_bt3.bmp", 440, 276}};
  for (int stage = 0; stage < kStageCount; ++stage) {
    char code[8];
    // Padded to three digits to match the file names: code 0 gives "000" and code 101 gives
    // WD101.MBM.
    std::snprintf(code, sizeof code, "%03d", StageCodeOf(stage));
    sizes.push_back({std::string("Data7/WD") + code + ".MBM", 608, 300});
    sizes.push_back({std::string("Data7/HQ") + code + ".MBM", 120, 120});
    sizes.push_back({std::string("Data7/PJI") + code + ".MBM", 368, 191});
  }
  for (const Size& z : sizes) {
    DibPicture picture(InSet(z.file).string().c_str());
    // Checked separately from the size, so a picture that did not load is reported as such.
    EXPECT_TRUE(picture.HasPixels()) << z.file;
    EXPECT_EQ(picture.GetWidth(), z.width) << z.file;
    EXPECT_EQ(picture.GetHeight(), z.height) << z.file;
  }
}

TEST(CampaignChapters, ChaptersUpToFiveArePlayed) {
  // Chapter 0 counts as playable too; 5 is the last that does and 6 the first that does not.
  for (int chapter : {0, 1, 4, 5}) EXPECT_TRUE(IsCampaignChapter(nullptr, chapter)) << chapter;
  for (int chapter : {6, 7, 255}) EXPECT_FALSE(IsCampaignChapter(nullptr, chapter)) << chapter;
}

TEST(OperationSummary, LinesAreCutAtCharactersAndGoOnWhereTheLastEnded) {
  struct Case {
    std::string slot;
    std::vector<std::string> lines;
  };
  const std::string a60(60, 'a');
  const std::string line48 = std::string(48, 'b');
  // The character takes two bytes and starts at offset 49, so it would end at 51, past the 50 a
  // line may hold. It moves whole to the second line, which leaves the first with 49 bytes.
  const std::string kanji = std::string(49, 'c') + "漢字";  // a character across byte 50
  // Sixty letters give lines of 50 and 10. In the third case the line breaks are consumed: they
  // end a line but appear in none, and 48 letters do not fill up from the next line. Unused lines
  // come back empty.
  const Case cases[] = {
      {a60, {std::string(50, 'a'), std::string(10, 'a'), ""}},
      {std::string(30, 'x'), {std::string(30, 'x'), "", ""}},
      {line48 + "\r\n" + "second\r\n" + "third", {line48, "second", "third"}},
      {kanji, {std::string(49, 'c'), "漢字", ""}},
      {"", {"", "", ""}},
  };
  for (const Case& c : cases) {
    // Zero-filled, so the copied text is terminated without copying its own end mark.
    char slot[512] = {};
    std::memcpy(slot, c.slot.data(), c.slot.size());
    char out[3][kOperationLineBytes];
    SplitOperationSummary(slot, out);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(std::string(out[k]), c.lines[k]) << c.slot << " line " << k;
  }
}

TEST(BriefingText, TheAreaNameFitsItsFieldAndTheCommentFollowsTheLineBreak) {
  struct Case {
    std::string slot, area, comment;
  };
  const std::string long_name(40, 'n');
  // An empty slot gives the default text for both parts, while a name without a line break gives
  // an empty comment and no default. Characters here take two bytes: 40 letters and seven
  // characters make exactly 54. With 53 letters the next character would end at 55, so it is
  // dropped. The rest of an overlong name is skipped up to the line break and does not leak into
  // the comment.
  const Case cases[] = {
      {"", "エリア名なし", "マップコメントなし"},
      {"Area\r\nfirst\r\nsecond", "Area", "first\r\nsecond"},
      {"only a name", "only a name", ""},
      // 60 bytes of name: cut at its 54 bytes; a character across byte 54 is left out.
      {long_name + "山山山山山山山山山山\r\nrest", long_name + "山山山山山山山", "rest"},
      {std::string(53, 'z') + "山\r\nx", std::string(53, 'z'), "x"},
  };
  for (const Case& c : cases) {
    char slot[512] = {};
    std::memcpy(slot, c.slot.data(), c.slot.size());
    char area[kBriefingAreaBytes];
    char comment[512];
    SplitBriefingText(slot, area, comment, sizeof comment);
    EXPECT_EQ(std::string(area), c.area) << c.slot;
    EXPECT_EQ(std::string(comment), c.comment) << c.slot;
  }
}

TEST_F(OperationScreensTest, TheTabsStandForTheCountriesInPlay) {
  // Indexed by country, with place 0 unused. Countries 2 and 4 have controls 0 and 1 and get no
  // tab; 2 and 3 are the controls that do.
  const int controls[6] = {0, 2, 0, 3, 1, 3};  // countries 1, 3 and 5 in play
  for (int country = 1; country <= 5; ++country)
    GetCountryBlock()[CountryRecord::kSize * country + CountryRecord::kControl] =
        static_cast<uint8_t>(controls[country]);
  // Tabs start at x 472, 500 and 528, 28 apart, and go to the countries in play without gaps for
  // the others, so the second tab is country 3. A tab covers 23 pixels: 494 still hits the first,
  // 495 falls between two. The answer 6 means no tab, as at 471 or from 556 on, where a fourth
  // would start.
  const struct {
    int x, country;
  } cases[] = {{472, 1}, {494, 1}, {495, 6}, {500, 3}, {528, 5},
               {556, 6}, {560, 6}, {584, 6}, {471, 6}};
  for (const auto& t : cases) EXPECT_EQ(BriefingTabHitTest(t.x), t.country) << t.x;
}

// Adds a known army to the screen fixture. Corps 4 is the player's but gets no troop, which gives
// the tests a corps that is refused for lack of troops.
class AppointTest : public OperationScreensTest {
 protected:
  // Corps 0 to 4 the player's with commanders; corps 0 to 3 with a troop waiting.
  void SetUpArmy() {
    Troop t;
    // Troops already in corps 0 to 8 are moved away to 59 first; otherwise corps 4 could still own
    // one.
    for (int i = 0; i < kTroopCount; ++i)
      if (t.Attach(i) && t.GetWeaponId() != 0xFFFF && t.GetCorps() < 9) t.SetCorps(59);
    Corps corps;
    for (int c = 0; c < 9; ++c) {
      corps.Attach(c);
      corps.SetState(c <= 4 ? CORPS_USER : 0);
    }
    // The first four troops that have a weapon are used, one each for corps 0, 1, 2 and 3, as
    // placed counts up.
    int placed = 0;
    for (int i = 0; i < kTroopCount && placed < 4; ++i) {
      if (!t.Attach(i) || t.GetWeaponId() == 0xFFFF) continue;
      t.SetCorps(placed++);
      // The status is set together with the corps, so that the troop counts as waiting for a
      // sortie.
      t.AddStatus(TROOP_UNDEPLOYED);
    }
    ASSERT_EQ(placed, 4);
    // The three slots are shared state outside the fixture and could hold an earlier test's
    // choice; 255 marks an empty slot.
    for (int s = 0; s < 3; ++s) SetSortieCommander(s, 255);
  }
  // A copy of the three slots in order, so a test can compare them in one go.
  static std::vector<int> Slots() {
    return {GetSortieCommander(0), GetSortieCommander(1), GetSortieCommander(2)};
  }
};

TEST_F(AppointTest, SlotsFillInOrderAFreedSlotIsReusedAndAFourthIsRefused) {
  SetUpArmy();
  EXPECT_EQ(ToggleSortieCommander(0), 0);
  EXPECT_EQ(ToggleSortieCommander(1), 1);
  EXPECT_EQ(ToggleSortieCommander(2), 2);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2}));
  // The call returns the corps number even though nothing was stored, so the return value does not
  // tell success from a full set of slots. The slots themselves have to be compared.
  EXPECT_EQ(ToggleSortieCommander(3), 3) << "a fourth changes nothing";
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2}));
  // Toggling an appointed corps takes it out again. The others keep their slots and are not moved
  // up, which leaves slot 0 as the gap the next corps fills.
  EXPECT_EQ(ToggleSortieCommander(0), 0);
  EXPECT_EQ(Slots(), (std::vector<int>{255, 1, 2}));
  EXPECT_EQ(ToggleSortieCommander(3), 3);
  EXPECT_EQ(Slots(), (std::vector<int>{3, 1, 2})) << "D goes into slot 0";
  EXPECT_EQ(ToggleSortieCommander(4), 255) << "a corps without troops";
  EXPECT_EQ(ToggleSortieCommander(5), 255) << "a corps that is not the player's";
  Corps corps;
  corps.Attach(1);
  // The state alone is enough to refuse the corps, although it still sits in slot 1.
  corps.SetState(CORPS_APPOINTED);
  EXPECT_FALSE(CanAppointCorps(1)) << "appointed to another final operation";
  // There are slots 0 to 2. Reading another index gives the empty value 255, and writing to it
  // changes nothing.
  EXPECT_EQ(GetSortieCommander(7), 255);
  SetSortieCommander(7, 4);
  EXPECT_EQ(Slots(), (std::vector<int>{3, 1, 2}));
}

TEST_F(AppointTest, TwoAppointedByClicksAndThePlateReleasedAtY395Proceeds) {
  SetUpArmy();
  ThenWhen([] {
    return Shown(AppointCommandersDlgProc) &&
           IsAppointmentReady(DialogOf(AppointCommandersDlgProc));
  });
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) {
    // The plate must not close the dialog yet; if it did, the clicks on the list that follow would
    // find no dialog.
    PressIn(d, 560, 370);  // inactive with none appointed
    ReleaseIn(d, 560, 370);
  });
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) { ClickIn(d, 150, 88 + 12); });
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) { ClickIn(d, 150, 88 + 24 + 12); });
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) {
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 255}));
    // Press and release are separate here because they happen at different heights: pressed at y
    // 380 and let go at 395, the plate still counts as clicked.
    PressIn(d, 560, 380);
    ReleaseIn(d, 560, 395);
  });
  EXPECT_EQ(ShowAppointCommanders(frame_), 1);
  // The choice stays in the slots after the dialog has closed.
  EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 255}));
  EXPECT_TRUE(StepsDone());
  EXPECT_GE(EffectPlayed(5), 2);
}

TEST_F(AppointTest, TheReturnButtonGoesBackAndAFinalAppointmentRecordsItsStage) {
  SetUpArmy();
  ThenWhen([] {
    return Shown(AppointCommandersDlgProc) &&
           IsAppointmentReady(DialogOf(AppointCommandersDlgProc));
  });
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) { ClickIn(d, 560, 430); });
  EXPECT_EQ(ShowAppointCommanders(frame_), -1);
  // The first dialog has used up the queued steps, so the second needs its own wait before any
  // click.
  ThenWhen([] {
    return Shown(AppointCommandersDlgProc) &&
           IsAppointmentReady(DialogOf(AppointCommandersDlgProc));
  });
  // The third row: 88 + 48 + 12 = 148. Rows follow the corps numbers, so this appoints corps 2.
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) { ClickIn(d, 150, 88 + 48 + 12); });
  ThenIn(AppointCommandersDlgProc, [](win::Hwnd d) { ClickIn(d, 560, 370); });
  // The final variant also marks the chosen corps as appointed, which is read back from its state
  // below.
  EXPECT_EQ(ShowAppointFinalCommanders(frame_, Stage(502)), 1);
  Corps corps;
  corps.Attach(2);
  EXPECT_EQ(corps.GetState(), CORPS_APPOINTED);
  EXPECT_TRUE(StepsDone());
}

TEST_F(OperationScreensTest, TheSelectionChoosesAnOpenMarkerOnceTheMapIsLive) {
  CampaignProgress().SetChapter(1);
  // Stage 103 is done within the current chapter, so its marker is shown but cannot be chosen.
  SetResult(103, 1);
  const int target = Stage(101);
  ThenWhen([] {
    return Shown(SelectOperationDlgProc) && IsOperationMapLive(DialogOf(SelectOperationDlgProc));
  });
  ThenIn(SelectOperationDlgProc, [](win::Hwnd d) {
    const OperationRow& done = GetOperationRow(Stage(103));
    ClickIn(d, done.mark_x + 18, done.mark_y + 50);  // done: nothing
  });
  // The same click once more in a step of its own, which can run only if the first one left the
  // dialog open.
  ThenIn(SelectOperationDlgProc, [](win::Hwnd d) {
    const OperationRow& done = GetOperationRow(Stage(103));
    ClickIn(d, done.mark_x + 18, done.mark_y + 50);
  });
  ThenIn(SelectOperationDlgProc, [](win::Hwnd d) {
    const OperationRow& r = GetOperationRow(Stage(101));
    MoveIn(d, r.mark_x + 18, r.mark_y + 50);
    os::AdvanceVirtualClock(150);
  });
  ThenIn(SelectOperationDlgProc, [](win::Hwnd d) {
    const OperationRow& r = GetOperationRow(Stage(101));
    ClickIn(d, r.mark_x + 18, r.mark_y + 50);
  });
  // The function returns the index of the chosen stage, not its code, hence the comparison with
  // target.
  EXPECT_EQ(ShowSelectOperation(frame_, 0), target);
  EXPECT_TRUE(StepsDone());
  // Three marker clicks were made but the effect is heard once, so the two on the done marker do
  // not add to it.
  EXPECT_EQ(EffectPlayed(21), 1);
}

TEST_F(OperationScreensTest, TheReturnButtonWorksFromTheStartAndAReleaseOutsideKeepsTheSelection) {
  CampaignProgress().SetChapter(1);
  // There is no wait for the map to be live here: the button has to answer as soon as the dialog
  // is there.
  ThenIn(SelectOperationDlgProc, [](win::Hwnd d) {
    PressIn(d, 560, 430);
    // The pointer is dragged off the button before the release, which cancels the press. The next
    // step needs the dialog to be still open.
    MoveIn(d, 300, 200);
    ReleaseIn(d, 300, 200);
  });
  ThenIn(SelectOperationDlgProc, [](win::Hwnd d) { ClickIn(d, 560, 430); });
  EXPECT_EQ(ShowSelectOperation(frame_, 0), -1);
  EXPECT_TRUE(StepsDone());
}

TEST_F(OperationScreensTest, TheBriefingSkipsTheTypingOnAClickAndProceedsOrReturns) {
  const int stage = Stage(102);
  // Waits for the typing to have started, because a click before that would not test the skipping.
  ThenWhen([] { return Shown(BriefingDlgProc) && IsBriefingTyping(DialogOf(BriefingDlgProc)); });
  ThenIn(BriefingDlgProc, [](win::Hwnd d) { ClickIn(d, 200, 200); });
  ThenWhen([] { return Shown(BriefingDlgProc) && IsBriefingIdle(DialogOf(BriefingDlgProc)); });
  ThenIn(BriefingDlgProc, [](win::Hwnd d) {
    PressIn(d, 560, 370);
    ReleaseIn(d, 300, 200);  // released outside: still open
  });
  ThenIn(BriefingDlgProc, [](win::Hwnd d) { ClickIn(d, 560, 370); });
  // Proceeding returns the stage that was passed in; the return button gives -1 instead.
  EXPECT_EQ(ShowBriefing(frame_, stage), stage);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(Scenario().GetStageCode(), 102) << "the briefed stage's overview stays loaded";

  // The same stage is briefed again, this time waiting for the typing to end without a click.
  ThenWhen([] { return Shown(BriefingDlgProc) && IsBriefingIdle(DialogOf(BriefingDlgProc)); });
  ThenIn(BriefingDlgProc, [](win::Hwnd d) { ClickIn(d, 560, 430); });
  EXPECT_EQ(ShowBriefing(frame_, stage), -1);
  EXPECT_TRUE(StepsDone());
}

TEST_F(OperationScreensTest, TheMapInPlayIsBriefedWithoutChangingItsImage) {
  // The blocks must hold a map before the briefing, as it is asked for the map in play and not for
  // a stage.
  ASSERT_EQ(LoadStageOverview(frame_, Stage(104)), 1);
  std::vector<uint8_t> before;
  // The bytes of the four blocks are strung together in this order; the second list below must use
  // the same order for the comparison to mean anything.
  for (GameBlockId id : {BLOCK_SCENARIO, BLOCK_COUNTRY, BLOCK_BUILDING, BLOCK_GAME_IMAGE}) {
    const uint8_t* b = GetGameBlock(id);
    before.insert(before.end(), b, b + GetGameBlockSize(id));
  }
  ThenWhen([] { return Shown(BriefingDlgProc) && IsBriefingIdle(DialogOf(BriefingDlgProc)); });
  ThenIn(BriefingDlgProc, [](win::Hwnd d) { ClickIn(d, 560, 430); });
  EXPECT_EQ(ShowBriefing(frame_, kBriefingMapInPlay), -1);
  std::vector<uint8_t> after;
  for (GameBlockId id : {BLOCK_SCENARIO, BLOCK_COUNTRY, BLOCK_BUILDING, BLOCK_GAME_IMAGE}) {
    const uint8_t* b = GetGameBlock(id);
    after.insert(after.end(), b, b + GetGameBlockSize(id));
  }
  // A plain comparison inside EXPECT_TRUE, so a failure does not print the contents of both
  // buffers.
  EXPECT_TRUE(before == after);
  EXPECT_TRUE(StepsDone());
}

}  // namespace operation_screens_test_cases
}  // namespace campaign_test
