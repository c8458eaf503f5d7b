#include "rules/turn_sequence.h"

#include <cstdint>
#include <cstring>

#include "ai/computer_player.h"
#include "ai/computer_reset.h"
#include "ai/turn_income.h"
#include "campaign/commanders/commander_sites.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/window_registry.h"
#include "info/game_message.h"
#include "info/info_window_updates.h"
#include "info/rule_notices.h"
#include "map/hex_marks.h"
#include "map/map_troop_lists.h"
#include "map/order_context.h"
#include "map/show_hex.h"
#include "map/view_commands.h"
#include "media/sound_effects.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/special_skill.h"
#include "model/troop.h"
#include "platform/win/win.h"
#include "rules/capture.h"
#include "rules/event_triggers.h"
#include "rules/fuel.h"
#include "rules/replenishment.h"
#include "rules/sight.h"
#include "rules/special_skills.h"
#include "rules/victory.h"
#include "rules/victory_texts.h"

namespace {

constexpr win::Msg kCommentLegend = win::WM_USER + 3;  // UM_COMMENT_LEGEND
constexpr win::LParam kLegendDeployable = 0x40;

struct ViewOrigin {
  uint8_t x = 255;
  uint8_t y = 255;
};
ViewOrigin g_player_origin;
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

void Fire(int trigger) {
  FireEventTrigger(Scenario().GetCurrentCountry(), 255, COUNTRY_NONE, 255, 0xFFFF, trigger);
}

void PostMapEnded() {
  if (win::Hwnd frame = PeekFrameWindow()) win::PostMessage(frame, UM_GAME_FLOW, GAME_FLOW_OPERATION_ENDED, 1);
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

void SendLegend(win::WParam action) {
  if (win::Hwnd comment = GetCommentWindow()) win::SendMessage(comment, kCommentLegend, action, kLegendDeployable);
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
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != 1 || b.GetCommanderSlot(0) != 255) continue;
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

void PlayCountryMusic(int country) {
  win::Hwnd frame = PeekFrameWindow();
  if (!frame) return;
  win::SendMessage(frame, UM_GAME_FLOW, GAME_FLOW_OPEN_MUSIC, IsCountry(country) ? CountryRow(country).GetMusicTrack() : 0);
  win::SendMessage(frame, UM_GAME_FLOW, GAME_FLOW_PLAY_MUSIC, 0);
}

// Steps 3 to 5 of the preparation, shared by a new turn and a resumed one.
void PrepareMapForCountry(int country) {
  ScrollToPlayerHq(0);
  PlayCountryMusic(country);
  ClearHexMarks(0);
  ToggleStrategyInfo(GetMdiClient(), 1);
  MarkDeployableHexes();
}

}  // namespace

int GetCurrentCountry() { return Scenario().GetCurrentCountry(); }

void ForgetPlayerViewPosition() { g_player_origin = ViewOrigin{}; }

void ResetTurnSequenceState() {
  g_player_origin = ViewOrigin{};
  g_new_turn = false;
}

void ScrollToPlayerHq(int force) {
  Scenario scenario;
  if (scenario.GetTurn() > 0 && force == 0 && g_player_origin.x != 255) {
    SendViewCommand(VIEWCMD_SET_ORIGIN, static_cast<win::LParam>(g_player_origin.x | (g_player_origin.y << 16)));
    return;
  }
  const uint16_t hq = CountryRow(1).FindHeadquarters();
  if (hq != 0xFFFF) ShowHexInView(hq & 0xFF, hq >> 8, VIEWCMD_CENTER_HEX);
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
  if (!IsHuman(country)) {
    ResetComputerPlayer();
    ResetThinkingStep(country);
  }
  PrepareMapForCountry(country);
}

void ResumeCountryTurn() {
  const int country = GetCurrentCountry();
  ClearTrailsAndCombatMarks();
  if (IsHuman(country)) {
    SetComputerTurn(0);
  } else {
    ResetComputerPlayer();
    ResetThinkingStep(country);
    SetComputerTurn(1);
  }
  PrepareMapForCountry(country);
  RefreshInfoWindows();
}

int EndTurn() {
  Scenario scenario;
  ClearTrailsAndCombatMarks();
  UpdateTroopWindow(0xFFFF);
  // A troop the player chose without giving it an order is let go with the turn: the next
  // country (the computer's too, which carries on any order in progress) starts with none.
  ResetOrderContext();

  // First-turn set-up.
  if (scenario.GetTurn() == 0) {
    scenario.SetCurrentCountry(1);
    RebuildSight();
    if (!ConvertUnmannedHQs()) {
      ClearHexMarks(0);
      SendLegend(2);
      RefreshInfoWindows();
      if (HighlightUnmannedHqs()) SendLegend(1);
      ShowGameMessage(PeekFrameWindow(), -1, "軍団長を、自軍の司令部に配置してください。");
      ScrollToPlayerHq(0);
      return 0;
    }
    MarkVictoryTargets();
    scenario.SetCurrentCountry(0);
    RefillAllTroops();
    ResetMapStatistics();
  }

  // End of the current country's turn.
  const int current = scenario.GetCurrentCountry();
  if (current == 0 || current == COUNTRY_NONE) {
    Fire(TRIGGER_TURN_START);
  } else {
    BurnTurnFuel();
    Fire(TRIGGER_TURN_END);
    ResetTroopsForTurn();
    WriteStatisticsRow(scenario.GetTurn(), current);
  }

  // Victory check over every undecided country that takes part.
  bool any_undecided = false;
  bool changed = false;
  for (int c = 1; c <= kCountryCount && !changed; ++c) {
    if (!TakesPart(c) || !Undecided(c)) continue;
    any_undecided = true;
    changed = CheckVictoryConditions(current, c, CHECK_END_OF_TURN, 0) != 0;
  }
  if (changed || !any_undecided) {
    FireWinTriggersIfWon();
    PostMapEnded();
    return 1;
  }

  if (scenario.GetTurn() > 0 && current == 1 && GetMapViewWindow()) {
    const auto origin = static_cast<uint32_t>(SendViewCommand(VIEWCMD_GET_ORIGIN, 1));
    g_player_origin.x = static_cast<uint8_t>(origin & 0xFF);
    g_player_origin.y = static_cast<uint8_t>((origin >> 16) & 0xFF);
  }
  if (scenario.GetTurn() == 0) scenario.SetTurn(1);
  g_new_turn = false;

  int next = 0;
  for (int c = current + 1; c <= kCountryCount && next == 0; ++c) {
    if (c >= 1 && Qualifies(c)) next = c;
  }
  if (next == 0) {
    for (int c = 1; c <= kCountryCount && next == 0; ++c) {
      if (Qualifies(c)) next = c;
    }
    if (scenario.GetTurn() >= scenario.GetTurnLimit()) {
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
      PostMapEnded();
      return 1;
    }
    if (next == 0) {
      // Nobody can take the next turn: every country left has just been found without forces,
      // so the map ends here instead of leaving the turn with no country.
      FireWinTriggersIfWon();
      PostMapEnded();
      return 1;
    }
    scenario.SetTurn(scenario.GetTurn() + 1);
    g_new_turn = true;
    EndOneTurnSkills();
  }

  // Start of the found country's turn.
  scenario.SetCurrentCountry(next);
  RebuildSight();
  if (win::Hwnd hq = GetHqWindow()) win::SendMessage(hq, UM_HQ_UPDATE, 3, 0);
  UpdateTroopWindow(0xFFFF);
  BeginCountryTurn();

  const int turn = scenario.GetTurn();
  const bool human = IsHuman(next);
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
  Options options;
  if (turn > 0 && human) {
    RefreshInfoWindows();
    if (options.GetTurnStart()) {
      PlaySoundEffect(0);
      NotifyTurnStart(1);
    }
  }
  RefreshInfoWindows();
  Fire(TRIGGER_TURN_START);
  NotifySituationWindow();
  if (g_new_turn && turn >= 2) {
    if (options.GetAutoSave()) AutoSave();
    RefreshTroopLists();
  }
  if (turn == 1 && human && CampaignProgress().GetChapter() == 0)
    ShowGameMessage(PeekFrameWindow(), -1, "各軍団の部隊を配置してください。");
  ClearCountrySkillSlot(next);
  if (human) {
    SetComputerTurn(0);
  } else {
    SetComputerTurn(1);
    if (turn >= 3) AiUseSpecialSkill(GetMapViewWindow(), next);
  }
  return 1;
}
