#include "realfight/battle_scene.h"

#include "rules/combat_stand_in_log.h"

// Stand-in until the battle viewer lands: records the call and shows nothing.
int ShowBattleScene(win::Hwnd /*owner*/, CombatRecord* record, int kind) {
  RecordCombatStandInCall("ShowBattleScene", kind, record);
  return 1;
}
