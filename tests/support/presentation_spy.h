// A spy on the battle of an attack: installed over the presentation of the rules (the game's
// screens, as the test reset installs them), it writes down each call that shows the battle
// with the attacker's and defender's strengths and the attacker's ammunition as they are at the
// call, then passes every call on, so the screens show what they show without it. A test's own
// recorders (a map view that watches the animation) write into the same log, so the order of the
// whole presentation can be read back.
#pragma once

#include <string>
#include <vector>

#include "model/troop.h"
#include "rules/combat_record.h"
#include "rules/presentation.h"

namespace presentation_spy {

struct Call {
  std::string name;
  // The mode the call was made with, then the attacker's strength, the defender's strength and
  // the attacker's ammunition in its attack slot (-1 where there is none).
  int values[4];
};

inline std::vector<Call>& Calls() {
  static std::vector<Call> calls;
  return calls;
}

inline void Record(const char* name, int mode, const CombatRecord* record) {
  int attacker = -1, defender = -1, ammo = -1;
  if (record != nullptr) {
    Troop t;
    if (t.Attach(record->GetAttacker())) {
      attacker = t.GetStrength();
      if (record->GetAttackerSlot() != COMBAT_SLOT_NONE) ammo = t.GetAmmo(record->GetAttackerSlot());
    }
    if (t.Attach(record->GetDefender(0))) defender = t.GetStrength();
  }
  Calls().push_back(Call{name, {mode, attacker, defender, ammo}});
}

inline bool Called(const char* name) {
  for (const Call& c : Calls()) {
    if (c.name == name) return true;
  }
  return false;
}

// Passes every call on to the presentation it was installed over.
class ForwardingPresentation : public RulesPresentation {
 public:
  explicit ForwardingPresentation(RulesPresentation& inner) : inner_(inner) {}
  int ShowMessage(win::Hwnd owner, int face, const char* text) override { return inner_.ShowMessage(owner, face, text); }
  void ShowCriticalHit(uint16_t troop) override { inner_.ShowCriticalHit(troop); }
  void ShowFuelCrash(uint16_t troop) override { inner_.ShowFuelCrash(troop); }
  void ShowReplenished(win::Hwnd owner, uint16_t troop, int machines) override {
    inner_.ShowReplenished(owner, troop, machines);
  }
  void ShowTechAcquired(win::Hwnd owner, int technology) override { inner_.ShowTechAcquired(owner, technology); }
  void ShowOccupation(win::Hwnd owner, int country, int building) override {
    inner_.ShowOccupation(owner, country, building);
  }
  void ShowTurnStart() override { inner_.ShowTurnStart(); }
  void ShowLevelUp(uint16_t troop) override { inner_.ShowLevelUp(troop); }
  void ShowCommanderReturned(win::Hwnd owner, int corps) override { inner_.ShowCommanderReturned(owner, corps); }
  void ShowNewWeapon(win::Hwnd owner, int weapon) override { inner_.ShowNewWeapon(owner, weapon); }
  void ClearTalk() override { inner_.ClearTalk(); }
  void AddTalkLine(int speaker, int kind, int voice, int shade, int index, int end, const char* text) override {
    inner_.AddTalkLine(speaker, kind, voice, shade, index, end, text);
  }
  void ShowEventTalk(win::Hwnd owner) override { inner_.ShowEventTalk(owner); }
  void ShowSituationTalk() override { inner_.ShowSituationTalk(); }
  void ShowCampaignTalk(win::Hwnd owner) override { inner_.ShowCampaignTalk(owner); }
  void ClearMarks(int keep) override { inner_.ClearMarks(keep); }
  void MarkDeployableHexes() override { inner_.MarkDeployableHexes(); }
  void MarkRouteTargets(RouteRequest* request) override { inner_.MarkRouteTargets(request); }
  void CenterHex(int x, int y) override { inner_.CenterHex(x, y); }
  void SetViewOrigin(int x, int y) override { inner_.SetViewOrigin(x, y); }
  uint32_t GetViewOrigin() override { return inner_.GetViewOrigin(); }
  void RedrawMap() override { inner_.RedrawMap(); }
  void RedrawMapWindow() override { inner_.RedrawMapWindow(); }
  void UpdateTroopWindow(uint16_t troop) override { inner_.UpdateTroopWindow(troop); }
  void ShowStrategyInfo() override { inner_.ShowStrategyInfo(); }
  void RefreshTroopLists() override { inner_.RefreshTroopLists(); }
  void RefreshTechList() override { inner_.RefreshTechList(); }
  void UpdateCountryInfo() override { inner_.UpdateCountryInfo(); }
  void UpdateSituation() override { inner_.UpdateSituation(); }
  int RefreshWindows() override { return inner_.RefreshWindows(); }
  void ShowBattleScene(CombatRecord* record, int kind) override { inner_.ShowBattleScene(record, kind); }
  void ShowCombatResult(CombatRecord* record) override { inner_.ShowCombatResult(record); }
  void PlayCombatAnimation(CombatRecord* record, int phase) override { inner_.PlayCombatAnimation(record, phase); }
  BattleChoice ChooseBattleWeapon(CombatRecord* record, BattleChoice suggested) override {
    return inner_.ChooseBattleWeapon(record, suggested);
  }
  int Confirm(const char* line1, const char* line2, const char* line3, int suggested) override {
    return inner_.Confirm(line1, line2, line3, suggested);
  }

 private:
  RulesPresentation& inner_;
};

// Writes down the result box of the battle before the screens show it.
class ResultBoxSpy : public ForwardingPresentation {
 public:
  using ForwardingPresentation::ForwardingPresentation;
  void ShowCombatResult(CombatRecord* record) override {
    Record("ShowCombatResult", 0, record);
    ForwardingPresentation::ShowCombatResult(record);
  }
};

// Installs the spy over the presentation installed now, with an empty log, for its own length.
class SpyScope {
 public:
  SpyScope() : before_(Presentation()), spy_(before_) {
    Calls().clear();
    SetRulesPresentation(&spy_);
  }
  ~SpyScope() {
    if (&Presentation() == &spy_) SetRulesPresentation(&before_);
    Calls().clear();
  }
  SpyScope(const SpyScope&) = delete;
  SpyScope& operator=(const SpyScope&) = delete;

 private:
  RulesPresentation& before_;
  ResultBoxSpy spy_;
};

}  // namespace presentation_spy
