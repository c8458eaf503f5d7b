// Whether the map-clear report runs. The report sets it while it shows; a commander detail then
// closes on any click, the details of a new weapon come in the report's mode, and the map clears
// it with its selection.
#pragma once

// True while the map-clear report runs (0 clears the flag).
bool IsClearReportRunning();
void SetClearReportRunning(int flag);
