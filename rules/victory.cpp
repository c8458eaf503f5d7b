/*
 * Decides when a country, and with it the operation, is won or lost. CheckVictoryConditions takes
 * an event, follows the acting country's victory kind and passes the outcome to DefeatCountry,
 * DeclareWinner or CheckCountryCollapse. Results are kept in the country rows as a state and the
 * turn it was reached, and the later questions read those rows again, so the order of calls
 * matters. CountryHasForces writes as well: it decides a country it finds without forces.
 */
#include "rules/victory.h"

#include "core/stage_table.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/capture.h"
#include "rules/event_triggers.h"
#include "rules/hex_info.h"
#include "rules/presentation.h"
#include "rules/upper_calls.h"

namespace {

// The sound of a map lost by the player's side.
constexpr int kSoundMapLost = 16;

bool IsCountry(int c) { return c >= 1 && c <= kCountryCount; }

Country CountryRow(int c) {
  Country country;
  country.Attach(c);
  return country;
}

bool TakesPart(int c) {
  if (!IsCountry(c)) return false;
  const int control = CountryRow(c).GetControl();
  return control >= 2 && control <= 4;
}
bool Undecided(int c) { return IsCountry(c) && CountryRow(c).GetStateTurn() == 0; }
// A country is its own ally.
bool Allied(int a, int b) { return IsCountry(a) && (a == b || AreAllied(a, b)); }
int CurrentTurn() { return Scenario().GetTurn(); }

// The turn matters as much as the state: Undecided looks at the stored turn alone, and 0 there
// means the country is still open.
void Decide(int c, int state) {
  Country country = CountryRow(c);
  country.SetState(state);
  country.SetStateTurn(CurrentTurn());
}

bool OwnsHq(int c) {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_HEADQUARTERS && b.GetOwner() == c) return true;
  }
  return false;
}

// The first HQ of the country in building order, or -1.
int FirstHq(int c) {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_HEADQUARTERS && b.GetOwner() == c) return i;
  }
  return -1;
}

// A negative index is accepted and is no target, so the -1 of FirstHq can be passed straight in.
bool IsTarget(int building) {
  Building b;
  return building >= 0 && b.Attach(building) && b.IsVictoryTarget();
}
void SetTarget(int building, int on) {
  Building b;
  if (building >= 0 && b.Attach(building)) b.SetVictoryTarget(on);
}

// The map is the player's when a human country has won it, alone or with its side. A human
// country that ended without forces, eliminated or with its HQ lost has not, even when its
// allies go on to win.
bool PlayerSideHasWon() {
  for (int c = 1; c <= kCountryCount; ++c) {
    Country row = CountryRow(c);
    if (row.GetControl() == CONTROL_HUMAN && row.GetState() == COUNTRY_WON) return true;
  }
  return false;
}

void FireElimination(int acting, int other) {
  FireEventTrigger(acting, 255, other, 255, 0xFFFF, TRIGGER_COUNTRY_ELIMINATED);
}

// The colour the player's condition names, red to black (a condition naming blue, country 1,
// is the player's own and counts as none).
int PlayerNamedColour() {
  // The colour to destroy is tried first, then the colour to capture; 0 from both means the
  // condition names none.
  const int kind = CountryRow(FirstHumanCountry()).GetVictoryKind();
  const int colour = DestroyColourOf(kind) ? DestroyColourOf(kind) : CaptureColourOf(kind);
  return colour >= 2 ? colour : 0;
}

// While the player fights one named colour, country 1 counts as the acting country's ally for
// the duration of one check.
class TemporaryPlayerAlliance {
 public:
  explicit TemporaryPlayerAlliance(int acting) {
    const int colour = PlayerNamedColour();
    // The named colour itself must stay an enemy of country 1, so it gets no alliance. If the
    // player must beat country 2, country 3 is allied with country 1 for the check and country 2
    // is not. acting_ is set only when the bit was added here, so the destructor leaves an
    // alliance that already existed in place.
    if (colour != 0 && IsCountry(acting) && acting != colour && !AreAllied(acting, 1)) {
      acting_ = acting;
      CountryRow(acting).AddAllies(AllianceBit(1));
    }
  }
  ~TemporaryPlayerAlliance() {
    if (acting_) CountryRow(acting_).RemoveAllies(AllianceBit(1));
  }
  // A copy would take the alliance away when it is destroyed, while the first object still relies
  // on it.
  TemporaryPlayerAlliance(const TemporaryPlayerAlliance&) = delete;
  TemporaryPlayerAlliance& operator=(const TemporaryPlayerAlliance&) = delete;

 private:
  int acting_ = 0;
};

// This range test needs the capture triggers to stay numbered without other events between them.
bool IsCapture(int event) { return event >= TRIGGER_HQ_CAPTURED && event <= TRIGGER_PORT_CAPTURED; }

// Returns 1 when the acting country's own condition is met. A 0 does not mean that nothing
// changed: several branches decide or remove the other country and still let the operation go on.
int CheckKind(int a, int o, int e, int b) {
  const int kind = CountryRow(a).GetVictoryKind();
  if (kind == VICTORY_CAPTURE_BASES) {
    if (!IsCapture(e) || !IsTarget(b)) return 0;
    DefeatCountry(o, COUNTRY_NO_FORCES);
    // Taking one target defeats its owner, but the win waits until no undecided enemy is left.
    if (!HasEnemyInPlay(a)) DeclareWinner(a, COUNTRY_NO_FORCES);
    SetTarget(b, 0);
    return 1;
  }
  if (kind == VICTORY_HOLD_OUT) {
    if (e != CHECK_TURN_LIMIT || CurrentTurn() < Scenario().GetTurnLimit()) return 0;
    // At the turn limit the other country is COUNTRY_NONE, and the caller has already marked the
    // undecided countries eliminated. DeclareWinner then overwrites that state for the acting
    // country.
    DefeatCountry(o, COUNTRY_ELIMINATED);
    DeclareWinner(a, COUNTRY_ELIMINATED);
    return 1;
  }
  if (kind == VICTORY_DESTROY_ALL) {
    // The forces are counted last because AllEnemiesDefeated may decide countries while it looks.
    if (IsCapture(e) || e == CHECK_TURN_LIMIT || !AllEnemiesDefeated(a)) return 0;
    DefeatCountry(o, COUNTRY_NO_FORCES);
    DeclareWinner(a, COUNTRY_HQ_LOST);
    return 1;
  }
  if (DestroyColourOf(kind)) {
    const int x = DestroyColourOf(kind);
    if (e == CHECK_TURN_LIMIT) return 0;
    if (IsCapture(e)) {
      // Losing a building can finish off a country of another colour, but this condition is met
      // only by the named colour running out of forces at the end of a turn.
      if (o != x) CheckCountryCollapse(a, o, b);
      return 0;
    }
    if (e != CHECK_END_OF_TURN) return 0;
    if (o == x) {
      if (CountryHasForces(x)) return 0;
      DefeatCountry(x, COUNTRY_NO_FORCES);
      DeclareWinner(a, COUNTRY_HQ_LOST);
      return 1;
    }
    // CountryHasForces has just recorded COUNTRY_NO_FORCES; this replaces it with COUNTRY_HQ_LOST.
    if (IsCountry(o) && !CountryHasForces(o)) Decide(o, COUNTRY_HQ_LOST);
    return 0;
  }
  if (kind == VICTORY_CAPTURE_HQS) {
    if (e != TRIGGER_HQ_CAPTURED) return 0;
    // While another enemy HQ still stands, the other country drops out alone, if it has no HQ left
    // or its first one is a target, and the operation goes on.
    if (EnemyKeepsHq(a, b)) {
      const int first = FirstHq(o);
      if (!OwnsHq(o) || IsTarget(first)) {
        SetTarget(b, 0);
        RemoveCountry(o, COUNTRY_ELIMINATED);
      }
      return 0;
    }
    SetTarget(b, 0);
    DefeatCountry(o, COUNTRY_ELIMINATED);
    if (!HasEnemyInPlay(a)) DeclareWinner(a, COUNTRY_ELIMINATED);
    return 1;
  }
  if (CaptureColourOf(kind)) {
    const int x = CaptureColourOf(kind);
    if (IsCapture(e)) {
      if (o != x) {
        CheckCountryCollapse(a, o, b);
        return 0;
      }
      // Once the named colour has no HQ left, the building just captured is made a target, so the
      // capture wins even if it was not marked before.
      if (!OwnsHq(x)) SetTarget(b, 1);
      if (!IsTarget(b)) return 0;
      DeclareWinner(a, COUNTRY_HQ_LOST);
      DefeatCountry(x, COUNTRY_ELIMINATED);
      SetTarget(b, 0);
      return 1;
    }
    if (e == CHECK_END_OF_TURN && o != x && IsCountry(o) && !CountryHasForces(o))
      Decide(o, COUNTRY_HQ_LOST);
    return 0;
  }
  return 0;
}

}  // namespace

// The current country comes first if a person plays it, then the lowest-numbered human country,
// and 1 when no person plays at all.
int FirstHumanCountry() {
  const int current = Scenario().GetCurrentCountry();
  if (IsCountry(current) && CountryRow(current).GetControl() == CONTROL_HUMAN) return current;
  for (int c = 1; c <= kCountryCount; ++c) {
    if (CountryRow(c).GetControl() == CONTROL_HUMAN) return c;
  }
  return 1;
}

int CheckVictoryConditions(int acting, int other, int event, int building) {
  if (!IsCountry(acting)) return 0;
  // The alliance has to exist before the test below, so that a check against country 1 can end
  // there, and it lasts until this function returns.
  TemporaryPlayerAlliance alliance(acting);
  if (Allied(acting, other)) return 0;
  return CheckKind(acting, other, event, building);
}

// Losing a target eliminates the owner at once; losing another building does so only when no
// forces remain. The target flag is cleared either way, so the building does not count twice.
void CheckCountryCollapse(int acting, int owner, int building) {
  if (!IsCountry(owner)) return;
  if (IsTarget(building)) {
    EliminateCountry(owner);
    FireElimination(acting, owner);
  } else if (!CountryHasForces(owner)) {
    Decide(owner, COUNTRY_HQ_LOST);
    FireElimination(acting, owner);
  }
  SetTarget(building, 0);
}

void DeclareWinner(int country, int loser_state) {
  if (!IsCountry(country)) return;
  Decide(country, COUNTRY_WON);
  for (int c = 1; c <= kCountryCount; ++c) {
    // Countries decided earlier keep their state, so a defeat recorded before this call is not
    // replaced by loser_state.
    if (c == country || !TakesPart(c) || !Undecided(c)) continue;
    Decide(c, Allied(country, c) ? COUNTRY_WON : loser_state);
  }
  // A map a computer country won against the player is played, not cleared.
  StoreMapResult(PlayerSideHasWon() ? 1 : 0);
}

void DefeatCountry(int country, int state) {
  if (!IsCountry(country)) return;
  RemoveCountry(country, state);
  const int current = Scenario().GetCurrentCountry();
  FireElimination(current, country);
  // The rest is the end of the map, reached only when no undecided country outside the current
  // one's alliance remains. The check has by then made the undecided allies winners.
  if (CheckAllianceVictory(current) != 1) return;
  GetUpperCalls().SetComputerTurn(0);
  const int current_control = IsCountry(current) ? CountryRow(current).GetControl() : 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE) continue;
    const int owner = t.GetCountry();
    bool back = owner == current;
    if (!back && (current_control == 3 || current_control == 4) && IsCountry(owner)) {
      back = CountryRow(owner).GetControl() == CONTROL_HUMAN && Undecided(owner) &&
             AreAllied(owner, current);
    }
    if (back) RemoveTroopFromMap(static_cast<uint16_t>(i));
  }
  // The alliance left alone has just been made the winner: a human country still standing is in
  // it; one that lost its HQ stands no more than one eliminated or without forces.
  if (PlayerSideHasWon()) {
    StoreMapResult(1);
    if (IsCountry(current)) Decide(current, COUNTRY_WON);
  } else {
    Presentation().PlaySound(0);
    Presentation().PlaySound(kSoundMapLost);
    // A lost map is recorded as played (its turns) but not as cleared: the result stays 0.
    StoreMapResult(0);
  }
  GetUpperCalls().EndMapOrders();
  if (IsCountry(current))
    WriteCountryStatistics(CurrentTurn(), current, CountCommanderTroops(current, TROOP_UNDEPLOYED),
                           false);
}

// Two passes: the first must find no opponent before the second writes anything, so a 0 leaves all
// rows untouched. With no undecided country left the answer is 1 as well.
int CheckAllianceVictory(int country) {
  for (int c = 1; c <= kCountryCount; ++c) {
    if (TakesPart(c) && Undecided(c) && !Allied(c, country)) return 0;
  }
  for (int c = 1; c <= kCountryCount; ++c) {
    if (TakesPart(c) && Undecided(c) && Allied(c, country)) Decide(c, COUNTRY_WON);
  }
  return 1;
}

// Not a pure question: a 0 also writes COUNTRY_NO_FORCES and the current turn, over an earlier
// decision too. The turn sequence therefore tests that a country is undecided before asking.
int CountryHasForces(int country) {
  if (!IsCountry(country)) return 0;
  if (CountCommanderTroops(country, TROOP_UNDEPLOYED) > 0) return 1;
  Country row = CountryRow(country);
  for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
    const int corps = row.GetCorpsSlot(s);
    if (corps == 255) continue;
    Building b;
    for (int i = 0; i < kBuildingCount; ++i) {
      b.Attach(i);
      if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != country ||
          b.GetCommanderSlot(0) != corps)
        continue;
      if (CanDeployReserve(country, corps, b.GetPosition())) return 1;
      // Only the first headquarters under this corps is tried; the search then moves on to the
      // next corps slot.
      break;
    }
  }
  Decide(country, COUNTRY_NO_FORCES);
  return 0;
}

int CanDeployReserve(int country, int corps, unsigned hex) {
  const int x = hex & 0xFF;
  const int y = (hex >> 8) & 0xFF;
  HexInfo around[7];
  GetHexNeighbours(x, y, around);
  // The seventh entry is the headquarters hex itself, after its six neighbours.
  GetHexInfo(x, y, &around[6]);
  int classes[7];
  // Class 0 marks a hex off the map, and the test below treats it as closed to each weapon.
  for (int i = 0; i < 7; ++i) classes[i] = around[i].x == 255 ? 0 : around[i].terrain_class;
  const int32_t funds = CountryRow(country).GetFunds();
  Troop t;
  Weapon w;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != country || t.GetCorps() != corps ||
        !(t.GetStatus() & TROOP_UNDEPLOYED) || !w.Attach(t.GetWeaponId()))
      continue;
    bool can_enter = false;
    for (int cls : classes) can_enter |= cls != 0 && w.GetMoveCost(cls) != 0;
    // A reserve may cost up to 10000 more than the funds: with 2000 in hand a cost of 12000 passes
    // and 12001 does not. The terrain must also let the weapon enter at least one of the seven
    // hexes.
    if (can_enter && funds + 10000 >= static_cast<int32_t>(t.GetDeployCost())) return 1;
  }
  return 0;
}

// Stops at the first enemy with forces. Enemies found without any before that are decided on the
// way, by CountryHasForces.
int AllEnemiesDefeated(int country) {
  for (int c = 1; c <= kCountryCount; ++c) {
    if (c == country || Allied(country, c) || !TakesPart(c) ||
        CountryRow(c).GetState() != COUNTRY_IN_PLAY)
      continue;
    if (CountryHasForces(c) == 1) return 0;
  }
  return 1;
}

// Goes by the recorded decisions alone and changes nothing; an undecided enemy counts even if it
// has no forces.
int HasEnemyInPlay(int country) {
  for (int c = 1; c <= kCountryCount; ++c) {
    if (c != country && TakesPart(c) && Undecided(c) && !Allied(country, c)) return 1;
  }
  return 0;
}

// The lowest-numbered enemy that owns an HQ settles the answer, by whether its first HQ is a
// target.
int EnemyKeepsHq(int country, int /*building*/) {
  for (int c = 1; c <= kCountryCount; ++c) {
    if (c == country || Allied(country, c) || !TakesPart(c)) continue;
    const int hq = FirstHq(c);
    if (hq >= 0) return IsTarget(hq) ? 0 : 1;
  }
  return 0;
}

// Each call overwrites the entry, so the last one made while a map ends is the one that stays. A
// stage without an entry in the table stores nothing.
void StoreMapResult(int result) {
  Scenario scenario;
  const int entry = StageIndexOfCode(static_cast<uint16_t>(scenario.GetStageCode()));
  CampaignProgress progress;
  if (entry == 0xFFFF || !progress.SelectEntry(entry)) return;
  progress.SetEntryChapter(progress.GetChapter());
  progress.SetEntryTurns(scenario.GetTurn());
  progress.SetEntryResult(result);
}

// Looks at country 1 alone, whoever plays it, while PlayerSideHasWon asks about each human
// country.
bool PlayerHasWon() { return CountryRow(1).GetState() == COUNTRY_WON; }

void MarkCaptureTargets(int country) {
  Building b;
  bool any = false;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_NONE && b.GetOwner() == country && b.IsVictoryTarget()) {
      b.SetTargetMark(1);
      any = true;
    }
  }
  // Headquarters are marked only as a substitute, when the country owns no building set as a
  // victory target. The mark is separate from the victory target flag that the checks read.
  if (any) return;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_HEADQUARTERS && b.GetOwner() == country) b.SetTargetMark(1);
  }
}

void MarkVictoryTargets() {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    b.SetTargetMark(0);
  }
  int human = 1;
  // Counting down leaves the lowest-numbered human country in the variable, or 1 when there is
  // none.
  for (int c = kCountryCount; c >= 1; --c) {
    if (CountryRow(c).GetControl() == CONTROL_HUMAN) human = c;
  }
  const int kind = CountryRow(human).GetVictoryKind();
  if (kind == VICTORY_CAPTURE_HQS) {
    // Enemies are judged from country 1's side here, so the loop starts at 2. Kinds that name
    // neither headquarters nor a colour to capture leave the map without marks.
    for (int c = 2; c <= kCountryCount; ++c) {
      if (!Allied(1, c) && TakesPart(c)) MarkCaptureTargets(c);
    }
  } else if (CaptureColourOf(kind)) {
    MarkCaptureTargets(CaptureColourOf(kind));
  }
}
