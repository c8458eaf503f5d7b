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

class RecordingPresentation : public HeadlessPresentation {
 public:
  // The answers to the questions; the suggested ones while show (or confirm) is -1.
  BattleChoice weapon_answer{0, -1};
  int confirm_answer = -1;
  // What the weapon question was asked with.
  BattleChoice suggested{-1, -1};
  // Runs at the level-up notice, to look at what the rules have done by then.
  std::function<void(uint16_t)> at_level_up;

  int ShowMessage(win::Hwnd, int face, const char*) override {
    Note("Message " + N(face));
    return 0;
  }
  void ShowCriticalHit(uint16_t troop) override { Note("CriticalHit " + N(troop)); }
  void ShowTurnStart() override { Note("TurnStart"); }
  void ShowLevelUp(uint16_t troop) override {
    Note("LevelUp " + N(troop));
    if (at_level_up) at_level_up(troop);
  }
  void ClearTalk() override { Note("ClearTalk"); }
  void AddTalkLine(int speaker, int, int, int, int index, int end, const char*) override {
    Note("TalkLine " + N(index) + (end ? " end" : " of " + N(speaker)));
  }
  void ShowEventTalk(win::Hwnd) override { Note("EventTalk"); }
  void ShowSituationTalk() override { Note("SituationTalk"); }
  void ClearMarks(int keep) override { Note("ClearMarks " + N(keep)); }
  void MarkDeployableHexes() override { Note("MarkDeployableHexes"); }
  void CenterHex(int x, int y) override { Note("CenterHex " + N(x) + "," + N(y)); }
  void SetViewOrigin(int x, int y) override { Note("SetViewOrigin " + N(x) + "," + N(y)); }
  void RedrawMapWindow() override { Note("RedrawMapWindow"); }
  void UpdateTroopWindow(uint16_t troop) override { Note("UpdateTroopWindow " + N(troop)); }
  void ShowStrategyInfo() override { Note("ShowStrategyInfo"); }
  void RefreshTroopLists() override { Note("RefreshTroopLists"); }
  void UpdateSituation() override { Note("UpdateSituation"); }
  int RefreshWindows() override {
    Note("RefreshWindows");
    return 0;
  }
  void ShowBattleScene(CombatRecord*, int kind) override { Note("BattleScene " + N(kind)); }
  void ShowCombatResult(CombatRecord*) override { Note("CombatResult"); }
  void PlayCombatAnimation(CombatRecord*, int phase) override { Note("Animation " + N(phase)); }
  BattleChoice ChooseBattleWeapon(CombatRecord*, BattleChoice s) override {
    Note("ChooseWeapon");
    suggested = s;
    return weapon_answer.show < 0 ? s : weapon_answer;
  }
  int Confirm(const char* line1, const char*, const char*, int s) override {
    Note(std::string("Confirm ") + line1);
    return confirm_answer < 0 ? s : confirm_answer;
  }
};

// The rules' calls into the computer player and the map's orders, written into the log; the
// computer-turn flag follows the switch. The others keep their defaults.
inline void InstallRecordingUpperCalls() {
  UpperCalls calls{};
  calls.SetComputerTurn = [](int on) {
    Note("SetComputerTurn " + N(on));
    SetComputerTurnFlag(on != 0);
  };
  calls.ResetComputerPlayer = [](int country) { Note("ResetComputerPlayer " + N(country)); };
  calls.ResetOrderContext = [] { Note("ResetOrderContext"); };
  calls.EndMapOrders = [] { Note("EndMapOrders"); };
  SetUpperCalls(calls);
}

// The recording presentation installed, with an empty log, for the scope's length; the one
// installed before comes back after.
class RecordingScope {
 public:
  explicit RecordingScope(RecordingPresentation& shown) : before_(&Presentation()) {
    Log().clear();
    SetRulesPresentation(&shown);
  }
  ~RecordingScope() { SetRulesPresentation(before_); }
  RecordingScope(const RecordingScope&) = delete;
  RecordingScope& operator=(const RecordingScope&) = delete;

 private:
  RulesPresentation* before_;
};

}  // namespace recording_presentation
