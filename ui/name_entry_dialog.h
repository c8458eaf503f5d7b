// The name-entry dialog: one edit line that asks for a name (the army, a corps, a saved game).
// The caller leaves the initial text and the allowed length in the name-entry record, opens
// template 535 with NameEntryDialogProc (OpenNameEntryDialog does it) and reads the entered name
// afterwards, or null when the user cancelled.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// The dialog's places, in dialog coordinates.
constexpr int kNameEditX = 57;
constexpr int kNameEditY = 36;
constexpr int kNameEditWideWidth = 219;  // mode 1
constexpr int kNameEditNarrowWidth = 180;
constexpr int kNameEditHeight = 19;
constexpr int kNameEditId = 9001;

// The longest name of each mode, in bytes.
constexpr int kNameBytesWide = 20;    // mode 1
constexpr int kNameBytesNarrow = 16;  // any other non-zero mode

// Copies the text into the record and sets the mode (1: up to 20 bytes; other non-zero values:
// up to 16 bytes; 0: cancelled).
void SetNameEntryText(const char* text, int mode);
int GetNameEntryMode();
// The record's text when the mode is non-zero, else null.
const char* GetEnteredName();

// The dialog procedure (template 535, parameter 0); the dialog result is 1.
intptr_t NameEntryDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Opens the dialog modally over `owner` with the record; the dialog result is 1.
int OpenNameEntryDialog(win::Hwnd owner);

// Asks for the army name in the name-entry dialog (at most 16 bytes) with the default name; the
// entered name, or null when the entry was cancelled.
const char* AskArmyName(win::Hwnd owner, const char* default_name);
