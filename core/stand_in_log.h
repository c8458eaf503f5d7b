// One running log of the calls that reach the stand-ins of screens, sounds and rules not built
// yet (the battle viewer, the weapon-selection dialog, the map animation, the result box, the
// event triggers and talk, the level-up notice), so the order in which an attack calls them can
// be read back. Each stand-in writes its name and what it saw (up to four values).
#pragma once

#include <string>
#include <vector>

struct StandInCall {
  std::string name;
  int values[4];
};

void RecordStandInCall(const char* name, int a = 0, int b = 0, int c = 0, int d = 0);
const std::vector<StandInCall>& GetStandInCalls();
void ClearStandInCalls();
