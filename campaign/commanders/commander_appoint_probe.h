// What the tests read of campaign/commanders/commander_appoint that the game itself never asks for.
#pragma once

#include "campaign/commanders/commander_appoint.h"

// True once the appointment answers the mouse (its buttons are drawn).
bool IsAppointmentReady(win::Hwnd dialog);
