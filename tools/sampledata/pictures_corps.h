// The corps organisation's pictures in the sample set (after the shared button sheets, whose
// ".mbm" names it writes too).
#pragma once

#include <string>

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateCorpsPictures(const std::string& folder);
