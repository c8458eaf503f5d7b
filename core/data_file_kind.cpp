/*
 * Holds one shared kind value, stored without a range check and set to 0 by the core reset.
 */
#include "core/data_file_kind.h"

#include "core/state_resets.h"

namespace {
uint8_t g_data_file_kind = 0;
}

void SetDataFileKind(uint8_t kind) { g_data_file_kind = kind; }
uint8_t GetDataFileKind() { return g_data_file_kind; }

namespace {
const StateReset kCoreDataFileKindReset(ResetStage::kCore, [] { SetDataFileKind(0); });
}  // namespace
