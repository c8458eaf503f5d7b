#include "map/combat_animation.h"

#include "rules/stand_in_calls.h"

// Stand-in until the animation lands: records the call and plays nothing.
void PlayMapCombatAnimation(win::Hwnd /*view*/, CombatRecord* record, int mode) {
  RecordCombatStandInCall("PlayMapCombatAnimation", mode, record);
}
