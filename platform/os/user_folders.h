// The folders a Linux desktop gives each user for a program's own files (the XDG base
// directories), and whether a folder is the user's to write.
//
// A program installed for every user (its folder belongs to the system) or copied to a folder
// marked read-only cannot keep what a player writes beside itself: it keeps the player's
// settings in the user's settings folder and the player's own files in the user's data folder,
// as every desktop program does. All folders here are host paths ending in '/'.
#pragma once

#include <string>
#include <string_view>

namespace os {

// "$XDG_CONFIG_HOME/<program>/", or "$HOME/.config/<program>/" when XDG_CONFIG_HOME is unset,
// empty or not an absolute path. Empty when there is no home either (HOME unset and the user
// without a home in the user database). Nothing is made.
std::string UserConfigFolder(std::string_view program);
// "$XDG_DATA_HOME/<program>/", or "$HOME/.local/share/<program>/", by the same rule.
std::string UserDataFolder(std::string_view program);
// "$XDG_STATE_HOME/<program>/", or "$HOME/.local/state/<program>/", by the same rule: what the
// program keeps of itself between runs that is neither a setting nor the player's data (the
// real window's size).
std::string UserStateFolder(std::string_view program);
// "$XDG_RUNTIME_DIR/" when it names an absolute folder (the user's own, removed when the user
// logs out), else empty.
std::string UserRuntimeFolder();

// False when the folder exists and the user may not make files in it: no write bit at all (a
// folder marked read-only, which counts as such even for the administrator, as a file does), no
// right to write, or a read-only file system. True otherwise, a folder that does not exist
// included (nothing can be said of it, and nothing is moved away from it).
bool IsFolderWritable(const std::string& folder);

// Makes the folder and those above it that are missing, each for the user alone (mode 0700).
// True when the folder is there at the end.
bool MakeUserFolders(const std::string& folder);

// Copies each regular file of `from` into `to`, which must exist, through a temporary twin
// ("<name>.tmp") renamed into place, so that a copy cut off leaves no file part-written under
// the name. Files `to` already has are kept. The number of files copied.
int CopyFolderFiles(const std::string& from, const std::string& to);

}  // namespace os
