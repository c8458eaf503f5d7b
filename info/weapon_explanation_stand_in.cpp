// Stand-ins until the weapon explanation dialog and its file reader land.
#include "core/stand_in_log.h"
#include "info/later_windows_stand_in.h"

void ShowWeaponExplanation(win::Hwnd, int weapon) { RecordStandInCall("ShowWeaponExplanation", weapon); }

int LoadWeaponExplanation(int) { return 0; }

const char* WeaponExplanationLine(int line) { return line >= 0 && line <= 2 ? "  " : nullptr; }

void FreeExplanationFile() {}
