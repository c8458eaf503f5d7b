// Counting the troops of a corps, for the headquarters screens and the info windows' lists.
#pragma once

// Remembers `corps` unless it is -1 (then the corps of the last call is counted again), and
// answers the number of troop rows in use (weapon id not 0xFFFF) of the remembered corps,
// counting no further than 20.
int CountCorpsTroops(int corps);
