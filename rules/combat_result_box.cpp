#include "rules/combat_result_box.h"

#include "rules/stand_in_calls.h"

// Stand-in until the box's screen lands: records the call and answers as the box would (1).
int ShowCombatResult(win::Hwnd /*owner*/, CombatRecord* record) {
  RecordCombatStandInCall("ShowCombatResult", 0, record);
  return 1;
}
