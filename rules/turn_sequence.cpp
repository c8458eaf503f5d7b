#include "rules/turn_sequence.h"

#include <cstdint>
#include <cstring>

#include "core/game_blocks.h"
#include "core/options.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/special_skill.h"
#include "model/troop.h"
#include "rules/capture.h"
#include "rules/event_triggers.h"
#include "rules/fuel.h"
#include "rules/presentation.h"
#include "rules/replenishment.h"
#include "rules/sight.h"
#include "rules/special_skills.h"
#include "rules/turn_income.h"
#include "rules/upper_calls.h"
#include "rules/victory.h"
#include "rules/victory_texts.h"

namespace {

struct ViewOrigin {
  uint8_t x = 255;
  uint8_t y = 255;
};
// The scroll origin each side played by a person keeps from the end of its turn to the start of
// its next (country 1's whoever plays it): in a game for two at one machine each side's turn
// opens on its own side of the map.
ViewOrigin g_origins[kCountryCount + 1];
bool g_new_turn = false;

bool IsCountry(int c) { return c >= 1 && c <= kCountryCount; }
Country CountryRow(int c) {
  Country country;
  country.Attach(c);
  return country;
}
bool TakesPart(int c) {
  const int control = CountryRow(c).GetControl();
  return control >= 2 && control <= 4;
}
bool IsHuman(int c) { return IsCountry(c) && CountryRow(c).GetControl() == CONTROL_HUMAN; }
bool Undecided(int c) { return CountryRow(c).GetStateTurn() == 0; }
// The side the view shows: the current country when a person plays it, else country 1's (the
// computer's turns are watched from there).
int ViewCountry() {
  const int c = Scenario().GetCurrentCountry();
  return IsHuman(c) ? c : 1;
}

void Fire(int trigger) {
  FireEventTrigger(Scenario().GetCurrentCountry(), 255, COUNTRY_NONE, 255, 0xFFFF, trigger);
}

void FireWinTriggersIfWon() {
  if (!PlayerHasWon()) return;
  Fire(TRIGGER_COUNTRY_ELIMINATED);
  Fire(TRIGGER_MAP_WON);
}

void ClearTrailsAndCombatMarks() {
  MapHex hex;
  const int size = GetMapSize();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      hex.Attach(y * kMapGridSize + x);
      hex.ClearAirTrail();
      hex.ClearLandTrail();
      hex.ClearSeaTrail();
      hex.ClearUnderseaTrail();
      hex.ClearCombatMarks();
    }
  }
}

// A country that may take the next turn: in play, undecided and with forces (a country without
// forces is given that state on the way).
bool Qualifies(int c) { return TakesPart(c) && Undecided(c) && CountryHasForces(c); }

void WriteStatisticsRow(int turn, int country) {
  WriteCountryStatistics(turn, country, CountCommanderTroops(country, TROOP_UNDEPLOYED), false);
}

// Highlights country 1's HQs still waiting for their commander; true when any was.
bool HighlightUnmannedHqs() {
  Building b;
  MapHex hex;
  bool any = false;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != 1 || b.GetCommanderSlot(0) != 255)
      continue;
    if (hex.AttachPos(b.GetPosition())) {
      hex.SetHighlightMark();
      any = true;
    }
  }
  return any;
}

void EndOneTurnSkills() {
  Troop t;
  SpecialSkill skill;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE) continue;
    const int active = t.GetActiveSkillEffect();
    if (active != SKILL_NONE && skill.Attach(active) && skill.GetDuration() == SKILL_ONE_TURN)
      t.SetSkillEffect(0, SKILL_NONE);
  }
}

// Steps 3 to 5 of the preparation, shared by a new turn and a resumed one.
void PrepareMapForCountry(int country) {
  ScrollToPlayerHq(0);
  Presentation().RedrawMapWindow();  // its bars name the country before any box of its turn
  Presentation().PlayMusicTrack(IsCountry(country) ? CountryRow(country).GetMusicTrack() : 0);
  Presentation().ClearMarks(0);
  Presentation().ShowStrategyInfo();
  Presentation().MarkDeployableHexes();
}

}  // namespace

int GetCurrentCountry() { return Scenario().GetCurrentCountry(); }

void ForgetPlayerViewPosition() {
  for (ViewOrigin& o : g_origins) o = ViewOrigin{};
}

void ResetTurnSequenceState() {
  ForgetPlayerViewPosition();
  g_new_turn = false;
}

void ScrollToPlayerHq(int force) {
  Scenario scenario;
  const int side = ViewCountry();
  const ViewOrigin kept = g_origins[side];
  if (scenario.GetTurn() > 0 && force == 0 && kept.x != 255) {
    Presentation().SetViewOrigin(kept.x, kept.y);
    return;
  }
  const uint16_t hq = CountryRow(side).FindHeadquarters();
  if (hq != 0xFFFF) Presentation().CenterHex(hq & 0xFF, hq >> 8);
}

void ResetTroopsForTurn() {
  const int current = GetCurrentCountry();
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != current) continue;
    t.RemoveStatus(TROOP_DONE | TROOP_AI_MARK);
    t.SetExtraMoveUsed(0);
  }
  Corps c;
  for (int i = 0; i < static_cast<int>(CorpsRecord::kRows); ++i) {
    c.Attach(i);
    if (c.GetCommander() != 255) c.SetTurnCounter(0);
  }
}

void ResetMapStatistics() {
  if (uint8_t* stats = GetTurnStatsBlock()) std::memset(stats, 0, kGameBlockSize[BLOCK_TURN_STATS]);
  for (int c = 1; c <= kCountryCount; ++c) WriteStatisticsRow(0, c);
  GameImage image;
  for (int corps = 0; corps < GameImageLayout::kMapCorps; ++corps) {
    for (int cat = 0; cat < GameImageLayout::kCategories; ++cat) {
      image.SetMapKills(corps, cat, 0);
      image.SetMapLosses(corps, cat, 0);
    }
  }
  for (int row = 0; row < GameImageLayout::kTalkRows; ++row) image.SetTalkShown(row, 0);
}

void BurnTurnFuel() {
  const int current = GetCurrentCountry();
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != current) continue;
    if (t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_DONE | TROOP_ABOARD)) continue;
    ConsumeFuel(t.GetPosition(), static_cast<uint16_t>(i), 0, 0);
  }
}

void BeginCountryTurn() {
  const int country = GetCurrentCountry();
  ClearTrailsAndCombatMarks();
  if (!IsHuman(country)) GetUpperCalls().ResetComputerPlayer(country);
  PrepareMapForCountry(country);
}

void ResumeCountryTurn() {
  const int country = GetCurrentCountry();
  ClearTrailsAndCombatMarks();
  if (IsHuman(country)) {
    GetUpperCalls().SetComputerTurn(0);
  } else {
    GetUpperCalls().ResetComputerPlayer(country);
    GetUpperCalls().SetComputerTurn(1);
  }
  PrepareMapForCountry(country);
  RefreshInfoWindows();
}

namespace {

// The set-up turn's end: country 1 is chosen; while a headquarters still waits for its
// commander the player is asked to place one and the turn stays open (false). Otherwise the
// victory targets are marked, the troops are filled and the map's statistics start afresh.
bool FinishSetUpTurn(Scenario& scenario) {
  scenario.SetCurrentCountry(1);
  RebuildSight();
  if (!GetUpperCalls().ConvertUnmannedHQs()) {
    Presentation().ClearMarks(0);
    Presentation().ShowDeployLegend(0);
    RefreshInfoWindows();
    if (HighlightUnmannedHqs()) Presentation().ShowDeployLegend(1);
    Presentation().ShowMessage(PeekFrameWindow(), -1, "軍団長を、自軍の司令部に配置してください。");
    ScrollToPlayerHq(0);
    return false;
  }
  MarkVictoryTargets();
  scenario.SetCurrentCountry(0);
  RefillAllTroops();
  ResetMapStatistics();
  return true;
}

// The end of the current country's turn: its fuel burnt, the turn-end trigger, its troops made
// ready for its next turn and its statistics row written. Before the first country (none
// current) the turn-start trigger fires instead.
void CloseCountryTurn(const Scenario& scenario, int current) {
  if (current == 0 || current == COUNTRY_NONE) {
    Fire(TRIGGER_TURN_START);
    return;
  }
  BurnTurnFuel();
  Fire(TRIGGER_TURN_END);
  ResetTroopsForTurn();
  WriteStatisticsRow(scenario.GetTurn(), current);
}

// The victory check over every undecided country that takes part; true when it ended the
// operation (a country was decided, or none is left undecided).
bool OperationEndsAtTurnEnd(int current) {
  bool any_undecided = false;
  bool changed = false;
  for (int c = 1; c <= kCountryCount && !changed; ++c) {
    if (!TakesPart(c) || !Undecided(c)) continue;
    any_undecided = true;
    changed = CheckVictoryConditions(current, c, CHECK_END_OF_TURN, 0) != 0;
  }
  if (!changed && any_undecided) return false;
  FireWinTriggersIfWon();
  GetUpperCalls().EndOperation();
  return true;
}

// Where a player's side left its map view, so that its next turn opens there.
void KeepPlayerViewOrigin(const Scenario& scenario, int current) {
  if (scenario.GetTurn() > 0 && (current == 1 || IsHuman(current)) && GetMapViewWindow()) {
    const uint32_t origin = Presentation().GetViewOrigin();
    g_origins[current].x = static_cast<uint8_t>(origin & 0xFF);
    g_origins[current].y = static_cast<uint8_t>((origin >> 16) & 0xFF);
  }
}

// At the turn limit every undecided country that takes part is eliminated, the limit's victory
// check runs and the operation ends.
void EndOperationAtTurnLimit(const Scenario& scenario) {
  const int turn = scenario.GetTurn();
  for (int c = 1; c <= kCountryCount; ++c) {
    if (!TakesPart(c) || !Undecided(c)) continue;
    Country row = CountryRow(c);
    row.SetState(COUNTRY_ELIMINATED);
    row.SetStateTurn(turn);
    WriteStatisticsRow(turn, c);
  }
  CheckVictoryConditions(1, COUNTRY_NONE, CHECK_TURN_LIMIT, 0);
  FireWinTriggersIfWon();
  // The result marks the map cleared only when the player won it at the limit.
  StoreMapResult(PlayerHasWon() ? 3 : 0);
  GetUpperCalls().EndOperation();
}

// The country that plays next: the next one after the current that qualifies, else (a new turn)
// the first one, the turn counted on and the one-turn skills ended. 0 when the operation ended
// instead (the turn limit reached, or nobody left who can play).
int FindNextCountry(Scenario& scenario, int current) {
  for (int c = current + 1; c <= kCountryCount; ++c) {
    if (c >= 1 && Qualifies(c)) return c;
  }
  int next = 0;
  for (int c = 1; c <= kCountryCount && next == 0; ++c) {
    if (Qualifies(c)) next = c;
  }
  if (scenario.GetTurn() >= scenario.GetTurnLimit()) {
    EndOperationAtTurnLimit(scenario);
    return 0;
  }
  if (next == 0) {
    // Nobody can take the next turn: every country left has just been found without forces,
    // so the map ends here instead of leaving the turn with no country.
    FireWinTriggersIfWon();
    GetUpperCalls().EndOperation();
    return 0;
  }
  scenario.SetTurn(scenario.GetTurn() + 1);
  g_new_turn = true;
  EndOneTurnSkills();
  return next;
}

// The money at a country's turn start: interest of 5 % on a debt, then from turn 2 the income
// (up to the most a country may hold) and the troops' replenishment.
void SettleTurnFunds(int next, int turn, bool human) {
  Country row = CountryRow(next);
  if (row.GetFunds() < 0) {
    const int64_t debt = row.GetFunds();
    row.SetFunds(static_cast<int32_t>(debt + debt * 5 / 100));
  }
  if (turn == 1 && human) ShowVictoryConditions();
  if (turn >= 2) {
    int64_t funds = static_cast<int64_t>(row.GetFunds()) + ComputeTurnIncome(next);
    if (funds > kMaxFunds) funds = kMaxFunds;
    row.SetFunds(static_cast<int32_t>(funds));
    ReplenishCountryTroops(PeekFrameWindow(), next);
  }
}

// The start of the found country's turn: its sight and map, its money, the turn-start notice
// and trigger, the automatic save of a new turn, and the turn handed to the player or to the
// computer.
void OpenCountryTurn(Scenario& scenario, int next) {
  scenario.SetCurrentCountry(next);
  RebuildSight();
  Presentation().RedrawHqMap();
  Presentation().UpdateTroopWindow(0xFFFF);
  BeginCountryTurn();

  const int turn = scenario.GetTurn();
  const bool human = IsHuman(next);
  SettleTurnFunds(next, turn, human);
  Options options;
  if (turn > 0 && human) {
    RefreshInfoWindows();
    if (options.GetTurnStart()) {
      Presentation().PlaySound(0);
      Presentation().ShowTurnStart();
    }
  }
  RefreshInfoWindows();
  Fire(TRIGGER_TURN_START);
  NotifySituationWindow();
  if (g_new_turn && turn >= 2) {
    if (options.GetAutoSave()) AutoSave();
    Presentation().RefreshTroopLists();
  }
  if (turn == 1 && human && CampaignProgress().GetChapter() == 0)
    Presentation().ShowMessage(PeekFrameWindow(), -1, "各軍団の部隊を配置してください。");
  ClearCountrySkillSlot(next);
  if (human) {
    GetUpperCalls().SetComputerTurn(0);
  } else {
    GetUpperCalls().SetComputerTurn(1);
    if (turn >= 3) AiUseSpecialSkill(GetMapViewWindow(), next);
  }
}

}  // namespace

int EndTurn() {
  Scenario scenario;
  ClearTrailsAndCombatMarks();
  Presentation().UpdateTroopWindow(0xFFFF);
  // A troop the player chose without giving it an order is let go with the turn: the next
  // country (the computer's too, which carries on any order in progress) starts with none.
  GetUpperCalls().ResetOrderContext();
  if (scenario.GetTurn() == 0 && !FinishSetUpTurn(scenario)) return 0;

  const int current = scenario.GetCurrentCountry();
  CloseCountryTurn(scenario, current);
  if (OperationEndsAtTurnEnd(current)) return 1;
  KeepPlayerViewOrigin(scenario, current);
  if (scenario.GetTurn() == 0) scenario.SetTurn(1);
  g_new_turn = false;

  const int next = FindNextCountry(scenario, current);
  if (next == 0) return 1;
  OpenCountryTurn(scenario, next);
  return 1;
}

namespace {
const StateReset kRulesTurnSequenceReset(ResetStage::kAreas, ResetTurnSequenceState);
}  // namespace
