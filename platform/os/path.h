// Windows-style paths on a POSIX file system.
//
// The game builds its paths the Windows way: folders joined with '\', an optional drive prefix
// ("E:\TZ2\Midi\"), names in any letter case. This module maps such a path to a host path:
//   - '\' and '/' both separate components; a '\' that is the second byte of a CP932 double-byte
//     character belongs to that character and is kept;
//   - a drive prefix "X:" is replaced by the folder the drive table gives for X; a drive that is
//     not in the table does not exist (nothing under it can be opened);
//   - each component is looked up as written first, then in its spelling on disk (names beyond
//     ASCII are stored in UTF-8, host_names.h); when no entry of either name exists, the folder
//     is scanned for one that differs only in the case of ASCII letters.
//
// The program folder is a POSIX absolute path ending in '/' (the folder of the executable, the
// data folder of an installed game, or the folder a test or the environment variable
// TZ2_PROGRAM_DIR names). The game appends names to it with '\' separators; every path the os
// layer is given is normalised as above, so both forms mix.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os {

// --- The drive table -----------------------------------------------------------------------
// Empty by default: there is no CD drive. The environment variable TZ2_DRIVES fills it on first
// use, in the form "E=/some/folder;F=/other/folder".
void SetDriveMapping(char letter, std::string folder);
void ClearDriveMappings();
// The folder mapped to a drive letter (either case), if any.
std::optional<std::string> GetDriveMapping(char letter);

// --- Mapping and lookup ----------------------------------------------------------------------
// The path with its drive mapped and its separators made '/', without any lookup; nullopt when
// the path names a drive that is not in the table.
std::optional<std::string> MapPath(std::string_view path);

// The host path of a game path, with every component that exists in another letter case or
// encoding replaced by its spelling on disk. Components that exist in no case get their UTF-8
// spelling and keep the case given (so a file to be created is stored that way). nullopt for a
// drive that is not in the table.
std::optional<std::string> ResolvePath(std::string_view path);

// Compares two names ignoring the case of ASCII letters; the bytes of CP932 double-byte
// characters are compared exactly.
bool NamesEqualIgnoreCase(std::string_view a, std::string_view b);

// --- Splitting -------------------------------------------------------------------------------
// Like _splitpath: the drive ("E:" or empty), the folder up to and including its last separator
// ('/' or '\'), the file name and the extension with its dot.
struct SplitPathParts {
  std::string drive;
  std::string dir;
  std::string fname;
  std::string ext;
};
SplitPathParts SplitPath(std::string_view path);

// --- Showing a path ---------------------------------------------------------------------------
// A path as the player reads it in the file manager, in the CP932 of the game's texts: each
// name between '/' separators that is stored in UTF-8 on disk (the program folder, a folder the
// player named) is converted, a name the game spells in CP932 is kept; a character CP932 lacks,
// and a byte that is neither, shows as '?'. Only for showing: files are opened with the path's
// own bytes. In a path from the root of the host ("/home/..."), every separator shows as '/'.
std::string PathForDisplay(std::string_view path);

// --- The program file ------------------------------------------------------------------------
// The full path of the executable (from /proc/self/exe). With an override in force (set below,
// or the environment variable TZ2_PROGRAM_DIR), the executable's file name inside that folder;
// for an installed game, its file name inside the installed data folder (below).
std::string GetModuleFileName();
// The program folder of a game installed with its executable at `executable`: `data_folder`
// (the build's way from the executable's folder to the data, "../share/games/tz2", or an absolute
// folder) when that is a folder, as an absolute path without links ending in '/'; empty when it
// is not (a build's own program folder, where the data lies beside the executable).
std::string InstalledProgramFolder(std::string_view executable, std::string_view data_folder);
// The folder part of GetModuleFileName(), ending in '/'.
std::string GetModuleFolder();
// Makes the program folder `folder` (tests use a temporary folder); an empty text removes the
// override.
void SetProgramFolderOverride(std::string folder);

}  // namespace os
