// The short message of a weapon type from "unitmsg.dat" in the data folder: the three lines the
// troop and weapon detail dialogs and the map's advice window show.
#pragma once

// Loads the file and keeps the text of the weapon's record (key weapon + 1) as lines; the line
// count, 0 when the file or the record is missing. A missing or damaged file is reported once
// in a run; later calls give 0 lines without a box. The file stays loaded until
// FreeExplanationFile.
int LoadWeaponExplanation(int weapon);
// Line n (0 to 2) of the loaded message without its line break; "  " for a line at or past the
// line count (so also when nothing is loaded); null for a line outside 0 to 2.
const char* WeaponExplanationLine(int n);
// Frees the loaded file and its lines; safe when nothing is loaded.
void FreeExplanationFile();
// Forgets that a bad file was reported, as at the start of a run (tests between cases).
void ResetWeaponMessages();
