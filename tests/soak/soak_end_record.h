// Re-recording the soak's ends on purpose, as the golden pictures are rewritten: with
// TZ2_UPDATE_SOAK=1 every map the soak plays has its row of tests/soak/soak_end_states.h written
// from the run, and what changed is printed map by map, field by field.
#pragma once

#include <string>

#include "tests/soak/soak_end_states.h"

namespace soak {

// True while TZ2_UPDATE_SOAK=1: the soak plays every map and records the ends it reaches.
bool UpdatingRecordedEnds();

// The row of the end as the table holds it, one line with its indent.
std::string RecordedEndRow(const RecordedEnd& end);

// What changed from `before` (null: the map had no row) to `after`, one "field: old -> new" a
// line; empty when nothing did.
std::string RecordedEndChanges(const RecordedEnd* before, const RecordedEnd& after);

// The table's text with the map's row replaced by the end's (or, for a map without one, added
// before the table closes); empty when the text holds no table to add it to.
std::string WithRecordedEnd(const std::string& table_text, const RecordedEnd& end);

// Writes the end into tests/soak/soak_end_states.h (under a lock, so that the maps' test
// processes may record side by side) and prints what changed against the row the soak was built
// with; false after printing why when the file cannot be read or written.
bool RecordEnd(const RecordedEnd& end);

}  // namespace soak
