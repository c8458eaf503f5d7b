// Everything the rules show the player and everything they ask, in the rules' own terms: the
// messages and notices, the level-ups, the talks of the events, the map's marks and its view,
// the windows that follow the play, the battle of an attack, and the questions (the weapon of an
// attack, a yes or no). The rules call nothing above them to show or ask; they call the
// presentation installed here, in the order the play gives (a level-up is shown in the middle of
// the attack that earned it).
//
// The game's screens implement it and the shell installs them when the frame is made. Until then,
// and whenever nothing is installed, the rules run headless: nothing is shown and every question
// gets the default answer it is asked with, so the rules can be played and tested without a
// window.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class CombatRecord;
struct RouteRequest;

// How the battle of an attack is shown: the 3-D battle scene, the map animation with the result
// box, the map animation alone; or the attack is called off (only the player's weapon choice
// gives that).
constexpr int BATTLE_SHOW_VIEWER = 0;
constexpr int BATTLE_SHOW_MAP = 1;
constexpr int BATTLE_SHOW_QUICK = 2;
constexpr int BATTLE_SHOW_CANCEL = 3;

// The answer to the weapon question of an attack: the attacker's arm slot and how the battle is
// shown (BATTLE_SHOW_*).
struct BattleChoice {
  int slot;
  int show;
};

class RulesPresentation {
 public:
  virtual ~RulesPresentation() = default;

  // Messages and notices.
  // A text with a commander's face (-1 the operation's advisor) over the owner: 1 when the
  // player closed it with a click.
  virtual int ShowMessage(win::Hwnd owner, int face, const char* text) = 0;
  // The small notices over a troop on the map: a critical hit, a crash for want of fuel, the
  // machines a replenishment bought (over the owner).
  virtual void ShowCriticalHit(uint16_t troop) = 0;
  virtual void ShowFuelCrash(uint16_t troop) = 0;
  virtual void ShowReplenished(win::Hwnd owner, uint16_t troop, int machines) = 0;
  // A technology obtained, a base occupied by the country, the start of a person's turn.
  virtual void ShowTechAcquired(win::Hwnd owner, int technology) = 0;
  virtual void ShowOccupation(win::Hwnd owner, int country, int building) = 0;
  virtual void ShowTurnStart() = 0;
  // The troop has risen a level.
  virtual void ShowLevelUp(uint16_t troop) = 0;
  // An appointed corps has gone back to the player: its commander's details.
  virtual void ShowCommanderReturned(win::Hwnd owner, int corps) = 0;
  // A newly developed weapon the player may now produce: its details.
  virtual void ShowNewWeapon(win::Hwnd owner, int weapon) = 0;

  // Talks: the lines of one talk are filled first (0 to 89, the record with the end flag closes
  // it), then the talk is shown: the talk of the map's events, a commander's situation talk, the
  // talk of the campaign's events over the stage's picture.
  virtual void ClearTalk() = 0;
  virtual void AddTalkLine(int speaker, int kind, int voice, int shade, int index, int end, const char* text) = 0;
  virtual void ShowEventTalk(win::Hwnd owner) = 0;
  virtual void ShowSituationTalk() = 0;
  virtual void ShowCampaignTalk(win::Hwnd owner) = 0;

  // The map's marks: cleared (keep 1 leaves the highlight, reach and board marks), the hexes
  // where the current country may deploy, the reach and targets of a computed route.
  virtual void ClearMarks(int keep) = 0;
  virtual void MarkDeployableHexes() = 0;
  virtual void MarkRouteTargets(RouteRequest* request) = 0;

  // The map's view: the hex centred, the view's origin set or read (x in bits 0-7, y in bits
  // 16-23; 0 without a view), the visible map redrawn; the map window redrawn whole, its bars
  // with it (the country box names the country in play).
  virtual void CenterHex(int x, int y) = 0;
  virtual void SetViewOrigin(int x, int y) = 0;
  virtual uint32_t GetViewOrigin() = 0;
  virtual void RedrawMap() = 0;
  virtual void RedrawMapWindow() = 0;

  // The windows that follow the play: the troop window on a troop (0xFFFF the selected one), the
  // strategy information shown, the open troop lists, the technology list, the country
  // information and the situation, and every information window with the map (the headquarters
  // window's answer, 0 when it is not shown).
  virtual void UpdateTroopWindow(uint16_t troop) = 0;
  virtual void ShowStrategyInfo() = 0;
  virtual void RefreshTroopLists() = 0;
  virtual void RefreshTechList() = 0;
  virtual void UpdateCountryInfo() = 0;
  virtual void UpdateSituation() = 0;
  virtual int RefreshWindows() = 0;

  // The battle of an attack, after its resolution: the 3-D battle scene (kind is the attack's
  // order), the result box, the map animation in a phase (0 the wipe-out, 1 hits and wipe-out,
  // 2 the hits).
  virtual void ShowBattleScene(CombatRecord* record, int kind) = 0;
  virtual void ShowCombatResult(CombatRecord* record) = 0;
  virtual void PlayCombatAnimation(CombatRecord* record, int phase) = 0;

  // Questions, each asked with its default answer. The weapon and the showing of the player's
  // attack; a yes (1) or no (0) to the three lines.
  virtual BattleChoice ChooseBattleWeapon(CombatRecord* record, BattleChoice suggested) = 0;
  virtual int Confirm(const char* line1, const char* line2, const char* line3, int suggested) = 0;
};

// Shows nothing and answers every question with its default.
class HeadlessPresentation : public RulesPresentation {
 public:
  int ShowMessage(win::Hwnd, int, const char*) override { return 0; }
  void ShowCriticalHit(uint16_t) override {}
  void ShowFuelCrash(uint16_t) override {}
  void ShowReplenished(win::Hwnd, uint16_t, int) override {}
  void ShowTechAcquired(win::Hwnd, int) override {}
  void ShowOccupation(win::Hwnd, int, int) override {}
  void ShowTurnStart() override {}
  void ShowLevelUp(uint16_t) override {}
  void ShowCommanderReturned(win::Hwnd, int) override {}
  void ShowNewWeapon(win::Hwnd, int) override {}
  void ClearTalk() override {}
  void AddTalkLine(int, int, int, int, int, int, const char*) override {}
  void ShowEventTalk(win::Hwnd) override {}
  void ShowSituationTalk() override {}
  void ShowCampaignTalk(win::Hwnd) override {}
  void ClearMarks(int) override {}
  void MarkDeployableHexes() override {}
  void MarkRouteTargets(RouteRequest*) override {}
  void CenterHex(int, int) override {}
  void SetViewOrigin(int, int) override {}
  uint32_t GetViewOrigin() override { return 0; }
  void RedrawMap() override {}
  void RedrawMapWindow() override {}
  void UpdateTroopWindow(uint16_t) override {}
  void ShowStrategyInfo() override {}
  void RefreshTroopLists() override {}
  void RefreshTechList() override {}
  void UpdateCountryInfo() override {}
  void UpdateSituation() override {}
  int RefreshWindows() override { return 0; }
  void ShowBattleScene(CombatRecord*, int) override {}
  void ShowCombatResult(CombatRecord*) override {}
  void PlayCombatAnimation(CombatRecord*, int) override {}
  BattleChoice ChooseBattleWeapon(CombatRecord*, BattleChoice suggested) override { return suggested; }
  int Confirm(const char*, const char*, const char*, int suggested) override { return suggested; }
};

// The installed presentation, the headless one when none is.
RulesPresentation& Presentation();
// Installs the presentation (not owned; it must outlive its use); null goes back to the headless
// one.
void SetRulesPresentation(RulesPresentation* presentation);
