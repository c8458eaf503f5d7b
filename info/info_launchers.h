// The launchers of this subsystem: the modal dialogs they open (system menu, name entry; the
// weapon and troop details, the face message, the small event notice and the occupation
// announcement have their own headers), and the eight pop-up and MDI information windows not
// tied to an operation, created on first use, kept and refreshed.
#pragma once

#include "platform/win/win_types.h"

// Remembers the mode and runs the system menu dialog (template 535) over the parent: its result.
int ShowSystemMenu(win::Hwnd parent, int mode);
int GetSystemMenuMode();
void SetSystemMenuMode(int mode);
// Hands the text and the mode (sign-extended from 16 bits) to the name entry and runs it; the
// entered name is read with GetEnteredName.
void ShowNameEntry(win::Hwnd parent, int mode, const char* text);

// Each creates its window when it is no live window, posts it its update and answers 1.
int ShowFormationWindow(win::Hwnd parent, int mode, int troop);
int ShowTechDetails(win::Hwnd parent, int technology);
int ShowTerrainDetails(win::Hwnd parent, int weapon);
// Closes a visible arm details window first, so that it is drawn again from its first page.
int ShowArmDetails(win::Hwnd parent, int source, int subject);
int ShowLoadList(win::Hwnd parent, int troop);
int ShowCountryInfo(win::Hwnd client);
int ShowSituationWindow(win::Hwnd client);
win::Hwnd GetTechDetailsWindow();
win::Hwnd GetTerrainDetailsWindow();
win::Hwnd GetArmDetailsWindow();
// Destroys the formation, technology details, terrain details, arm details, load list,
// country, operation and situation windows that exist, and forgets them.
void DestroyInfoWindows();
// Every handle and mode forgotten, as at start (tests between cases).
void ResetInfoLaunchers();
