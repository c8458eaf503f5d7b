// The single-instance rule across processes.
#pragma once

#include <string_view>

namespace os {

// True when this process is the first to hold the lock of that name: an exclusive lock on the
// file "<name>.lock" in the program folder (GetModuleFolder), or, when that folder cannot hold
// the file, on an abstract local socket named after the folder and the name. The lock is held
// until the process ends. Asking again in the process that holds it answers true.
bool AcquireInstanceLock(std::string_view name);

}  // namespace os
