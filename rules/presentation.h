// Everything the rules show the player and everything they ask, in the rules' own terms: the
// messages and notices, the level-ups, the talks of the events, the map's marks and its view,
// the windows that follow the play, the sounds and the music, the battle of an attack, and the
// questions (the weapon of an attack, a yes or no). The rules call nothing above them to show or
// ask; they call the presentation installed here, in the order the play gives (a level-up is
// shown in the middle of the attack that earned it).
//
// A seam (core/seam.h): the game's screens fill in the table and the shell installs it when the
// frame is made. Until then, and whenever the defaults are installed, the rules run headless:
// nothing is shown or heard and every question gets the default answer it is asked with, so the
// rules can be played and tested without a window.
#pragma once

#include <cstdint>

#include "core/seam.h"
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

struct RulesPresentation {
  // Messages and notices.
  // A text with a commander's face (-1 the operation's advisor) over the owner: 1 when the
  // player closed it with a click.
  int (*ShowMessage)(win::Hwnd owner, int face, const char* text) = [](win::Hwnd, int,
                                                                       const char*) { return 0; };
  // The small notices over a troop on the map: a critical hit, a crash for want of fuel, the
  // machines a replenishment bought (over the owner).
  void (*ShowCriticalHit)(uint16_t troop) = [](uint16_t) {};
  void (*ShowFuelCrash)(uint16_t troop) = [](uint16_t) {};
  void (*ShowReplenished)(win::Hwnd owner, uint16_t troop, int machines) = [](win::Hwnd, uint16_t,
                                                                              int) {};
  // A technology obtained, a base occupied by the country, the start of a person's turn.
  void (*ShowTechAcquired)(win::Hwnd owner, int technology) = [](win::Hwnd, int) {};
  void (*ShowOccupation)(win::Hwnd owner, int country, int building) = [](win::Hwnd, int, int) {};
  void (*ShowTurnStart)() = [] {};
  // The troop has risen a level.
  void (*ShowLevelUp)(uint16_t troop) = [](uint16_t) {};
  // An appointed corps has gone back to the player: its commander's details.
  void (*ShowCommanderReturned)(win::Hwnd owner, int corps) = [](win::Hwnd, int) {};
  // A newly developed weapon the player may now produce: its details.
  void (*ShowNewWeapon)(win::Hwnd owner, int weapon) = [](win::Hwnd, int) {};

  // Talks: the lines of one talk are filled first (0 to 89, the record with the end flag closes
  // it), then the talk is shown: the talk of the map's events, a commander's situation talk, the
  // talk of the campaign's events over the stage's picture.
  void (*ClearTalk)() = [] {};
  void (*AddTalkLine)(int speaker, int kind, int voice, int shade, int index, int end,
                      const char* text) = [](int, int, int, int, int, int, const char*) {};
  void (*ShowEventTalk)(win::Hwnd owner) = [](win::Hwnd) {};
  void (*ShowSituationTalk)() = [] {};
  void (*ShowCampaignTalk)(win::Hwnd owner) = [](win::Hwnd) {};

  // The map's marks: cleared (keep 1 leaves the highlight, reach and board marks), the hexes
  // where the current country may deploy, the reach and targets of a computed route; the legend
  // of the deployable hexes beside the map shown (1) or taken away (0).
  void (*ClearMarks)(int keep) = [](int) {};
  void (*MarkDeployableHexes)() = [] {};
  void (*MarkRouteTargets)(RouteRequest* request) = [](RouteRequest*) {};
  void (*ShowDeployLegend)(int shown) = [](int) {};

  // The map's view: the hex centred, the view's origin set or read (x in bits 0-7, y in bits
  // 16-23; 0 without a view), the visible map redrawn; the map window redrawn whole, its bars
  // with it (the country box names the country in play); the headquarters window's map redrawn.
  void (*CenterHex)(int x, int y) = [](int, int) {};
  void (*SetViewOrigin)(int x, int y) = [](int, int) {};
  uint32_t (*GetViewOrigin)() = []() -> uint32_t { return 0; };
  void (*RedrawMap)() = [] {};
  void (*RedrawMapWindow)() = [] {};
  void (*RedrawHqMap)() = [] {};

  // The windows that follow the play: the troop window on a troop (0xFFFF the selected one), the
  // strategy information shown, the open troop lists, the technology list, the country
  // information and the situation, and every information window with the map (the headquarters
  // window's answer, 0 when it is not shown).
  void (*UpdateTroopWindow)(uint16_t troop) = [](uint16_t) {};
  void (*ShowStrategyInfo)() = [] {};
  void (*RefreshTroopLists)() = [] {};
  void (*RefreshTechList)() = [] {};
  void (*UpdateCountryInfo)() = [] {};
  void (*UpdateSituation)() = [] {};
  int (*RefreshWindows)() = [] { return 0; };

  // Sound and music: sound effect n of the table (0 stops the one playing); the music paused
  // (an HQ taken); the music track of a country's turn opened and played.
  void (*PlaySound)(int effect) = [](int) {};
  void (*PauseMusic)() = [] {};
  void (*PlayMusicTrack)(int track) = [](int) {};

  // The battle of an attack, after its resolution: the 3-D battle scene (kind is the attack's
  // order), the result box, the map animation in a phase (0 the wipe-out, 1 hits and wipe-out,
  // 2 the hits).
  void (*ShowBattleScene)(CombatRecord* record, int kind) = [](CombatRecord*, int) {};
  void (*ShowCombatResult)(CombatRecord* record) = [](CombatRecord*) {};
  void (*PlayCombatAnimation)(CombatRecord* record, int phase) = [](CombatRecord*, int) {};

  // Questions, each asked with its default answer. The weapon and the showing of the player's
  // attack; a yes (1) or no (0) to the three lines.
  BattleChoice (*ChooseBattleWeapon)(CombatRecord* record, BattleChoice suggested) =
      [](CombatRecord*, BattleChoice suggested) { return suggested; };
  int (*Confirm)(const char* line1, const char* line2, const char* line3, int suggested) =
      [](const char*, const char*, const char*, int suggested) { return suggested; };
};

// The presentation in force, the headless one before the screens' is installed.
inline const RulesPresentation& Presentation() { return SeamCalls<RulesPresentation>(); }
