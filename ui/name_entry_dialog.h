// The name-entry dialog: one edit line that asks for a name (the army, a corps, a saved game).
// The caller leaves the initial text and the allowed length in the name-entry record, opens the
// dialog and reads the entered name afterwards, or null when the user cancelled.
#pragma once

#include "platform/win/win_types.h"

// Copies the text into the record and sets the mode (1: up to 20 bytes; other non-zero values:
// up to 16 bytes; 0: cancelled).
void SetNameEntryText(const char* text, int mode);
int GetNameEntryMode();
// The record's text when the mode is non-zero, else null.
const char* GetEnteredName();
// Opens the dialog modally over `owner`; the dialog result is 1.
int OpenNameEntryDialog(win::Hwnd owner);

// Asks for the army name in the name-entry dialog (at most 16 bytes) with the default name; the
// entered name, or null when the entry was cancelled.
const char* AskArmyName(win::Hwnd owner, const char* default_name);
