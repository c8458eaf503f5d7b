#include "shell/game_flow.h"

#include <cstdio>
#include <cstring>

#include "ai/computer_player.h"
#include "ai/strategy_map_window.h"
#include "campaign/commanders/deploy_commanders.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/flow/bk_window.h"
#include "campaign/flow/campaign_screens.h"
#include "campaign/system/system_menu.h"
#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_dialogs.h"
#include "campaign/title/title_screen.h"
#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/game_blocks.h"
#include "core/game_flow_calls.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/stage_table.h"
#include "core/wait_cursor.h"
#include "core/window_registry.h"
#include "info/info_launchers.h"
#include "info/info_windows.h"
#include "map/hex_geometry.h"
#include "map/map_view_window.h"
#include "map/order_context.h"
#include "map/order_selection.h"
#include "media/game_music.h"
#include "model/building.h"
#include "model/campaign_event.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/technology.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/win.h"
#include "rules/campaign_events.h"
#include "rules/campaign_queries.h"
#include "rules/combat_resolution.h"
#include "rules/hex_info.h"
#include "rules/reaction_notice.h"
#include "rules/special_skills.h"
#include "rules/turn_sequence.h"
#include "shell/debug_switch_window.h"
#include "shell/debug_tools.h"
#include "shell/frame_menu_bar.h"
#include "shell/window_classes.h"
#include "ui/message_box_dialog.h"

namespace {

constexpr int kCorpsRows = static_cast<int>(CorpsRecord::kRows);
constexpr int kMapViewPlacement = 31;
constexpr int kCommentPlacement = 18;
constexpr int kHqPlacement = 28;
constexpr int kMapPixelLimit = 1682;  // hexes drawn past this at size 32 lie off the map picture
constexpr int kCampaignMoneyAtStart = 10000;
constexpr int kAdvisorCorps = 17;

Country CountryRow(int c) {
  Country country;
  country.Attach(c);
  return country;
}

bool IsComputerControl(int control) { return control == 3 || control == 4; }

// Every corps row gets the commander of its own number; the table goes into the store.
void AssignEveryCommander() {
  Corps corps;
  for (int i = 0; i < kCorpsRows; ++i) corps.AssignCommander(i, i);
  CampaignCarryOver().StoreCorpsTable();
}

// Clears every live troop row of the country (any country with -1) in the corps.
void ClearCorpsTroops(int country, int corps) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCorps() != corps) continue;
    if (country >= 0 && t.GetCountry() != country) continue;
    t.Clear(i);
  }
}

// The map file of the name becomes the chosen file.
void ChooseMapFile(const char* name) {
  char path[kPathBytes];
  FindMapFile(name, path);
  ClearChosenFile();
  SetChosenFile(path);
}

// The army of the operation goes back to the headquarters: the sortie corps' survivors are
// stored, the corps of the player's army re-created under country 7, every troop waits.
void CarryArmyOver() {
  CampaignCarryOver store;
  Country player = CountryRow(1);
  for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
    store.StoreModifiedWeapons(1);
    const int corps = player.GetCorpsSlot(s);
    if (corps == 255) continue;
    store.ClearStoredCorps(corps);
    store.StoreCorpsTroops(1, corps);
  }
  SetCampaignMoney(player.GetFunds());
  store.StoreCorpsTable();
  store.StoreProgress();
  Corps row;
  for (int corps = 0; corps < kCorpsRows; ++corps) {
    row.Attach(corps);
    if (row.GetState() != CORPS_USER) continue;
    ClearCorpsTroops(-1, corps);
    store.RestoreCorpsTroops(COUNTRY_STORED_ARMY, corps);
  }
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 1) continue;
    t.SetCountry(COUNTRY_STORED_ARMY);
    t.ClearStatus();
    t.AddStatus(TROOP_UNDEPLOYED);
  }
}

// Back to the headquarters screens (the final operations' screen with `final_maps`).
int HeadquartersTail(win::Hwnd frame, bool final_maps) {
  if (uint8_t* stats = GetTurnStatsBlock()) std::memset(stats, 0, kGameBlockSize[BLOCK_TURN_STATS]);
  if (final_maps) RunCampaignEvents(GetBkWindow(), 2);
  SetSavePath("");
  CampaignProgress().SetMode(1);
  ResetStrengthenState();
  SetReactionNoticeFlag(1);
  RunTitleFlow(frame, 255, static_cast<int>(final_maps ? UM_BK_FINAL_MAPS : UM_BK_TOP_MENU));
  return 1;
}

// The exercise was won: the army is registered and chapter 1 begins.
int RegisterArmy(win::Hwnd frame) {
  if (IsCampaignNotRunning()) SetRunningCamp(1);
  CampaignProgress().SetChapter(1);
  win::Hwnd bk = GetBkWindow();
  RunStageEvents(bk, UM_BK_TOP_MENU);
  const char* kLine0 = "あなたがたを、正式に新国連所属の軍として登録させていただきます。";
  const char* kLine1 = "軍団の名前は環境設定でも変更できます。";
  AddEventMessage(kAdvisorCorps, 2, 0, 2, 0, 0, kLine0);
  AddEventMessage(kAdvisorCorps, 2, 0, 2, 1, 0, kLine1);
  AddEventMessage(kAdvisorCorps, 2, 0, 2, 2, 1, kLine1);
  ShowArmyRegistration(bk, "op0_1.mbm", 0);
  CampaignProgress().SetMode(1);
  GameImage().UpdateAdvisorCorps(0);
  return HeadquartersTail(frame, false);
}

// Chapters 1 to 4: the bonus stage, the end of the chapter and the way on.
int NextInChapter(win::Hwnd frame, int chapter) {
  CampaignProgress progress;
  const int cleared = CountMapsClearedInChapter();
  const int target = ChapterTurnTarget(chapter);
  const int used = TurnsUsedInChapter(chapter);
  progress.SelectEntry(StageIndexOfCode(static_cast<uint16_t>(chapter * 100 + 6)));
  if (cleared == 3 && target > used) progress.SetEntryFlag(1);
  if (cleared < 3) return HeadquartersTail(frame, false);
  const int bonus = progress.GetEntryFlag();
  const bool finished =
      target <= used || (bonus == 0 && cleared >= 5) || (bonus != 0 && cleared >= 6);
  if (finished) {
    RunCampaignEvents(GetBkWindow(), CAMPAIGN_TYPE_NEW_CHAPTER);
    progress.SetChapter(chapter + 1);
    GameImage().UpdateAdvisorCorps(0);
    if (!IsCampaignChapter(frame, chapter + 1)) return 0;
    if (chapter + 1 == 5) {
      const int grade = PlayerCorpsGrade();
      if (grade >= 1 && grade <= 3) progress.SetFlag(99 + grade, 1);
    }
  }
  return HeadquartersTail(frame, false);
}

// The corps 0 to 8 appointed to the stage, the s-th of them; 255 when there is none.
int AppointedCorps(int stage_index, int s) {
  GameImage image;
  for (int corps = 0; corps < GameImageLayout::kMapCorps; ++corps) {
    if (image.GetAppointedStage(corps) != stage_index) continue;
    if (s-- == 0) return corps;
  }
  return 255;
}

// The one human country h takes the sortie corps with their stored troops.
void PutSortieOnMap(int stage_index, int h) {
  CampaignCarryOver store;
  store.RestoreModifiedWeapons(h);
  const bool final_operation = stage_index >= StageIndexOfCode(501);
  Country country = CountryRow(h);
  for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
    int corps;
    if (final_operation) {
      corps = AppointedCorps(stage_index, s);
      SetSortieCommander(s, corps);
    } else {
      corps = GetSortieCommander(s);
    }
    if (corps == 255) continue;
    Corps row;
    row.Attach(corps);
    row.SetSortieCount(row.GetSortieCount() + 1);
    country.SetCorpsSlot(s, corps);
    ClearCorpsTroops(h, corps);
    store.RestoreCorpsTroops(h, corps);
  }
}

void EmptyHex(MapHex& hex) {
  hex.SetTerrain(0);
  hex.SetBuildingKind(0xFF);
  hex.SetOwner(6);
  hex.SetBuildingIndex(0xFF);
  hex.SetTroop(0xFFFF);
  hex.SetTroopWeapon(0xFFFF);
  hex.ClearTroopStatus();
  hex.SetTroopCountry(6);
  hex.SetTroopStrength(0);
  hex.ClearSightBits();
  hex.SetTroopFacing(0);
  hex.ClearDisplayFlags();
  hex.ClearAirTrail();
  hex.ClearLandTrail();
  hex.ClearSeaTrail();
  hex.ClearUnderseaTrail();
  hex.ClearCombatMarks();
}

// Corps numbers a computer corps may be moved up to: the table has 60 rows.
bool CanShiftCorps(int corps) { return corps + 40 < kCorpsRows; }

}  // namespace

void RestartCountryMusic(win::Hwnd frame) {
  const int country = GetCurrentCountry();
  const int track =
      country >= 1 && country <= kCountryCount ? CountryRow(country).GetMusicTrack() : 0;
  win::SendMessage(frame, UM_GAME_FLOW, GAME_FLOW_OPEN_MUSIC, track);
  win::SendMessage(frame, UM_GAME_FLOW, GAME_FLOW_PLAY_MUSIC, 0);
}

char* FindMapFile(const char* name, char* out) {
  MakeProgramPath(name, out);
  if (!FileExists(out)) MakeMapPath(name, out);
  return out;
}

int LoadStageMap(int stage_index) {
  const char* name = StageMapName(stage_index);
  if (name == nullptr) return 0;
  ChooseMapFile(name);
  return ReadMapOverview(PeekFrameWindow());
}

int LoadMapFile(const char* name) {
  ChooseMapFile(name);
  SetDataFileKind(DATA_KIND_MAP);
  return ReadCurrentDataFile(PeekFrameWindow());
}

namespace {

// The blocks that closing an operation writes again at once: the table resets write every row of
// these, and the base data files fill the commanders, technologies, weapon types, campaign events,
// special skills and situation talk whole.
constexpr uint32_t kRefilledByClose =
    GameBlockBit(BLOCK_BUILDING_KIND) | GameBlockBit(BLOCK_BUILDING) | GameBlockBit(BLOCK_MAP_HEX) |
    GameBlockBit(BLOCK_MAP_HEX_DISPLAY) | GameBlockBit(BLOCK_TECHNOLOGY) |
    GameBlockBit(BLOCK_MODIFIED_WEAPON) | GameBlockBit(BLOCK_WEAPON) | GameBlockBit(BLOCK_TROOP) |
    GameBlockBit(BLOCK_COUNTRY) | GameBlockBit(BLOCK_SCENARIO) |
    GameBlockBit(BLOCK_CAMPAIGN_EVENT) | GameBlockBit(BLOCK_COMMANDER) | GameBlockBit(BLOCK_SKILL) |
    GameBlockBit(BLOCK_SITUATION_TALK);
// And those a new campaign writes besides, when the exercise map is read whole into the image and
// unpacked.
constexpr uint32_t kRefilledByNewGame = kRefilledByClose | GameBlockBit(BLOCK_GAME_IMAGE) |
                                        GameBlockBit(BLOCK_CAMPAIGN_CARRY_OVER) |
                                        GameBlockBit(BLOCK_TURN_STATS);

// Closes the operation, keeping in place at the clear the pages of the blocks in `refilled`
// (those the close refills, and any the caller writes next); the answer of the base data's read.
int CloseOperationReading(win::Hwnd frame, uint32_t refilled) {
  if (win::Hwnd view = GetMapViewWindow()) SaveWindowPlacement(view, kMapViewPlacement);
  if (win::Hwnd comment = GetCommentWindow()) SaveWindowPlacement(comment, kCommentPlacement);
  if (win::Hwnd hq = GetHqWindow()) SaveWindowPlacement(hq, kHqPlacement);
  DestroyMdiChild(GetMapViewWindow());
  DestroyMdiChild(GetHqWindow());
  DestroyMdiChild(GetCommentWindow());
  DestroyMapInfoWindows();
  DestroyMdiChild(GetUnitListWindow());
  DestroyMdiChild(GetWeaponListWindow());
  SetMapViewWindow(nullptr);
  SetHqWindow(nullptr);
  SetCommentWindow(nullptr);
  ClearGameBlocks(refilled);
  MapHex::ClearAll();
  BuildingKind::SetDefaults();
  Building::ClearAll();
  Weapon::ClearAll();
  Troop::ClearAll();
  Country::InitAll();
  Scenario::Reset();
  Commander::ClearAll();
  Technology::ClearAll();
  CampaignEvent::ClearAll();
  const int read = LoadScenarioDataFiles(frame);
  SetDataFileKind(DATA_KIND_NONE);
  return read;
}

// The campaign prepared from the exercise map. `base_data_read` tells that the whole base data
// set was read without a failure since the blocks were cleared: the map then replaces only the
// base blocks an image carries, and only their files are read again.
int PrepareCampaignAfter(win::Hwnd frame, bool base_data_read) {
  if (!LoadMapFile("map000.map")) return 0;
  if (base_data_read) {
    ReloadScenarioDataFilesOfImage(frame);
  } else {
    LoadScenarioDataFiles(frame);
  }
  GameImage image;
  image.StoreCampaignEvents();
  image.Unpack();
  AssignEveryCommander();
  CampaignCarryOver store;
  for (int c = 1; c <= kCountryCount; ++c) {
    if (!HumanCountryOrZero(c)) continue;
    Country country = CountryRow(c);
    for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
      const int corps = country.GetCorpsSlot(s);
      if (corps == 255) continue;
      store.StoreCorpsTroops(c, corps);
      Corps row;
      row.Attach(corps);
      row.SetState(CORPS_USER);
      store.StoreCorpsTable();
    }
    store.StoreModifiedWeapons(c);
    Troop t;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != c) continue;
      t.SetCountry(COUNTRY_STORED_ARMY);
      store.SetWeaponState(t.GetWeaponId(), WEAPON_AVAILABLE);
    }
    break;
  }
  SetCampaignMoney(CountryRow(5).GetFunds());
  return 1;
}

}  // namespace

int StartNewGame(win::Hwnd frame) {
  SetDataFileKind(DATA_KIND_WEAPONS);
  int read = CloseOperationReading(frame, kRefilledByNewGame);
  // The close has just read the base data into the cleared blocks, and nothing has written them
  // since: a second read would give the same bytes. A set that failed somewhere is read again
  // (the player may have mended the disk at its box).
  if (!read) read = LoadScenarioDataFiles(frame);
  if (!read) {
    SetDataFileKind(DATA_KIND_NONE);
    return 0;
  }
  Corps corps;
  for (int i = 0; i < kCorpsRows; ++i) corps.AssignCommander(i, 255);
  AssignEveryCommander();
  SetCampaignMoney(kCampaignMoneyAtStart);
  PrepareCampaignAfter(frame, true);  // a new campaign goes on whatever the exercise map gave
  SetSavePath("");
  return 1;
}

int PrepareCampaign(win::Hwnd frame) { return PrepareCampaignAfter(frame, false); }

int RunTitleFlow(win::Hwnd frame, int mode, int command) {
  SetComputerTurn(0);
  CancelOrder();
  CancelOrder();
  for (;;) {
    if (GetBkWindow() == nullptr) SetBkWindow(CreateBkWindow(frame));
    win::ShowWindow(GetBkWindow(), win::SW_SHOW);
    const int chosen = mode == 255 ? command : ShowTitle(GetBkWindow(), mode);
    if (chosen == static_cast<int>(UM_BK_SYSTEM_MENU)) {
      StopMusic();
      ShowSystemMenu(GetBkWindow(), SYSTEM_MENU_SETTINGS);
      mode = 2;
      RestartCountryMusic(frame);
      continue;
    }
    switch (chosen) {
      case IDM_TITLE_START:
        StartNewGame(frame);
        win::ShowWindow(GetBkWindow(), win::SW_SHOW);
        ResetStrengthenState();
        SetReactionNoticeFlag(1);
        CampaignProgress().SetMode(1);
        win::PostMessage(GetBkWindow(), IsShiftDown() ? UM_BK_TOP_MENU : UM_BK_EXERCISE, 0, 0);
        return 0;
      case IDM_TITLE_EXIT:
        // The frame is gone when this returns: nothing after it may touch the frame's state.
        win::SendMessage(frame, win::WM_CLOSE, 1, 0);
        return 0;
      case IDM_TITLE_LOAD:
        if (ShowSystemMenu(GetBkWindow(), SYSTEM_MENU_LOAD) != 0 &&
            GetSystemMenuMode() == SYSTEM_MENU_LOAD) {
          if (CampaignProgress().GetMode() == 2) {
            AllowBkWindowClose();
            win::SendMessage(GetBkWindow(), win::WM_LBUTTONDOWN, 0, 0);
          } else {
            win::PostMessage(GetBkWindow(), UM_BK_TOP_MENU, 0, 0);
          }
          return 0;
        }
        mode = 2;
        continue;
      default:
        win::PostMessage(GetBkWindow(), static_cast<win::Msg>(chosen), 0, 0);
        return 0;
    }
  }
}

int OpenOperationWindows(win::Hwnd frame) {
  SetDataFileKind(DATA_KIND_MAP);
  win::Hwnd client = GetMdiClient();
  SetMapViewWindow(CreateMapViewWindow(client));
  SetCommentWindow(CreateCommentWindow(client));
  CreateMapInfoWindows(client);
  SetHqWindow(CreateHqWindow(client));
  OpenStrategyMapWindow(frame);
  win::SetActiveWindow(frame);
  CampaignProgress().SetMode(2);
  ResetMapSelection();
  return 1;
}

void CloseOperation(win::Hwnd frame) { CloseOperationReading(frame, kRefilledByClose); }

int StartOperationFromStage(int stage_index) {
  win::Hwnd frame = PeekFrameWindow();
  const char* name = StageMapName(stage_index);
  if (name == nullptr) return 0;
  ShowWaitCursor();
  ChooseMapFile(name);
  SetDataFileKind(DATA_KIND_MAP);
  CampaignCarryOver store;
  store.StoreCorpsTable();
  store.StoreProgress();
  store.StoreModifiedWeapons(COUNTRY_STORED_ARMY);
  for (int corps = 0; corps < kCorpsRows; ++corps) {
    store.ClearStoredCorps(corps);
    store.StoreCorpsTroops(COUNTRY_STORED_ARMY, corps);
  }
  const int read = ReadOperationMap(frame);
  store.RestoreCorpsTable();
  store.RestoreProgress();
  if (!read) {  // the reader said why; the campaign stays as it was
    ShowArrowCursor();
    return 0;
  }
  int humans = 0;
  for (int c = 1; c <= kCountryCount; ++c) humans += CountryRow(c).GetControl() == CONTROL_HUMAN;
  if (humans == 0) {
    ShowMessageBox(frame, "このマップには人間の担当する国が１国もありません");
    ShowArrowCursor();
    return 0;
  }
  if (humans == 1) {
    int h = 6;
    for (int c = 1; c <= kCountryCount && h == 6; ++c) {
      if (HumanCountryOrZero(c)) h = c;
    }
    PutSortieOnMap(stage_index, h);
  } else if (!ShowDeployCommanders(GetBkWindow())) {
    ShowArrowCursor();
    return 0;
  }
  GameImage image;
  Country player = CountryRow(1);
  image.SetRewardMoney(player.GetFunds());
  player.SetFunds(GetCampaignMoney());
  if (CampaignProgress().GetChapter() != 0) player.SetName(image.GetArmyName());
  NormalizeMapAfterLoad();
  AssignComputerHqCommanders();
  OpenOperationWindows(frame);
  SetSavePath("");
  ShowArrowCursor();
  return 1;
}

void NormalizeMapAfterLoad() {
  for (int c = 0; c <= kCountryCount; ++c) {
    Country country = CountryRow(c);
    country.SetCityCount(0);
    country.SetAirportCount(0);
    country.SetPortCount(0);
    country.SetRadarCount(0);
  }
  const uint8_t hex_size = GetHexSize();
  SetHexSize(32);
  MapHex hex;
  for (int y = 0; y < GetMapSize(); ++y) {
    for (int x = 0; x < GetMapSize(); ++x) {
      hex.Attach(y * kMapGridSize + x);
      int px = 0, py = 0;
      HexToPixel(x, y, &px, &py);
      if (px > kMapPixelLimit || py > kMapPixelLimit) {
        EmptyHex(hex);
        continue;
      }
      Building b;
      if (hex.GetBuildingIndex() == 0xFF || !b.Attach(hex.GetBuildingIndex())) continue;
      const int owner = b.GetOwner();
      if (owner >= 0 && owner <= kCountryCount) CountryRow(owner).AddBuildingCount(b.GetKind(), 1);
    }
  }
  SetHexSize(hex_size);
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    t.SetSkillEffect(0, SKILL_NONE);
    t.SetSkillEffect(1, SKILL_NONE);
  }
  GameImage image;
  for (int corps = 0; corps < kCorpsRows; ++corps) {
    for (int skill = 0; skill < GameImageLayout::kSkills; ++skill)
      image.SetSkillUseTurn(corps, skill, 0);
  }
  for (int c = 1; c <= kCountryCount; ++c) {
    Country country = CountryRow(c);
    if (!IsComputerControl(country.GetControl())) continue;
    for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
      const int corps = country.GetCorpsSlot(s);
      // Availability is judged by the commander; a corps of 20 or more would be moved past
      // the corps table, so it keeps its number.
      if (corps == 255 || !IsCorpsAvailable(corps) || !CanShiftCorps(corps)) continue;
      country.SetCorpsSlot(s, corps + 40);
      for (int i = 0; i < kTroopCount; ++i) {
        t.Attach(i);
        if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == c && t.GetCorps() == corps)
          t.SetCorps(corps + 40);
      }
    }
  }
}

bool CanCorpsDeployAround(int country, int corps, uint16_t hex) {
  HexInfo around[6];
  GetHexNeighbours(hex & 0xFF, hex >> 8, around);
  Troop t;
  Weapon w;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != country || t.GetCorps() != corps)
      continue;
    if (!(t.GetStatus() & TROOP_UNDEPLOYED) || !w.Attach(t.GetWeaponId())) continue;
    for (const HexInfo& n : around) {
      if (n.x != 255 && w.GetMoveCost(n.terrain_class) != 0) return true;
    }
  }
  return false;
}

void AssignComputerHqCommanders() {
  for (int c = 1; c <= kCountryCount; ++c) {
    Country country = CountryRow(c);
    if (!IsComputerControl(country.GetControl())) continue;
    for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
      const int corps = country.GetCorpsSlot(s);
      if (corps == 255) continue;
      Building b;
      for (int i = 0; i < kBuildingCount; ++i) {
        b.Attach(i);
        if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != c ||
            b.GetCommanderSlot(0) != 0xFF)
          continue;
        if (!CanCorpsDeployAround(c, corps, b.GetPosition())) continue;
        b.SetCommanderSlot(0, corps);
        break;
      }
    }
  }
}

int LoadSavedGame() {
  win::Hwnd frame = PeekFrameWindow();
  SetComputerTurn(0);
  CancelOrder();
  CancelOrder();
  StopMusic();
  ShowWaitCursor();
  char path[kPathBytes];
  std::snprintf(path, sizeof path, "%s", GetChosenFilePath());
  // The whole file is checked before the game in play is given up: a refused file leaves the
  // game, its windows and the file as they were, and the blocks the last preview read are put
  // back from the backup the load dialog took.
  if (!CheckGameImageFile(path, frame)) {
    GameImage().RestoreBackup();
    ShowArrowCursor();
    return 0;
  }
  // The map view's pictures whose files are unchanged are kept through the close for the view
  // made again below, rather than read once more.
  MapViewPicturesKept kept;
  CloseOperation(frame);
  SetChosenFile(path);
  SetDataFileKind(DATA_KIND_SAVE);
  if (!ReadCurrentDataFile(frame)) {
    SetDataFileKind(DATA_KIND_NONE);
    ShowArrowCursor();
    return 0;
  }
  CampaignCarryOver store;
  Weapon w;
  for (int id = kFirstModifiedWeapon; id < kFirstModifiedWeapon + 100; ++id) {
    if (!w.Attach(id) || w.GetModifiedBase() == 0xFFFF) continue;
    if (w.GetOwner() == COUNTRY_STORED_ARMY || w.GetOwner() == 1)
      store.SetWeaponState(id, WEAPON_AVAILABLE);
  }
  if (CampaignProgress().GetMode() == 2) {
    OpenOperationWindows(frame);
    if (Scenario().GetTurn() == 0)
      EndTurn();
    else
      ResumeCountryTurn();
  }
  ShowArrowCursor();
  return 1;
}

int OverwriteSave() {
  if (IsCampaignNotRunning()) SetRunningCamp(1);
  CancelOrder();
  CancelOrder();
  ShowWaitCursor();
  char path[kPathBytes];
  MakeCGamePath(GetSavePath(), path);
  // A folder and name that do not fit one path are refused: cut short, they would name another
  // file.
  if (path[0] == '\0') {
    ShowArrowCursor();
    return 0;
  }
  SetChosenFile(path);
  SetDataFileKind(DATA_KIND_SAVE);
  const int written = WriteCurrentDataFile(PeekFrameWindow());
  ShowArrowCursor();
  return written ? 1 : 0;
}

int StartNextOperation(win::Hwnd frame) {
  ResetTroopsForTurn();
  SetComputerTurn(0);
  ClearAllSkillSlots();
  RunCampaignEvents(GetBkWindow(), 2);
  CarryArmyOver();
  CampaignProgress progress;
  const int chapter = progress.GetChapter();
  if (chapter == 0) return RegisterArmy(frame);
  if (chapter >= 1 && chapter <= 4) return NextInChapter(frame, chapter);
  if (chapter == 5) {
    const int cleared = CountMapsClearedInChapter();
    const int grade = PlayerCorpsGrade();
    GameImage().UpdateAdvisorCorps(0);
    if (cleared >= grade) return 0;
    return HeadquartersTail(frame, cleared != 0);
  }
  return 0;
}

void InstallShellCalls() {
  ShellCalls calls;
  calls.StartOperationFromStage = StartOperationFromStage;
  calls.LoadSavedGame = LoadSavedGame;
  calls.OverwriteSave = OverwriteSave;
  calls.RefreshFrameMenuBar = RefreshFrameMenuBar;
  calls.CanCorpsDeployAround = CanCorpsDeployAround;
  calls.GetTestSubMenu = GetTestSubMenu;
  calls.ShowDebugWindow = ShowDebugWindow;
  InstallSeam(calls);
}
