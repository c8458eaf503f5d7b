/*
 * Counts the running activations per state address, so that a state destroyed in a nested call is
 * freed only by the outermost leave.
 */
#include "core/window_state.h"

#include <unordered_map>

namespace detail {
namespace {

struct Activations {
  int running = 0;
  bool destroyed = false;
};

std::unordered_map<const void*, Activations>& Table() {
  static std::unordered_map<const void*, Activations> table;
  return table;
}

}  // namespace

void EnterWindowState(const void* state) { ++Table()[state].running; }

bool LeaveWindowState(const void* state, bool destroyed) {
  auto it = Table().find(state);
  if (it == Table().end()) return destroyed;
  it->second.destroyed = it->second.destroyed || destroyed;
  // With two running, an inner leave marked destroyed answers false; the outer one then answers
  // true.
  if (--it->second.running > 0) return false;
  const bool free = it->second.destroyed;
  Table().erase(it);
  return free;
}

}  // namespace detail
