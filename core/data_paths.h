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

// The longest name the game builds on the program folder, its data folder included: the battle
// viewer's backgrounds in the Real folder. The settings file's name, the data folders' records
// and the samples' names in "GData\" are no longer.
constexpr const char kLongestNameInProgramFolder[] = "Data2\\back\\back_r\\BACK09r.bmp";
// The longest program folder the game can live in: every path built on it must fit a path
// buffer. The player's own folders beside it (below) follow the same rule, since they stand in
// for the program folder.
constexpr size_t kMaxProgramFolderBytes = kPathBytes - 1 - (sizeof kLongestNameInProgramFolder - 1);
static_assert(kMaxProgramFolderBytes == 230);

// Takes the program file's name and keeps its drive and folder as the program folder, then
// decides where the player's own files go (GetSettingsFolder, GetDefaultSavesFolder): 1. A
// folder longer than kMaxProgramFolderBytes is not taken (the program folder stays empty): a
// box says so and 0 tells the caller not to start; likewise a folder of the player's that is
// too long.
int InitProgramFolder(win::Hinstance instance);
const char* GetProgramFolder();
// Forgets the program folder, as before start-up (tests between cases).
void ResetProgramFolder();

// Where the player's own files are. A program folder the player can write holds them, as it
// always has: the settings file beside the program and the saves in its "GData\". A program
// folder the player cannot write (a game installed for every user, a copy marked read-only)
// holds only what the game comes with: the settings file is then in the player's settings
// folder (os::UserConfigFolder, "~/.config/tz2/") and the saves in "GData/" of the player's data
// folder (os::UserDataFolder, "~/.local/share/tz2/GData/"), which gets a copy of the saves the
// game comes with when it is made. Both are empty until InitProgramFolder.
const char* GetSettingsFolder();
// The saves' folder a settings file without a CGame folder gets.
const char* GetDefaultSavesFolder();
// The settings folder followed by `name`, by the builders' rule below.
char* MakeSettingsPath(const char* name, char* out);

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
