// The load and save dialogs with their preview panel, on the sample saves: what the panel shows
// for a game saved in an operation and one saved at the headquarters, the game in play kept
// through previews and every way out but a load, the proposed names, the overwrite question and
// the long headquarters list.
#include "campaign/system/save_load_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "box_world.h"
#include "campaign/system/file_preview_panel.h"
#include "campaign/system/system_menu.h"
#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/field.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "file_dialog_beats.h"
#include "map/hq_thumbnail.h"
#include "map/hq_thumbnail_probe.h"
#include "media/dib_picture.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/data_file.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "platform/win/file_dialog_log_probe.h"
#include "platform/win/window_order_probe.h"
#include "resources/shell_templates.h"
#include "tests/support/golden.h"
#include "ui/bitmap_buttons.h"
#include "campaign/system/file_preview_panel_probe.h"
#include "ui/message_box_dialog.h"

namespace box_test {
namespace save_load_dialogs_test_cases {

namespace fs = std::filesystem;

// The sample saves, as the game spells them.
constexpr char kOperationSave[] = "「ｾｲﾗﾝ平原」3ﾀｰﾝ.vkg";
constexpr char kHeadquartersSave[] = "「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg";
constexpr char kThirdFile[] = "exercise.vkg";  // a map file is a game image too
// Really present in GData, so opening it fails because of its contents and not because the file is
// absent.
constexpr char kWrongFile[] = "notes.txt";

// Every live block. The image and its backup are the dialogs' own working space, and the
// carry-over's copies of the corps table and the campaign progress are refreshed from those live
// blocks by every backup of the image (they are checked to equal them instead).
// A dialog that chose a file also moves the settings' CGame folder: `settings` leaves them out.
std::vector<uint8_t> LiveBlocks(bool settings = true) {
  std::vector<uint8_t> all;
  for (int id = 0; id < GAME_BLOCK_COUNT; ++id) {
    if (id == BLOCK_GAME_IMAGE || id == BLOCK_BACKUP_IMAGE || (!settings && id == BLOCK_SETTINGS))
      continue;
    const uint8_t* b = GetGameBlock(static_cast<GameBlockId>(id));
    // The carry-over record starts with the copies that each backup refreshes, so its bytes count
    // only from kTechsAcquired on.
    size_t from = id == BLOCK_CAMPAIGN_CARRY_OVER ? CampaignCarryOverRecord::kTechsAcquired : 0;
    all.insert(all.end(), b + from, b + GetGameBlockSize(static_cast<GameBlockId>(id)));
  }
  return all;
}
// The live blocks against a copy taken before, naming the first block that differs.
::testing::AssertionResult SameAs(const std::vector<uint8_t>& before, bool settings = true) {
  // The copy must have been taken with the same `settings` value, or the two byte runs do not line
  // up block for block.
  const std::vector<uint8_t> now = LiveBlocks(settings);
  if (now == before) return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < now.size() && now[at] == before[at]) ++at;
  // Turns the position in the joined bytes into a block and an offset by taking off one block size
  // after another. With blocks of 100 and 50 bytes, a difference at 120 is offset 20 of the
  // second.
  size_t offset = at;
  for (int id = 0; id < GAME_BLOCK_COUNT; ++id) {
    // Skips the same blocks as LiveBlocks and shortens the carry-over likewise; if the two walks
    // differed, the wrong block would be named.
    if (id == BLOCK_GAME_IMAGE || id == BLOCK_BACKUP_IMAGE || (!settings && id == BLOCK_SETTINGS))
      continue;
    size_t size = GetGameBlockSize(static_cast<GameBlockId>(id));
    if (id == BLOCK_CAMPAIGN_CARRY_OVER) size -= CampaignCarryOverRecord::kTechsAcquired;
    if (offset < size)
      return ::testing::AssertionFailure() << "block " << id << " differs at " << offset;
    offset -= size;
  }
  return ::testing::AssertionFailure() << "the blocks differ";
}
// True when the carry-over's copies equal the live corps table and progress.
bool MirrorsAreLive() {
  // Covers the part of the carry-over that LiveBlocks leaves out, so SameAs and this check
  // together account for the whole record.
  const uint8_t* store = GetGameBlock(BLOCK_CAMPAIGN_CARRY_OVER);
  return std::memcmp(store + CampaignCarryOverRecord::kCorpsTable, GetGameBlock(BLOCK_CORPS),
                     GetGameBlockSize(BLOCK_CORPS)) == 0 &&
         std::memcmp(store + CampaignCarryOverRecord::kProgress,
                     GetGameBlock(BLOCK_CAMPAIGN_PROGRESS),
                     GetGameBlockSize(BLOCK_CAMPAIGN_PROGRESS)) == 0;
}

class SaveLoadTest : public BoxWorld {
 protected:
  void SetUp() override {
    BoxWorld::SetUp();
    // A program folder of our own: the dialogs write and list in it, away from other tests.
    UseProgramFolderWith({"palette.mbm", "forces.frc", "map102.map", "map000.map"});
    fs::copy(fs::path(TZ2_BINARY_DIR) / "bin/DATA1", fs::path(own_folder_.Path()) / "DATA1",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path gdata = fs::path(own_folder_.Path()) / "GData";
    fs::create_directories(gdata);
    // Only the saves are taken over, under their own names, so the dialog lists these and the map
    // copied in below.
    for (const auto& e : fs::directory_iterator(fs::path(TZ2_BINARY_DIR) / "bin/GData"))
      if (e.path().extension() == ".vkg") fs::copy_file(e.path(), gdata / e.path().filename());
    fs::copy_file(fs::path(own_folder_.Path()) / "map000.map", gdata / kThirdFile);
    own_folder_.Put(std::string("GData/") + kWrongFile, "just notes");
    // Tests expect exactly one entry in this log, so entries from earlier dialogs must go first.
    win::ClearFileDialogLog();
    // The game in play: map102 at turn 5 inside its operation, with the base commanders.
    ASSERT_EQ(ReadDataFile(DATA_KIND_FORCES, (own_folder_.Path() + "forces.frc").c_str()), 1);
    ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, (own_folder_.Path() + "map102.map").c_str()), 1);
    // The save dialog does not open while the kind is 0 or 255, so the kind is set along with the
    // blocks.
    SetDataFileKind(DATA_KIND_MAP);
    // Turn 5 differs from the operation save's turn 3, which lets a test tell the game in play
    // from a preview left in the blocks.
    Scenario().SetTurn(5);
    // Mode 2 is a game inside an operation and mode 1 one at the headquarters; the proposed save
    // name depends on it.
    CampaignProgress().SetMode(2);
  }
  void TearDown() override {
    // The beats hold references to locals of the finished test, so the player is taken out before
    // a later dialog could run them.
    win::SetFileDialogPlayer(nullptr);
    BoxWorld::TearDown();
  }
  // OK, then the step for the box that opens once the dialog has closed.
  Beat OkAnd(std::function<void()> step) {
    // `step` is copied because the beat runs long after OkAnd has returned. It is queued after the
    // click, and runs when the next box is up.
    return [this, step](win::Hwnd d) {
      ClickControl(d, win::IDOK);
      Then(step);
    };
  }
  static win::Hwnd Panel(win::Hwnd dialog) {
    // The panel is recognised by what it contains: it is the dialog's child that itself has the
    // preview text box. Null when no child has one.
    for (win::Hwnd c = win::GetWindow(dialog, win::GW_CHILD); c;
         c = win::GetWindow(c, win::GW_HWNDNEXT))
      if (win::GetDlgItem(c, IDC_PREVIEW_TEXT) != nullptr) return c;
    return nullptr;
  }
  static std::string PanelText(win::Hwnd dialog) {
    char text[kPreviewTextBytes] = {};
    win::GetDlgItemText(Panel(dialog), IDC_PREVIEW_TEXT, text, sizeof text);
    return text;
  }
  // The map thumbnail shows terrain pieces: some pixel is not colour 0.
  static bool ThumbnailHasPieces() {
    // With no thumbnail the loop ends at once and the answer is false, so a caller need not check
    // for null first.
    DibPicture* t = GetHqThumbnail();
    for (int y = 0; t != nullptr && y < kHqThumbnailSize; ++y)
      for (int x = 0; x < kHqThumbnailSize; ++x)
        if (*t->GetPixelAddress(x, y) != 0) return true;
    return false;
  }
  // The headquarters thumbnail is "op_hq.mbm" as it stands.
  bool ThumbnailIsHeadquartersPicture() const {
    DibPicture hq((own_folder_.Path() + "DATA1/op_hq.mbm").c_str());
    DibPicture* t = GetHqThumbnail();
    // An unreadable reference picture counts as no match, so the pixel loop runs only with both
    // pictures there.
    if (t == nullptr || !hq.HasPixels()) return false;
    for (int y = 0; y < kHqThumbnailSize; ++y)
      for (int x = 0; x < kHqThumbnailSize; ++x)
        if (*t->GetPixelAddress(x, y) != *hq.GetPixelAddress(x, y)) return false;
    return true;
  }
  static std::string Folder(const std::string& path) {
    // Keeps the separator: "GData/a.vkg" gives "GData/". Without a separator, find_last_of gives
    // npos, adding 1 wraps it to 0, and the result is empty.
    return path.substr(0, path.find_last_of("/\\") + 1);
  }
  static gdi::Rect Area(win::Hwnd w) {
    win::Rect r;
    win::GetWindowRect(w, &r);
    return gdi::Rect{r.left, r.top, r.right, r.bottom};
  }
  // The rectangles of the dialog whose pixels follow the fonts: every control with text, the
  // panel's text box and the country names.
  static std::vector<gdi::Rect> TextAreas(win::Hwnd dialog) {
    const gdi::Rect d = Area(dialog);
    std::vector<gdi::Rect> skip;
    // Stores the rectangle relative to the dialog, because the golden picture holds the dialog's
    // area alone. With the dialog at 100, 50, a control at 110, 70 is entered at 10, 20.
    auto add = [&](win::Hwnd c) {
      const gdi::Rect r = Area(c);
      skip.push_back({r.left - d.left, r.top - d.top, r.right - d.left, r.bottom - d.top});
    };
    for (win::Hwnd c = win::GetWindow(dialog, win::GW_CHILD); c;
         c = win::GetWindow(c, win::GW_HWNDNEXT))
      if (c != Panel(dialog)) add(c);
    if (win::Hwnd panel = Panel(dialog)) {
      add(win::GetDlgItem(panel, IDC_PREVIEW_TEXT));
      const win::Point p = OnDesktop(panel, kPreviewNameX, 0);
      skip.push_back({p.x - d.left, p.y - d.top, p.x - d.left + 160, p.y - d.top + 120});
    }
    return skip;
  }
};

// ---- Loading ----------------------------------------------------------------------------------

class LoadDialogAtEachSize : public SaveLoadTest, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    // The desktop gets its size before the base set-up runs, so what is created there already
    // meets the size under test.
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    SaveLoadTest::SetUp();
  }
  std::string Size() const {
    return std::to_string(GetParam().cx) + "x" + std::to_string(GetParam().cy);
  }
};

TEST_P(LoadDialogAtEachSize, ThePanelPreviewsAnOperationSaveAndAHeadquartersSave) {
  auto tiles = std::make_unique<DibPicture>((own_folder_.Path() + "DATA1/clr_bt1.bmp").c_str());
  // PlayBeats only hands the beats over; they run inside ShowLoadGameDialog below. The locals they
  // capture by reference must therefore live until that call returns.
  PlayBeats({
      Select(kOperationSave),
      Look([&](win::Hwnd dialog) {
        SCOPED_TRACE("the operation save");
        const win::Rect r = DesktopRectOf(dialog);
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, GetParam().cx) << "the dialog fits the screen";
        EXPECT_LE(r.bottom, GetParam().cy);
        EXPECT_FALSE(win::GetWindowLong(dialog, win::GWL_STYLE) & win::WS_CAPTION)
            << "the hook took the caption";
        EXPECT_TRUE(IsFilePreviewThumbnailShown());
        ASSERT_EQ(GetFilePreviewCountryCount(), 2) << "the player and one computer country";
        EXPECT_EQ(GetFilePreviewCountry(0).color, 0);
        EXPECT_EQ(GetFilePreviewCountry(1).color, 1);
        // Four kanji of two bytes each make 8 bytes; the length is given so that only those bytes
        // of the name are compared.
        EXPECT_EQ(std::string(GetFilePreviewCountry(0).name, 8), "新国連軍");
        // rfind with start 0 can match only at the very beginning, so this tests how the text
        // starts, whatever comment follows.
        EXPECT_EQ(PanelText(dialog).rfind("ｾｲﾗﾝ平原\r\n", 0), 0u)
            << "the area name and the map comment";
        ASSERT_NE(GetHqThumbnail(), nullptr) << "the map's thumbnail";
        EXPECT_TRUE(ThumbnailHasPieces()) << "the map's pieces";
        // The colour tiles, 18 pixels apart, level with the text box's top less 4.
        const win::Hwnd panel = Panel(dialog);
        const int top = FilePreviewRowTop(panel);
        const gdi::Surface& shot = win::ComposeDesktop();
        for (int row = 0; row < 2; ++row)
          for (int y = 0; y < kPreviewTileHeight; y += 3)
            for (int x = 0; x < kPreviewTileWidth; x += 3) {
              // Every third pixel is sampled. In the tile picture the country tiles lie side by
              // side, so row 1 reads from x = kPreviewTileWidth on, while on the panel the rows
              // stand one below the other.
              const win::Point p =
                  OnDesktop(panel, kPreviewTileX + x, top + kPreviewRowStep * row + y);
              EXPECT_EQ(
                  gdi::ReadPixel(shot, p.x, p.y),
                  tiles->GetPixelColor(row * kPreviewTileWidth + x, kPreviewTileRow + y) & 0xFFFFFF)
                  << row << ": " << x << ", " << y;
            }
        EXPECT_TRUE(golden::HasInk(
            shot,
            gdi::Rect{OnDesktop(panel, kPreviewNameX, top).x, OnDesktop(panel, 0, top).y,
                      OnDesktop(panel, kPreviewNameX + 150, top).x,
                      OnDesktop(panel, 0, top + 2 * kPreviewRowStep).y},
            gdi::Rgb(0, 0, 0), 30))
            << "the country names";
        gdi::WritePng(Shot(), ShotPath("load_dialog_operation_" + Size()));
        EXPECT_TRUE(golden::MatchesGolden(Shot(), Area(dialog), "load_dialog_operation_" + Size(),
                                          TextAreas(dialog)));
      }),
      Select(kHeadquartersSave),
      Look([&](win::Hwnd dialog) {
        SCOPED_TRACE("the headquarters save");
        EXPECT_TRUE(IsFilePreviewThumbnailShown());
        EXPECT_EQ(GetFilePreviewCountryCount(), 0) << "no countries at the headquarters";
        ASSERT_NE(GetHqThumbnail(), nullptr) << "the headquarters picture";
        EXPECT_TRUE(ThumbnailIsHeadquartersPicture());
        std::string expected = "クリアマップ数････ 1\r\nユーザー所属軍団長\r\n";
        // The names are read from the live blocks while the preview is still in them. After Cancel
        // the same calls would give the commanders of the game in play.
        for (int corps = 0; corps < 3; ++corps) {
          Commander c;
          c.Attach(corps);
          expected += std::string("・") + c.GetName() + "\r\n";
        }
        EXPECT_EQ(PanelText(dialog), expected);
        gdi::WritePng(Shot(), ShotPath("load_dialog_headquarters_" + Size()));
        EXPECT_TRUE(golden::MatchesGolden(Shot(), Area(dialog),
                                          "load_dialog_headquarters_" + Size(), TextAreas(dialog)));
      }),
      Cancel(),
  });
  // Runs the whole list of beats and returns once the last one has cancelled.
  EXPECT_EQ(ShowLoadGameDialog(host_), 0);
  ASSERT_EQ(win::FileDialogLog().size(), 1u);
  EXPECT_EQ(win::FileDialogLog()[0].title, "ﾃﾙｻﾞｰﾝ2ｹﾞｰﾑﾃﾞｰﾀの読み込み");
  EXPECT_EQ(win::FileDialogLog()[0].filter, "ｹﾞｰﾑﾌｧｲﾙ(*.vkg)");
  EXPECT_EQ(win::FileDialogLog()[0].template_id, IDD_FILE_PREVIEW);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadDialogAtEachSize,
                         ::testing::Values(win::Size{640, 480}, win::Size{800, 600},
                                           win::Size{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.cx); });

TEST_F(SaveLoadTest, ThreeSelectionsThenCancelLeaveTheGameInPlayByteForByte) {
  const std::vector<uint8_t> before = LiveBlocks();
  PlayBeats({Select(kOperationSave), Select(kHeadquartersSave), Select(kThirdFile),
             Look([&](win::Hwnd) {
               // Shows that a preview really overwrites the game in play. Without this, the
               // comparison after Cancel would also pass if the previews had read nothing.
               EXPECT_NE(LiveBlocks(), before) << "the previews read into the live blocks";
             }),
             Cancel()});
  EXPECT_EQ(ShowLoadGameDialog(host_), 0);
  // The settings are compared too, since a cancelled dialog must not move the CGame folder.
  EXPECT_TRUE(SameAs(before)) << "the game in play, as it was";
  EXPECT_TRUE(MirrorsAreLive());
  EXPECT_EQ(GetDataFileKind(), DATA_KIND_MAP);
}

TEST_F(SaveLoadTest, AChosenSaveBecomesTheChosenFileTheCGameFolderAndTheSavePath) {
  PlayBeats({Select(kOperationSave), Ok()});
  EXPECT_EQ(ShowLoadGameDialog(host_), 1);
  const std::string path = GetChosenFilePath();
  EXPECT_NE(path.find(kOperationSave), std::string::npos) << path;
  EXPECT_STREQ(GetChosenFileName(), kOperationSave);
  // Only the name is kept here, without its folder; the folder went to the CGame setting.
  EXPECT_STREQ(GetSavePath(), kOperationSave);
  EXPECT_EQ(std::string(GetCGameFolder()), Folder(path));
  Scenario scenario;
  // The game in play stood at turn 5, so 3 can only come from the chosen save.
  EXPECT_EQ(scenario.GetTurn(), 3)
      << "the blocks hold the last preview: the caller reads the file whole next";
}

TEST_F(SaveLoadTest, AFileOfAnotherKindIsNoDataFile) {
  const std::vector<uint8_t> before = LiveBlocks();
  const std::string folder_before = GetCGameFolder();
  PlayBeats({Type(kWrongFile), OkAnd([] {  // the filter shows only saves: typed
               ASSERT_NE(ShownBox(), nullptr) << "the message";
               ClickInBox(kMessageButtonX + 20, kMessageButtonY + 10);
             })});
  EXPECT_EQ(ShowLoadGameDialog(host_), 0);
  // One step done means that the message box opened and was closed by its button.
  EXPECT_EQ(StepsDone(), 1u);
  EXPECT_TRUE(SameAs(before));
  EXPECT_EQ(GetCGameFolder(), folder_before);
  // Still empty, because a refused file must not become the place that a later save goes to.
  EXPECT_STREQ(GetSavePath(), "");
}

// ---- Saving -----------------------------------------------------------------------------------

struct ProposedCase {
  const char* name;
  int mode;
  const char* map;
  int turn;
  // This count supplies the number in the headquarters name. The count of results differs from it,
  // 2 against 4, so a name built from the wrong field would show.
  int entries_with_turns;
  int entries_with_results;
  const char* proposed;
};

TEST_F(SaveLoadTest, TheSaveDialogProposesTheMapAndTurnOrTheHeadquartersWithItsMaps) {
  const ProposedCase cases[] = {
      {"inside an operation", 2, "北部戦線", 7, 0, 0, "「北部戦線」7ﾀｰﾝ.vkg"},
      {"at the headquarters", 1, "北部戦線", 7, 4, 2, "「作戦画面」ｸﾘｱﾏｯﾌﾟ4.vkg"},
  };
  // Each case's proposal is held until all are made: a later one must not rewrite an earlier.
  std::vector<decltype(ProposedSaveName())> held;
  for (const ProposedCase& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignProgress progress;
    progress.SetMode(c.mode);
    // All 60 entries are written for each case, so neither the sample game nor the case before
    // leaves turns behind to be counted.
    for (int e = 0; e < 60; ++e) {
      progress.SelectEntry(e);
      progress.SetEntryTurns(e < c.entries_with_turns ? 5 : 0);
      progress.SetEntryResult(e < c.entries_with_results ? 1 : 0);
    }
    model::SetText(GetScenarioBlock(), ScenarioHeader::kMapName, ScenarioHeader::kMapNameLen,
                   c.map);
    Scenario().SetTurn(c.turn);
    // Cleared for each case, so entry 0 is the dialog just shown.
    win::ClearFileDialogLog();
    PlayBeats({Cancel()});
    EXPECT_EQ(ShowSaveGameDialog(host_), 0);
    ASSERT_EQ(win::FileDialogLog().size(), 1u);
    EXPECT_EQ(win::FileDialogLog()[0].initial_name, c.proposed);
    EXPECT_TRUE(win::FileDialogLog()[0].save);
    EXPECT_EQ(win::FileDialogLog()[0].title, "ﾃﾙｻﾞｰﾝ2ｹﾞｰﾑﾃﾞｰﾀの保存");
    // Asked again after the dialog, with mode, map and turn unchanged, so it must equal the name
    // the dialog proposed. The held results are compared after the loop to show that they do not
    // share storage.
    held.push_back(ProposedSaveName());
  }
  ASSERT_EQ(held.size(), std::size(cases));
  for (size_t i = 0; i < held.size(); ++i)
    EXPECT_EQ(std::string(held[i]), cases[i].proposed) << cases[i].name;
}

TEST_F(SaveLoadTest, WithNoGameLoadedThereIsNoSaveDialog) {
  // No beats are queued, as no dialog may open: the answer is 0 and the log stays empty for both
  // kinds.
  for (uint8_t kind : {uint8_t{0}, uint8_t{255}}) {
    SetDataFileKind(kind);
    EXPECT_EQ(ShowSaveGameDialog(host_), 0);
  }
  EXPECT_TRUE(win::FileDialogLog().empty());
}

TEST_F(SaveLoadTest, ANewNameIsTakenWithoutAQuestionAndTheGameIsKept) {
  // Taken without the settings, because choosing a file moves the CGame folder held there.
  const std::vector<uint8_t> before = LiveBlocks(false);
  // The headquarters save is selected first so that its preview replaces the live blocks. Only
  // then is a new name typed, so the dialog has something to undo when OK is pressed. The typed
  // name has no extension; ".vkg" is added.
  PlayBeats({Select(kHeadquartersSave), Look([](win::Hwnd dialog) {
               gdi::WritePng(Shot(), ShotPath("save_dialog"));
               EXPECT_TRUE(
                   golden::MatchesGolden(Shot(), Area(dialog), "save_dialog", TextAreas(dialog)));
             }),
             Type("second"), Ok()});
  win::ClearMessageBoxLog();
  EXPECT_EQ(ShowSaveGameDialog(host_), 1);
  EXPECT_EQ(StepsDone(), 0u) << "no question for a new name";
  EXPECT_STREQ(GetChosenFileName(), "second.vkg");
  EXPECT_STREQ(GetSavePath(), "second.vkg");
  EXPECT_EQ(std::string(GetCGameFolder()), Folder(GetChosenFilePath()));
  EXPECT_TRUE(SameAs(before, false)) << "the preview of the headquarters save is undone";
}

TEST_F(SaveLoadTest, AnOverwriteAnsweredNoAnswersZeroAndYesGoesOn) {
  // Two copies for the two answers: No must leave even the settings alone, while Yes moves the
  // CGame folder, so it is compared without them.
  const std::vector<uint8_t> before = LiveBlocks();
  const std::vector<uint8_t> game = LiveBlocks(false);
  PlayBeats(
      {Select(kOperationSave), OkAnd([] { ClickCentreOf(FindBitmapButton(2)); })});  // Cancel: No
  EXPECT_EQ(ShowSaveGameDialog(host_), 0);
  EXPECT_EQ(StepsDone(), 1u) << "the question was asked";
  EXPECT_TRUE(SameAs(before));
  EXPECT_STREQ(GetSavePath(), "");
  PlayBeats(
      {Select(kOperationSave), OkAnd([] { ClickCentreOf(FindBitmapButton(1)); })});  // OK: Yes
  EXPECT_EQ(ShowSaveGameDialog(host_), 1);
  // StepsDone counts over the whole test, so the second question brings it to 2.
  EXPECT_EQ(StepsDone(), 2u);
  EXPECT_STREQ(GetSavePath(), kOperationSave);
  EXPECT_TRUE(SameAs(game, false)) << "the settings' CGame folder follows the choice";
}

TEST_F(SaveLoadTest, ConfirmOverwriteAsksAlwaysOrOnlyForAFileThatExists) {
  SetChosenFile((own_folder_.Path() + "GData/none.vkg").c_str());
  // With 1 the question depends on the chosen file being there; with 0 it is asked regardless. An
  // answer of 1 means that saving may go on, also when nothing was asked.
  EXPECT_EQ(ConfirmOverwriteSave(1), 1) << "no file there: no question";
  EXPECT_EQ(StepsDone(), 0u);
  Then([] { ClickCentreOf(FindBitmapButton(1)); });
  EXPECT_EQ(ConfirmOverwriteSave(0), 1) << "asked even without the file";
  EXPECT_EQ(StepsDone(), 1u);
  SetChosenFile((own_folder_.Path() + "GData/" + kOperationSave).c_str());
  GameImage image;
  // The backup must be taken before the turn is changed below. It holds turn 5, and answering No
  // brings that back in place of 9.
  image.SaveBackup();
  const std::vector<uint8_t> kept = LiveBlocks();
  Scenario().SetTurn(9);
  Then([] { ClickCentreOf(FindBitmapButton(2)); });
  EXPECT_EQ(ConfirmOverwriteSave(1), 0);
  EXPECT_EQ(StepsDone(), 2u);
  EXPECT_TRUE(SameAs(kept)) << "No restores the backup";
}

// ---- The panel's bounds -----------------------------------------------------------------------

// A headquarters save whose player holds all 60 corps: every commander listed, each line whole.
TEST_F(SaveLoadTest, AHeadquartersPreviewListsSixtyCommandersInWholeLines) {
  CampaignProgress progress;
  // Filled directly, without a dialog or a file: the mode selects the headquarters text, and the
  // corps below supply its names.
  progress.SetMode(1);
  for (int i = 0; i < 60; ++i) {
    Corps corps;
    corps.Attach(i);
    // Corps i gets commander i, so 60 different commanders belong to the player.
    corps.AssignCommander(i, i);
    corps.SetState(CORPS_USER);
  }
  FillFilePreviewText(host_);
  const std::string text = GetFilePreviewText();
  EXPECT_GT(text.size(), 260u);
  size_t lines = 0;
  // Moves on by 2 after each match, past the line break just found, so each one is counted once.
  // The total is 1 + 1 + 60 = 62.
  for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 62u) << "the count, the heading and 60 names";
  // A text cut off in the middle of a name would not end in a line break.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  FreeHqThumbnail();
}

TEST_F(SaveLoadTest, APreviewPathThatWouldNotFitIsNoFile) {
  const std::string folder(250, 'a');
  // 250 characters, a separator and 12 more make 263 before the terminator. The next call shows
  // that a folder without a trailing separator is accepted when the path fits.
  EXPECT_EQ(ReadMapPreviewAt(folder.c_str(), "twelve_bytes"), 0);
  EXPECT_EQ(ReadMapPreviewAt((own_folder_.Path() + "GData").c_str(), kOperationSave), 1);
  EXPECT_EQ(ReadMapPreviewAt((own_folder_.Path() + "GData").c_str(), ""), 0);
}

TEST_F(SaveLoadTest, TheThumbnailTilesNamesAndTextBoxDoNotOverlap) {
  const win::DialogTemplate* t = win::FindDialogTemplate(IDD_FILE_PREVIEW);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->items.size(), 1u);
  const win::DialogItemTemplate& box = t->items[0];
  EXPECT_EQ(box.id, IDC_PREVIEW_TEXT);
  EXPECT_TRUE(box.style & win::ES_MULTILINE);
  EXPECT_TRUE(box.style & win::ES_READONLY);
  // The template measures in dialog units and the drawing constants are pixels, so the box is
  // converted before the two are compared.
  const int box_left = win::DialogUnitsToPixelsX(box.x);
  const int box_top = win::DialogUnitsToPixelsY(box.y);
  EXPECT_LE(kPreviewThumbnailX + kHqThumbnailSize, kPreviewTileX);
  EXPECT_LE(kPreviewTileX + kPreviewTileWidth, kPreviewNameX);
  // A byte of the name is half the font size wide, so 24 bytes take 12 times kPreviewNameSize.
  EXPECT_LE(kPreviewNameX + 24 * kPreviewNameSize / 2, box_left)
      << "a 24-byte name stays left of the box";
  EXPECT_GE(box_top - 4, 0) << "the thumbnail's top row is inside the panel";
  EXPECT_LE(box_top - 4 + kHqThumbnailSize, win::DialogUnitsToPixelsY(t->cy));
  // Leaves room for five country rows below the common top, which is 4 pixels above the text box.
  EXPECT_LE(box_top - 4 + 5 * kPreviewRowStep, win::DialogUnitsToPixelsY(t->cy));
  EXPECT_LE(win::DialogUnitsToPixelsX(t->cx), 620) << "the dialog fits 640 pixels";
}

}  // namespace save_load_dialogs_test_cases
}  // namespace box_test
