// For the tests: every kept range (and every other result the computer keeps by the map's state)
// is worked out again on use and compared with the one kept, and the differences are counted.
#pragma once

void SetKeptResultsChecked(bool on);
// The kept results that differed from the ones worked out again, since the last reset.
int KeptResultMismatches();
// The last difference, for the message: what differed ("range of troop 12 at 3,4, 5 points").
const char* LastKeptResultMismatch();
void ResetKeptResultMismatches();

// The kept ranges copied into the route grid so far (each a range not worked out again).
int KeptRangeCopies();
