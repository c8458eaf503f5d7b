// A presentation of the rules that shows nothing and writes down every call that would show or
// ask, with its arguments, in one log with the rules' calls upward (InstallRecordingUpperCalls).
// A test installs it for its own length (RecordingScope) and reads the order of the calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/computer_turn.h"
#include "rules/presentation.h"
#include "rules/upper_calls.h"

namespace recording_presentation {

inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
inline void Note(std::string call) { Log().push_back(std::move(call)); }
inline std::string N(int n) { return std::to_string(n); }

// What the recording answers, and what it was asked with.
struct RecordingPresentation {
  // The answers to the questions; the suggested ones while show (or confirm) is -1.
  BattleChoice weapon_answer{0, -1};
  int confirm_answer = -1;
  // What the weapon question was asked with.
  BattleChoice suggested{-1, -1};
  // Runs at the level-up notice, to look at what the rules have done by then.
  std::function<void(uint16_t)> at_level_up;
};

// The recording in force (its scope's).
inline RecordingPresentation*& Recording() {
  static RecordingPresentation* recording = nullptr;
  return recording;
}

// The presentation that writes the calls down; the calls it does not write down stay headless.
inline RulesPresentation RecordingCalls() {
  RulesPresentation p;
  p.ShowMessage = [](win::Hwnd, int face, const char*) {
    Note("Message " + N(face));
    return 0;
  };
  p.ShowCriticalHit = [](uint16_t troop) { Note("CriticalHit " + N(troop)); };
  p.ShowOccupation = [](win::Hwnd, int country, int building) {
    Note("Occupation " + N(country) + " " + N(building));
  };
  p.ShowTurnStart = [] { Note("TurnStart"); };
  p.ShowLevelUp = [](uint16_t troop) {
    Note("LevelUp " + N(troop));
    if (Recording()->at_level_up) Recording()->at_level_up(troop);
  };
  p.ClearTalk = [] { Note("ClearTalk"); };
  p.AddTalkLine = [](int speaker, int, int, int, int index, int end, const char*) {
    Note("TalkLine " + N(index) + (end ? " end" : " of " + N(speaker)));
  };
  p.ShowEventTalk = [](win::Hwnd) { Note("EventTalk"); };
  p.ShowSituationTalk = [] { Note("SituationTalk"); };
  p.ClearMarks = [](int keep) { Note("ClearMarks " + N(keep)); };
  p.MarkDeployableHexes = [] { Note("MarkDeployableHexes"); };
  p.ShowDeployLegend = [](int shown) { Note("DeployLegend " + N(shown)); };
  p.CenterHex = [](int x, int y) { Note("CenterHex " + N(x) + "," + N(y)); };
  p.SetViewOrigin = [](int x, int y) { Note("SetViewOrigin " + N(x) + "," + N(y)); };
  p.RedrawMapWindow = [] { Note("RedrawMapWindow"); };
  p.RedrawHqMap = [] { Note("RedrawHqMap"); };
  p.UpdateTroopWindow = [](uint16_t troop) { Note("UpdateTroopWindow " + N(troop)); };
  p.ShowStrategyInfo = [] { Note("ShowStrategyInfo"); };
  p.RefreshTroopLists = [] { Note("RefreshTroopLists"); };
  p.UpdateSituation = [] { Note("UpdateSituation"); };
  p.RefreshWindows = [] {
    Note("RefreshWindows");
    return 0;
  };
  p.PlaySound = [](int effect) { Note("Sound " + N(effect)); };
  p.PauseMusic = [] { Note("PauseMusic"); };
  p.PlayMusicTrack = [](int track) { Note("MusicTrack " + N(track)); };
  p.ShowBattleScene = [](CombatRecord*, int kind) { Note("BattleScene " + N(kind)); };
  p.ShowCombatResult = [](CombatRecord*) { Note("CombatResult"); };
  p.PlayCombatAnimation = [](CombatRecord*, int phase) { Note("Animation " + N(phase)); };
  p.ChooseBattleWeapon = [](CombatRecord*, BattleChoice s) {
    Note("ChooseWeapon");
    RecordingPresentation& r = *Recording();
    r.suggested = s;
    return r.weapon_answer.show < 0 ? s : r.weapon_answer;
  };
  p.Confirm = [](const char* line1, const char*, const char*, int s) {
    Note(std::string("Confirm ") + line1);
    return Recording()->confirm_answer < 0 ? s : Recording()->confirm_answer;
  };
  return p;
}

// The rules' calls into the computer player, the map's orders and the game flow, written into
// the log; the computer-turn flag follows the switch. The others keep their defaults.
inline void InstallRecordingUpperCalls() {
  UpperCalls calls;
  calls.SetComputerTurn = [](int on) {
    Note("SetComputerTurn " + N(on));
    SetComputerTurnFlag(on != 0);
  };
  calls.ResetComputerPlayer = [](int country) { Note("ResetComputerPlayer " + N(country)); };
  calls.ResetOrderContext = [] { Note("ResetOrderContext"); };
  calls.EndMapOrders = [] { Note("EndMapOrders"); };
  calls.EndOperation = [] { Note("EndOperation"); };
  InstallSeam(calls);
}

// The recording presentation installed, with an empty log, for the scope's length; the one
// installed before comes back after.
class RecordingScope {
 public:
  explicit RecordingScope(RecordingPresentation& shown) : before_(Presentation()) {
    Log().clear();
    Recording() = &shown;
    InstallSeam(RecordingCalls());
  }
  ~RecordingScope() {
    InstallSeam(before_);
    Recording() = nullptr;
  }
  RecordingScope(const RecordingScope&) = delete;
  RecordingScope& operator=(const RecordingScope&) = delete;

 private:
  RulesPresentation before_;
};

}  // namespace recording_presentation
