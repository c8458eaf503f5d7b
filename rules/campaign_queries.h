// Campaign queries the rules share.
#pragma once

// The turns of the campaign map entries of the chapter whose result is not 0.
int TurnsUsedInChapter(int chapter);
