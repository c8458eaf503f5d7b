#include "core/seam.h"

#include <vector>

#include "core/state_resets.h"

namespace seam_tables {
namespace {

std::vector<void (*)()>& KindResets() {
  // No reset (lifetime): the kinds' resets, added as the program starts and run to its end.
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

bool AddSeamReset(void (*reset)()) {
  KindResets().push_back(reset);
  return true;
}

}  // namespace seam_tables

namespace {
const StateReset kCoreSeamReset(ResetStage::kCore, [] {
  for (void (*reset)() : seam_tables::KindResets()) reset();
});
}  // namespace
