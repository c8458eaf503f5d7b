// The program folder and the builders of every data file path: a folder text followed by a name.
//
// The program folder is the folder of the executable as the platform gives it: a POSIX absolute
// path ending in '/'. Names and data folders appended to it use '\' like the rest of the game's
// paths; the file layer accepts both separators and any letter case.
#pragma once

#include <cstddef>

#include "platform/win/win_types.h"

// Room of every path buffer of the game, terminator included.
constexpr size_t kPathBytes = 260;

// The longest program folder the game can live in: the settings keep its data folders in
// records of kPathBytes, and the longest of them ("Terrain\\") must still fit.
constexpr size_t kMaxProgramFolderBytes = kPathBytes - 1 - 8;

// Takes the program file's name and keeps its drive and folder as the program folder: 1. A
// folder longer than kMaxProgramFolderBytes is not taken (the program folder stays empty): a
// box says so and 0 tells the caller not to start.
int InitProgramFolder(win::Hinstance instance);
const char* GetProgramFolder();
// Forgets the program folder, as before start-up (tests between cases).
void ResetProgramFolder();

// Each writes the folder followed by `name` into `out` (kPathBytes bytes) and returns `out`.
// Folder texts come from the user's settings file: a result that would not fit is refused and
// `out` holds the empty text (a path cut short would name another file).
char* MakeProgramPath(const char* name, char* out);
char* MakeDataPath(const char* name, char* out);    // BData
char* MakeMapPath(const char* name, char* out);     // Map
char* MakeCGamePath(const char* name, char* out);   // CGame
char* MakeWallPath(const char* name, char* out);    // Wall
char* MakeWavePath(const char* name, char* out);    // Wave
char* MakeUnitPath(const char* name, char* out);    // Unit
char* MakeWeaponPath(const char* name, char* out);  // Weapon
char* MakeAviPath(const char* name, char* out);     // Avi

// The builders' rule on any folder: folder + name into `out` of kPathBytes, or the empty text.
char* JoinPath(const char* folder, const char* name, char* out);
