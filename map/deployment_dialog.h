// The deployment dialog: waiting troops of a corps are chosen from a grid and deployed on the
// hex the player clicked.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Runs the dialog for the target hex (x low byte, y high byte) and the corps: the troop slot to
// place there (its cost already taken from the funds), or 0xFFFF for none (the automatic
// deployment included, which then runs in the idle steps).
uint16_t ShowDeployment(win::Hwnd owner, int x, int y, uint16_t target_hex, int corps);
// After a deployment: when no troop of the country's corps waits any more, the commander says
// so.
void AnnounceCorpsDeployed(int country, int corps);
