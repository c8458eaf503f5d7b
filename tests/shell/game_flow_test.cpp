// The game flow's rules on the sample set: the chapter that follows a won map, the start of an
// operation without a human country, with two, and in the final operations, the clean-up of a
// map after it was read, the map lookup, and the refusals that keep the game in play (a map or a
// save that cannot be read, a save path too long).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "campaign/commanders/deploy_commanders.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/system/system_menu.h"
#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/field.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/stage_table.h"
#include "map/hex_geometry.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/message_box_log_probe.h"
#include "rules/campaign_queries.h"
#include "shell/game_flow.h"
#include "shell/game_flow_probe.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"
#include "ui/message_box_dialog.h"

namespace flow_test {
namespace game_flow_test_cases {

class GameFlowTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    StartFrameWithoutTitle();
  }
  static Country CountryRow(int c) {
    Country country;
    country.Attach(c);
    return country;
  }
  // A stage entry of the campaign played and cleared in so many turns.
  static void Clear(int code, int turns) {
    CampaignProgress progress;
    progress.SelectEntry(StageIndexOfCode(static_cast<uint16_t>(code)));
    progress.SetEntryChapter(code / 100);
    progress.SetEntryTurns(turns);
    progress.SetEntryResult(1);
  }
  // Corps 0 to n - 1 belong to the player with commanders.
  static void PlayerCorps(int n) {
    Corps corps;
    for (int c = 0; c < 60; ++c) {
      corps.Attach(c);
      corps.AssignCommander(c, c);
      corps.SetState(c < n ? CORPS_USER : 0);
    }
  }
  static void SetControl(int c, int control) {
    GetCountryBlock()[CountryRecord::kSize * c + CountryRecord::kControl] =
        static_cast<uint8_t>(control);
  }
  static int BonusFlag(int chapter) {
    CampaignProgress progress;
    progress.SelectEntry(StageIndexOfCode(static_cast<uint16_t>(chapter * 100 + 6)));
    return progress.GetEntryFlag();
  }
  // The headquarters were asked for: the top menu (or the final maps) posted to BkWindow.
  static bool HeadquartersPosted(win::Msg what) {
    win::Message m;
    return GetBkWindow() && win::PeekMessage(&m, GetBkWindow(), what, what, win::PM_REMOVE);
  }
};

struct ChapterCase {
  const char* name;
  int chapter;
  int cleared_codes[6];  // 0 ends the list
  int turns_each;
  int corps;
  int chapter_after;
  int result;
  int bonus_flag_after;  // of the chapter played
  int progress_flag;  // byte set to 1, -1 none, kByGrade: 99 + the grade after the chapter's events
};
// The new chapter's campaign events may give the player more corps before the grade is taken.
constexpr int kByGrade = -2;

TEST_F(GameFlowTest, StartNextOperationFollowsTheChapterRules) {
  const ChapterCase cases[] = {
      {"two maps stay in the chapter", 1, {101, 102}, 5, 3, 1, 1, 0, -1},
      {"three quick maps open the bonus stage", 2, {201, 202, 203}, 8, 3, 2, 1, 1, -1},
      {"three slow maps end the chapter", 2, {201, 202, 203}, 9, 3, 3, 1, 0, -1},
      {"five maps without the bonus end it", 3, {301, 302, 303, 304, 305}, 1, 3, 4, 1, 0, -1},
      {"the final chapter with five corps", 4, {401, 402, 403, 404, 405}, 1, 5, 5, 1, 0, kByGrade},
      {"the final chapter with nine corps", 4, {401, 402, 403, 404, 405}, 1, 9, 5, 1, 0, 102},
      {"grade 2 goes on after one final map", 5, {501}, 1, 6, 5, 1, 0, -1},
      {"grade 2 is over after the second", 5, {501, 502}, 1, 6, 5, 0, 0, -1},
  };
  for (const ChapterCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(StartNewGame(frame_), 1);
    CampaignProgress progress;
    progress.SetChapter(c.chapter);
    PlayerCorps(c.corps);
    for (int code : c.cleared_codes)
      if (code != 0) Clear(code, c.turns_each);
    for (int i = 100; i <= 102; ++i) progress.SetFlag(i, 0);
    EXPECT_EQ(StartNextOperation(frame_), c.result);
    EXPECT_EQ(progress.GetChapter(), c.chapter_after);
    if (c.chapter < 5) { EXPECT_EQ(BonusFlag(c.chapter), c.bonus_flag_after); }
    const int flag = c.progress_flag == kByGrade ? 99 + PlayerCorpsGrade() : c.progress_flag;
    for (int i = 100; i <= 102; ++i) EXPECT_EQ(progress.GetFlag(i), i == flag ? 1 : 0) << i;
    const bool final_maps = c.chapter == 5;
    EXPECT_EQ(HeadquartersPosted(final_maps ? UM_BK_FINAL_MAPS : UM_BK_TOP_MENU), c.result == 1);
    if (c.result == 1) { EXPECT_EQ(progress.GetMode(), 1); }
  }
}

TEST_F(GameFlowTest, TheTitleRunsTheSettingsAndAFailedLoadAgainThenStartsTheExercise) {
  SetRunningCamp(1);  // a campaign was started once: the title's load is open
  QueueTitleAnswer(static_cast<int>(UM_BK_SYSTEM_MENU));
  QueueTitleAnswer(IDM_TITLE_LOAD);
  QueueTitleAnswer(IDM_TITLE_START);
  ThenAnswerSettings(win::VK_RETURN);
  win::headless::PlayFileDialog({win::headless::FileDialogAction::Cancel()});
  EXPECT_EQ(RunTitleFlow(frame_, 0, 0), 0);
  const std::vector<int> titles = campaign_player::TitleModes();
  EXPECT_EQ(titles, (std::vector<int>{0, 2, 2}))
      << "after the settings and a load without a game: mode 2";
  // The system menu ran twice: straight in its settings (answered), then in its load.
  EXPECT_TRUE(StepsDone()) << "the settings dialog came up";
  EXPECT_EQ(dialog_log::Count(SystemMenuDlgProc), 2);
  EXPECT_EQ(CampaignProgress().GetMode(), 1);
  EXPECT_TRUE(HeadquartersPosted(UM_BK_EXERCISE)) << "the exercise starts from BkWindow";
  // With a Shift key held the exercise is left out: the headquarters' top menu.
  win::headless::KeyDown(win::VK_SHIFT);
  win::headless::RunUntilIdle();
  EXPECT_EQ(RunTitleFlow(frame_, 255, IDM_TITLE_START), 0);
  win::headless::KeyUp(win::VK_SHIFT);
  EXPECT_TRUE(HeadquartersPosted(UM_BK_TOP_MENU));
}

TEST_F(GameFlowTest, TheWonExerciseRegistersTheArmyInChapterOne) {
  ASSERT_EQ(StartNewGame(frame_), 1);
  EXPECT_EQ(StartNextOperation(frame_), 1);
  EXPECT_EQ(CampaignProgress().GetChapter(), 1);
  EXPECT_EQ(answers_->NamesEntered(), 1) << "the registration asks for the army's name once";
  EXPECT_STREQ(GameImage().GetArmyName(), "新国連委任派遣軍") << "Enter keeps the proposed name";
  EXPECT_TRUE(HeadquartersPosted(UM_BK_TOP_MENU));
}

size_t DeployScreens() {
  size_t n = 0;
  for (const win::DialogCall& call : win::DialogLog()) n += call.proc == DeployCommandersDlgProc;
  return n;
}

TEST_F(GameFlowTest, AMapWithoutAHumanCountryIsRefusedAndTwoHumansAskForTheDeployment) {
  // A copy of map101 with its human country given to the computer, and one with two humans.
  ASSERT_EQ(StartNewGame(frame_), 1);
  char path[kPathBytes];
  for (int humans : {0, 2}) {
    SCOPED_TRACE(humans);
    ASSERT_EQ(LoadMapFile("map101.map"), 1);
    SetControl(1, humans == 0 ? 3 : 2);
    SetControl(2, humans == 2 ? 2 : 3);
    ASSERT_EQ(WriteGameImageFile(MakeProgramPath("map102.map", path), 0), 1);
    ASSERT_EQ(StartNewGame(frame_), 1);
    if (humans == 0) ThenClickMessageBoxOk();
    win::ClearMessageBoxLog();
    // The player cancels the deployment screen the first time and confirms it the second.
    if (humans == 2) answers_->DeclineNextQuestion();
    const size_t screens_before = DeployScreens();
    EXPECT_EQ(StartOperationFromStage(StageIndexOfCode(102)), 0);
    EXPECT_EQ(GetMapViewWindow(), nullptr) << "no operation window opens";
    EXPECT_EQ(DeployScreens() - screens_before, humans == 2 ? 1u : 0u);
    if (humans == 2) {
      EXPECT_EQ(StartOperationFromStage(StageIndexOfCode(102)), 1);
      EXPECT_NE(GetMapViewWindow(), nullptr);
      CloseOperation(frame_);
    }
  }
  std::filesystem::remove(InSet("map102.map"));
}

TEST_F(GameFlowTest, TheFinalOperationsTakeTheCorpsAppointedToTheStage) {
  ASSERT_EQ(StartNewGame(frame_), 1);
  const int stage = StageIndexOfCode(502);
  GameImage image;
  image.SetAppointedStage(1, stage);
  image.SetAppointedStage(4, stage);
  image.SetAppointedStage(2, StageIndexOfCode(501));
  for (int s = 0; s < 3; ++s) SetSortieCommander(s, 7);  // not read in the final operations
  CampaignProgress().SetChapter(5);
  ASSERT_EQ(StartOperationFromStage(stage), 1);
  EXPECT_EQ(GetSortieCommander(0), 1);
  EXPECT_EQ(GetSortieCommander(1), 4);
  EXPECT_EQ(GetSortieCommander(2), 255);
  EXPECT_EQ(CountryRow(1).GetCorpsSlot(0), 1);
  EXPECT_EQ(CountryRow(1).GetCorpsSlot(1), 4);
  EXPECT_EQ(Scenario().GetStageCode(), 502);
}

TEST_F(GameFlowTest, NormalizingAMapMovesOnlyTheComputerCorpsThatStayInsideTheTable) {
  ASSERT_EQ(StartNewGame(frame_), 1);
  ASSERT_EQ(LoadMapFile("map101.map"), 1);
  Country computer = CountryRow(2);
  SetControl(2, 3);
  Corps corps;
  for (int c : {5, 25}) {
    corps.Attach(c);
    corps.AssignCommander(c, 3);  // an available commander (below 10), the player's state
    corps.SetState(CORPS_USER);
  }
  computer.SetCorpsSlot(0, 5);
  computer.SetCorpsSlot(1, 25);
  computer.SetCorpsSlot(2, 255);
  Troop t;
  t.Attach(kTroopCount - 1);
  t.SetWeaponId(1);
  t.SetCountry(2);
  t.SetCorps(25);
  // A hex drawn past the map picture is emptied.
  MapHex far;
  far.Attach(39 * kMapGridSize + 39);
  far.SetTerrain(3);
  NormalizeMapAfterLoad();
  EXPECT_EQ(computer.GetCorpsSlot(0), 45);
  EXPECT_EQ(computer.GetCorpsSlot(1), 25) << "corps 25 would become 65, past the table";
  EXPECT_EQ(t.GetCorps(), 25);
  int px = 0, py = 0;
  HexToPixelAtSize(39, 39, &px, &py, 32);
  if (px > 1682 || py > 1682) { EXPECT_EQ(far.GetTerrain(), 0); }
}

TEST_F(GameFlowTest, AStageMapIsReadFromTheProgramFolderBeforeTheMapFolder) {
  char path[kPathBytes];
  const std::string in_map_folder = std::string(GetMapFolder()) + "map999.map";
  EXPECT_EQ(std::string(FindMapFile("map101.map", path)),
            std::string(MakeProgramPath("map101.map", path)));
  EXPECT_EQ(std::string(FindMapFile("map999.map", path)), in_map_folder)
      << "missing here: the Map folder";
  EXPECT_EQ(LoadMapFile("map999.map"), 0) << "a map that cannot be read answers 0";
  EXPECT_EQ(LoadStageMap(1), 1);
  EXPECT_EQ(Scenario().GetStageCode(), 101);
}

TEST_F(GameFlowTest, AStageWhoseMapCannotBeReadStartsNothingAndKeepsTheCampaign) {
  ASSERT_EQ(StartNewGame(frame_), 1);
  CampaignProgress().SetChapter(1);
  for (const char* folder : {"", "Data7/"})  // neither the program folder nor the Map folder
    std::filesystem::rename(InSet(folder + std::string("map103.map")),
                            InSet(folder + std::string("map103.bak")));
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
  const std::vector<uint8_t> corps(GetCorpsBlock(), GetCorpsBlock() + kGameBlockSize[BLOCK_CORPS]);
  EXPECT_EQ(StartOperationFromStage(StageIndexOfCode(103)), 0);
  for (const char* folder : {"", "Data7/"})
    std::filesystem::rename(InSet(folder + std::string("map103.bak")),
                            InSet(folder + std::string("map103.map")));
  EXPECT_EQ(GetMapViewWindow(), nullptr);
  EXPECT_EQ(CampaignProgress().GetChapter(), 1);
  EXPECT_EQ(std::vector<uint8_t>(GetCorpsBlock(), GetCorpsBlock() + kGameBlockSize[BLOCK_CORPS]),
            corps);
  EXPECT_FALSE(win::MessageBoxLog().empty()) << "the reader names the file";
}

TEST_F(GameFlowTest, ASaveNameThatDoesNotFitThePathWritesNothing) {
  ASSERT_EQ(StartNewGame(frame_), 1);
  std::string name(300, 'a');
  SetSavePath(name.c_str());  // kept at 259 bytes, too long beside the folder
  EXPECT_EQ(OverwriteSave(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(InSet("GData")));
  SetSavePath("ok.vkg");
  EXPECT_EQ(OverwriteSave(), 1);
  EXPECT_TRUE(std::filesystem::exists(InSet("GData/ok.vkg")));
}

TEST_F(GameFlowTest, ASaveThatCannotBeReadKeepsTheGameInPlay) {
  ASSERT_EQ(StartNewGame(frame_), 1);
  for (int s = 0; s < 3; ++s) SetSortieCommander(s, CountryRow(1).GetCorpsSlot(s));
  CampaignProgress().SetMode(2);
  ASSERT_EQ(StartOperationFromStage(0), 1);
  win::Hwnd view = GetMapViewWindow();
  GameImage().SaveBackup();  // the load dialog's backup of the game in play
  const std::vector<uint8_t> troops(GetTroopBlock(), GetTroopBlock() + kGameBlockSize[BLOCK_TROOP]);
  std::ofstream(InSet("GData/bad.vkg"), std::ios::binary) << "not a game";
  char path[kPathBytes];
  SetChosenFile(MakeCGamePath("bad.vkg", path));
  win::ClearMessageBoxLog();
  EXPECT_EQ(LoadSavedGame(), 0);
  EXPECT_EQ(GetMapViewWindow(), view) << "the operation's windows stay";
  EXPECT_EQ(GetDataFileKind(), DATA_KIND_MAP);
  EXPECT_EQ(std::vector<uint8_t>(GetTroopBlock(), GetTroopBlock() + kGameBlockSize[BLOCK_TROOP]),
            troops);
  ASSERT_FALSE(win::MessageBoxLog().empty());
  EXPECT_NE(win::MessageBoxLog()[0].text.find("bad.vkg"), std::string::npos)
      << win::MessageBoxLog()[0].text;
}

// Every game block as it stands, and what the new campaign answered.
struct GameState {
  int answer;
  int kind;
  std::vector<std::vector<uint8_t>> blocks;
  size_t boxes;
};

// The blocks of a game in play: every byte that a new campaign must clear or fill set to 0xA5
// (the options and the settings are kept by the clear).
void FillBlocksAsInPlay() {
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i) {
    if (i == BLOCK_OPTIONS || i == BLOCK_SETTINGS) continue;
    const GameBlockId id = static_cast<GameBlockId>(i);
    std::memset(GetGameBlock(id), 0xA5, GetGameBlockSize(id));
  }
}

GameState NewGameBy(int (*start)(win::Hwnd), win::Hwnd frame) {
  FillBlocksAsInPlay();
  win::ClearMessageBoxLog();
  GameState state;
  state.answer = start(frame);
  state.kind = GetDataFileKind();
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i) {
    const GameBlockId id = static_cast<GameBlockId>(i);
    state.blocks.emplace_back(GetGameBlock(id), GetGameBlock(id) + GetGameBlockSize(id));
  }
  state.boxes = win::MessageBoxLog().size();
  return state;
}

// The new campaign reads the base data once where reading it again would give the same bytes,
// and again only where a block was filled since: the campaign events, which the exercise map's
// image replaces. Against the way that reads every file at every step, every block must come out
// the same, also when the exercise map's events differ from the base data's, when a base file is
// refused or missing (the new campaign is then refused) and when the map cannot be read.
TEST_F(GameFlowTest, ANewGameLeavesEveryBlockAsReadingTheBaseDataAtEveryStepDoes) {
  struct Case {
    const char* name;
    const char* file;  // the file of the set put aside for the case, or null
    enum { kAsIs, kEventsChanged, kTruncated, kMissing } change;
    int answer;
  };
  const Case cases[] = {
      {"the sample set", nullptr, Case::kAsIs, 1},
      {"campaign events other than the exercise map's", "camp.civ", Case::kEventsChanged, 1},
      {"a truncated special-skill file", "FSPCLSKL.PRM", Case::kTruncated, 0},
      {"no forces file", "forces.frc", Case::kMissing, 0},
      {"no exercise map", "map000.map", Case::kMissing, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string original = c.file ? ReadFile(InSet(c.file)) : "";
    if (c.file) std::filesystem::rename(InSet(c.file), InSet(std::string(c.file) + ".bak"));
    if (c.change == Case::kEventsChanged) {
      std::string events = original;
      events[16 + 100] ^= 0x5A;  // a byte of the first event, which the map's copy does not have
      events[events.size() - 1] ^= 0x5A;
      std::ofstream(InSet(c.file), std::ios::binary) << events;
    } else if (c.change == Case::kTruncated) {
      std::ofstream(InSet(c.file), std::ios::binary) << original.substr(0, original.size() / 2);
    }
    const GameState every_time = NewGameBy(StartNewGameReadingEveryTime, frame_);
    const GameState once = NewGameBy(StartNewGame, frame_);
    if (c.file) {
      std::filesystem::remove(InSet(c.file));
      std::filesystem::rename(InSet(std::string(c.file) + ".bak"), InSet(c.file));
    }
    EXPECT_EQ(once.answer, c.answer);
    EXPECT_EQ(once.answer, every_time.answer);
    EXPECT_EQ(once.kind, every_time.kind);
    EXPECT_EQ(once.boxes, every_time.boxes) << "the same files are refused as often";
    for (int i = 0; i < GAME_BLOCK_COUNT; ++i)
      EXPECT_TRUE(once.blocks[i] == every_time.blocks[i]) << "block " << i;
    if (c.change == Case::kEventsChanged) {
      EXPECT_EQ(once.blocks[BLOCK_CAMPAIGN_EVENT][100],
                static_cast<uint8_t>(original[16 + 100] ^ 0x5A))
          << "the campaign holds the changed file's events, not the map's";
    }
  }
}

}  // namespace game_flow_test_cases
}  // namespace flow_test
