// The single-instance rule across processes.
#pragma once

#include <string_view>

namespace os {

// True when this process is the first of this user to hold the lock of that name on this
// program folder. The lock names the folder by what the file system knows it as (its device
// and inode), so that the same folder reached by another path (a link, a bind mount) is the same
// folder, and it is the user's own: another user's copy of the game holds a lock of its own.
// It is an exclusive lock on the file "<name>-<device>-<inode>.lock" in the user's runtime
// folder (UserRuntimeFolder, user_folders.h), or, when there is none or it cannot hold the file,
// on an abstract local socket of the same name with the user's number in it. The lock is held
// until the process ends, and its file goes with it. Asking again in the process that holds it
// answers true.
bool AcquireInstanceLock(std::string_view name);

}  // namespace os
