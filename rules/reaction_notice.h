// The one-time re-action notice after a wipe-out: pending until shown.
#pragma once

#include <cstdint>

void SetReactionNoticeFlag(int32_t value);
int32_t GetReactionNoticePending();
