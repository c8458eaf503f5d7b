#include "map/combat_animation.h"

#include "rules/combat_stand_in_log.h"

// Stand-in until the animation lands: records the call and plays nothing.
void PlayMapCombatAnimation(win::Hwnd /*view*/, CombatRecord* record, int mode) {
  RecordCombatStandInCall("PlayMapCombatAnimation", mode, record);
}
