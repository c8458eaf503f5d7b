#include "map/reaction_notice.h"

// Stand-in until the comment window lands: the flag alone.
namespace {
int32_t g_pending = 0;
}

void SetReactionNoticeFlag(int32_t value) { g_pending = value; }
int32_t GetReactionNoticePending() { return g_pending; }
