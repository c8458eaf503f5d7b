#include "rules/campaign_queries.h"

// Stand-in until the campaign queries land: no turns have been used.
int TurnsUsedInChapter(int /*chapter*/) { return 0; }
