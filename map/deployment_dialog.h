// The deployment dialog of a corps and the announcement that a corps has been deployed.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The troop of the corps the player chose to deploy next to the place (x low byte, y high
// byte), or 0xFFFF when none was.
uint16_t ShowDeployment(win::Hwnd owner, int x, int y, uint16_t place, int corps);
// Announces that the corps of the country has no waiting troop left.
void AnnounceCorpsDeployed(int country, int corps);
