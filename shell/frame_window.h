// The main frame window: the maximised MDI frame of class Zel2MainFrameWindow. It sets the
// program up when it is created, keeps its MDI client and menu bar laid out, runs the game
// flow's messages and the frame commands, and tears everything down when it closes.
#pragma once

#include "platform/win/win_types.h"

win::LResult Zel2MainFrameWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// Makes the model's messages about files it could not read or write the frame's warning boxes
// (done when the frame is created, before the game reads any of its files).
void InstallFileMessages();
// The teardown of the operation windows: their placements and the settings written, the
// windows destroyed, the computer stopped (the close and the end of a won operation). False
// when the settings file could not be written.
bool TeardownOperationWindows();
// The two refresh posts after the title and the settings: the wallpaper reloaded, the HQ
// window redrawn.
void PostFrameRefresh();
// Tells the player, once at the start, that the settings file is too large for the game to read
// or to rewrite with its own lines, and that the close replaces it with one of the settings
// alone. Nothing for a file that fits.
void TellSettingsFileTooLarge();
