/*
 * Runs the scenario's scripted events. RunEventTriggers walks the event table, asks MatchEvent
 * whether each event not yet done fits the call, applies the effects of one that does and then
 * jumps to its linked event or stops. Messages are collected during the walk and shown after it,
 * followed by the technologies gained. Situation talk is a separate queue with its own count:
 * reset it, queue lines, then show them.
 */
#include "rules/event_triggers.h"

#include <cstring>
#include <string_view>

#include "core/state_resets.h"
#include "core/window_registry.h"
#include "model/building.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/situation_talk.h"
#include "model/troop.h"
#include "rules/fuel.h"
#include "rules/hex_info.h"
#include "rules/presentation.h"
#include "rules/victory_texts.h"

namespace {

// A passing mark in the technology table: set when an event grants a technology and turned into 1
// once its notice has been shown at the end of the run.
constexpr int kTechPending = 10;
constexpr int kCityTerrain = 22;

int g_talk_count = 0;

bool IsCountry(int c) { return c >= 1 && c <= kCountryCount; }
bool TakesPart(Country& c) { return c.GetControl() >= 2 && c.GetControl() <= 4; }

bool InCorpsSlots(int country, int corps) {
  Country c;
  if (!IsCountry(country) || !c.Attach(country)) return false;
  for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
    if (c.GetCorpsSlot(s) == corps) return true;
  }
  return false;
}

// Form of trigger 11: a side is left alone, or a named country has been decided.
bool EliminationFormHolds(int a, int b, int c) {
  Country ca;
  if (IsCountry(a) && b == COUNTRY_NONE) {
    // Countries that take no part or already have a state turn are passed over. Each one left must
    // be allied with a; a single one that is not makes the form fail.
    for (int o = 1; o <= kCountryCount; ++o) {
      Country other;
      other.Attach(o);
      if (o == a || !TakesPart(other) || other.GetStateTurn() != 0) continue;
      if (!AreAllied(a, o)) return false;
    }
    return true;
  }
  if (IsCountry(a) && (b == 0 || b > COUNTRY_NONE)) {
    ca.Attach(a);
    return ca.GetState() != COUNTRY_IN_PLAY && ca.GetState() != COUNTRY_WON;
  }
  if (IsCountry(a) && IsCountry(b) && c == a) {
    Country cb;
    cb.Attach(b);
    return cb.GetState() != COUNTRY_IN_PLAY && cb.GetState() != COUNTRY_WON;
  }
  return false;
}

// Both named corps (stored + 1; 0 none) present for the kind.
bool CorpsPresent(const Scenario& e, int kind) {
  if (e.GetEventCorpsA() != 0 &&
      !EventCommanderCondition(e.GetEventCountryA(), e.GetEventCorpsA() - 1, kind))
    return false;
  if (e.GetEventCorpsB() != 0 &&
      !EventCommanderCondition(e.GetEventCountryB(), e.GetEventCorpsB() - 1, kind))
    return false;
  return true;
}

// Both skips go on to the next table entry, but kSkipChainOff also ends the chain. kFire has
// already passed the flag test inside MatchEvent, where an unset flag only skips. kFlagTest leaves
// that test to RunEventTriggers, where an unset flag within a chain ends the whole run.
enum class Match { kSkip, kSkipChainOff, kFire, kFlagTest, kEndRun };

// Steps 3 to 6 of the run: whether event e (selected) matches the call.
Match MatchEvent(const Scenario& e, bool chain, int turn, int k, int c, int r, int c2, int r2,
                 uint16_t h) {
  const int trigger = e.GetEventTrigger();
  const int a = e.GetEventCountryA();
  const int b = e.GetEventCountryB();
  if (trigger >= TRIGGER_ANTI_AIR_ATTACK && trigger <= TRIGGER_COMMANDER_WITH_USER) {
    // Elimination is left out because EliminationFormHolds gives a and b meanings of its own,
    // which need not match the two countries of the call.
    if (trigger != TRIGGER_COUNTRY_ELIMINATED &&
        ((IsCountry(a) && a != c) || (IsCountry(b) && b != c2)))
      return Match::kSkip;
    if (trigger <= TRIGGER_PORT_CAPTURED) {
      if (k != trigger) return Match::kSkip;
      if (a != 0 && a != COUNTRY_NONE && a != c) return Match::kSkip;
      // Corps are stored plus one so that 0 can mean any corps: a stored 8 matches corps 7.
      if (e.GetEventCorpsA() != 0 && e.GetEventCorpsA() - 1 != r) return Match::kSkip;
      if (b != 0 && b != COUNTRY_NONE && b != c2) return Match::kSkip;
      if (e.GetEventCorpsB() != 0 && e.GetEventCorpsB() - 1 != r2) return Match::kSkip;
      if (trigger >= TRIGGER_HQ_CAPTURED) {
        // A 255 in either byte of the stored hex leaves the place open; otherwise the whole 16-bit
        // position must be equal.
        const int hex = e.GetEventHex();
        if ((hex & 0xFF) != 255 && (hex >> 8) != 255 && hex != h) return Match::kSkip;
      }
    } else if (trigger == TRIGGER_COMMAND_ANNIHILATED) {
      // Nothing raises this trigger and no condition is defined for it: such an event never
      // matches (it used to fire on any call once its other tests passed).
      return Match::kSkip;
    } else if (trigger == TRIGGER_COUNTRY_ELIMINATED) {
      if (k != TRIGGER_COUNTRY_ELIMINATED) return Match::kSkip;
      if (!CorpsPresent(e, TRIGGER_COMMANDER_ON_MAP)) return Match::kSkipChainOff;
      if (!EliminationFormHolds(a, b, c)) return Match::kSkip;
    } else {
      // The remaining triggers are conditions on commanders. The kind of the call is not compared,
      // so such an event can match whatever call finds its condition true.
      if (!CorpsPresent(e, trigger)) return Match::kSkip;
    }
    if (e.GetEventFlag() != 0 && !e.IsFlagSet(e.GetEventFlag())) return Match::kSkip;
    return Match::kFire;
  }
  if (trigger != TRIGGER_NONE) return Match::kSkip;
  if (e.GetEventTurn() != 0) {
    if (turn != e.GetEventTurn()) return Match::kSkip;
    if (IsCountry(a) && a != c) return Match::kSkip;
    if (IsCountry(b) && b != c2) return Match::kSkip;
  } else {
    // On a won map a timing 2 event without a turn goes straight to the flag test, with no need of
    // a chain or of its corps.
    if (e.GetEventTiming() == 2 && k == TRIGGER_MAP_WON) return Match::kFlagTest;
    // Without a turn of its own, an event is reached only through a chain or, with timing 1, in
    // turn 0. If a named corps is then missing, the whole run ends instead of passing to the next
    // event.
    if (!chain && e.GetEventTiming() != 1) return Match::kSkip;
    if (e.GetEventTiming() == 1 && turn != 0) return Match::kSkip;
    if (!CorpsPresent(e, TRIGGER_COMMANDER_ON_MAP)) return Match::kEndRun;
  }
  const bool all_zero = a == 0 && b == 0 && e.GetEventCorpsA() == 0 && e.GetEventCorpsB() == 0 &&
                        e.GetEventTurn() == 0 && e.GetEventFlag() == 0 && e.GetEventTiming() == 0;
  if (all_zero && !chain) return Match::kSkip;
  // Only events with a turn can fail here, as those without one had the same test above.
  if (!CorpsPresent(e, TRIGGER_COMMANDER_ON_MAP)) return Match::kSkipChainOff;
  return Match::kFlagTest;
}

// Cuts the text to fit and always ends it with a zero, so size must be at least 1. Eight
// characters into a buffer of 5 leave four and the terminator.
void CopyText(std::string_view text, char* out, size_t size) {
  const size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

}  // namespace

// Country 0 never holds, and COUNTRY_NONE asks for a known corps that is not assigned. Country 1
// goes by the corps' state, and for the on-map kind also by its slots; kinds other than the two
// tested are false for it. Countries from 2 up go by their slots alone, whatever the kind.
bool EventCommanderCondition(int country, int corps, int kind) {
  Corps c;
  const bool known = corps >= 0 && corps < static_cast<int>(CorpsRecord::kRows) && c.Attach(corps);
  if (country == 0) return false;
  if (country == COUNTRY_NONE) return known && c.GetState() != CORPS_ASSIGNED;
  if (country == 1 && kind == TRIGGER_COMMANDER_ON_MAP)
    return (known && c.GetState() == 1) || InCorpsSlots(1, corps);
  if (country == 1 && kind == TRIGGER_COMMANDER_WITH_USER)
    return known && c.GetState() == CORPS_USER;
  if (country >= 2 && country <= kCountryCount) return InCorpsSlots(country, corps);
  return false;
}

void EventDismissCommander(int country, int corps_plus_one) {
  if (!IsCountry(country) || corps_plus_one == 0) return;
  const int d = corps_plus_one - 1;
  Country c;
  c.Attach(country);
  int slot = -1;
  for (int s = 0; s < CountryRecord::kCorpsSlotCount && slot < 0; ++s) {
    if (c.GetCorpsSlot(s) == d) slot = s;
  }
  // A corps that holds no slot of this country is left alone entirely: no troops are destroyed and
  // no headquarters is changed.
  if (slot < 0) return;
  c.SetCorpsSlot(slot, 255);
  // Must come before the loop below, which destroys the very troops being stored.
  if (country == 1) CampaignCarryOver().StoreCorpsTroops(1, d);
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == country && t.GetCorps() == d)
      DestroyTroop(static_cast<uint16_t>(i), t.GetPosition());
  }
  // Deployment marks come down before the headquarters changes and are worked out anew at the end,
  // when the map has its new state.
  Presentation().ClearMarks(0);
  Presentation().ShowDeployLegend(0);
  RefreshInfoWindows();
  Building b;
  MapHex hex;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != country ||
        b.GetCommanderSlot(0) != d)
      continue;
    b.SetCommanderSlot(0, 255);
    b.SetKind(BUILDING_CITY);
    // The hex keeps its own terrain and building kind, so both have to follow the change made to
    // the building.
    if (hex.AttachPos(b.GetPosition())) {
      hex.SetTerrain(kCityTerrain);
      hex.SetBuildingKind(BUILDING_CITY);
      hex.ClearHighlightMark();
    }
    break;
  }
  Presentation().ShowDeployLegend(1);
  Presentation().MarkDeployableHexes();
}

// Weapon numbers come plus one, with 0 for none: a 5 means weapon 4. Only a weapon not yet
// available is changed, so one already in use does not fall back to newly developed.
void EventScheduleWeapons(int /*country*/, int w1, int w2, int w3, int w4) {
  CampaignCarryOver store;
  for (int w : {w1, w2, w3, w4}) {
    if (w != 0 && store.GetWeaponState(w - 1) == WEAPON_NOT_AVAILABLE)
      store.SetWeaponState(w - 1, WEAPON_NEWLY_DEVELOPED);
  }
}

void EventAssignCommander(int country, int corps_plus_one, int join_kind) {
  if (corps_plus_one == 0) return;
  const int corps = corps_plus_one - 1;
  if (corps >= static_cast<int>(CorpsRecord::kRows)) return;
  // Join kind 1 puts the corps into the country's first free slot (255) and brings back its stored
  // troops; with no slot free nothing happens. Kinds 0 and 2 only change the corps' state, and
  // other kinds do nothing.
  if (join_kind == 1) {
    if (!IsCountry(country)) return;
    Country c;
    c.Attach(country);
    for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
      if (c.GetCorpsSlot(s) != 255) continue;
      c.SetCorpsSlot(s, corps);
      CampaignCarryOver().RestoreCorpsTroops(country, corps);
      return;
    }
    return;
  }
  if (join_kind == 0 || join_kind == 2) {
    Corps c;
    c.Attach(corps);
    // A corps with the user or in state 1 keeps its state, as appointing it would overwrite that.
    if (c.GetState() != CORPS_USER && c.GetState() != 1) c.SetState(CORPS_APPOINTED);
  }
}

// The call is described by its kind k, the country c and corps r concerned, the other side's c2
// and r2, and the hex h. Returns 1 when an event fired or the run was ended early, which can
// happen with nothing fired, and 0 otherwise.
int RunEventTriggers(win::Hwnd owner, int turn, int k, int c, int r, int c2, int r2, uint16_t h) {
  Presentation().ClearTalk();
  int n = 0;
  bool chain = false;
  bool pending = false;
  bool fired = false;
  bool ended = false;
  Scenario e;
  CampaignCarryOver store;
  int i = 0;
  while (i < ScenarioEventRecord::kCount && !ended) {
    e.SelectEvent(i);
    // Timing 1 events wait for the start of a turn, and timing 2 events with a turn for its end. A
    // timing 2 event without a turn passes, as MatchEvent also accepts it on a won map.
    if (e.IsEventDone() || (e.GetEventTiming() == 1 && k != TRIGGER_TURN_START) ||
        (e.GetEventTiming() == 2 && k != TRIGGER_TURN_END && e.GetEventTurn() != 0)) {
      ++i;
      continue;
    }
    const Match m = MatchEvent(e, chain, turn, k, c, r, c2, r2, h);
    if (m == Match::kEndRun) {
      ended = true;
      break;
    }
    if (m == Match::kSkip || m == Match::kSkipChainOff) {
      if (m == Match::kSkipChainOff) chain = false;
      ++i;
      continue;
    }
    if (e.GetEventFlag() != 0 && !e.IsFlagSet(e.GetEventFlag())) {
      if (chain) {
        ended = true;
        break;
      }
      ++i;
      continue;
    }
    // The event fires.
    fired = true;
    // Dismissal comes before joining, so a slot it frees can be filled by the same event.
    if (e.GetDismissEffect()) EventDismissCommander(e.GetDismissCountry(), e.GetDismissCorps());
    if (e.GetWeaponEffect())
      EventScheduleWeapons(e.GetEventCountryA(), e.GetEffectWeapon1(), e.GetEffectWeapon2(),
                           e.GetEffectWeapon3(), e.GetEffectWeapon4());
    if (e.GetJoinEffect())
      EventAssignCommander(e.GetEventCountryA(), e.GetJoinCorps(), e.GetJoinKind());
    if (e.GetTechEffect()) {
      for (int p = 0; p < ScenarioEventRecord::kTechPlaces; ++p) {
        const int tech = e.GetEffectTech(p);
        // Ids from the file outside the technology table are ignored.
        if (tech == 0xFFFF || tech >= CampaignCarryOverRecord::kTechCount) continue;
        store.SetTechAcquired(tech, kTechPending);
        pending = true;
      }
    }
    // A run keeps at most 59 messages; the messages of further events are dropped (the events
    // themselves still take effect).
    if (e.GetMessageEffect() && n < kMaxRunMessages) {
      const int speaker = e.GetMessageSpeaker() == 0 ? 255 : e.GetMessageSpeaker() - 1;
      char text[ScenarioEventRecord::kTextLen + 1];
      CopyText(e.GetEventText(), text, sizeof text);
      Presentation().AddTalkLine(speaker, 1, e.GetEventPicture(), 1, n, 0, text);
      ++n;
    }
    // Marked done before the link is followed, so each event fires once and links in a circle
    // still end. With 4 linked to 7 and 7 back to 4, the walk finds 4 done and goes on from 5.
    e.SetEventDone(1);
    if (e.GetFlagToSet() != 0) e.SetFlag(e.GetFlagToSet(), e.GetFlagValue());
    const int next = e.GetNextEvent();
    if (next == Scenario::kNoNextEvent) {
      ended = true;
      break;
    }
    e.SetNextEvent(Scenario::kNoNextEvent);
    // The chain outlasts the linked event: later entries are still matched as chained until a
    // missing corps switches it off or the run ends.
    chain = true;
    i = next;
  }
  if (!ended && !fired) return 0;
  // The closing line takes the next index after the messages; it is added even when there are
  // none, but the talk is then not shown.
  Presentation().AddTalkLine(255, 1, 0, 1, n, 1, "");
  if (n > 0) Presentation().ShowEventTalk(owner);
  // Notices follow the talk in table order. A technology granted by two events of the run is
  // announced once.
  if (pending) {
    for (int t = 0; t < CampaignCarryOverRecord::kTechCount; ++t) {
      if (store.IsTechAcquired(t) != kTechPending) continue;
      Presentation().ShowTechAcquired(owner, t);
      store.SetTechAcquired(t, 1);
    }
  }
  return 1;
}

// Raises a trigger with the current turn and the frame window as owner.
int FireEventTrigger(int country, int corps, int other_country, int other_corps, uint16_t hex,
                     int trigger) {
  Scenario scenario;
  return RunEventTriggers(PeekFrameWindow(), scenario.GetTurn(), trigger, country, corps,
                          other_country, other_corps, hex);
}

void ResetSituationTalk() { g_talk_count = 0; }

// Queues the first line not yet shown for this speaker and situation and marks it shown, so a
// repeated call takes the next one. The count comes back whether or not a line was added; a caller
// can tell only by comparing it with the count before.
int QueueSituationTalk(int speaker_corps, int situation) {
  if (g_talk_count >= kMaxRunMessages) return g_talk_count;
  GameImage image;
  SituationTalk talk;
  for (int row = 0; row < static_cast<int>(SituationTalkRecord::kRows); ++row) {
    talk.Attach(row);
    if (image.IsTalkShown(row) || talk.GetCommander() != speaker_corps + 1 ||
        talk.GetSituation() != situation)
      continue;
    image.SetTalkShown(row, 1);
    Presentation().AddTalkLine(speaker_corps, 1, talk.GetPicture(), 1, g_talk_count, 0,
                               talk.GetText());
    return ++g_talk_count;
  }
  return g_talk_count;
}

void ShowSituationTalk() {
  // Adds the closing line but leaves the count as it is, so ResetSituationTalk has to come before
  // the next batch.
  Presentation().AddTalkLine(1, 1, 0, 1, g_talk_count, 1, " ");
  Presentation().ShowSituationTalk();
}

namespace {
const StateReset kRulesEventTriggersReset(ResetStage::kAreas, ResetSituationTalk);
}  // namespace
