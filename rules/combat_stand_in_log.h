// The stand-ins of an attack's presentation log what the troops of the combat record look like
// when they are called.
#pragma once

#include "core/stand_in_log.h"

class CombatRecord;
// Records a presentation call with what the troops of the record look like at that moment:
// values = mode, the attacker's machines, defender slot 0's machines, the attacker's ammunition
// in its weapon slot (-1 without a slot).
void RecordCombatStandInCall(const char* name, int mode, const CombatRecord* record);
